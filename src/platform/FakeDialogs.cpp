/*
 * A test backend that records each dialog call in CallList and answers from the Answers queue,
 * front first. Each call is recorded as answered. A question or picker then takes the front answer
 * only if its kind fits, and otherwise marks the call unanswered, which Unanswered counts.
 */
#include "platform/FakeDialogs.h"

#include <algorithm>

namespace Dialogs {

int TFakeDialogs::Unanswered() const
{
    return int(std::count_if(CallList.begin(), CallList.end(), [](const TDialogCall& c) { return !c.Answered; }));
}

void TFakeDialogs::Clear()
{
    Answers.clear();
    CallList.clear();
}

const TFakeDialogs::TAnswer* TFakeDialogs::TakeAnswer(std::initializer_list<TAnswerKind> accepted)
{
    if (Answers.empty())
        return nullptr;
    const TAnswerKind next = Answers.front().Kind;
    // A Cancel answer fits any dialog. A front answer of another kind that does not fit stays
    // queued.
    if (next != TAnswerKind::Cancel && std::find(accepted.begin(), accepted.end(), next) == accepted.end())
        return nullptr;
    // The answer is copied into Taken so the returned pointer stays valid after pop_front, until
    // the next take overwrites it.
    Taken = Answers.front();
    Answers.pop_front();
    return &Taken;
}

TDialogCall& TFakeDialogs::Record(TDialogKind kind, QStringView caption, QStringView text)
{
    CallList.push_back({kind, caption.toString(), text.toString(), {}, true});
    return CallList.back();
}

void TFakeDialogs::ShowMessage(QWidget*, TDialogKind kind, QStringView caption, QStringView text)
{
    Record(kind, caption, text);
}

bool TFakeDialogs::AskYesNo(QWidget*, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                            TQuestionIcon icon)
{
    TDialogCall& call = Record(TDialogKind::YesNo, caption, text);
    call.Icon = icon;
    call.Default = defaultAnswer;
    const TAnswer* answer = TakeAnswer({TAnswerKind::Yes, TAnswerKind::No});
    call.Answered = answer != nullptr;
    // No answer, a No or a Cancel all give false.
    return answer && answer->Kind == TAnswerKind::Yes;
}

QString TFakeDialogs::PickFile(QWidget*, TDialogKind kind, QStringView caption, const TFileDialogOptions& options)
{
    TDialogCall& call = Record(kind, caption);
    call.Options = options;
    const TAnswer* answer = TakeAnswer({TAnswerKind::File});
    call.Answered = answer != nullptr;
    return answer ? answer->Path : QString();
}

QString TFakeDialogs::PickFolder(QWidget*, QStringView caption, const QString& folder)
{
    TDialogCall& call = Record(TDialogKind::Folder, caption);
    call.Options.Folder = folder;
    const TAnswer* answer = TakeAnswer({TAnswerKind::Folder});
    call.Answered = answer != nullptr;
    return answer ? answer->Path : QString();
}

} // namespace Dialogs
