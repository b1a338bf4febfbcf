/*
 * Tests the shell's main window through ShellFixture, whose Start() builds and shows the window
 * with replaceable services and a dialog backend that records each call and replays queued
 * answers. Each test drives the window by triggering bar actions, pressing keys or changing
 * Data.Busy, then checks the shown page, the window title, which bar buttons are pressed or
 * enabled, and the dialogs recorded. Shared state lives on the fixture: Data holds the settings,
 * busy state and data folder; services holds callbacks such as LoadImage and SaveSettings;
 * SavedGames and SavedFolders collect what quitting saved. The helpers build expected titles, list
 * pressed buttons, and run code inside the event loop the Editors menu runs while it is open.
 */
#include "ShellTestSupport.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <QToolButton>
#include <QToolBar>
#include <stdexcept>

#include "common/WaitFor.h"
#include "ui/StartUp.h"

#include "editors/U_GuiThemeEditor.h"
#include "hudbuilder/U_HudBuilder.h"
#include "platform/widgets/TileStrip.h"
#include "shell/U_About.h"
#include "shell/U_Game.h"
#include "common/WaitFor.h"

namespace {

using namespace NS_KVX;

// Every failed start-up case expects this warning last, after any more specific message.
const QString NotReady = QStringLiteral("Initialization error.\n\nThe program is not ready for work.");

QString Title(const QString& page)
{
    // The caption is appended exactly as the page gives it, so trailing spaces matter: Title("Game
    // ") and Title("About ") carry one, Title("HUD Builder") has none.
    return QStringLiteral("HL2 Kelm's VEZe v2.3 - ") + page;
}

// A page button, the letter that opens it and its caption with the letter marked.
struct TPageKey {
    // The bar action the key should open, compared with PageButtonShown().
    QAction* Button;
    // Pressed with Alt from the window, or alone while the Editors menu is open.
    Qt::Key Key;
    // The expected iconText, with '&' before the underlined letter; also the label a failed wait
    // reports.
    const char* Caption;
};

// The buttons that are pressed, by name.
QStringList PressedButtons(const TF_Main& window)
{
    // Walks PageButtons() in bar order; with one page shown the list should hold exactly one name,
    // which proves every other button was unchecked.
    QStringList pressed;
    for (QAction* button : window.PageButtons())
        if (button->isChecked())
            pressed << button->objectName();
    return pressed;
}

} // namespace

using MainWindow = ShellFixture;

TEST_F(MainWindow, StartsOnTheGamePageWithTheSkinApplied)
{
    // Cleared first so the last check proves Start() itself installed the shipped skin, not a
    // sheet left from earlier.
    qApp->setStyleSheet(QString());
    TF_Main& window = Start();
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("Game ")));
    EXPECT_NE(qobject_cast<TF_Game*>(window.Page()), nullptr);
    EXPECT_TRUE(window.Page()->isVisible());
    EXPECT_FALSE(window.Lbl_Loading->isVisible());
    EXPECT_EQ(PressedButtons(window), QStringList{"BarBtn_Game"});
    // Start-up must leave the busy state clear, or the bar would stay greyed.
    EXPECT_FALSE(Data.Busy.IsBusy());
    EXPECT_TRUE(window.Pnl_Main->isEnabled());
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(KvxTest::ShippedSkin()));
    // A clean start shows no dialog at all.
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(MainWindow, PageButtonsFollowTheStoredGame)
{
    // Columns: HUD, Crosshair, Background, GUI Theme, HUD Builder, GUI Theme
    // Editor, Menu Commands and Fonts, Chat, Spectator, Scoreboard, Tooltips.
    struct Case {
        TGame game;
        // Indexed like the features array below and the column list above.
        std::array<bool, 11> enabled;
    };
    // Used by games 1 to 4 in the table.
    const std::array<bool, 11> singlePlayer{1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1};
    // Used by games 5 and 6.
    const std::array<bool, 11> portal{0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0};
    // Game 0 enables all eleven features; the rows for 7 and 0xFFFF use {}, which
    // value-initialises every flag to false.
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {1, singlePlayer},
        {2, singlePlayer},
        {3, singlePlayer},
        {4, singlePlayer},
        {5, portal},
        {6, portal},
        {7, {}},
        {0xFFFF, {}},
    };
    for (const Case& c : cases) {
        // The game is stored before Start() so the new window sets its bar from it.
        Data.Settings.Installation.Game = c.game;
        TF_Main& window = Start();
        const std::array<QAction*, 11> features{window.BarBtn_HudSelection,
                                                window.BarBtn_Crosshair,
                                                window.BarBtn_Background,
                                                window.BarBtn_GuiThemeSelection,
                                                window.BarBtn_HudBuilder,
                                                window.BarBtn_GuiThemeEditor,
                                                window.BarBtn_MainCommandsAndFonts,
                                                window.BarBtn_ChatPositionAndSize,
                                                window.BarBtn_SpectatorModeEditor,
                                                window.BarBtn_Scoreboard,
                                                window.BarBtn_Tooltips};
        // The message names the game and the button, so a failing column can be told apart.
        for (std::size_t i = 0; i < features.size(); ++i)
            EXPECT_EQ(features[i]->isEnabled(), c.enabled[i])
                << "game " << c.game << ", " << features[i]->objectName().toStdString();
        // These three stay enabled for every game value, including those that disable every
        // feature.
        for (QAction* always : {window.BarBtn_Game, window.BarBtn_InstallToGame, window.BarBtn_About})
            EXPECT_TRUE(always->isEnabled()) << "game " << c.game;
    }
}

TEST_F(MainWindow, ChoosingAGameOnTheGamePageUpdatesTheBar)
{
    TF_Main& window = Start();
    auto* page = qobject_cast<TF_Game*>(window.Page());
    ASSERT_NE(page, nullptr);
    // The index is set and then confirmed with Space, the way a keyboard user picks a game; the
    // stored game and the bar should follow.
    page->TC_Games->setCurrentIndex(Games::Portal);
    QTest::keyClick(page->TC_Games, Qt::Key_Space);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Portal);
    // Matches the portal row: HUD selection off, GUI theme and menu commands on.
    EXPECT_FALSE(window.BarBtn_HudSelection->isEnabled());
    EXPECT_TRUE(window.BarBtn_GuiThemeSelection->isEnabled());
    EXPECT_TRUE(window.BarBtn_MainCommandsAndFonts->isEnabled());
    EXPECT_TRUE(window.BarBtn_InstallToGame->isEnabled());
}

TEST_F(MainWindow, ClickOnTheShownPageKeepsIt)
{
    TF_Main& window = Start();
    QWidget* page = window.Page();
    // Triggering the shown page's own button must not rebuild the page, and the button must stay
    // checked rather than toggle off.
    window.BarBtn_Game->trigger();
    EXPECT_EQ(window.Page(), page);
    EXPECT_EQ(PressedButtons(window), QStringList{"BarBtn_Game"});
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("Game ")));
}

TEST_F(MainWindow, SwitchingPagesReplacesThePageAndTheTitle)
{
    TF_Main& window = Start();
    // QPointer becomes null once the widget is deleted, proving the old page is destroyed, not
    // merely hidden.
    QPointer<QWidget> game = window.Page();
    window.BarBtn_About->trigger();
    EXPECT_TRUE(game.isNull());
    EXPECT_NE(qobject_cast<TF_About*>(window.Page()), nullptr);
    EXPECT_TRUE(window.Page()->isVisible());
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("About ")));
    EXPECT_EQ(PressedButtons(window), QStringList{"BarBtn_About"});

    window.BarBtn_HudBuilder->trigger();
    EXPECT_NE(qobject_cast<TF_HudBuilder*>(window.Page()), nullptr);
    // This caption has no trailing space, unlike Game and About.
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("HUD Builder")));
}

TEST_F(MainWindow, ClicksWhileBusySpringBack)
{
    TF_Main& window = Start();
    QWidget* page = window.Page();
    // While busy, About is triggered and then Game; neither switches, and only the shown Game
    // button ends up pressed.
    Data.Busy.Set(TBusyWith::Work);
    window.BarBtn_About->trigger();
    window.BarBtn_Game->trigger();
    EXPECT_EQ(window.Page(), page);
    EXPECT_EQ(PressedButtons(window), QStringList{"BarBtn_Game"});
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("Game ")));
}

TEST_F(MainWindow, APageThatCannotBeBuiltLeavesTheShownOne)
{
    TF_Main& window = Start();
    window.BarBtn_About->trigger();
    QWidget* about = window.Page();
    // The Game page loads its marks while it is built.
    services->LoadImage = [](const NS_KVX::TAppData&, std::uint16_t) -> QPixmap {
        throw std::runtime_error("image pack damaged");
    };
    window.BarBtn_Game->trigger();
    // The failed build leaves About shown and visible, with its title and pressed button
    // unchanged.
    EXPECT_EQ(window.Page(), about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("About ")));
    EXPECT_EQ(PressedButtons(window), QStringList{"BarBtn_About"});
    // Exactly one dialog, captioned Error!, whose text is the exception's message word for word.
    ASSERT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(dialogs->LastCall().Caption, QStringLiteral("Error!"));
    EXPECT_EQ(dialogs->LastCall().Text, QStringLiteral("image pack damaged"));
}

// Work that writes nothing (a plan or a check waiting on a disk, an
// animation) never holds the window; the install's writing does, and asks
// whether to quit once it has ended.
TEST_F(MainWindow, OnlyWritingIntoTheGameKeepsTheWindowOpen)
{
    struct Case {
        const char* name;
        TBusyWith busy;
        // Whether close() succeeds at once.
        bool closes;
        // Writing: the answer to whether to quit once the install has ended.
        bool quitAfter = false;
    };
    // Idle and work-busy windows ask the ordinary quit question and close on Yes; while writing,
    // the question asks about quitting later instead.
    const Case cases[] = {
        {"idle", TBusyWith::Nothing, true},
        {"working", TBusyWith::Work, true},
        {"writing, No", TBusyWith::Writing, false, false},
        {"writing, quit once it has ended", TBusyWith::Writing, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TF_Main& window = Start();
        // Cleared after Start() so only the close's dialog counts, and SavedGames so saves from
        // earlier rounds do not.
        dialogs->Clear();
        SavedGames.clear();
        Data.Busy.Set(c.busy);
        // Yes is queued whenever the answer leads to quitting, now or after the install.
        if (c.closes || c.quitAfter)
            dialogs->QueueYes();
        else
            dialogs->QueueNo();
        // QWidget::close() returns whether the window accepted the close.
        EXPECT_EQ(window.close(), c.closes);
        EXPECT_EQ(window.isVisible(), !c.closes);
        ASSERT_EQ(dialogs->Calls().size(), 1u);
        EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::YesNo);
        EXPECT_EQ(dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
        if (c.closes) {
            EXPECT_EQ(dialogs->LastCall().Text, QStringLiteral("Quit the program?"));
            // A close that happens at once saves exactly once.
            EXPECT_EQ(SavedGames.size(), 1u);
            continue;
        }
        EXPECT_EQ(dialogs->LastCall().Text,
                  QStringLiteral("The files are being written into the game's folder: the program cannot close "
                                 "before the install has finished.\n\nQuit the program once the install has "
                                 "finished and its result has been shown?"));
        // Nothing is saved while writing; a deferred quit saves only once the writing has ended.
        EXPECT_TRUE(SavedGames.empty());
        // The install ends: the window closes as answered, without asking again.
        Data.Busy.Set(TBusyWith::Nothing);
        if (c.quitAfter) {
            // The deferred close comes after busy clears rather than inside the call, so the test
            // polls for it.
            EXPECT_TRUE(KvxTest::WaitFor([&window] { return !window.isVisible(); }, "the window closed as answered"));
        } else {
            // A short wait gives a stray close time to happen, proving none does after No.
            QTest::qWait(20);
            EXPECT_TRUE(window.isVisible());
        }
        // Still one dialog: the deferred quit does not ask again.
        EXPECT_EQ(dialogs->Calls().size(), 1u);
        EXPECT_EQ(SavedGames.size(), c.quitAfter ? 1u : 0u);
    }
}

// Whoever makes the program busy, the bar greys and comes back as the game offers it.
TEST_F(MainWindow, TheBarIsGreyedWhileBusy)
{
    // This game offers Install To Game but not HUD Builder, so the restore check can tell offered
    // buttons from the rest.
    Data.Settings.Installation.Game = Games::Portal;
    TF_Main& window = Start();
    const auto enabled = [&window] {
        QStringList names;
        for (QAction* button : window.PageButtons())
            if (button->isEnabled())
                names << button->objectName();
        return names;
    };
    // Snapshot of the enabled buttons, in bar order, before any busy state.
    const QStringList offered = enabled();
    ASSERT_TRUE(offered.contains("BarBtn_InstallToGame"));
    ASSERT_FALSE(offered.contains("BarBtn_HudBuilder"));
    // Each busy kind must disable every page button, and clearing it must bring back exactly the
    // game's set, not all of them.
    for (TBusyWith busy : {TBusyWith::Work, TBusyWith::Writing}) {
        Data.Busy.Set(busy);
        EXPECT_EQ(enabled(), QStringList());
        Data.Busy.Set(TBusyWith::Nothing);
        EXPECT_EQ(enabled(), offered);
    }
    // Only the bar is greyed; the main panel stays enabled throughout.
    EXPECT_TRUE(window.Pnl_Main->isEnabled());
}

TEST_F(MainWindow, CloseAsksAndOnlyYesSavesAndQuits)
{
    TF_Main& window = Start();
    QWidget* page = window.Page();
    // The first close is answered No: the window and page stay and nothing is saved.
    dialogs->QueueNo();
    EXPECT_FALSE(window.close());
    ASSERT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::YesNo);
    EXPECT_EQ(dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(dialogs->LastCall().Text, QStringLiteral("Quit the program?"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(SavedGames.empty());

    // The game changes just before quitting, proving the save takes the current setting and writes
    // it to the fixture's data folder.
    Data.Settings.Installation.Game = Games::Hl2Update;
    dialogs->QueueYes();
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(SavedGames, std::vector<TGame>{Games::Hl2Update});
    EXPECT_EQ(SavedFolders, std::vector<std::filesystem::path>{DataFolder()});
    // Two dialogs in all, one for each close attempt.
    EXPECT_EQ(dialogs->Calls().size(), 2u);
}

TEST_F(MainWindow, AFailedSaveOnQuitIsReported)
{
    struct Case {
        const char* name;
        // Replaces services->SaveSettings so both ways a save can fail, a false result and an
        // exception, are tried.
        std::function<bool(const TAppSettings&, const std::filesystem::path&)> save;
    };
    const Case cases[] = {
        {"returns false", [](const TAppSettings&, const std::filesystem::path&) { return false; }},
        {"throws",
         [](const TAppSettings&, const std::filesystem::path&) -> bool { throw std::runtime_error("disk full"); }},
    };
    for (const Case& c : cases) {
        TF_Main& window = Start();
        services->SaveSettings = c.save;
        dialogs->Clear();
        dialogs->QueueYes();
        // The window closes even though the save failed; the failure comes as a second dialog, a
        // warning.
        EXPECT_TRUE(window.close()) << c.name;
        ASSERT_EQ(dialogs->Calls().size(), 2u) << c.name;
        EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning);
        EXPECT_EQ(dialogs->LastCall().Caption, QStringLiteral("Error!"));
        EXPECT_EQ(dialogs->LastCall().Text, QStringLiteral("Settings could not be saved."));
    }
}

TEST_F(MainWindow, EachStartUpFailureIsToldAndNothingIsSaved)
{
    struct Case {
        const char* name;
        // Breaks one start-up step on the fixture before Start() runs.
        std::function<void(ShellFixture&)> arrange;
        // Every warning text expected, in order; each list ends with NotReady.
        QStringList messages;
    };
    const QString skinNotFound = QStringLiteral("Initialization error.\n\n\"KVX_GuiSkin.bin\" not found.");
    const Case cases[] = {
        {"start-up initialisation fails",
         [](ShellFixture& f) {
             f.services->InitApplicationResources = [](QWidget*, NS_KVX::TAppData&) { return false; };
         },
         {NotReady}},
        {"start-up initialisation throws",
         [](ShellFixture& f) {
             f.services->InitApplicationResources = [](QWidget*, NS_KVX::TAppData&) -> bool {
                 throw std::runtime_error("operation not permitted");
             };
         },
         {QStringLiteral("Initialization error.\n\noperation not permitted"), NotReady}},
        {"private fonts cannot be loaded",
         [](ShellFixture& f) { f.services->InitPrivateFonts = [](QWidget*, NS_KVX::TAppData&) { return false; }; },
         {NotReady}},
        {"skin missing",
         [](ShellFixture& f) { QFile::remove(f.Folder.filePath("KVX_GuiSkin.bin")); },
         {skinNotFound, NotReady}},
        {"skin is a folder",
         [](ShellFixture& f) {
             QFile::remove(f.Folder.filePath("KVX_GuiSkin.bin"));
             // A folder at the skin's path must count as a missing skin.
             QDir(f.Folder.path()).mkdir("KVX_GuiSkin.bin");
         },
         {skinNotFound, NotReady}},
        {"Game page cannot be built",
         [](ShellFixture& f) {
             f.services->LoadImage = [](const NS_KVX::TAppData&, std::uint16_t) -> QPixmap {
                 throw std::runtime_error("no images");
             };
         },
         {QStringLiteral("Initialization error.\n\nno images"), NotReady}},
    };
    for (const Case& c : cases) {
        // SetUp() runs again for each case because all cases share one test body.
        SetUp();
        // A non-empty sheet is set first so the skin cases can show start-up cleared it.
        qApp->setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        dialogs->Clear();
        c.arrange(*this);
        TF_Main& window = Start();
        QStringList shown;
        // Every dialog must be an Error! warning; their texts are gathered and compared in order
        // with the expected list.
        for (const Dialogs::TDialogCall& call : dialogs->Calls()) {
            EXPECT_EQ(call.Kind, Dialogs::TDialogKind::Warning) << c.name;
            EXPECT_EQ(call.Caption, QStringLiteral("Error!")) << c.name;
            shown << call.Text;
        }
        EXPECT_EQ(shown, c.messages) << c.name;
        // On any failure the window is hidden, nothing is saved, busy is clear, and the bar and
        // main panel are disabled.
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_FALSE(Data.Busy.IsBusy()) << c.name;
        EXPECT_TRUE(SavedGames.empty()) << c.name;
        EXPECT_FALSE(window.BarBtn_Game->isEnabled()) << c.name;
        EXPECT_FALSE(window.Pnl_Main->isEnabled()) << c.name;
        // Only the skin failures check the style sheet, which must then be empty.
        if (c.messages.first() == skinNotFound) {
            EXPECT_TRUE(qApp->styleSheet().isEmpty()) << c.name;
        }
    }
}

TEST_F(MainWindow, PageRequestTimerOpensTheRequestedPage)
{
    struct Case {
        TPageSwitchRequest request;
        const QMetaObject* page;
        QString title;
        QString button;
    };
    // A request value outside the named ones, 7 here, ends on the Game page.
    const Case cases[] = {
        {PageSwitchRequests::HudBuilder, &TF_HudBuilder::staticMetaObject, Title(QStringLiteral("HUD Builder")),
         QStringLiteral("BarBtn_HudBuilder")},
        {PageSwitchRequests::GuiThemeEditor, &TF_GuiThemeEditor::staticMetaObject,
         Title(QStringLiteral("GUI Theme Editor ")), QStringLiteral("BarBtn_GuiThemeEditor")},
        {7, &TF_Game::staticMetaObject, Title(QStringLiteral("Game ")), QStringLiteral("BarBtn_Game")},
    };
    for (const Case& c : cases) {
        TF_Main& window = Start();
        // The request disables the window and starts the one-second timer; the page must not
        // change before it fires.
        window.RequestPageSwitch(c.request);
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(window.Timer_TabSwitcher.interval(), 1000);
        EXPECT_TRUE(window.Timer_TabSwitcher.isActive());
        EXPECT_EQ(window.Page()->metaObject(), &TF_Game::staticMetaObject) << "switched before the timer";
        // The window being enabled again marks the end of the switch; page, title, pressed button
        // and a stopped timer are checked after it.
        ASSERT_TRUE(KvxTest::WaitFor([&] { return window.isEnabled(); }, "the window was enabled again"));
        EXPECT_EQ(window.Page()->metaObject(), c.page) << c.request;
        EXPECT_EQ(window.windowTitle(), c.title);
        EXPECT_EQ(PressedButtons(window), QStringList{c.button});
        EXPECT_FALSE(window.Timer_TabSwitcher.isActive());
    }
}

TEST_F(MainWindow, PageRequestWhileBusyIsDropped)
{
    TF_Main& window = Start();
    window.RequestPageSwitch(PageSwitchRequests::HudBuilder);
    // Busy is set while the timer is pending; when it fires the window is enabled again but the
    // Game page stays.
    Data.Busy.Set(TBusyWith::Work);
    ASSERT_TRUE(KvxTest::WaitFor([&] { return window.isEnabled(); }, "the window was enabled again"));
    EXPECT_EQ(window.Page()->metaObject(), &TF_Game::staticMetaObject);
    EXPECT_EQ(PressedButtons(window), QStringList{"BarBtn_Game"});
}

TEST_F(MainWindow, EditorsMenuHoldsTheSevenEditorPages)
{
    TF_Main& window = Start();
    QStringList items;
    for (QAction* item : window.BSI_Editors->menu()->actions())
        items << item->text();
    // The order is fixed, and every caption but HUD Builder's keeps a trailing space.
    EXPECT_EQ(items, (QStringList{"HUD Builder", "GUI Theme Editor ", "Menu Commands and Fonts ",
                                  "Chat Position and Size ", "Scoreboard ", "Spectator Mode Editor ", "Tooltips "}));
    // Its letter underlined, like every bar button's.
    EXPECT_EQ(window.BSI_Editors->text(), QStringLiteral("&Editors "));

    // A click on an item opens its page and closes the menu.
    QMenu* menu = window.BSI_Editors->menu();
    // Popped up at the window's top-left corner and waited on until exposed, so its item buttons
    // can be clicked.
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QToolButton* scoreboard = nullptr;
    // Each item is a tool button whose default action is the bar's own action, so Scoreboard is
    // found by its action.
    for (auto* item : menu->findChildren<QToolButton*>())
        if (item->defaultAction() == window.BarBtn_Scoreboard)
            scoreboard = item;
    ASSERT_NE(scoreboard, nullptr);
    QTest::mouseClick(scoreboard, Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("Scoreboard ")));
    EXPECT_EQ(PressedButtons(window), QStringList{"BarBtn_Scoreboard"});
}

// The program as it ships: the real start-up runs in the built data folder.
TEST_F(MainWindow, StartsInTheBuiltDataFolder)
{
    // The build's data folder; the real skin file must exist there before start-up is tried.
    const std::filesystem::path dataFolder = KVX_DATA_DIR;
    ASSERT_TRUE(std::filesystem::is_regular_file(dataFolder / "KVX_GuiSkin.bin"));
    const std::filesystem::path previous = std::filesystem::current_path();
    // The current directory is changed only for Start() and restored before the checks, so later
    // tests run from the original one.
    std::filesystem::current_path(dataFolder);
    // Puts back the real initialisation services in place of the fixture's.
    services->InitApplicationResources = TShellServices::Defaults().InitApplicationResources;
    services->InitPrivateFonts = TShellServices::Defaults().InitPrivateFonts;
    TF_Main& window = Start();
    std::filesystem::current_path(previous);
    EXPECT_TRUE(dialogs->Calls().empty());
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("Game ")));
    EXPECT_EQ(std::filesystem::equivalent(Data.DataFolder, dataFolder), true);
    // filename() is empty when the path ends with a separator, so DataFolder is expected to be
    // stored with one.
    EXPECT_EQ(Data.DataFolder.filename(), std::filesystem::path());
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
}

TEST_F(MainWindow, PagesAreReachedFromTheKeyboard)
{
    TF_Main& window = Start();
    window.activateWindow();
    // Key presses need an active window; the test stops if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto shown = [&window] { return window.PageButtonShown()->objectName(); };

    // Ctrl+Tab and Ctrl+Shift+Tab step through the offered pages in bar order, round the ends.
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shown(), "BarBtn_HudSelection");
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown(), "BarBtn_Game");
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown(), "BarBtn_About");
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shown(), "BarBtn_Game");

    // Each bar button underlines its letter, and Alt with it opens the page.
    const TPageKey keys[] = {{window.BarBtn_Crosshair, Qt::Key_C, "&Crosshair "},
                {window.BarBtn_InstallToGame, Qt::Key_I, "&Install To Game "},
                {window.BarBtn_About, Qt::Key_A, "&About "}};
    for (const auto& key : keys) {
        EXPECT_EQ(key.Button->iconText(), QString::fromLatin1(key.Caption));
        // The page changes a moment after the key, so the test waits for it.
        QTest::keyClick(&window, key.Key, Qt::AltModifier);
        // The button clicks itself a moment later, as it shows the press.
        ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == key.Button; }, key.Caption));
        EXPECT_EQ(PressedButtons(window), QStringList{key.Button->objectName()});
    }
    // The captions themselves, and so the window title, stay as they are.
    EXPECT_EQ(window.windowTitle(), Title(QStringLiteral("About ")));
    // HUD Builder underlines u, not its first letter.
    EXPECT_EQ(window.BarBtn_HudBuilder->iconText(), QStringLiteral("HUD B&uilder"));
}

// Enter presses a focused bar button as Space does.
TEST_F(MainWindow, EnterPressesTheFocusedBarButton)
{
    TF_Main& window = Start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QAction* page : {window.BarBtn_About, window.BarBtn_InstallToGame}) {
        // widgetForAction gives the tool button that shows the action, so focus and the key reach
        // a real widget.
        QWidget* button = window.BarManager_MainBar->widgetForAction(page);
        ASSERT_NE(button, nullptr);
        button->setFocus(Qt::OtherFocusReason);
        // Return reaches the focused button; the page opens a moment later, so the test waits.
        QTest::keyClick(button, Qt::Key_Return);
        ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == page; }, page->objectName().toStdString()));
        EXPECT_EQ(PressedButtons(window), QStringList{page->objectName()});
    }
}

namespace {

// Where a key pressed while the menu is open goes: the item that has the
// focus, else the menu.
QWidget* KeyTarget(QMenu* menu)
{
    QWidget* focus = QApplication::focusWidget();
    // A focused widget inside the menu's own window gets the key; otherwise the menu itself does.
    return focus && focus->window() == menu ? focus : menu;
}

// Presses Alt+E and, while the menu it opens runs (the press returns once
// it closes), does inMenu; true when the menu opened.
bool WithEditorsMenuOpen(TF_Main& window, const std::function<void(QMenu*)>& inMenu)
{
    // QPointer guards every use against the menu being deleted while its loop runs.
    QPointer<QMenu> menu = window.BSI_Editors->menu();
    bool opened = false;
    // Queued with a zero delay so it runs inside the loop the Alt+E press starts, since that press
    // returns only once the menu closes.
    QTimer::singleShot(0, menu, [&] {
        // True only when the menu is visible and exposed as the queued call runs.
        opened = menu->isVisible() && QTest::qWaitForWindowExposed(menu);
        if (opened)
            inMenu(menu);
        // Closes the menu if inMenu left it open, so the press can return.
        if (menu && menu->isVisible())
            menu->close();
    });
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    // A zero wait handles events left over after the menu closed.
    QTest::qWait(0);
    return opened;
}

// The colour the skin paints behind an item of the open menu.
QColor ItemBackground(QToolButton* item)
{
    // Reads one pixel four pixels in from the right edge, at half the item's height.
    return item->grab().toImage().pixelColor(item->width() - 4, item->height() / 2);
}

} // namespace

// The Editors items open with the letter they underline while the menu is
// open, and with Alt and it from the window (no bar button takes theirs);
// the item the arrow keys reach is drawn highlighted.
TEST_F(MainWindow, EditorsMenuItemsAreReachedFromTheKeyboard)
{
    TF_Main& window = Start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const TPageKey items[] = {{window.BarBtn_HudBuilder, Qt::Key_U, "HUD B&uilder"},
                 {window.BarBtn_GuiThemeEditor, Qt::Key_D, "GUI Theme E&ditor"},
                 {window.BarBtn_MainCommandsAndFonts, Qt::Key_M, "&Menu Commands and Fonts "},
                 {window.BarBtn_ChatPositionAndSize, Qt::Key_Z, "Chat Position and Si&ze"},
                 {window.BarBtn_Scoreboard, Qt::Key_O, "Sc&oreboard"},
                 {window.BarBtn_SpectatorModeEditor, Qt::Key_S, "&Spectator Mode Editor"},
                 {window.BarBtn_Tooltips, Qt::Key_L, "Too&ltips"}};
    for (const auto& item : items) {
        // Both sides are trimmed because some captions carry a trailing space the table leaves
        // out.
        EXPECT_EQ(item.Button->iconText().trimmed(), QString::fromLatin1(item.Caption).trimmed());
        // Back to Game each round so opening the item's page is a real switch.
        window.BarBtn_Click(window.BarBtn_Game);
        bool closed = false;
        EXPECT_TRUE(WithEditorsMenuOpen(window, [&](QMenu* menu) {
            // The letter alone, inside the menu, should close the menu and open the page.
            QTest::keyClick(KeyTarget(menu), item.Key);
            closed = !menu->isVisible();
        })) << item.Caption;
        EXPECT_TRUE(closed) << item.Caption;
        EXPECT_EQ(window.PageButtonShown(), item.Button) << item.Caption;

        window.BarBtn_Click(window.BarBtn_Game);
        // Then Alt with the same letter, from the window, opens the same page without the menu.
        QTest::keyClick(&window, item.Key, Qt::AltModifier);
        ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == item.Button; }, item.Caption));
        EXPECT_EQ(PressedButtons(window), QStringList{item.Button->objectName()});
    }

    // Down highlights the first item in the skin's colours; Return opens it.
    window.BarBtn_Click(window.BarBtn_Game);
    QAction* highlightedItem = nullptr;
    QColor plain, highlighted;
    EXPECT_TRUE(WithEditorsMenuOpen(window, [&](QMenu* menu) {
        const QList<QToolButton*> buttons = menu->findChildren<QToolButton*>();
        // The second item serves as the unhighlighted reference, since Down highlights the first.
        ASSERT_GE(buttons.size(), 2);
        plain = ItemBackground(buttons[1]);
        QTest::keyClick(KeyTarget(menu), Qt::Key_Down);
        auto* focused = qobject_cast<QToolButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        // The focused item's action shows which item Down reached.
        highlightedItem = focused->defaultAction();
        highlighted = ItemBackground(focused);
        // Return on the highlighted item opens its page and closes the menu.
        QTest::keyClick(KeyTarget(menu), Qt::Key_Return);
    }));
    EXPECT_EQ(highlightedItem, window.BarBtn_HudBuilder);
    // The highlight must change the sampled background colour.
    EXPECT_NE(highlighted, plain);
    ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == window.BarBtn_HudBuilder; },
                                 "the menu's item opened the HUD builder"));
}
