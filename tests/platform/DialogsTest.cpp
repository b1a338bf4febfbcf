/*
 * Tests the Dialogs calls in two ways. Under TFakeDialogsScope each call is recorded with its
 * kind, caption, text and options, and answered from a queue the test fills. With the real
 * backend, RealDialogs arms a timer that finds the modal window the blocking call opens and
 * answers it from inside its event loop. Other tests build the file and folder dialogs under the
 * shipped skin and measure their tool buttons, columns and frame. A backend that steals the focus
 * checks that every call gives the focus back.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

#include "common/ShippedLook.h"
#include "platform/Dialogs.h"
#include "common/FakeDialogs.h"
#include "common/WaitFor.h"

using namespace Dialogs;

TEST(FakeDialogs, RecordsEveryMessageWithItsKindCaptionAndText)
{
    TFakeDialogsScope dialogs;
    ShowWarning(nullptr, ErrorCaption, u"Settings could not be saved.");
    ShowInformation(nullptr, SuccessCaption, u"All files successfully unpacked.");
    dialogs->QueueYes();
    EXPECT_TRUE(AskYesNo(nullptr, ConfirmationCaption, u"Quit the program?"));

    const std::vector<TDialogCall>& calls = dialogs->Calls();
    // Plain messages are recorded as well, though they take no answer.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Kind, TDialogKind::Warning);
    EXPECT_EQ(calls[0].Caption, "Error!");
    EXPECT_EQ(calls[0].Text, "Settings could not be saved.");
    EXPECT_EQ(calls[1].Kind, TDialogKind::Information);
    EXPECT_EQ(calls[1].Caption, "Success");
    EXPECT_EQ(calls[2].Kind, TDialogKind::YesNo);
    EXPECT_EQ(calls[2].Caption, "Confirmation");
    EXPECT_EQ(calls[2].Text, "Quit the program?");
    // Unanswered counts calls that found no fitting answer; the one Yes queued was used.
    EXPECT_EQ(dialogs->Unanswered(), 0);
}

TEST(FakeDialogs, AnswersInTheOrderQueued)
{
    TFakeDialogsScope dialogs;
    // Answers go first in, first out, each to the next call of its kind.
    dialogs->QueueNo();
    dialogs->QueueFileName("/tmp/hud.ini");
    dialogs->QueueYes();
    dialogs->QueueFolder("/games/hl2mp");

    EXPECT_FALSE(AskYesNo(nullptr, ConfirmationCaption, u"Replace?"));
    EXPECT_EQ(GetSaveFileName(nullptr, u"Export", {"/home", "Ini files (*.ini)", "ini"}), "/tmp/hud.ini");
    EXPECT_TRUE(AskYesNo(nullptr, ConfirmationCaption, u"Sure?"));
    EXPECT_EQ(GetExistingFolder(nullptr, u"Game folder", "/start"), "/games/hl2mp");

    EXPECT_EQ(dialogs->Calls()[1].Kind, TDialogKind::SaveFile);
    EXPECT_EQ(dialogs->Calls()[1].Options.Filter, "Ini files (*.ini)");
    EXPECT_EQ(dialogs->Calls()[1].Options.Folder, "/home");
    // The folder call records its start folder in Options.Folder as the file calls record theirs.
    EXPECT_EQ(dialogs->LastCall().Options.Folder, "/start");
    EXPECT_EQ(dialogs->PendingAnswers(), 0u);
    EXPECT_EQ(dialogs->Unanswered(), 0);
}

TEST(FakeDialogs, CancelAnswersAnyDialog)
{
    TFakeDialogsScope dialogs;
    // Cancel fits any kind: file and folder pickers get an empty path, a yes/no question gets
    // false.
    dialogs->QueueCancel();
    dialogs->QueueCancel();
    dialogs->QueueCancel();
    EXPECT_TRUE(GetOpenFileName(nullptr, u"Import").isEmpty());
    EXPECT_TRUE(GetExistingFolder(nullptr, u"Folder").isEmpty());
    EXPECT_FALSE(AskYesNo(nullptr, ConfirmationCaption, u"Quit the program?"));
    EXPECT_EQ(dialogs->Unanswered(), 0);
}

// A question with Cancel takes Yes and No as queued; Cancel, or nothing
// queued, cancels it.
TEST(FakeDialogs, AQuestionWithCancelIsAnsweredYesNoOrCancel)
{
    TFakeDialogsScope dialogs;
    dialogs->QueueYes();
    dialogs->QueueNo();
    dialogs->QueueCancel();
    EXPECT_EQ(AskYesNoCancel(nullptr, ConfirmationCaption, u"Keep it aside?"), TAnswer::Yes);
    EXPECT_EQ(AskYesNoCancel(nullptr, ConfirmationCaption, u"Keep it aside?"), TAnswer::No);
    EXPECT_EQ(AskYesNoCancel(nullptr, ConfirmationCaption, u"Keep it aside?"), TAnswer::Cancel);
    EXPECT_EQ(dialogs->Unanswered(), 0);
    // With nothing queued the call still returns Cancel, but it is counted as unanswered.
    EXPECT_EQ(AskYesNoCancel(nullptr, ConfirmationCaption, u"Nothing queued"), TAnswer::Cancel);
    EXPECT_EQ(dialogs->Unanswered(), 1);
    EXPECT_EQ(dialogs->LastCall().Kind, TDialogKind::YesNoCancel);
    // The one deliberate unanswered call is cleared before the scope ends.
    dialogs->Clear();
}

TEST(FakeDialogs, AnUnexpectedDialogIsCancelledAndCountedWithoutTakingTheAnswer)
{
    TFakeDialogsScope dialogs;
    EXPECT_FALSE(AskYesNo(nullptr, ConfirmationCaption, u"Nothing queued"));
    dialogs->QueueFolder("/games");
    EXPECT_TRUE(GetOpenFileName(nullptr, u"Import").isEmpty());
    EXPECT_FALSE(AskYesNo(nullptr, ConfirmationCaption, u"Wrong kind"));

    // The first question, the open dialog and the second question all found no fitting answer; the
    // queued folder fits none of them.
    EXPECT_EQ(dialogs->Unanswered(), 3);
    EXPECT_FALSE(dialogs->Calls()[1].Answered);
    // The folder answer was not consumed by the calls of the wrong kind, so the folder call at the
    // end still gets it.
    EXPECT_EQ(dialogs->PendingAnswers(), 1u);
    EXPECT_EQ(GetExistingFolder(nullptr, u"Folder"), "/games");
}

TEST(FakeDialogs, ScopesNestAndPutBackWhatWasInstalled)
{
    // The backend installed before any scope, to compare once both scopes are gone.
    TDialogBackend* real = &Backend();
    {
        TFakeDialogsScope outer;
        {
            TFakeDialogsScope inner;
            ShowWarning(nullptr, ErrorCaption, u"inner");
            // Only the innermost scope sees a call, and the outer scope's record gets none of it.
            EXPECT_EQ(inner->Calls().size(), 1u);
        }
        ShowWarning(nullptr, ErrorCaption, u"outer");
        ASSERT_EQ(outer->Calls().size(), 1u);
        EXPECT_EQ(outer->LastCall().Text, "outer");
    }
    // Ending the scopes in reverse order restores the backend in place before them.
    EXPECT_EQ(&Backend(), real);
}

// The real dialogs: a timer answers the modal window the call opens.
class RealDialogs : public ::testing::Test {
protected:
    // The call under test blocks in the modal window's event loop, which still runs this 10 ms
    // timer. The timer answers once a modal widget is active, then stops and deletes itself so it
    // answers one window only. It is parented to qApp so it is freed even if no window opens.
    void AnswerNextModal(std::function<void(QWidget*)> answer)
    {
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer->stop();
                // deleteLater, because the timer is still inside its own timeout handler.
                timer->deleteLater();
                answer(modal);
            }
        });
        timer->start();
    }
};

TEST_F(RealDialogs, MessageBoxesShowTheCaptionTextAndIconAsGiven)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Clicking Yes closes the box, letting AskYesNo return true.
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(AskYesNo(nullptr, ConfirmationCaption, u"Quit the program?"));
    EXPECT_EQ(title, "Confirmation");
    EXPECT_EQ(text, "Quit the program?");
    EXPECT_EQ(icon, QMessageBox::Question);

    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    ShowWarning(nullptr, ErrorCaption, u"Initialization error.\n\nThe program is not ready for work.");
    EXPECT_EQ(title, "Error!");
    EXPECT_EQ(text, "Initialization error.\n\nThe program is not ready for work.");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// The real box of a question with Cancel: its three buttons, Return on the
// default given, Escape on Cancel.
TEST_F(RealDialogs, AQuestionWithCancelEscapesToCancel)
{
    // Escape must give Cancel; Return gives Yes under the call's default arguments.
    const std::pair<Qt::Key, TAnswer> keys[] = {{Qt::Key_Escape, TAnswer::Cancel}, {Qt::Key_Return, TAnswer::Yes}};
    for (const auto& [key, answer] : keys) {
        bool threeButtons = false;
        // key is copied into the lambda; threeButtons is captured by reference so the test reads
        // what the lambda saw.
        AnswerNextModal([&threeButtons, key = key](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            threeButtons =
                box->button(QMessageBox::Yes) && box->button(QMessageBox::No) && box->button(QMessageBox::Cancel);
            QTest::keyClick(modal, key);
        });
        EXPECT_EQ(AskYesNoCancel(nullptr, ConfirmationCaption, u"Do you want to keep it aside?"), answer) << key;
        EXPECT_TRUE(threeButtons);
    }
}

// A box names the player's folders: "<h1>Big" is a name to read, never
// markup that restyles the question.
TEST_F(RealDialogs, EveryBoxShowsItsTextAsPlainText)
{
    for (const TDialogKind kind :
         {TDialogKind::Warning, TDialogKind::Information, TDialogKind::YesNo, TDialogKind::YesNoCancel}) {
        // Built without being shown, so its text format can be read without answering a modal
        // window.
        const auto box = MakeMessageBox(nullptr, kind, ConfirmationCaption, u"The program has detected \"<h1>Big\".",
                                        TDefaultAnswer::No, TQuestionIcon::Warning);
        EXPECT_EQ(box->textFormat(), Qt::PlainText) << int(kind);
    }
}

// Return presses the default button the caller gives, whatever the icon:
// a plain question may be one whose Yes hides the user's files.
TEST_F(RealDialogs, ReturnPressesTheDefaultButtonGiven)
{
    // Every icon with every default: Return must follow the default alone.
    for (const TQuestionIcon icon : {TQuestionIcon::Question, TQuestionIcon::Warning})
        for (const auto& [defaultAnswer, answer] : {std::pair{TDefaultAnswer::Yes, true}, {TDefaultAnswer::No, false}}) {
            AnswerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
            EXPECT_EQ(AskYesNo(nullptr, ConfirmationCaption, u"Do you want to continue unpacking?", defaultAnswer,
                               icon),
                      answer);
        }
}

namespace {

// The rectangle of what is drawn on a picture's centre line, other than
// the colour of its centre's left end.
QRect GlyphBounds(const QImage& picture)
{
    // Scans only the centre row; its leftmost pixel is taken as the background.
    const int y = picture.height() / 2;
    const QColor background = picture.pixelColor(0, y);
    int left = picture.width(), right = -1;
    for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, y) != background) {
            left = std::min(left, x);
            right = x;
        }
    // Empty when nothing differs, so the width is then 0.
    return right < left ? QRect() : QRect(left, y, right - left + 1, 1);
}

} // namespace

// The folder dialog under the shipped skin: it opens where it is told, lists
// dot folders (Steam's library lives under ~/.local/share), and its tool
// buttons (Back, Parent, New folder, ...) draw their whole glyphs.
TEST_F(RealDialogs, FolderDialogShowsDotFoldersAndWholeToolButtons)
{
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    QTemporaryDir home;
    // Makes ".local" a dot folder in the temporary home, which the dialog must list.
    ASSERT_TRUE(QDir(home.path()).mkpath(".local/share/Steam"));
    const std::unique_ptr<QFileDialog> dialog = MakeFolderDialog(nullptr, u"Choose path", home.path());
    dialog->show();
    // The dialog must be on screen before its folder and children are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(home.path()).absolutePath());
    // The object name Qt's widget-based file dialog gives its list view.
    auto* list = dialog->findChild<QAbstractItemView*>("listView");
    ASSERT_NE(list, nullptr);
    const auto listed = [list](const QString& name) {
        // An empty model has no valid first index, so match is not called on it.
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        return first.isValid() && !list->model()->match(first, Qt::DisplayRole, name, 1, Qt::MatchExactly).isEmpty();
    };
    // The dialog lists the folder on a thread of its own, as slow as the machine.
    ASSERT_TRUE(KvxTest::WaitFor([&listed] { return listed(".local"); }, "the home folder's \".local\" listed"));
    const QList<QToolButton*> buttons = dialog->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QToolButton* button : buttons) {
        // Hidden buttons and buttons without an icon draw no glyph to measure.
        if (!button->isVisible() || button->icon().isNull())
            continue;
        const int glyphWidth = GlyphBounds(button->grab().toImage()).width();
        // The glyph must span three quarters of the icon's width: a 16-pixel icon needs at least
        // 12 pixels drawn, so a clipped glyph fails.
        EXPECT_GE(glyphWidth, button->iconSize().width() * 3 / 4) << button->objectName().toStdString();
    }
}

// In its detail view every file and folder dialog shows every column whole:
// name, size, type and date.
TEST_F(RealDialogs, FileAndFolderDialogsOpenWideEnoughForTheirColumns)
{
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    QTemporaryDir home;
    // What the player's folder holds: a saved set, a text file by type, and a folder.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("steamapps")));
    // A file matching the filter, so the open and save lists show a row with a type.
    QFile saved(home.filePath(QStringLiteral("My crosshairs.ini")));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write("[SingleCrosshair]\r\nLayer1Symbol=12\r\n");
    saved.close();
    const TFileDialogOptions options{home.path(), QStringLiteral("KVX Crosshairs Config (*.ini)"),
                                     QStringLiteral("ini")};
    const std::pair<const char*, std::function<std::unique_ptr<QFileDialog>()>> dialogs[] = {
        {"folder", [&] { return MakeFolderDialog(nullptr, u"Choose path", home.path()); }},
        {"open", [&] { return MakeFileDialog(nullptr, TDialogKind::OpenFile, u"Load from file", options); }},
        {"save", [&] { return MakeFileDialog(nullptr, TDialogKind::SaveFile, u"Save as file", options); }},
    };
    for (const auto& [kind, make] : dialogs) {
        SCOPED_TRACE(kind);
        // Each dialog is built fresh and destroyed at the end of its pass.
        const std::unique_ptr<QFileDialog> dialog = make();
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        auto* details = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(details, nullptr);
        // A short wait lets the header settle its sections after the window shows.
        QTest::qWait(20);
        const QHeaderView* header = details->header();
        // The columns together must fit the viewport, so no horizontal scrolling is needed.
        EXPECT_LE(header->length(), details->viewport()->width());
        for (int column = 0; column < header->count(); ++column) {
            const QString caption = header->model()->headerData(column, Qt::Horizontal).toString();
            // Each section must be at least as wide as its caption.
            EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption))
                << caption.toStdString();
        }
        // Each type the folder list names fits its column, once the folder is listed.
        const QModelIndex listed = details->rootIndex();
        ASSERT_TRUE(KvxTest::WaitFor([&] { return details->model()->rowCount(listed) > 0; }, "the folder was listed"));
        // Rows can arrive before the columns are resized to them, hence the extra wait.
        QTest::qWait(50);
        for (int row = 0; row < details->model()->rowCount(listed); ++row) {
            // Column 2 holds the type text.
            const QString type = details->model()->index(row, 2, listed).data().toString();
            EXPECT_LE(details->fontMetrics().horizontalAdvance(type), header->sectionSize(2)) << type.toStdString();
        }
        EXPECT_LE(header->length(), details->viewport()->width());
        // A date as the folder list writes it fits its column.
        const QString date = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        EXPECT_GE(header->sectionSize(3), details->fontMetrics().horizontalAdvance(date));
        // The whole frame must lie on the screen's available area.
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    }
}

// Dialogs that take the focus, as a modal window takes it.
class TFocusTakingDialogs final : public TDialogBackend {
public:
    // Each override moves the focus to Taker, as a modal window would, and returns the negative or
    // empty answer.
    explicit TFocusTakingDialogs(QWidget& taker) : Taker(taker) {}
    void ShowMessage(QWidget*, TDialogKind, QStringView, QStringView) override { Take(); }
    bool AskYesNo(QWidget*, QStringView, QStringView, TDefaultAnswer, TQuestionIcon) override { return Take(); }
    TAnswer AskYesNoCancel(QWidget*, QStringView, QStringView, TDefaultAnswer, TQuestionIcon) override
    {
        Take();
        return TAnswer::Cancel;
    }
    QString PickFile(QWidget*, TDialogKind, QStringView, const TFileDialogOptions&) override { return Taken(); }
    QString PickFolder(QWidget*, QStringView, const QString&) override { return Taken(); }

private:
    bool Take()
    {
        Taker.setFocus(Qt::OtherFocusReason);
        return false;
    }
    QString Taken()
    {
        Take();
        return {};
    }
    QWidget& Taker;
};

// After any message, question or file dialog the focus is back on the
// control that had it, whatever the dialog did with it.
TEST(DialogFocus, EveryDialogGivesTheFocusBackToTheControlThatHadIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* player = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(player);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TFocusTakingDialogs taking(*other);
    // SetBackend returns the backend it replaces, which is put back at the end.
    TDialogBackend* previous = SetBackend(&taking);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"warning", [&] { ShowWarning(&window, ErrorCaption, u"text"); }},
        {"information", [&] { ShowInformation(&window, u"Success", u"text"); }},
        {"question", [&] { AskYesNo(&window, ConfirmationCaption, u"text"); }},
        {"question with Cancel", [&] { AskYesNoCancel(&window, ConfirmationCaption, u"text"); }},
        {"open", [&] { GetOpenFileName(&window, u"Load", {}); }},
        {"save", [&] { GetSaveFileName(&window, u"Save", {}); }},
        {"folder", [&] { GetExistingFolder(&window, u"Choose path"); }},
    };
    for (const auto& [kind, call] : calls) {
        // The focus goes to player before each call; the backend moves it to other while the call
        // runs.
        player->setFocus(Qt::TabFocusReason);
        call();
        // The Dialogs calls, not the backend, must put the focus back on player.
        EXPECT_TRUE(player->hasFocus()) << kind;
    }
    SetBackend(previous);
}

TEST_F(RealDialogs, SaveDialogOffersTheFilterAndAddsTheDefaultSuffix)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList filters;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        // No suffix is given, so the dialog must add the default one.
        dialog->selectFile(folder.filePath("export"));
        // Called through QDialog, where accept is public; the virtual call still runs the file
        // dialog's own accept.
        static_cast<QDialog*>(dialog)->accept();
    });
    const QString chosen = GetSaveFileName(nullptr, u"Export", {folder.path(), "Ini files (*.ini)", "ini"});
    EXPECT_EQ(filters, QStringList{"Ini files (*.ini)"});
    // "export" comes back with the ".ini" suffix added.
    EXPECT_EQ(chosen, folder.filePath("export.ini"));
}
