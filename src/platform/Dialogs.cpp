/*
 * Routes every message box and file or folder dialog through one replaceable backend. The public
 * functions call Backend(), which is the installed backend or the built-in TQtDialogs, and they
 * wrap the call in KeepingFocus. TQtDialogs builds its windows with MakeMessageBox, MakeFileDialog
 * and MakeFolderDialog, runs them modally and turns Qt's results into the backend's answer types.
 * Each file or folder dialog gets a TWidenForColumns child: on show, and after each folder
 * listing, it widens the date and type columns and then the dialog itself.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <QRegularExpression>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/WindowFit.h"

namespace Dialogs {
namespace {

class TQtDialogs final : public TDialogBackend {
public:
    void ShowMessage(QWidget* parent, TDialogKind kind, QStringView caption, QStringView text) override
    {
        // The box is a temporary unique_ptr, so it is destroyed once exec() returns at the end of
        // this statement.
        MakeMessageBox(parent, kind, caption, text)->exec();
    }

    bool AskYesNo(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                  TQuestionIcon icon) override
    {
        // Any result other than Yes, such as closing the box, counts as No.
        return MakeMessageBox(parent, TDialogKind::YesNo, caption, text, defaultAnswer, icon)->exec() ==
               QMessageBox::Yes;
    }

    TAnswer AskYesNoCancel(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                           TQuestionIcon icon) override
    {
        switch (MakeMessageBox(parent, TDialogKind::YesNoCancel, caption, text, defaultAnswer, icon)->exec()) {
        case QMessageBox::Yes: return TAnswer::Yes;
        case QMessageBox::No: return TAnswer::No;
        // Every result other than Yes or No falls here, including the Cancel button that
        // MakeMessageBox sets as the escape button.
        default: return TAnswer::Cancel;
        }
    }

    QString PickFile(QWidget* parent, TDialogKind kind, QStringView caption,
                     const TFileDialogOptions& options) override
    {
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(parent, kind, caption, options);
        // A dialog accepted with no selection gives the same empty text as a cancelled one.
        // Otherwise only the first selected path is returned.
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return {};
        return dialog->selectedFiles().constFirst();
    }

    QString PickFolder(QWidget* parent, QStringView caption, const QString& folder) override
    {
        const std::unique_ptr<QFileDialog> dialog = MakeFolderDialog(parent, caption, folder);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return {};
        return dialog->selectedFiles().constFirst();
    }
};

// The default backend, used whenever Installed is null.
TQtDialogs QtDialogs;
// Not owned: SetBackend stores whatever pointer it is given.
TDialogBackend* Installed = nullptr;

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TDialogKind kind, QStringView caption, QStringView text,
                                            TDefaultAnswer defaultAnswer, TQuestionIcon icon)
{
    std::unique_ptr<QMessageBox> box;
    // Warning gets the warning icon. Every other non-question kind, including the file and folder
    // kinds, gets the information icon and a lone OK button.
    if (kind != TDialogKind::YesNo && kind != TDialogKind::YesNoCancel) {
        const auto boxIcon = kind == TDialogKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
        box = std::make_unique<QMessageBox>(boxIcon, caption.toString(), text.toString(), QMessageBox::Ok, parent);
    } else {
        const bool cancel = kind == TDialogKind::YesNoCancel;
        box = std::make_unique<QMessageBox>(
            icon == TQuestionIcon::Warning ? QMessageBox::Warning : QMessageBox::Question, caption.toString(),
            text.toString(),
            QMessageBox::Yes | QMessageBox::No | (cancel ? QMessageBox::Cancel : QMessageBox::NoButton), parent);
        // Yes is the default unless No is asked for, and Cancel is never the default.
        box->setDefaultButton(defaultAnswer == TDefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        if (cancel)
            box->setEscapeButton(QMessageBox::Cancel);
    }
    // Texts name the player's folders and files: "<h1>Big" is a name, not markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

namespace {

// Qt opens its dialog narrower than the columns of its detail view (name,
// size, type, date), its date column narrower than a date and its type
// column narrower than a type's name ("plain text document"): once shown,
// and again once the folder is listed, the date and type columns take their
// texts' widths and the dialog widens to the columns, within its screen and
// centred where it was.
class TWidenForColumns final : public QObject {
public:
    // The filter is parented to the dialog, so it is deleted with it.
    explicit TWidenForColumns(QFileDialog& dialog) : QObject(&dialog), Dialog(dialog)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the dialog's own Show is handled. Events always pass on, because false is returned.
        if (watched == &Dialog && event->type() == QEvent::Show) {
            ListenForListings();
            Widen();
        }
        return false;
    }

private:
    QTreeView* Details() const { return Dialog.findChild<QTreeView*>(QStringLiteral("treeView")); }

    void ListenForListings()
    {
        QTreeView* details = Details();
        auto* files = details ? qobject_cast<QFileSystemModel*>(details->model()) : nullptr;
        // The Listening flag keeps a dialog that is shown twice from connecting a second handler.
        // While the view or its model cannot be found, the next Show tries again.
        if (!files || Listening)
            return;
        Listening = true;
        connect(files, &QFileSystemModel::directoryLoaded, this, [this] {
            // A listing can finish after the dialog is hidden, so only a visible dialog is
            // widened.
            if (Dialog.isVisible())
                Widen();
        });
    }

    void Widen()
    {
        QTreeView* details = Details();
        auto* views = Dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        const QScreen* screen = Dialog.screen();
        if (!details || !views || !screen)
            return;
        ShowWholeTexts(*details);
        // The list and the detail view share one place: what lies round it stays.
        const int around = Dialog.width() - views->width();
        const int bar = details->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, details);
        const QRect room = screen->availableGeometry();
        // The target width is what lies around the views, plus every column, both frame edges and
        // a scroll bar, capped at nine tenths of the screen's free width. For example, a dialog of
        // 600 with views of 560 leaves 40 around them. A header of 700, a frame of 1 and a bar of
        // 16 then give 758, under the cap of 1728 on a 1920-wide screen, so wider is 158.
        const int wider = std::min(around + details->header()->length() + 2 * details->frameWidth() + bar,
                                   room.width() * 9 / 10) - Dialog.width();
        // The dialog is never narrowed: one already as wide as its columns keeps its size.
        if (wider <= 0)
            return;
        // Half the growth goes to the left and the rest to the right, so the centre stays put. An
        // odd 157 moves the left edge by 78 and the right edge by 79.
        const QRect widened = Dialog.geometry().adjusted(-wider / 2, 0, wider - wider / 2, 0);
        Dialog.setGeometry(FittedInside(widened, Dialog.minimumSizeHint(), room,
                                        FrameOrAssumed(Dialog.frameGeometry(), Dialog.geometry())));
    }

    // The file system model's columns: name, size, type, date modified.
    static constexpr int TypeColumn = 2;
    static constexpr int DateColumn = 3;
    // Space beside a cell's text: the date column adds it on both sides, the type column once.
    static constexpr int CellPadding = 12;

    static void WidenColumn(QHeaderView& header, int column, int wanted)
    {
        // A column is only ever widened, never shrunk, and a header with too few sections is
        // skipped.
        if (header.count() > column && header.sectionSize(column) < wanted)
            header.resizeSection(column, wanted);
    }

    static void ShowWholeTexts(QTreeView& details)
    {
        QHeaderView& header = *details.header();
        const QString date = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        WidenColumn(header, DateColumn, details.fontMetrics().horizontalAdvance(date) + 2 * CellPadding);
        // The widest type shown (the tree view keeps this reading protected).
        const QAbstractItemView& rows = details;
        WidenColumn(header, TypeColumn, rows.sizeHintForColumn(TypeColumn) + CellPadding);
    }

    QFileDialog& Dialog;
    bool Listening = false;
};

} // namespace

std::unique_ptr<QFileDialog> MakeFolderDialog(QWidget* parent, QStringView caption, const QString& folder)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption.toString(), folder);
    // Qt's own dialog on every desktop, so the dot folders show: Steam keeps
    // its library under ~/.local/share.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // Hidden folders are listed, while the . and .. entries are left out.
    dialog->setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
    new TWidenForColumns(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, TDialogKind kind, QStringView caption,
                                            const TFileDialogOptions& options)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption.toString(), options.Folder, options.Filter);
    const bool save = kind == TDialogKind::SaveFile;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(options.DefaultSuffix);
    // A name typed without an extension takes the one of the file type chosen.
    if (save && !options.DefaultSuffix.isEmpty()) {
        QFileDialog* shown = dialog.get();
        // The dialog is the connection's context, so the lambda is disconnected when the dialog is
        // destroyed.
        QObject::connect(shown, &QFileDialog::filterSelected, shown, [shown](const QString& filter) {
            // The pattern takes the first extension in a filter, so "Ini files (*.ini)" gives
            // "ini". "All files (*)" does not match and leaves the suffix as it was.
            static const QRegularExpression firstSuffix(QStringLiteral("\\(\\*\\.(\\w+)"));
            const QRegularExpressionMatch match = firstSuffix.match(filter);
            if (match.hasMatch())
                shown->setDefaultSuffix(match.captured(1));
        });
    }
    new TWidenForColumns(*dialog);
    return dialog;
}

QString DesktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A desktop location that is not an existing folder falls back to the home folder.
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

TDialogBackend* SetBackend(TDialogBackend* backend)
{
    // The previous backend is returned so that a caller can restore it afterwards.
    TDialogBackend* previous = Installed;
    Installed = backend;
    return previous;
}

TDialogBackend& Backend()
{
    return Installed ? *Installed : QtDialogs;
}

namespace {

// A dialog hands the focus back to the control the player was on, wherever
// the window's own rules would put it (a page that disabled itself for the
// while has lost it).
template <typename TShow> auto KeepingFocus(TShow show)
{
    // The QPointer becomes null if the focused control is deleted while the dialog runs. A control
    // that is hidden or disabled by then gets no focus.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    auto result = show();
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
    return result;
}

} // namespace

void ShowWarning(QWidget* parent, QStringView caption, QStringView text)
{
    KeepingFocus([&] {
        Backend().ShowMessage(parent, TDialogKind::Warning, caption, text);
        // The true only gives KeepingFocus a value to return, and it is discarded.
        return true;
    });
}

void ShowInformation(QWidget* parent, QStringView caption, QStringView text)
{
    KeepingFocus([&] {
        Backend().ShowMessage(parent, TDialogKind::Information, caption, text);
        return true;
    });
}

bool AskYesNo(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
              TQuestionIcon icon)
{
    return KeepingFocus([&] { return Backend().AskYesNo(parent, caption, text, defaultAnswer, icon); });
}

TAnswer AskYesNoCancel(QWidget* parent, QStringView caption, QStringView text, TDefaultAnswer defaultAnswer,
                       TQuestionIcon icon)
{
    return KeepingFocus([&] { return Backend().AskYesNoCancel(parent, caption, text, defaultAnswer, icon); });
}

QString GetOpenFileName(QWidget* parent, QStringView caption, const TFileDialogOptions& options)
{
    return KeepingFocus([&] { return Backend().PickFile(parent, TDialogKind::OpenFile, caption, options); });
}

QString GetSaveFileName(QWidget* parent, QStringView caption, const TFileDialogOptions& options)
{
    return KeepingFocus([&] { return Backend().PickFile(parent, TDialogKind::SaveFile, caption, options); });
}

QString GetExistingFolder(QWidget* parent, QStringView caption, const QString& folder)
{
    return KeepingFocus([&] { return Backend().PickFolder(parent, caption, folder); });
}

} // namespace Dialogs
