#pragma once
// The one way the program shows message boxes and file or folder dialogs.
//
// Forms call the free functions below with their caption and text exactly as
// the user must read them (QString, u"..." and std::u16string all pass). The functions hand the call to the installed
// backend: by default real QMessageBox/QFileDialog windows; in tests a
// TFakeDialogs (tests/common/FakeDialogs.h) that answers from a queue and records
// every call, so no modal window ever blocks a test.

#include <QString>
#include <QStringView>
#include <memory>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace Dialogs {

// Captions the forms use for their three kinds of message box.
inline constexpr QStringView ErrorCaption = u"Error!";
inline constexpr QStringView ConfirmationCaption = u"Confirmation";
inline constexpr QStringView SuccessCaption = u"Success";
// What every failed export or import of a settings file says.
inline constexpr QStringView ExportFailedText = u"Error during data export.";
inline constexpr QStringView ImportFailedText = u"Error during data import, check that the imported file is correct.";

enum class TDialogKind { Warning, YesNo, Information, OpenFile, SaveFile, Folder, YesNoCancel };
// The icon of a yes/no question: a plain question, or a warning that the
// answer Yes may go wrong.
enum class TQuestionIcon { Question, Warning };
// The button Return presses: No wherever Yes may break something or hide
// the user's files.
enum class TDefaultAnswer { Yes, No };
// The answer to a question with a Cancel button: Escape and the box's close
// button answer Cancel.
enum class TAnswer { Yes, No, Cancel };

// What a file dialog shows first and what it offers.
struct TFileDialogOptions {
    QString Folder;        // the folder it opens in; empty: the last one used
    QString Filter;        // "Ini files (*.ini);;All files (*)"
    QString DefaultSuffix; // save dialogs: appended to a name typed without one
};

class TDialogBackend {
public:
    virtual ~TDialogBackend() = default;
    virtual void ShowMessage(QWidget* parent, TDialogKind kind, QStringView caption, QStringView text) = 0;
    virtual bool AskYesNo(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                          TQuestionIcon icon) = 0;
    virtual TAnswer AskYesNoCancel(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                                   TQuestionIcon icon) = 0;
    // An empty result means the user cancelled.
    virtual QString PickFile(QWidget* parent, TDialogKind kind, QStringView caption,
                             const TFileDialogOptions& options) = 0;
    virtual QString PickFolder(QWidget* parent, QStringView caption, const QString& folder) = 0;
};

// Installs a backend (not owned) and returns the one it replaces; null
// restores the real dialogs.
TDialogBackend* SetBackend(TDialogBackend* backend);
TDialogBackend& Backend();

// The message box the real backend shows for a message (Warning or
// Information) or a question (YesNo or YesNoCancel, with its default button
// and icon), not yet shown. The screenshot tool shows the same boxes.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TDialogKind kind, QStringView caption, QStringView text,
                                            TDefaultAnswer defaultAnswer = TDefaultAnswer::Yes,
                                            TQuestionIcon icon = TQuestionIcon::Question);

// The folder dialog the real backend shows, not yet shown: it opens at
// folder and lists hidden folders too.
std::unique_ptr<QFileDialog> MakeFolderDialog(QWidget* parent, QStringView caption, const QString& folder);

// The open (OpenFile) or save (SaveFile) dialog the real backend shows, not
// yet shown: it opens at the options' folder with their filter, and a save
// adds the suffix of the file type chosen. Like the folder dialog it widens
// to its columns when shown.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, TDialogKind kind, QStringView caption,
                                            const TFileDialogOptions& options);

// Where the export and import dialogs open: the user's desktop, or the
// home folder when there is no desktop folder.
QString DesktopFolder();

// Warning icon, OK button.
void ShowWarning(QWidget* parent, QStringView caption, QStringView text);
// Information icon, OK button.
void ShowInformation(QWidget* parent, QStringView caption, QStringView text);
// Yes and No buttons with the question icon, or the one given; true for Yes.
// Return presses the default button given.
bool AskYesNo(QWidget* parent, QStringView caption, QStringView text,
              TDefaultAnswer defaultAnswer = TDefaultAnswer::Yes, TQuestionIcon icon = TQuestionIcon::Question);
// Yes, No and Cancel buttons, for a question whose No goes on another way:
// Escape cancels, as it does a yes/no question.
TAnswer AskYesNoCancel(QWidget* parent, QStringView caption, QStringView text,
                       TDefaultAnswer defaultAnswer = TDefaultAnswer::Yes,
                       TQuestionIcon icon = TQuestionIcon::Question);

// The chosen path, or an empty text when the user cancelled.
QString GetOpenFileName(QWidget* parent, QStringView caption, const TFileDialogOptions& options = {});
QString GetSaveFileName(QWidget* parent, QStringView caption, const TFileDialogOptions& options = {});
QString GetExistingFolder(QWidget* parent, QStringView caption, const QString& folder = {});

} // namespace Dialogs
