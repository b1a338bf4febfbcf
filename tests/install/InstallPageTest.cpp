/*
 * Drives the install page widget as a player would: it chooses a game folder inside a fake Steam
 * library, clicks install, and answers the page's dialogs from replies the test queued. The
 * fixture points HOME at an empty scratch folder so the page finds no Steam library of the
 * machine. TearDown restores HOME after the page is destroyed. Install clicks the button and waits
 * until the page's update timer stops; the last dialog's text then gives the result. Expected
 * trees, progress values and messages are compared exactly, so a change to the install's file
 * lists, steps or wording must be mirrored here.
 */
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QFocusEvent>

#include "common/ShippedSkin.h"
#include "install/InstallTestSupport.h"
#include "install/U_InstallToGame.h"
#include "platform/FakeDialogs.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

// The message the page shows when the task fails after it started. This form names the "kvx"
// subfolder that every game but the classic one installs into.
const QString TaskFailureKvx = QStringLiteral(
    "An unknown error has occurred while unpacking HUD files.\n\nMake sure the folders and files don't have \"Read "
    "only\" flag. Check all files within all folders inside \"kvx\" folder or delete the \"kvx\" folder "
    "yourself.\n\nMake sure that you aren't extracting your HUD to a cloud-synced folder.\n\nTry again.");
// The same failure for the classic games, which install straight into hl2_complete, so it names
// that folder and has no "delete" advice.
const QString TaskFailureClassic = QStringLiteral(
    "An unknown error has occurred while unpacking HUD files.\n\nMake sure the folders and files don't have \"Read "
    "only\" flag. Check all files within all folders inside \"hl2_complete\" folder.\n\nMake sure that you aren't "
    "extracting your HUD to a cloud-synced folder.\n\nTry again.");
// The message when the install cannot begin. It differs from TaskFailureKvx only by the paragraph
// break before "Check all files", and the tests compare it exactly.
const QString StartFailureKvx = QStringLiteral(
    "An unknown error has occurred while unpacking HUD files.\n\nMake sure the folders and files don't have \"Read "
    "only\" flag.\n\nCheck all files within all folders inside \"kvx\" folder or delete the \"kvx\" folder "
    "yourself.\n\nMake sure that you aren't extracting your HUD to a cloud-synced folder.\n\nTry again.");
// The only dialog a clean install shows at its end.
const QString Success = QStringLiteral("All files successfully unpacked.");

// The folder of each game inside a fake Steam library.
const char* const GameFolders[] = {"common/Half-Life 2 Deathmatch/hl2mp/custom",
                                   "common/Half-Life 2/hl2_complete",
                                   "common/Half-Life 2 RTX/hl2rtx/custom",
                                   "common/Half-Life 2 Update/hl2/custom",
                                   "sourcemods/HL2MMod_Test/custom",
                                   "common/Portal/portal/custom",
                                   "common/PortalRTX/portal_rtx/custom"};

// Each test gets a fresh scratch tree, a scratch HOME and a fake dialog scope. The tests then
// change the settings and open or reopen the page.
class InstallPage : public InstallTest {
protected:
    // Records every dialog the page opens, with its caption, text, icon and options. It answers
    // each dialog from the replies queued by QueueYes, QueueNo, QueueFolder or QueueCancel.
    Dialogs::TFakeDialogsScope Dialogs;
    // Held by pointer so a test can drop the page and make a new one that reads the settings
    // afresh.
    std::unique_ptr<TF_InstallToGame> Page;

    void SetUp() override
    {
        InstallTest::SetUp();
        Steam = Scratch / "Steam/steamapps";
        // The page looks for Steam libraries under the home folder: a scratch
        // home without any, unless a test makes them.
        SavedHome = qgetenv("HOME");
        Home = Scratch / "home";
        fs::create_directories(Home);
        qputenv("HOME", QByteArray::fromStdString(Home.string()));
    }
    void TearDown() override
    {
        // The page is destroyed first, while the scratch HOME and the base fixture's state still
        // hold.
        Page.reset();
        qputenv("HOME", SavedHome);
        InstallTest::TearDown();
    }

    // The game's folder in the fake library, made and chosen as the install folder.
    fs::path ChooseGame(TGame game)
    {
        // GameFolders is indexed by the game's number, so its order must follow TGame from 0 to
        // GameCount - 1. The classic entry is hl2_complete itself; every other entry ends in a
        // custom folder.
        const fs::path folder = Steam / GameFolders[game];
        fs::create_directories(folder);
        Settings().Installation.Game = game;
        Settings().Installation.UnpackPath = folder.u16string();
        return folder;
    }

    void OpenPage()
    {
        // Replaces any earlier page; the old page is destroyed by the assignment.
        Page = std::make_unique<TF_InstallToGame>(nullptr);
        Page->show();
    }

    // Clicks install and lets the page run until it shows its result or asks nothing more.
    void Install()
    {
        // Reuses an open page, so settings changed after OpenPage are seen only if the page reads
        // them at the click.
        if (!Page)
            OpenPage();
        Page->Btn_InstallToGame->click();
        // The updater timer runs while the task goes on. Once it stops, the task has ended or the
        // page has stopped at a dialog the player answered "no". Each install has two minutes.
        QTRY_VERIFY_WITH_TIMEOUT(!Page->Tmr_Updater->isActive(), 120000);
    }

    // Empty when the page has shown no dialog since the last Clear.
    QString LastMessage() { return Dialogs->Calls().empty() ? QString() : Dialogs->LastCall().Text; }

    fs::path Steam;
    fs::path Home;
    QByteArray SavedHome;
};

// The tree a default install of the game leaves, from the file lists of each step.
std::set<std::string> DefaultInstallTree(TGame game)
{
    // Files every game gets: the startup material, the startup video list, the source scheme and
    // the menu fonts. Portal and Portal RTX get only these.
    std::set<std::string> tree{"materials/",
                               "materials/console/",
                               "materials/console/startup_loading.vtf",
                               "materials/vgui/",
                               "media/",
                               "media/StartupVids.txt",
                               "resource/",
                               "resource/SourceScheme.res",
                               "resource/fonts/",
                               "resource/fonts/kvx_gordin_fixed/",
                               "resource/fonts/kvx_menu_blenderproheavy.ttf"};
    // The fixed Gordin font comes in five weights, one file each.
    for (const char* weight : {"black", "bold", "light", "regular", "semibold"})
        tree.insert(std::string("resource/fonts/kvx_gordin_fixed/kvx_gordin-") + weight + ".ttf");
    if (IsPortalGame(game))
        return tree;
    // Every Half-Life 2 game adds the HUD, the chat and client schemes, the HUD fonts and the
    // thirteen weapon scripts.
    tree.insert({"materials/vgui/replay/", "materials/vgui/replay/thumbnails/", "materials/vgui/zoom.vmt",
                 "materials/vgui/zoom.vtf", "resource/ChatScheme.res", "resource/ClientScheme.res",
                 "resource/fonts/kvx_hud_ammoicons2.ttf", "resource/fonts/kvx_hud_crosshairs_part1.ttf",
                 "resource/fonts/kvx_hud_crosshairs_part2.ttf", "resource/fonts/kvx_hud_faceicons.ttf",
                 "resource/fonts/kvx_hud_mainicons.ttf", "resource/fonts/kvx_hud_squadicons.ttf",
                 "resource/fonts/kvx_hud_weaponicons.ttf", "resource/fonts/kvx_nmb_squartiqa4flight.ttf", "scripts/",
                 "scripts/HudAnimations.txt", "scripts/HudLayout.res", "scripts/hud_textures.txt"});
    for (const char* weapon : {"357", "ar2", "bugbait", "crossbow", "crowbar", "frag", "physcannon", "pistol", "rpg",
                               "shotgun", "slam", "smg1", "stunstick"})
        tree.insert(std::string("scripts/weapon_") + weapon + ".txt");
    // The MMod adds its three extra weapon scripts and its two options panels.
    if (game == Games::Hl2Mmod)
        tree.insert({"scripts/weapon_ar3.txt", "scripts/weapon_egon.txt", "scripts/weapon_gauss.txt",
                     "resource/hl2mmod_gameplay_options.res", "resource/hl2mmod_video_options.res"});
    // Every game but Deathmatch adds the menu titles font and stops here. Deathmatch goes on to
    // the config, menu backgrounds, voice meter, UI panels and language files.
    if (game != Games::Hl2Deathmatch) {
        tree.insert("resource/fonts/kvx_menu_titles.ttf");
        return tree;
    }
    tree.insert({"cfg/",
                 "cfg/user_default.scr",
                 "cfg/valve.rc",
                 "materials/console/intro.vmt",
                 "materials/console/intro_widescreen.vmt",
                 "materials/console/background01.vmt",
                 "materials/console/background01_widescreen.vmt",
                 "materials/console/background01.vtf",
                 "materials/console/background01_widescreen.vtf",
                 "materials/vgui/gfx/",
                 "materials/vgui/gfx/vgui/",
                 "materials/vgui/gfx/vgui/crosshair.vmt",
                 "materials/vgui/gfx/vgui/crosshair.vtf",
                 "materials/vgui/resource/",
                 "materials/vgui/resource/mic_meter_dead.vmt",
                 "materials/vgui/resource/mic_meter_dead.vtf",
                 "materials/vgui/resource/mic_meter_live.vmt",
                 "materials/vgui/resource/mic_meter_live.vtf",
                 "resource/GameMenu.res",
                 "resource/fonts/kvx_hud_deathicons.ttf",
                 "resource/fonts/kvx_hud_scoreboard.ttf",
                 "resource/ui/",
                 "resource/ui/BaseChat.res",
                 "resource/ui/BottomSpectator.res",
                 "resource/ui/ChatFilters.res",
                 "resource/ui/ScoreBoard.res",
                 "resource/ui/Spectator.res",
                 "resource/ui/TextWindow.res",
                 "resource/ui/plugin.res",
                 "resource/ui/pluginmenu.res",
                 "resource/ui/pluginhud.res",
                 "scripts/mod_textures.txt",
                 "scripts/plugin_animations.txt"});
    // Twenty-nine valve_*.txt language files, one per language listed.
    for (const char* language :
         {"brazilian", "bulgarian", "czech",      "danish",    "dutch",     "english",  "finnish", "french",
          "german",    "greek",     "hungarian",  "italian",   "japanese",  "korean",   "koreana", "latam",
          "norwegian", "polish",    "portuguese", "romanian",  "russian",   "schinese", "spanish", "swedish",
          "tchinese",  "thai",      "turkish",    "ukrainian", "vietnamese"})
        tree.insert(std::string("resource/valve_") + language + ".txt");
    return tree;
}

// Each game starts from its own folder and a new page. Clear leaves the success message as the
// only dialog, since every folder is empty and nothing needs to be asked. The classic games' files
// sit in the folder itself; the other games' files sit in its kvx subfolder.
TEST_F(InstallPage, EveryGameGetsExactlyItsFiles)
{
    for (TGame game = 0; game < GameCount; ++game) {
        const fs::path folder = ChooseGame(game);
        Settings().MainMenu.Background = 8;
        Dialogs->Clear();
        Install();
        EXPECT_EQ(LastMessage(), Success) << game;
        EXPECT_EQ(Dialogs->Calls().size(), 1u) << game;
        const fs::path root = game == Games::Hl2Classic ? folder : folder / "kvx";
        EXPECT_EQ(TreeBelow(root), DefaultInstallTree(game)) << game;
        EXPECT_EQ(CheckInstalledTree(root), "") << game;
        // After the install the page is enabled again, the progress bar is hidden, and the
        // application is no longer busy.
        EXPECT_TRUE(Page->isEnabled());
        EXPECT_FALSE(Page->PB_Install->isVisible());
        EXPECT_FALSE(AppData.Busy);
        // Dropping the page makes the next game's install open a new page with that game's
        // settings.
        Page.reset();
    }
}

TEST_F(InstallPage, DeathmatchProgressRunsThroughEveryStep)
{
    ChooseGame(Games::Hl2Deathmatch);
    Settings().MainMenu.Background = 3; // textured
    Install();
    ASSERT_EQ(LastMessage(), Success);
    // The exact sequence of the 25 progress values of a textured-background Deathmatch install.
    // Adding, removing or moving a step changes it.
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{0,  3,  7,  8,  9,  10, 12, 14, 15, 25, 30, 40, 45,
                                                     50, 55, 60, 65, 70, 73, 77, 80, 85, 90, 95, 100}));
    EXPECT_EQ(Page->Progress, 100);
}

TEST_F(InstallPage, EveryOptionOnGivesATreeTheGameReadsWhole)
{
    const fs::path folder = ChooseGame(Games::Hl2Deathmatch);
    Settings().MainMenu.Background = 4;
    Settings().MainMenu.DarkerImages = 1;
    Settings().MainMenu.Animation = 1;
    Settings().Installation.AspectRatio = 3;
    Settings().Installation.Language = Languages::Russian;
    Settings().HudBuilder.HudStyle = HudStyles::DavizovIriro;
    Settings().Scoreboard.OverrideStyleFromHud = true;
    Settings().Scoreboard.CustomStyle = ScoreboardStyles::RezedIdo;
    Settings().Crosshair.DifferentCrosshairs = true;
    Settings().GUI.RoundCorners = true;
    Settings().MainMenu.DefaultFontsGroup.CustomFont_Use = 1;
    Settings().MainMenu.DefaultFontsGroup.CustomFont_Name = u"Tahoma";
    Install();
    ASSERT_EQ(LastMessage(), Success);
    const fs::path root = folder / "kvx";
    const std::set<std::string> tree = TreeBelow(root);
    // Files the chosen options bring: a widescreen background, the DavizovIriro HUD panels, and
    // the RezedIdo scoreboard header. That header replaces DavizovIriro's own, whose file must be
    // absent.
    EXPECT_TRUE(tree.contains("materials/console/background02_widescreen.vtf"));
    EXPECT_TRUE(tree.contains("materials/vgui/replay/thumbnails/DavizovIriro_AmmoSecProjectionMain4.vtf"));
    EXPECT_TRUE(tree.contains("materials/vgui/replay/thumbnails/RezedIdo_ScoreboardHeader.vtf"));
    EXPECT_FALSE(tree.contains("materials/vgui/replay/thumbnails/DavizovIriro_ScoreboardHeader.vmt"));
    EXPECT_EQ(CheckInstalledTree(root), "");
}

TEST_F(InstallPage, ShowsTheGameItsExampleFolderAndTips)
{
    ChooseGame(Games::Hl2Classic);
    OpenPage();
    // The example path splits into three labels, so the test joins them to compare the whole path.
    EXPECT_EQ(Page->Lbl_SelectedGame->text(), QStringLiteral("Classic Half-Life 2 games"));
    EXPECT_EQ(Page->Lbl_PathExamplePart1->text() + Page->Lbl_PathExamplePart2->text() +
                  Page->Lbl_PathExamplePart3->text(),
              QStringLiteral("~/.local/share/Steam/steamapps/common/Half-Life 2/hl2_complete/custom"));
    // For the classic games the final "custom" is struck out and greyed, since they install into
    // hl2_complete itself.
    EXPECT_TRUE(Page->Lbl_PathExamplePart3->font().strikeOut());
    EXPECT_FALSE(Page->Lbl_PathExamplePart3->isEnabled());
    EXPECT_TRUE(Page->Lbl_MainTip1->text().startsWith(QStringLiteral("Classic Half-Life 2 games aren't")));

    // The MMod example keeps "custom" live and puts <GAME> where the mod's own name goes.
    ChooseGame(Games::Hl2Mmod);
    OpenPage();
    EXPECT_EQ(Page->Lbl_PathExamplePart2->text(), QStringLiteral("sourcemods/HL2MMod_<GAME>"));
    EXPECT_FALSE(Page->Lbl_PathExamplePart3->font().strikeOut());
    EXPECT_TRUE(Page->Lbl_PathExamplePart3->isEnabled());
    EXPECT_EQ(Page->Lbl_MainTip1->text(), QStringLiteral("You need to create a \"custom\" folder if it is missing."));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());
    EXPECT_FALSE(Page->PB_Install->isVisible());
}

TEST_F(InstallPage, ChoosingAFolderStoresItOrReportsIt)
{
    Settings().Installation.Game = Games::Portal;
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    // Without a folder the install says what to do and starts nothing.
    Page->Btn_InstallToGame->click();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Error!"));
    EXPECT_EQ(LastMessage(), QStringLiteral("No folder is selected yet.\n\nChoose the game's folder with the button "
                                            "to the right of \"Selected path:\". Its path must end "
                                            "with:\n\n\"/common/Portal/portal/custom\""));
    EXPECT_FALSE(Page->Tmr_Updater->isActive());
    EXPECT_FALSE(AppData.Busy);

    const fs::path folder = ChooseGame(Games::Portal);
    Settings().Installation.UnpackPath.clear();
    Dialogs->QueueFolder(QString::fromStdString(folder.string()));
    // A chosen folder that exists is stored in the settings, shown in the path field, and enables
    // the install button.
    Page->Btn_ChoosePath->click();
    // With no folder shown, the dialog opens in the home folder.
    EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(Home.string()));
    EXPECT_EQ(Settings().Installation.UnpackPath, folder.u16string());
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(folder.string()));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());

    // A folder that no longer exists gives an error. The stored folder is kept but the path field
    // is cleared.
    Dialogs->QueueFolder(QString::fromStdString((Scratch / "gone").string()));
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(LastMessage(),
              QStringLiteral("An unknown error has occurred while processing the selected path. Try again."));
    EXPECT_EQ(Settings().Installation.UnpackPath, folder.u16string());
    EXPECT_TRUE(Page->TE_Path->text().isEmpty());

    // Cancelling changes nothing.
    const std::size_t calls = Dialogs->Calls().size();
    // Cancelling still counts as one dialog call, but the path field stays empty.
    Dialogs->QueueCancel();
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(Dialogs->Calls().size(), calls + 1);
    EXPECT_TRUE(Page->TE_Path->text().isEmpty());

    // The dialog opens at the folder the page shows.
    Page->TE_Path->setText(QString::fromStdString(folder.string()));
    Dialogs->QueueCancel();
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(folder.string()));

    // The stored folder is back when the page opens again.
    OpenPage();
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(folder.string()));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());
}

TEST_F(InstallPage, WrongFolderIsQuestionedAndNoLeavesItAlone)
{
    // The hl2mp folder lacks the "custom" ending Deathmatch expects, so the page asks with a
    // warning icon. "No" leaves the folder empty.
    const fs::path folder = Steam / "common/Half-Life 2 Deathmatch/hl2mp";
    fs::create_directories(folder);
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath = folder.u16string();
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Warning);
    EXPECT_EQ(LastMessage(), QStringLiteral("The selected path doesn't correspond to the selected game correctly. The "
                                            "path must end with the string:\n\n\"common/Half-Life 2 "
                                            "Deathmatch/hl2mp/custom\"\n\nDo you want to continue unpacking?"));
    EXPECT_TRUE(fs::is_empty(folder));

    // Yes installs there all the same.
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::exists(folder / "kvx/scripts/HudLayout.res"));
}

TEST_F(InstallPage, ConflictsAreQuestionedAndAnOldKvxFolderIsReplaced)
{
    // Another file in the custom folder makes the page ask with a question icon, warning that kvx
    // will be deleted. "No" installs nothing.
    const fs::path folder = ChooseGame(Games::Hl2Update);
    WriteFile(folder / "other.vpk", "x");
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("The previous folder \"kvx\" will be deleted if it exists.")));
    EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Question);
    EXPECT_FALSE(fs::exists(folder / "kvx"));

    // Without the other file but with an old kvx folder, the page asks once more and then reports
    // success, so there are two dialogs. Nothing of the old folder survives, and the tree is
    // exactly a default install's.
    fs::remove(folder / "other.vpk");
    fs::create_directories(folder / "kvx/old");
    WriteFile(folder / "kvx/old/file.txt", "x");
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_FALSE(fs::exists(folder / "kvx/old"));
    EXPECT_EQ(TreeBelow(folder / "kvx"), DefaultInstallTree(Games::Hl2Update));
}

TEST_F(InstallPage, ClassicGameAsksWithoutDeletingAnything)
{
    // Existing content in the classic folder is questioned too, but the question says nothing of
    // deleting. After "yes", the maps folder stays and no kvx folder is made, since the classic
    // games install in place.
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(folder / "maps");
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_FALSE(Dialogs->Calls()[0].Text.contains(QStringLiteral("will be deleted")));
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::is_directory(folder / "maps"));
    EXPECT_FALSE(fs::exists(folder / "kvx"));
}

TEST_F(InstallPage, MissingFolderOrAFileInItsPlaceIsNotFound)
{
    const fs::path folder = ChooseGame(Games::Portal);
    // A missing folder and a plain file at its path both give the same "not found" error, with the
    // path followed by a slash.
    for (bool asFile : {false, true}) {
        fs::remove_all(folder);
        if (asFile)
            WriteFile(folder, "not a folder");
        Dialogs->Clear();
        Install();
        EXPECT_EQ(LastMessage(), QStringLiteral("Selected folder not found!\nCheck your path \"") +
                                     QString::fromStdString(folder.string()) + QStringLiteral("/\" and try again."));
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Error!"));
    }
    // The file put in the folder's place is left as it was.
    EXPECT_EQ(ReadFile(folder), "not a folder");
}

TEST_F(InstallPage, KvxThatIsAFileIsNeverDeleted)
{
    // A file named kvx stops the install before it begins, with the start failure message. The
    // file is kept, the page is enabled again and the application is idle.
    const fs::path folder = ChooseGame(Games::Hl2Deathmatch);
    WriteFile(folder / "kvx", "the player's file");
    Install();
    EXPECT_EQ(LastMessage(), StartFailureKvx);
    EXPECT_EQ(ReadFile(folder / "kvx"), "the player's file");
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(AppData.Busy);
}

TEST_F(InstallPage, FailureInTheMiddleKeepsWhatWasWritten)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    // A folder where HudLayout.res must go makes the task fail after reporting 90. The files it
    // wrote before are kept, and the weapon scripts are not written.
    fs::create_directories(folder / "scripts/HudLayout.res"); // a folder where the file must be
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), TaskFailureClassic);
    EXPECT_EQ(ProgressWritten().back(), 90);
    EXPECT_TRUE(fs::exists(folder / "scripts/HudAnimations.txt"));
    EXPECT_TRUE(fs::exists(folder / "resource/ClientScheme.res"));
    EXPECT_FALSE(fs::exists(folder / "scripts/weapon_357.txt"));
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(Page->PB_Install->isVisible());
    EXPECT_FALSE(AppData.Busy);
}

TEST_F(InstallPage, TickWithoutATaskReportsOnceAndStops)
{
    // The timer's handler is called directly with no task running. It reports the task failure
    // once, stops the timer, enables the page and clears the busy flag.
    ChooseGame(Games::Portal);
    OpenPage();
    Page->setEnabled(false);
    AppData.Busy = true;
    Page->Tmr_Updater->start();
    Page->Tmr_UpdaterTimer();
    EXPECT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), TaskFailureKvx);
    EXPECT_FALSE(Page->Tmr_Updater->isActive());
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(AppData.Busy);
}

TEST_F(InstallPage, HoverAndFocusSwapTheGlyph)
{
    ChooseGame(Games::Portal);
    OpenPage();
    // Solid red and blue glyphs let one pixel tell which glyph the button shows.
    Page->HotGlyph = QPixmap(8, 8);
    Page->HotGlyph.fill(Qt::red);
    Page->NormalGlyph = QPixmap(8, 8);
    Page->NormalGlyph.fill(Qt::blue);
    Page->Btn_InstallToGameMouseEnter();
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::red));
    Page->Btn_InstallToGameMouseLeave();
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::blue));
    Page->Btn_InstallToGame->setFocus();
    // Focus shows the hot glyph just as hovering does.
    QCoreApplication::sendEvent(Page->Btn_InstallToGame, new QFocusEvent(QEvent::FocusIn));
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::red));
    // A pressed button draws its glyph at 240 instead of 256 and its caption in (255, 168, 0).
    EXPECT_EQ(Page->Btn_InstallToGame->GlyphExtent(), 256);
    Page->Btn_InstallToGame->setDown(true);
    EXPECT_EQ(Page->Btn_InstallToGame->GlyphExtent(), 240);
    EXPECT_EQ(Page->Btn_InstallToGame->CaptionColor(), QColor(255, 168, 0));
}

} // namespace

namespace {

// Under the shipped skin the percentage on the green bar is dark, so it reads.
TEST_F(InstallPage, TheProgressTextReadsOnTheBar)
{
    // The shipped skin must load, or the colours checked below are not the skin's.
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    OpenPage();
    Page->resize(1280, 720);
    Page->PB_Install->setValue(80);
    Page->PB_Install->show();
    QApplication::processEvents();
    const QImage bar = Page->PB_Install->grab().toImage();
    // A 60-pixel-wide box at the bar's centre, 2 pixels in from top and bottom. At 80% that box
    // lies in the filled part, where the percentage is drawn.
    const QRect text(bar.width() / 2 - 30, 2, 60, bar.height() - 4);
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (qGray(bar.pixel(x, y)) < 70)
                ++dark;
    // A pixel with grey below 70 counts as dark; more than 20 such pixels show that the text is
    // drawn dark over the green.
    EXPECT_GT(dark, 20) << "the percentage is drawn dark over the filled part";
}

} // namespace
