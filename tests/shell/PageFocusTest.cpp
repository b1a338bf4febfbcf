// Every page opens ready for the keyboard: a control of the page has the
// focus (a page's grid on its current row), however the page was opened,
// and keys typed while a page switch waits reach the new page.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <cstdlib>
#include <QTemporaryDir>
#include <QToolButton>

#include "ShellTestSupport.h"
#include "installpage/U_InstallToGame.h"
#include "common/WaitFor.h"

namespace {

using namespace NS_KVX;

QString NameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// What is wrong with the focus on the page shown, or an empty text.
QString FocusFault(const TF_Main& window)
{
    QWidget* page = window.Page();
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !page->isAncestorOf(focused) || !focused->isVisible())
        return QStringLiteral("%1: focus on %2").arg(window.PageButtonShown()->text().trimmed(), NameOf(focused));
    // A scroll panel takes the focus only for its scroll keys: a page opens
    // on a control inside it.
    if (qobject_cast<const QScrollArea*>(focused))
        return QStringLiteral("%1: focus on its scroll panel %2").arg(window.PageButtonShown()->text().trimmed(),
                                                                      NameOf(focused));
    bool gridShown = false;
    for (const QAbstractItemView* grid : page->findChildren<QAbstractItemView*>())
        gridShown = gridShown || (grid->isVisible() && grid->focusPolicy() != Qt::NoFocus && grid->window() == &window);
    const auto* grid = qobject_cast<const QAbstractItemView*>(focused);
    if (gridShown && !grid)
        return QStringLiteral("%1: focus on %2, not its grid").arg(window.PageButtonShown()->text().trimmed(),
                                                                    NameOf(focused));
    if (grid && grid->model()->rowCount() > 0 && !grid->currentIndex().isValid())
        return QStringLiteral("%1: its grid has no current row").arg(window.PageButtonShown()->text().trimmed());
    return {};
}

} // namespace

using PageFocus = ShellFixture;

// Each page by its button, the Game page again after a switch, and each
// page by the Alt key that opens it.
TEST_F(PageFocus, EveryPageOpensWithAControlFocused)
{
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList faults;
    if (const QString fault = FocusFault(window); !fault.isEmpty())
        faults << QStringLiteral("at start-up ") + fault;
    for (QAction* button : window.PageButtons()) {
        window.BarBtn_Click(button);
        QTest::qWait(0);
        if (const QString fault = FocusFault(window); !fault.isEmpty())
            faults << fault;
    }
    window.BarBtn_Click(window.BarBtn_Game);
    if (const QString fault = FocusFault(window); !fault.isEmpty())
        faults << QStringLiteral("back on ") + fault;
    const std::pair<Qt::Key, QAction*> keys[] = {{Qt::Key_M, window.BarBtn_MainCommandsAndFonts},
                                                 {Qt::Key_C, window.BarBtn_Crosshair},
                                                 {Qt::Key_H, window.BarBtn_HudSelection},
                                                 {Qt::Key_A, window.BarBtn_About}};
    for (const auto& [key, button] : keys) {
        QTest::keyClick(&window, key, Qt::AltModifier);
        ASSERT_TRUE(KvxTest::WaitFor([&window, button = button] { return window.PageButtonShown() == button; },
                                     "Alt opened its page"));
        if (const QString fault = FocusFault(window); !fault.isEmpty())
            faults << QStringLiteral("by Alt: ") + fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Alt+I opens the install page on its button once the page shows the
// folder, so Return installs; without a folder it opens on the folder button.
TEST_F(PageFocus, TheInstallPageOpensOnItsButtonWhenAFolderIsShown)
{
    QTemporaryDir custom;
    ASSERT_TRUE(custom.isValid());
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "no folder");
        Data.Settings.Installation.UnpackPath = folder ? custom.path().toStdU16String() : std::u16string();
        window.BarBtn_Click(window.BarBtn_Game);
        QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
        ASSERT_TRUE(KvxTest::WaitFor([&] { return qobject_cast<TF_InstallToGame*>(window.Page()) != nullptr; },
                                     "Alt+I opened the install page"));
        auto* page = static_cast<TF_InstallToGame*>(window.Page());
        ASSERT_TRUE(KvxTest::WaitFor([&] { return !page->Run->IsOpening(); }, "the install page showed its folder"));
        QWidget* expected = folder && !page->TE_Path->text().isEmpty() ? static_cast<QWidget*>(page->Btn_InstallToGame)
                                                                       : static_cast<QWidget*>(page->Btn_ChoosePath);
        EXPECT_EQ(QApplication::focusWidget(), expected) << NameOf(QApplication::focusWidget()).toStdString();
    }
}

// Keys typed while the window waits for the switch to the HUD builder are
// not lost: a Tab typed meanwhile moves on from the control it opens on.
TEST_F(PageFocus, KeysTypedWhileAPageSwitchWaitsReachTheNewPage)
{
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto switchTyping = [&window](const QList<Qt::Key>& keys) -> QString {
        window.BarBtn_Click(window.BarBtn_Game);
        window.RequestPageSwitch(PageSwitchRequests::HudBuilder);
        for (const Qt::Key key : keys)
            QTest::keyClick(&window, key);
        if (!KvxTest::WaitFor([&window] { return window.isEnabled(); }, "the window was enabled again"))
            return QStringLiteral("the window stayed disabled");
        return NameOf(QApplication::focusWidget());
    };
    const QString opensOn = switchTyping({});
    EXPECT_NE(opensOn, NameOf(nullptr));
    const QString afterTab = switchTyping({Qt::Key_Tab});
    EXPECT_NE(afterTab, opensOn) << "the Tab typed during the switch was lost";
    EXPECT_NE(afterTab, NameOf(nullptr));
    EXPECT_EQ(window.PageButtonShown(), window.BarBtn_HudBuilder);
}

namespace {

// A page's button that opens a file dialog, and the file the dialog answers
// with: none cancels it.
struct TDialogButton {
    QAction* TF_Main::*Page;
    const char* Button;
    const char* File;
};

// Opens the page (anew when another is shown) and gives the button the
// focus as Tab does; null when the page does not show it.
QAbstractButton* FocusButton(TF_Main& window, QAction* page, const char* name)
{
    window.BarBtn_Click(page);
    if (!KvxTest::WaitFor([&] { return window.PageButtonShown() == page && window.isEnabled(); }, "the page opened"))
        return nullptr;
    auto* button = window.Page()->findChild<QAbstractButton*>(QLatin1String(name));
    if (!button || !button->isVisible() || !button->isEnabled())
        return nullptr;
    button->setFocus(Qt::TabFocusReason);
    return button;
}

// Space, to the control with the focus as the keyboard sends it.
void PressSpace(TF_Main& window)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_Space);
}

} // namespace

// Wherever a page's button opens a file dialog, the focus is back on it
// when the dialog ends, saved, loaded or cancelled: Space opens it again.
TEST_F(PageFocus, AFileDialogGivesTheFocusBackToItsButton)
{
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    TF_Main& window = StartBuilt();
    // Their Save and Load buttons work on a build of the player's own.
    Data.Settings.HudBuilder.UseCustomHud = true;
    Data.Settings.GUI.UseCustomGuiTheme = true;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Each file is saved before it is loaded.
    const TDialogButton buttons[] = {
        {&TF_Main::BarBtn_HudBuilder, "Btn_SaveHud", "hud.ini"},
        {&TF_Main::BarBtn_HudBuilder, "Btn_SaveHud", nullptr},
        {&TF_Main::BarBtn_HudBuilder, "Btn_LoadHud", "hud.ini"},
        {&TF_Main::BarBtn_HudBuilder, "Btn_LoadHud", nullptr},
        {&TF_Main::BarBtn_GuiThemeEditor, "Btn_GuiTheme_Save", "theme.ini"},
        {&TF_Main::BarBtn_GuiThemeEditor, "Btn_GuiTheme_Load", "theme.ini"},
        {&TF_Main::BarBtn_GuiThemeEditor, "Btn_GuiTheme_Load", nullptr},
        {&TF_Main::BarBtn_MainCommandsAndFonts, "Btn_CmdBuilderTable_Save", "menu.kvx_commands"},
        {&TF_Main::BarBtn_MainCommandsAndFonts, "Btn_CmdBuilderTable_Load", "menu.kvx_commands"},
        {&TF_Main::BarBtn_MainCommandsAndFonts, "Btn_CmdBuilderTable_Load", nullptr},
    };
    for (const TDialogButton& row : buttons) {
        SCOPED_TRACE(std::string(row.Button) + (row.File ? " answered " : " cancelled ") + (row.File ? row.File : ""));
        QAbstractButton* button = FocusButton(window, window.*row.Page, row.Button);
        ASSERT_NE(button, nullptr);
        if (row.File)
            dialogs->QueueFileName(files.filePath(QLatin1String(row.File)));
        else
            dialogs->QueueCancel();
        const std::size_t before = dialogs->Calls().size();
        PressSpace(window);
        ASSERT_EQ(dialogs->Calls().size(), before + 1);
        EXPECT_EQ(QApplication::focusWidget(), button) << NameOf(QApplication::focusWidget()).toStdString();
        dialogs->QueueCancel();
        PressSpace(window);
        EXPECT_EQ(dialogs->Calls().size(), before + 2) << "Space did not open the dialog again";
    }
    EXPECT_EQ(dialogs->Unanswered(), 0);
}

// A dialog's button clicked by the mouse takes the focus, as the keyboard
// would give it: once the dialog is cancelled, Space opens it again, and
// never reaches the control the player was on before (a switch it would
// turn, a list it would open).
TEST_F(PageFocus, AClickedDialogButtonKeepsTheFocusForSpace)
{
    TF_Main& window = StartBuilt();
    Data.Settings.HudBuilder.UseCustomHud = true;
    Data.Settings.GUI.UseCustomGuiTheme = true;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::pair<QAction * TF_Main::*, const char*> buttons[] = {
        {&TF_Main::BarBtn_HudBuilder, "Btn_SaveHud"},
        {&TF_Main::BarBtn_HudBuilder, "Btn_LoadHud"},
        {&TF_Main::BarBtn_GuiThemeEditor, "Btn_GuiTheme_Save"},
        {&TF_Main::BarBtn_GuiThemeEditor, "Btn_GuiTheme_Load"},
        {&TF_Main::BarBtn_MainCommandsAndFonts, "Btn_CmdBuilderTable_Save"},
        {&TF_Main::BarBtn_MainCommandsAndFonts, "Btn_CmdBuilderTable_Load"},
        {&TF_Main::BarBtn_InstallToGame, "Btn_ChoosePath"},
    };
    for (const auto& [page, name] : buttons) {
        SCOPED_TRACE(name);
        // The page anew, on the control it opens on.
        window.BarBtn_Click(window.BarBtn_About);
        window.BarBtn_Click(window.*page);
        QAction* const shown = window.*page; // a binding clang 14 cannot capture
        ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == shown && window.isEnabled(); },
                                     "the page opened"));
        auto* button = window.Page()->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        // The Install To Game page opens on its folder button: the player
        // has gone on to another control.
        if (QApplication::focusWidget() == button)
            QTest::keyClick(button, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), button);
        window.Scr_Page->ensureWidgetVisible(button);
        QTest::qWait(20);
        dialogs->QueueCancel();
        const std::size_t before = dialogs->Calls().size();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(dialogs->Calls().size(), before + 1) << "the click opened no dialog";
        EXPECT_EQ(QApplication::focusWidget(), button) << NameOf(QApplication::focusWidget()).toStdString();
        dialogs->QueueCancel();
        PressSpace(window);
        EXPECT_EQ(dialogs->Calls().size(), before + 2) << "Space did not open the dialog again";
    }
}

// Qt's own dialogs closed by Escape: the focus is back on the button that
// opened them once the window is active again.
TEST_F(PageFocus, EscapeGivesTheFocusBackToTheDialogsButton)
{
    TF_Main& window = StartBuilt();
    Data.Settings.HudBuilder.UseCustomHud = true;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int closed = 0;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&closed] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            ++closed;
        }
    });
    closer.start();
    Dialogs::TDialogBackend* fake = Dialogs::SetBackend(nullptr);
    const std::pair<QAction * TF_Main::*, const char*> buttons[] = {
        {&TF_Main::BarBtn_HudBuilder, "Btn_SaveHud"},
        {&TF_Main::BarBtn_HudBuilder, "Btn_LoadHud"},
        {&TF_Main::BarBtn_SpectatorModeEditor, "Btn_AboutCustomFontForPlayer"},
    };
    for (const auto& [page, name] : buttons) {
        SCOPED_TRACE(name);
        QAbstractButton* button = FocusButton(window, window.*page, name);
        if (!button)
            ADD_FAILURE() << "no button";
        for (int press = 0; button && press < 2; ++press) {
            const int before = closed;
            PressSpace(window);
            EXPECT_EQ(closed, before + 1) << "Space opened no dialog";
            // The window manager makes the window active again.
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            EXPECT_TRUE(KvxTest::WaitFor([&] { return QApplication::focusWidget() == button; }, "the button focused"))
                << NameOf(QApplication::focusWidget()).toStdString();
        }
    }
    Dialogs::SetBackend(fake);
}

namespace {

// The pixels of an image in the interface's highlight colour.
int HighlightPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - 255) + std::abs(c.green() - 168) + std::abs(c.blue()) < 60;
        }
    return count;
}

} // namespace

// A tab bar with the keyboard focus says so plainly: its current tab is
// framed in the highlight colour all round, not with a faint dotted line.
TEST_F(PageFocus, ATabBarShowsItsFocusPlainly)
{
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.BarBtn_Click(window.BarBtn_HudBuilder);
    QTabBar* bar = nullptr;
    for (QTabBar* each : window.Page()->findChildren<QTabBar*>())
        if (each->isVisible() && (each->focusPolicy() & Qt::TabFocus))
            bar = each;
    ASSERT_NE(bar, nullptr);
    window.Page()->setFocus(Qt::OtherFocusReason);
    QTest::qWait(20);
    const QRect tab = bar->tabRect(bar->currentIndex());
    const QImage before = bar->grab(tab).toImage();
    bar->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    ASSERT_TRUE(bar->hasFocus());
    const QImage after = bar->grab(tab).toImage();
    // A frame round the tab: at least its width and both its sides more.
    EXPECT_GE(HighlightPixels(after) - HighlightPixels(before), tab.width() + tab.height());
}
