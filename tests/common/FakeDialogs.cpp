/*
 * Records every dialog call in CallList and answers questions and pickers from a FIFO queue. A
 * call takes the front answer only when its kind fits or is Cancel; otherwise the answer stays
 * queued and the call is marked unanswered. SeenCalls holds how many calls the test had recorded
 * when it last read them, so Unexpected can report message boxes shown after that.
 */
#include "common/FakeDialogs.h"

#include <algorithm>

namespace Dialogs {

namespace {

// Only warnings and information boxes take part in the seen check. Questions and pickers are
// judged by their Answered flag.
bool IsMessage(TDialogKind kind)
{
    return kind == TDialogKind::Warning || kind == TDialogKind::Information;
}

} // namespace

const std::vector<TDialogCall>& TFakeDialogs::Calls() const
{
    // Marks calls as seen. After reading 3 calls, a fourth message shown later is reported by
    // Unexpected.
    SeenCalls = CallList.size();
    return CallList;
}

const TDialogCall& TFakeDialogs::LastCall() const
{
    SeenCalls = CallList.size();
    // Needs at least one recorded call.
    return CallList.back();
}

std::string TFakeDialogs::Unexpected() const
{
    std::string lines;
    const auto add = [&](const char* what, const TDialogCall& call) {
        lines += what + (": \"" + call.Caption.toStdString() + "\" " + call.Text.toStdString() + "\n");
    };
    for (std::size_t k = 0; k < CallList.size(); ++k) {
        const TDialogCall& call = CallList[k];
        // Unanswered calls are reported whether or not the test has read them.
        if (!call.Answered)
            add("unanswered", call);
        else if (k >= SeenCalls && IsMessage(call.Kind))
            add("message the test never read", call);
    }
    if (!Answers.empty())
        lines += std::to_string(Answers.size()) + " queued answer(s) for dialogs that never came\n";
    return lines;
}

int TFakeDialogs::Unanswered() const
{
    return int(std::count_if(CallList.begin(), CallList.end(), [](const TDialogCall& c) { return !c.Answered; }));
}

void TFakeDialogs::Clear()
{
    Answers.clear();
    CallList.clear();
    SeenCalls = 0;
}

const TFakeDialogs::TQueued* TFakeDialogs::TakeAnswer(std::initializer_list<TAnswerKind> accepted)
{
    if (Answers.empty())
        return nullptr;
    const TAnswerKind next = Answers.front().Kind;
    // An answer that does not fit stays at the front for a later dialog. Cancel fits any dialog.
    if (next != TAnswerKind::Cancel && std::find(accepted.begin(), accepted.end(), next) == accepted.end())
        return nullptr;
    // Copied into Taken so the returned pointer stays valid after pop_front; the next TakeAnswer
    // overwrites it.
    Taken = Answers.front();
    Answers.pop_front();
    return &Taken;
}

TDialogCall& TFakeDialogs::Record(TDialogKind kind, QStringView caption, QStringView text)
{
    // Answered starts as true, since message boxes never take an answer.
    CallList.push_back({kind, caption.toString(), text.toString(), {}, true});
    return CallList.back();
}

void TFakeDialogs::ShowMessage(QWidget*, TDialogKind kind, QStringView caption, QStringView text)
{
    Record(kind, caption, text);
}

const TFakeDialogs::TQueued* TFakeDialogs::Ask(TDialogKind kind, QStringView caption, QStringView text,
                                               TDefaultAnswer defaultAnswer, TQuestionIcon icon)
{
    Record(kind, caption, text);
    // An index is kept instead of a reference because WhileAsking may open more dialogs, whose
    // push_back can reallocate CallList; the reference is taken again after it runs.
    const std::size_t index = CallList.size() - 1;
    CallList[index].Icon = icon;
    CallList[index].Default = defaultAnswer;
    if (WhileAsking)
        WhileAsking();
    TDialogCall& call = CallList[index];
    const TQueued* answer = TakeAnswer({TAnswerKind::Yes, TAnswerKind::No});
    call.Answered = answer != nullptr;
    return answer;
}

bool TFakeDialogs::AskYesNo(QWidget*, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                            TQuestionIcon icon)
{
    const TQueued* answer = Ask(TDialogKind::YesNo, caption, text, defaultAnswer, icon);
    // Cancel, or no fitting answer, reads as No.
    return answer && answer->Kind == TAnswerKind::Yes;
}

TAnswer TFakeDialogs::AskYesNoCancel(QWidget*, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                                     TQuestionIcon icon)
{
    const TQueued* answer = Ask(TDialogKind::YesNoCancel, caption, text, defaultAnswer, icon);
    if (!answer || answer->Kind == TAnswerKind::Cancel)
        return TAnswer::Cancel;
    return answer->Kind == TAnswerKind::Yes ? TAnswer::Yes : TAnswer::No;
}

QString TFakeDialogs::PickFile(QWidget*, TDialogKind kind, QStringView caption, const TFileDialogOptions& options)
{
    TDialogCall& call = Record(kind, caption);
    call.Options = options;
    const TQueued* answer = TakeAnswer({TAnswerKind::File});
    call.Answered = answer != nullptr;
    return answer ? answer->Path : QString();
}

QString TFakeDialogs::PickFolder(QWidget*, QStringView caption, const QString& folder)
{
    TDialogCall& call = Record(TDialogKind::Folder, caption);
    // Only the Folder option is filled in for folder pickers.
    call.Options.Folder = folder;
    const TQueued* answer = TakeAnswer({TAnswerKind::Folder});
    call.Answered = answer != nullptr;
    return answer ? answer->Path : QString();
}

} // namespace Dialogs
