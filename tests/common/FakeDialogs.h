#pragma once
// A dialog backend for tests: answers from a queue and records every call.
//
//     TFakeDialogsScope dialogs;              // installed until the scope ends
//     dialogs->QueueYes();                    // the next yes/no question
//     dialogs->QueueFileName("/tmp/a.ini");   // the next open or save dialog
//     ... click ...
//     EXPECT_EQ(dialogs->Calls().at(0).Caption, "Confirmation");
//
// Answers are taken in the order they were queued. A question whose next
// answer does not fit it (or with nothing queued) gets No or Cancel and is
// counted in Unanswered(), so a test sees an unexpected dialog. Fixtures
// check Unexpected() in their TearDown.
//
// Built only into the test programs.

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace Dialogs {

struct TDialogCall {
    TDialogKind Kind;
    QString Caption;
    QString Text;               // message boxes
    TFileDialogOptions Options; // file and folder dialogs (only Folder for folders)
    bool Answered = true;
    TQuestionIcon Icon = TQuestionIcon::Question; // yes/no questions
    TDefaultAnswer Default = TDefaultAnswer::Yes;  // yes/no questions

    bool IsQuestion() const { return Kind == TDialogKind::YesNo || Kind == TDialogKind::YesNoCancel; }
};

class TFakeDialogs final : public TDialogBackend {
public:
    void QueueYes() { Queue(TAnswerKind::Yes); }
    void QueueNo() { Queue(TAnswerKind::No); }
    void QueueFileName(const QString& path) { Queue(TAnswerKind::File, path); }
    void QueueFolder(const QString& path) { Queue(TAnswerKind::Folder, path); }
    // The next question or dialog of any kind: No, or cancelled.
    void QueueCancel() { Queue(TAnswerKind::Cancel); }

    // Called while a yes/no question is open, before it is answered, as a
    // modal box lets events run; tests make things happen meanwhile.
    std::function<void()> WhileAsking;

    // Reading the calls marks every message so far as seen by the test.
    const std::vector<TDialogCall>& Calls() const;
    const TDialogCall& LastCall() const;
    int Unanswered() const;
    std::size_t PendingAnswers() const { return Answers.size(); }
    void Clear();
    // What a test did not expect, one line each: questions and dialogs
    // without a fitting answer, answers queued for dialogs that never came,
    // and message boxes shown after the test last read the calls. Empty
    // when there was nothing.
    std::string Unexpected() const;

    void ShowMessage(QWidget* parent, TDialogKind kind, QStringView caption, QStringView text) override;
    bool AskYesNo(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                  TQuestionIcon icon) override;
    // Yes and No as queued; Cancel, or nothing fitting, cancels.
    TAnswer AskYesNoCancel(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                           TQuestionIcon icon) override;
    QString PickFile(QWidget* parent, TDialogKind kind, QStringView caption,
                     const TFileDialogOptions& options) override;
    QString PickFolder(QWidget* parent, QStringView caption, const QString& folder) override;

private:
    enum class TAnswerKind { Yes, No, File, Folder, Cancel };
    struct TQueued {
        TAnswerKind Kind;
        QString Path;
    };
    // Records a question and takes its answer, Yes, No or Cancel; null when none fits.
    const TQueued* Ask(TDialogKind kind, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                       TQuestionIcon icon);

    void Queue(TAnswerKind kind, const QString& path = {}) { Answers.push_back({kind, path}); }
    // The next answer when it is one of the accepted kinds or Cancel; else null.
    const TQueued* TakeAnswer(std::initializer_list<TAnswerKind> accepted);
    TDialogCall& Record(TDialogKind kind, QStringView caption, QStringView text = {});

    std::deque<TQueued> Answers;
    TQueued Taken{};
    std::vector<TDialogCall> CallList;
    mutable std::size_t SeenCalls = 0;
};

// Installs a fresh TFakeDialogs for its lifetime and puts back what was there.
class TFakeDialogsScope {
public:
    TFakeDialogsScope() : Previous(SetBackend(&Fake)) {}
    ~TFakeDialogsScope() { SetBackend(Previous); }
    TFakeDialogsScope(const TFakeDialogsScope&) = delete;
    TFakeDialogsScope& operator=(const TFakeDialogsScope&) = delete;

    TFakeDialogs* operator->() { return &Fake; }
    TFakeDialogs& operator*() { return Fake; }

private:
    TFakeDialogs Fake;
    TDialogBackend* Previous;
};

} // namespace Dialogs
