/*
 * Drives the install page through whole installs into fake game folders and checks the boxes it
 * shows and the tree it leaves on the disk. Each test sets the settings first, then queues answers
 * on the fake dialogs, then runs the fixture's Install or OpenPage and clicks, and finally
 * compares whole texts built by the helpers below with what the page showed. The InstallPage
 * fixture adds ChooseGame. ReInstall puts one look in place and switches the settings to another,
 * and BrokenInstall and FlagsRefused run that fixture over kinds of failure. Dialogs->Clear and
 * Page.reset between runs keep one run's boxes and page out of the next run.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QFocusEvent>
#include <QRegularExpression>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "common/ShippedLook.h"
#include "install/InstallLock.h"
#include "install/InstallTargets.h"
#include "installpage/InstallPageTestSupport.h"
#include "install/InstallTransaction.h"
#include "install/SystemFaults.h"
#include "gamefiles/FakeGame.h"
#include "install/InstallMarker.h"
#include "model/Sha256.h"
#include "steam/SteamTestSupport.h"
#include "installpage/InstallPageTexts.h"
#include "installpage/U_InstallToGame.h"
#include "common/FakeDialogs.h"
#include "platform/QtText.h"
#include "ui/PathField.h"
#include "common/TimeLimits.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

// The text of the result box after an install that ends well. Most tests compare LastMessage or a
// numbered Message with it, and a test that expects a failure checks that this text never came.
const QString Success = QStringLiteral("All files successfully unpacked.");

// The folder of each game inside a fake Steam library.
const char* const GameFolders[] = {"common/Half-Life 2 Deathmatch/hl2mp/custom",
                                   "common/Half-Life 2/hl2_complete",
                                   "common/Half-Life 2 RTX/hl2rtx/custom",
                                   "common/Half-Life 2 Update/hl2/custom",
                                   "sourcemods/HL2MMod_Test/custom",
                                   "common/Portal/portal/custom",
                                   "common/PortalRTX/portal_rtx/custom"};

// Wraps the path's native string in double quotes, the way every path appears in the page's texts:
// for example /s/custom becomes "/s/custom". The expected texts are built with this, so a change
// in how the page quotes paths shows up in every test that uses it.
QString Quoted(const fs::path& path)
{
    return QStringLiteral("\"") + QString::fromStdString(path.string()) + QStringLiteral("\"");
}

// The failure text for a change the system refused: what, why, and what to do.
QString RefusedChange(const QString& change, const QString& advice)
{
    // Builds the frame of every refused-change box: a fixed first line, then the change, then the
    // advice, each part after an empty line, and "Try again." at the end. The tests compare the
    // whole box with this frame, so the page's wording has to match exactly, down to the blank
    // lines.
    return QStringLiteral("An error has occurred while unpacking HUD files.\n\n") + change + QStringLiteral("\n\n") +
           advice + QStringLiteral("\n\nTry again.");
}

// Gives the advice under a permission error, naming one folder. The tests pass the folder the user
// must own. For a folder that could not be made, that is the folder above it. For a folder that
// could not be listed or changed, it is that folder itself.
QString PermissionAdvice(const fs::path& folder)
{
    return QStringLiteral("Make sure your user owns the folder ") + Quoted(folder) +
           QStringLiteral(" and may read and write in it: \"ls -ld\" shows a folder's owner and permissions; its "
                          "owner can allow both with \"chmod u+rwx\", and root can give it to you with \"chown\".");
}

// The sentence that follows a finished install when a folder was set aside. name is the folder's
// old name as it stood, for example "kvx" or "KVX.staging-2-0". kept is the full path it now has,
// for example custom/.kvx-old-1.
QString KeptText(const QString& name, const fs::path& kept)
{
    return QStringLiteral("\"") + name +
           QStringLiteral("\" was not made by KVX, or its files were changed since, so nothing in it was deleted: it "
                          "is kept as ") +
           Quoted(kept) + QStringLiteral(", where the game does not load it.");
}

// What the question promises for a folder of the player's it keeps aside.
QString KeepPromise(const fs::path& kept)
{
    // The question shown before the install uses this wording. The tests check that the question
    // contains it and that the KeptText shown afterwards names the same path. This ties the name
    // promised before any change to the name the folder really gets.
    return QStringLiteral("\"kvx\" was not made by KVX, or its files were changed since: by pressing \"Yes\" the "
                          "program will keep it, with everything in it, as ") +
           Quoted(kept);
}

// The fixture for one page. The fake Steam library, the settings, the fake dialogs and the page
// come from InstallPageTest. ChooseGame is its only addition.
class InstallPage : public InstallPageTest {
protected:
    // The game's folder in the fake library, made and chosen as the install folder.
    fs::path ChooseGame(TGame game)
    {
        // MakeFakeGame builds the game's folders inside the fake library. The expectation ties its
        // result to GameFolders, indexed by the game's number, so the table and the maker cannot
        // drift apart.
        const fs::path folder = MakeFakeGame(Steam, game);
        EXPECT_EQ(folder, Steam / GameFolders[game]);
        Settings().Installation.Game = game;
        // The settings hold the folder as UTF-16, and the tests compare UnpackPath with
        // folder.u16string() in the same form.
        Settings().Installation.UnpackPath = folder.u16string();
        return folder;
    }
};

// The tree a default install of the game leaves, from the file lists of each step.
std::set<std::string> DefaultInstallTree(TGame game)
{
    // Folders are listed with a trailing slash and files without one, in the form TreeBelow
    // returns. Each game's tree is this base set plus what the branches below add. For example,
    // Hl2Mmod gets the base set, the HUD set, its two option files and the menu titles font.
    std::set<std::string> tree{"materials/",
                               "materials/console/",
                               "materials/console/startup_loading.vtf",
                               "materials/vgui/",
                               "media/",
                               "media/startupvids.txt",
                               "resource/",
                               "resource/sourcescheme.res",
                               "resource/fonts/",
                               "resource/fonts/kvx_gordin_fixed/",
                               "resource/fonts/kvx_menu_blenderproheavy.ttf"};
    // Every install writes the marker, which is later used to tell a folder of ours from the
    // player's.
    tree.insert(InstallMarkerFileName);
    for (const char* weight : {"black", "bold", "light", "regular", "semibold"})
        tree.insert(std::string("resource/fonts/kvx_gordin_fixed/kvx_gordin-") + weight + ".ttf");
    if (game == Games::Hl2Classic) // the game's own, beside what the install writes
        tree.insert({"gameinfo.txt", "hl2_complete_pak_dir.vpk", "hl2_complete_pak_000.vpk"});
    // Games for which IsPortalGame holds stop here: they get only the base set, with no HUD
    // scripts, HUD fonts or scheme files.
    if (IsPortalGame(game))
        return tree;
    tree.insert({"materials/vgui/replay/", "materials/vgui/replay/thumbnails/", "materials/vgui/zoom.vmt",
                 "materials/vgui/zoom.vtf", "resource/chatscheme.res", "resource/clientscheme.res",
                 "resource/fonts/kvx_hud_ammoicons2.ttf", "resource/fonts/kvx_hud_crosshairs_part1.ttf",
                 "resource/fonts/kvx_hud_crosshairs_part2.ttf", "resource/fonts/kvx_hud_faceicons.ttf",
                 "resource/fonts/kvx_hud_mainicons.ttf", "resource/fonts/kvx_hud_squadicons.ttf",
                 "resource/fonts/kvx_hud_weaponicons.ttf", "resource/fonts/kvx_nmb_squartiqa4flight.ttf", "scripts/",
                 "scripts/hudanimations.txt", "scripts/hudlayout.res", "scripts/hud_textures.txt"});
    // A script for every weapon the fake game has: Deathmatch's, without the bugbait or the MMOD weapons.
    for (const char* weapon : {"357", "ar2", "crossbow", "crowbar", "frag", "physcannon", "pistol", "rpg", "shotgun",
                               "slam", "smg1", "stunstick"})
        tree.insert(std::string("scripts/weapon_") + weapon + ".txt");
    // Only Hl2Mmod gets its two option layouts, added on top of the HUD set that every non-Portal
    // game shares.
    if (game == Games::Hl2Mmod)
        tree.insert({"resource/hl2mmod_gameplay_options.res", "resource/hl2mmod_video_options.res"});
    // Every game but Hl2Deathmatch ends here with the menu titles font. Only Hl2Deathmatch goes on
    // to get cfg, the console backgrounds, the chat, scoreboard and spectator layouts, and its
    // language files.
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
                 "resource/gamemenu.res",
                 "resource/fonts/kvx_hud_deathicons.ttf",
                 "resource/fonts/kvx_hud_scoreboard.ttf",
                 "resource/ui/",
                 "resource/ui/basechat.res",
                 "resource/ui/bottomspectator.res",
                 "resource/ui/chatfilters.res",
                 "resource/ui/scoreboard.res",
                 "resource/ui/spectator.res",
                 "resource/ui/textwindow.res",
                 "resource/ui/plugin.res",
                 "resource/ui/pluginmenu.res",
                 "resource/ui/pluginhud.res",
                 "scripts/mod_textures.txt",
                 "scripts/plugin_animations.txt"});
    // The languages the fake game has.
    for (const char* language : {"english", "russian"})
        tree.insert(std::string("resource/valve_") + language + ".txt");
    // The sets are compared with TreeBelow as a whole, so one extra file or one missing file in an
    // install makes the test fail.
    return tree;
}

// An earlier version wrote the same files under a marker without a list: the
// next install still knows the folder as its own, unchanged.
void ExpectOursUnderAnEarlierMarker(const fs::path& installed)
{
    // This rewrites the marker in place with an earlier form that has no file list, then expects
    // InstalledState to still report the folder as ours and unchanged. It replaces the real
    // marker, so tests call it only as the last check on a tree.
    WriteFile(installed / InstallMarkerFileName,
              "KVX 2.3\nThis folder was installed by KVX; the next install replaces it whole.\n");
    EXPECT_EQ(InstalledState(installed), TInstalledState::Unchanged) << installed;
}

// The loop runs every game number from 0 to GameCount - 1. Page.reset at the end of each pass
// makes the next game open a fresh page, so no state from one game leaks into the next.
TEST_F(InstallPage, EveryGameGetsExactlyItsFiles)
{
    for (TGame game = 0; game < GameCount; ++game) {
        const fs::path folder = ChooseGame(game);
        // The same background setting is used for every game, so the trees differ only by game, as
        // DefaultInstallTree expects.
        Settings().MainMenu.Background = 8;
        Dialogs->Clear();
        // The classic game's folder holds its archives: it asks first.
        const bool asks = game == Games::Hl2Classic;
        if (asks)
            Dialogs->QueueYes();
        Install();
        EXPECT_EQ(LastMessage(), Success) << game;
        // Hl2Classic shows its question and then the result, which makes two boxes. Every other
        // game shows only the result box.
        EXPECT_EQ(Dialogs->Calls().size(), asks ? 2u : 1u) << game;
        // Hl2Classic installs into the chosen folder itself, while every other game installs into
        // its "kvx" subfolder.
        const fs::path root = game == Games::Hl2Classic ? folder : folder / "kvx";
        EXPECT_EQ(TreeBelow(root), DefaultInstallTree(game)) << game;
        EXPECT_EQ(CheckInstalledTree(root), "") << game;
        if (game != Games::Hl2Classic)
            ExpectOursUnderAnEarlierMarker(root);
        EXPECT_TRUE(Page->isEnabled());
        EXPECT_FALSE(Page->PB_Install->isVisible());
        // After the run the page is usable again: it is enabled, the bar is hidden and the
        // application's busy flag is released.
        EXPECT_FALSE(AppData.Busy.IsBusy());
        Page.reset();
    }
}

TEST_F(InstallPage, DeathmatchProgressRunsThroughEveryStep)
{
    ChooseGame(Games::Hl2Deathmatch);
    Settings().MainMenu.Background = 3; // textured
    Install();
    ASSERT_EQ(LastMessage(), Success);
    // These are the percentages the install reported, in order, from 0 to 100. Adding, removing or
    // reordering a step changes this list, so the list has to be updated along with the steps.
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{0,  3,  7,  8,  9,  10, 12, 14, 15, 25, 30, 40, 45,
                                                     50, 55, 60, 65, 70, 73, 77, 80, 85, 90, 95, 100}));
    EXPECT_EQ(Page->PB_Install->value(), 100);
}

// Turns on every option that changes what gets written: background, darker images, animation,
// aspect ratio, language, HUD style, scoreboard override, crosshairs, rounded corners and a custom
// font.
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
    // Spot checks of file names that depend on the options. With OverrideStyleFromHud, the
    // scoreboard header comes from the custom style (rezedido) and not from the HUD style
    // (davizoviriro). CheckInstalledTree then checks the whole tree.
    EXPECT_TRUE(tree.contains("materials/console/background02_widescreen.vtf"));
    EXPECT_TRUE(tree.contains("materials/vgui/replay/thumbnails/davizoviriro_ammosecprojectionmain4.vtf"));
    EXPECT_TRUE(tree.contains("materials/vgui/replay/thumbnails/rezedido_scoreboardheader.vtf"));
    EXPECT_FALSE(tree.contains("materials/vgui/replay/thumbnails/davizoviriro_scoreboardheader.vmt"));
    EXPECT_EQ(CheckInstalledTree(root), "");
    ExpectOursUnderAnEarlierMarker(root);
}

// Checks the labels shown for two games, because the path example and the tips change with the
// game.
TEST_F(InstallPage, ShowsTheGameItsExampleFolderAndTips)
{
    ChooseGame(Games::Hl2Classic);
    OpenPage();
    EXPECT_EQ(Page->Lbl_SelectedGame->text(), QStringLiteral("Classic Half-Life 2 games"));
    // The example path is shown in three labels. For Hl2Classic the third label, "custom", is
    // struck out and disabled, since that game installs into its own folder and not into "custom".
    EXPECT_EQ(Page->Lbl_PathExamplePart1->text() + Page->Lbl_PathExamplePart2->text() +
                  Page->Lbl_PathExamplePart3->text(),
              QStringLiteral("~/.local/share/Steam/steamapps/common/Half-Life 2/hl2_complete/custom"));
    EXPECT_TRUE(Page->Lbl_PathExamplePart3->font().strikeOut());
    EXPECT_FALSE(Page->Lbl_PathExamplePart3->isEnabled());
    EXPECT_TRUE(Page->Lbl_MainTip1->text().startsWith(QStringLiteral("Classic Half-Life 2 games aren't")));

    ChooseGame(Games::Hl2Mmod);
    OpenPage();
    // For Hl2Mmod the middle label shows a placeholder for the mod's name, and the "custom" part
    // is shown as a normal, enabled label.
    EXPECT_EQ(Page->Lbl_PathExamplePart2->text(), QStringLiteral("sourcemods/HL2MMod_<GAME>"));
    EXPECT_FALSE(Page->Lbl_PathExamplePart3->font().strikeOut());
    EXPECT_TRUE(Page->Lbl_PathExamplePart3->isEnabled());
    EXPECT_EQ(Page->Lbl_MainTip1->text(),
              QStringLiteral("The install creates the \"custom\" folder if it is missing."));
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
    EXPECT_FALSE(Page->Run->IsRunning());
    EXPECT_FALSE(AppData.Busy.IsBusy());

    const fs::path folder = ChooseGame(Games::Portal);
    Settings().Installation.UnpackPath.clear();
    // Queues the folder the fake folder dialog returns on its next call, then opens that dialog
    // with the button.
    Dialogs->QueueFolder(QString::fromStdString(folder.string()));
    Page->Btn_ChoosePath->click();
    // With no folder shown, the dialog opens in the home folder.
    EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(Home.string()));
    EXPECT_EQ(Settings().Installation.UnpackPath, folder.u16string());
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(folder.string()));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());

    // A folder that does not exist is reported with the generic error. The stored setting keeps
    // the earlier folder, while the field is cleared.
    Dialogs->QueueFolder(QString::fromStdString((Scratch / "gone").string()));
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(LastMessage(),
              QStringLiteral("An unknown error has occurred while processing the selected path. Try again."));
    EXPECT_EQ(Settings().Installation.UnpackPath, folder.u16string());
    EXPECT_TRUE(Page->TE_Path->text().isEmpty());

    // Cancelling changes nothing.
    const std::size_t calls = Dialogs->Calls().size();
    // When the dialog is cancelled, the call is still recorded, but the field and the settings
    // stay as they were.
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

// The folder dialog opens at the stored folder; once that is gone, at the
// game's folder in the Steam library of the home folder.
TEST_F(InstallPage, FolderDialogOpensAtTheStoredFolderElseTheGamesFolderInSteam)
{
    // The game's folder inside the Steam library under the fake home folder is where the dialog
    // falls back to once the stored folder is gone.
    const fs::path game = Home / ".local/share/Steam/steamapps" / GameFolders[Games::Hl2Deathmatch];
    fs::create_directories(game);
    const fs::path stored = Scratch / "elsewhere";
    fs::create_directories(stored);
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath = stored.u16string();
    OpenPage();
    // The first pass expects the stored folder. fs::remove then deletes it, so the second pass
    // expects the game's folder. The second fs::remove finds nothing to delete and only returns
    // false.
    for (const fs::path& expected : {stored, game}) {
        Dialogs->QueueCancel();
        Page->Btn_ChoosePath->click();
        EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(expected.string()));
        fs::remove(stored);
    }
}

// A game whose "custom" folder is not made yet: the dialog opens in the game's
// folder above it, where Choose works.
TEST_F(InstallPage, FolderDialogOpensAboveACustomFolderNotYetMade)
{
    // Only the folder above "custom" is created, so the dialog has to step up to a folder that
    // exists.
    const fs::path custom = Home / ".local/share/Steam/steamapps" / GameFolders[Games::Hl2Deathmatch];
    fs::create_directories(custom.parent_path());
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    Dialogs->QueueCancel();
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(custom.parent_path().string()));
}

// The chosen folder is the game's folder and not its "custom" folder. A warning question with No
// must leave it empty, and Yes must still install into folder/kvx.
TEST_F(InstallPage, WrongFolderIsQuestionedAndNoLeavesItAlone)
{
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
    // After Yes, the result text also says the folder is no game's "custom" folder. The file check
    // confirms the install really went into folder/kvx.
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("the chosen folder is no game's \"custom\" folder")));
    EXPECT_TRUE(fs::exists(folder / "kvx/scripts/hudlayout.res"));
}

// The SDK's sourcemod gameinfo.txt mounts only the base install's custom
// folders: the page says so before installing where the game never looks.
TEST_F(InstallPage, AFolderTheGameDoesNotLoadIsQuestioned)
{
    const fs::path custom = ChooseGame(Games::Hl2Mmod);
    const fs::path game = custom.parent_path();
    const fs::path base = Steam / "common/Source SDK Base 2013 Singleplayer";
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SteamAppId 243730 SearchPaths {
        game+mod                  |all_source_engine_paths|hl2/custom/*
        game+mod+default_write_path  |gameinfo_path|.
        game+mod                  |gameinfo_path|HL2MMod_Test_pak.vpk
        game                      |all_source_engine_paths|hl2
    } } })");
    fs::create_directories(base / "hl2/custom");
    // No must leave the mod's "custom" folder empty. The warning names both the folder that would
    // not be loaded and the folder the game does load from.
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Warning);
    EXPECT_EQ(LastMessage(), QStringLiteral("The game does not load files from this folder:\n\n\"") +
                                 ToQString((custom / "kvx").u16string()) +
                                 QStringLiteral("\"\n\nIt loads custom files from the folders inside:\n\n\"") +
                                 ToQString((base / "hl2/custom").u16string()) +
                                 QStringLiteral("\"\n\nDo you want to continue unpacking?"));
    EXPECT_TRUE(fs::is_empty(custom)) << "No changes nothing";

    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::exists(custom / "kvx/scripts/hudlayout.res"));

    // Its custom files in a Steam app of which Steam has no record: the question says so.
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
        game+mod  |appid_243999|hl2/custom/*
        game+mod  |gameinfo_path|.
        game+mod  |gameinfo_path|HL2MMod_Test_pak.vpk
    } } })");
    Dialogs->QueueNo();
    Install();
    EXPECT_EQ(LastMessage(), QStringLiteral("The game does not load files from this folder:\n\n\"") +
                                 ToQString((custom / "kvx").u16string()) +
                                 QStringLiteral("\"\n\nThe program could not find the folder of Steam app 243999, "
                                                "which its gameinfo.txt loads files from: Steam has no record of "
                                                "that app on this computer.\n\nDo you want to continue unpacking?"));

    // Mounted by its own wildcard, or named itself: no question.
    for (const char* entry : {"|gameinfo_path|custom/*", "|gameinfo_path|custom/kvx"}) {
        WriteBytes(game / "gameinfo.txt", std::string("GameInfo { FileSystem { SearchPaths { game+mod ") + entry +
                                              " game+mod |gameinfo_path|. game+mod |gameinfo_path|HL2MMod_Test_pak.vpk } } }");
        const std::size_t calls = Dialogs->Calls().size();
        Install();
        EXPECT_EQ(LastMessage(), Success) << entry;
        EXPECT_EQ(Dialogs->Calls().size(), calls + 1) << entry;
    }
}

TEST_F(InstallPage, ConflictsAreQuestionedAndAPlayersKvxIsKeptWhereTheGameDoesNotLoadIt)
{
    const fs::path folder = ChooseGame(Games::Hl2Update);
    // A one-byte .vpk is no archive the game can open, so the question says the game loads nothing
    // from it. It uses the Question icon rather than Warning.
    WriteFile(folder / "other.vpk", "x");
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(),
              QStringLiteral("The program has detected \"other.vpk\" inside selected folder. It is no archive the "
                             "game can open (it is empty or damaged), so the game loads nothing from it; remove it if "
                             "you do not need it.\n\nBy pressing \"Yes\" the program installs into the "
                             "folder \"kvx\" and leaves \"other.vpk\" as it is.\n\nAddons the game loads after "
                             "the KVX-HUD keep their weapon values, icons and texts: the install merges the "
                             "KVX-HUD's weapon scripts, icon lists and texts with theirs. Files the KVX-HUD replaces "
                             "whole, such as its schemes and layouts (clientscheme.res, hudlayout.res), hide those of "
                             "such an addon.\n\nDo you want to continue unpacking?"));
    EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Question);
    // No leaves the folder without a "kvx" folder.
    EXPECT_FALSE(fs::exists(folder / "kvx"));

    // Next, a "kvx" folder holding a file the install never wrote. Yes leads to three boxes: the
    // promise, the result, and the note that it was kept as .kvx-old-1.
    fs::remove(folder / "other.vpk");
    fs::create_directories(folder / "kvx/old");
    WriteFile(folder / "kvx/old/file.txt", "x");
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 3u);
    EXPECT_TRUE(Message(0).contains(KeepPromise(folder / ".kvx-old-1") +
                                    QStringLiteral(", where the game does not load it.")));
    EXPECT_EQ(Message(1), Success);
    EXPECT_EQ(Message(2), KeptText("kvx", folder / ".kvx-old-1"));
    EXPECT_EQ(TreeBelow(folder / "kvx"), DefaultInstallTree(Games::Hl2Update));
    EXPECT_EQ(ReadFile(folder / ".kvx-old-1/old/file.txt"), "x");

    // What is kept aside is out of the game's sight: the next install asks nothing.
    Dialogs->Clear();
    // A third install asks nothing. The hidden .kvx-old-1 is no conflict, it stays as it was, and
    // no .kvx-old-2 is made.
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(TreeBelow(folder / "kvx"), DefaultInstallTree(Games::Hl2Update));
    EXPECT_EQ(ReadFile(folder / ".kvx-old-1/old/file.txt"), "x");
    EXPECT_FALSE(fs::exists(folder / ".kvx-old-2"));
}

// With an earlier version's folder kept where the game loads it, the player's
// own "kvx" goes to the next name: the question promises the name it gets.
TEST_F(InstallPage, TheQuestionNamesTheFolderThePlayersKvxIsReallyKeptIn)
{
    // An earlier version's keep, KVX.old-1, already exists. The test expects it to be moved to
    // .kvx-old-1 and the player's folder to .kvx-old-2, and the question must already promise
    // .kvx-old-2.
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    fs::create_directories(custom / "KVX.old-1");
    WriteFile(custom / "KVX.old-1/hud.txt", "an earlier version's keep");
    fs::create_directories(custom / "kvx");
    WriteFile(custom / "kvx/notes.txt", "the player's notes");
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 3u);
    EXPECT_TRUE(Message(0).contains(KeepPromise(custom / ".kvx-old-2")))
        << Message(0).toStdString();
    EXPECT_EQ(ReadFile(custom / ".kvx-old-2/notes.txt"), "the player's notes");
    EXPECT_EQ(ReadFile(custom / ".kvx-old-1/hud.txt"), "an earlier version's keep");
    EXPECT_EQ(Message(1), Success);
    EXPECT_TRUE(LastMessage().contains(KeptText("kvx", custom / ".kvx-old-2"))) << LastMessage().toStdString();
}

// Each question with the folder as it stands when it is asked: No or Escape
// changes nothing on the disk ("custom" is not made either), Return answers
// No wherever Yes breaks the game or hides the player's files, and Yes to
// every question ends with the result.
TEST_F(InstallPage, EveryQuestionComesBeforeAnyChangeAndDefaultsByItsDanger)
{
    using Dialogs::TDefaultAnswer;
    // One question scenario. Make builds the folder and settings and returns the install target.
    // Default is the answer Return gives. Questions is how many Yes answers reach the result.
    struct TCase {
        const char* Name;
        std::function<fs::path()> Make; // returns the folder the install goes into
        TDefaultAnswer Default;
        int Questions; // asked in all
    };
    // A mod whose gameinfo.txt mounts only the base install's custom folders, with its own
    // "custom" folder removed. That gives one question, and No must not create "custom".
    const auto sourcemodWithoutCustom = [this] {
        const fs::path custom = ChooseGame(Games::Hl2Mmod);
        WriteBytes(custom.parent_path() / "gameinfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
            game+mod |all_source_engine_paths|hl2/custom/*
            game+mod |gameinfo_path|.
            game+mod |gameinfo_path|HL2MMod_Test_pak.vpk
        } } })");
        fs::remove_all(custom);
        return custom;
    };
    const TCase cases[] = {
        {"the game's own folder, stored from before",
         [this] {
             const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
             Settings().Installation.UnpackPath = custom.parent_path().u16string();
             return custom.parent_path();
         },
         TDefaultAnswer::No, 2},
        {"a folder the game does not load, not made yet", sourcemodWithoutCustom, TDefaultAnswer::No, 1},
        {"a folder inside custom",
         [this] {
             const fs::path inside = ChooseGame(Games::Portal) / "my_hud";
             fs::create_directories(inside);
             Settings().Installation.UnpackPath = inside.u16string();
             return inside;
         },
         TDefaultAnswer::No, 2},
        {"a folder that stops the game",
         [this] {
             const fs::path custom = ChooseGame(Games::Portal);
             fs::create_directories(custom / "materials/vgui");
             return custom;
         },
         TDefaultAnswer::No, 1},
        {"a kvx of the player's",
         [this] {
             const fs::path custom = ChooseGame(Games::Hl2Update);
             fs::create_directories(custom / "kvx");
             WriteFile(custom / "kvx/notes.txt", "mine");
             return custom;
         },
         TDefaultAnswer::No, 1},
        {"another HUD beside",
         [this] {
             const fs::path custom = ChooseGame(Games::Hl2Update);
             WriteFile(custom / "other_hud.vpk", "x");
             return custom;
         },
         TDefaultAnswer::Yes, 1},
    };
    // Each case runs three times: once answered with No, once with Escape, and once with Yes to
    // every question.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // Clearing the whole fake library gives each case a fresh start, with nothing left from
        // the previous case.
        fs::remove_all(Steam);
        const fs::path folder = test.Make();
        // A snapshot of every file and its contents in the library, compared after each No or
        // Escape.
        const std::map<std::string, std::string> before = TreeContents(Steam);
        for (const bool escape : {false, true}) {
            Dialogs->Clear();
            if (escape)
                Dialogs->QueueCancel();
            else
                Dialogs->QueueNo();
            Install();
            // The only box shown is the first question: declining it ends the run before any
            // result or change.
            ASSERT_EQ(Dialogs->Calls().size(), 1u);
            EXPECT_EQ(Dialogs->LastCall().Kind, Dialogs::TDialogKind::YesNo);
            // The default answer is the one Return chooses. It is No wherever Yes would stop the
            // game or hide the player's files.
            EXPECT_EQ(Dialogs->LastCall().Default, test.Default);
            EXPECT_EQ(TreeContents(Steam), before) << (escape ? "Escape" : "No");
        }
        Dialogs->Clear();
        for (int i = 0; i < test.Questions; ++i)
            Dialogs->QueueYes();
        Install();
        // The position of the result box, so that only the questions asked before it are counted.
        const auto result = std::find_if(Dialogs->Calls().begin(), Dialogs->Calls().end(),
                                         [](const Dialogs::TDialogCall& call) { return call.Caption == "Success"; });
        ASSERT_NE(result, Dialogs->Calls().end()) << LastMessage().toStdString();
        EXPECT_EQ(std::count_if(Dialogs->Calls().begin(), result,
                                [](const Dialogs::TDialogCall& call) { return call.Kind == Dialogs::TDialogKind::YesNo; }),
                  test.Questions);
        // The last box is captioned "Success" as well, even when a box about a kept folder follows
        // the result.
        EXPECT_EQ(Dialogs->Calls().back().Caption, QStringLiteral("Success"));
        EXPECT_EQ(InstalledState(folder / "kvx"), TInstalledState::Unchanged);
        Page.reset();
    }
}

// The folder dialog opens at the game's folder while "custom" is not made:
// choosing it means its "custom" folder, and the page says so.
TEST_F(InstallPage, ChoosingTheGamesFolderInstallsIntoItsCustomFolder)
{
    const fs::path custom = ChooseGame(Games::Portal);
    // With "custom" removed, the dialog is answered with the game's folder above it.
    fs::remove_all(custom);
    OpenPage();
    Dialogs->QueueFolder(QString::fromStdString(custom.parent_path().string()));
    Page->Btn_ChoosePath->click();
    // The page turns that choice into its "custom" folder, both in the field and in the settings.
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(custom.string()));
    EXPECT_EQ(Settings().Installation.UnpackPath, custom.u16string());
    EXPECT_EQ(Page->Lbl_MainTip1->text(),
              QStringLiteral("You chose the game's own folder: the install goes into its \"custom\" folder, which it "
                             "makes if it is missing."));
    // Not a dim tip: what happens with the choice, in the page's own text.
    EXPECT_TRUE(Page->Lbl_MainTip1->isEnabled());
    // The second tip is shown dimmed, while the first tip, which says what happens with the
    // choice, stays enabled.
    EXPECT_FALSE(Page->Lbl_MainTip2->isEnabled());
    Dialogs->Clear();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(TreeBelow(custom / "kvx"), DefaultInstallTree(Games::Portal));
    // Nothing is written into the game's folder itself: "kvx" goes only below "custom".
    EXPECT_FALSE(fs::exists(custom.parent_path() / "kvx"));
}

// A folder named as one of the game's own in "custom" stops the game at its
// start, whatever comes before it: the question says so, and No changes nothing.
TEST_F(InstallPage, AGameFolderNameInCustomIsQuestionedAsStoppingTheGame)
{
    // a_hud comes first in the listing, but the question names "Resource", the folder whose name
    // stops the game. It quotes the name with its capital letter, as it stands on the disk.
    const fs::path folder = ChooseGame(Games::Hl2Deathmatch);
    fs::create_directories(folder / "a_hud");
    fs::create_directories(folder / "Resource/ui");
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(),
              QStringLiteral("The program has detected \"Resource\" inside selected folder. The game does not start "
                             "while it is there: it takes a folder of that name in \"custom\" for files put there by "
                             "mistake. Move its files into a folder of their own inside \"custom\".\n\nBy pressing "
                             "\"Yes\" the program installs into the folder \"kvx\" and leaves \"Resource\" as it "
                             "is.\n\nDo you want to continue unpacking?"));
    // After No, neither "kvx" nor any change exists, and the offending folder is still there.
    EXPECT_FALSE(fs::exists(folder / "kvx"));
    EXPECT_TRUE(fs::is_directory(folder / "Resource/ui"));
}

TEST_F(InstallPage, ClassicGameAsksWithoutDeletingAnything)
{
    // A "maps" folder in the game's own folder must survive the install, which overwrites only the
    // files it replaces.
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(folder / "maps");
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    // The game's own folder: the question names the first of its entries the game mounts.
    EXPECT_EQ(Message(0),
              QStringLiteral(
                  "The program has detected \"hl2_complete_pak_000.vpk\" inside selected folder. Make "
                  "sure this folder(s) doesn't contain any other non-KVX VEZe otherwise the new KVX-HUD won't work "
                  "correctly.\n\nBackup old folders manually if needed. By pressing \"Yes\" the program "
                  "will overwrite the game's files that the KVX-HUD replaces; Steam's \"Verify integrity "
                  "of game files\" restores them.\n\nDo you want to continue unpacking?"));
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::is_directory(folder / "maps"));
    // Hl2Classic writes its files straight into the game's folder, so no "kvx" folder appears.
    EXPECT_FALSE(fs::exists(folder / "kvx"));
}

TEST_F(InstallPage, AMissingCustomFolderIsMadeByTheInstall)
{
    const fs::path custom = ChooseGame(Games::Portal);
    // Removing "custom" leaves only the game's folder, and the install must create "custom"
    // itself.
    fs::remove_all(custom);
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(TreeBelow(custom / "kvx"), DefaultInstallTree(Games::Portal));
}

// The folder found in Steam is where an install goes; it becomes the player's
// setting when they install there, never by showing the page.
TEST_F(InstallPage, TheFolderFoundInSteamIsSavedWhenThePlayerInstallsThere)
{
    // A Steam root in the fake home folder, whose libraryfolders.vdf lists itself as a library, so
    // the page can find the game there.
    const fs::path steamRoot = Home / ".local/share/Steam";
    const fs::path custom = MakeFakeGame(steamRoot / "steamapps", Games::Hl2Deathmatch);
    WriteFile(steamRoot / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({steamRoot}));
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    const std::u16string shown = Page->TE_Path->text().toStdU16String();
    // The field shows the canonical path of the found folder, while the settings stay empty until
    // an install.
    EXPECT_EQ(fs::path(shown), fs::canonical(custom));
    EXPECT_TRUE(Settings().Installation.UnpackPath.empty());
    Install();
    EXPECT_EQ(LastMessage(), Success);
    // Installing there stores exactly the text the field showed.
    EXPECT_EQ(Settings().Installation.UnpackPath, shown);
    EXPECT_EQ(TreeBelow(custom / "kvx"), DefaultInstallTree(Games::Hl2Deathmatch));
}

TEST_F(InstallPage, MissingFolderOrAFileInItsPlaceIsNotFound)
{
    const fs::path custom = ChooseGame(Games::Portal);
    const fs::path game = custom.parent_path();
    struct TCase {
        const char* Name;
        // A plain function pointer is enough here, because the case lambdas capture nothing.
        void (*Make)(const fs::path& custom, const fs::path& game);
    };
    const TCase cases[] = {
        {"a file at custom", [](const fs::path& custom, const fs::path&) { WriteFile(custom, "not a folder"); }},
        {"a dangling link at custom",
         [](const fs::path& custom, const fs::path& game) { fs::create_directory_symlink(game / "gone", custom); }},
        {"no game folder", [](const fs::path&, const fs::path& game) { fs::remove_all(game); }},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case starts from a game folder without "custom", and then Make puts its own thing
        // there.
        fs::remove_all(custom);
        fs::create_directories(game);
        test.Make(custom, game);
        Dialogs->Clear();
        Install();
        // The text names the path with a trailing slash, whatever stands at that place.
        EXPECT_EQ(LastMessage(), QStringLiteral("Selected folder not found!\nCheck your path \"") +
                                     QString::fromStdString(custom.string()) + QStringLiteral("/\" and try again."));
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Error!"));
        // The install never creates "custom" in these cases. A file in its place keeps its bytes.
        EXPECT_FALSE(fs::is_directory(custom));
        if (fs::is_regular_file(custom)) {
            EXPECT_EQ(ReadFile(custom), "not a folder");
        }
    }
    // Never a whole missing tree.
    EXPECT_FALSE(fs::exists(game));
}

TEST_F(InstallPage, ACustomFolderThatCannotBeMadeSaysWhy)
{
    // Permission bits do not stop root, so this case needs an unprivileged user.
    KVX_RUN_AS_UNPRIVILEGED_USER();
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    fs::remove_all(custom);
    // Without write permission on the game's folder, "custom" cannot be created there.
    fs::permissions(custom.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    Install();
    // Write permission is given back right after the run, before the expectations, so the scratch
    // folder can still be removed.
    fs::permissions(custom.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    // The advice names the game's folder, because that is where the new folder had to go.
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The folder ") + Quoted(custom) +
                                               QStringLiteral(" could not be made: Permission denied."),
                                           PermissionAdvice(custom.parent_path())));
    EXPECT_FALSE(fs::exists(custom));
}

TEST_F(InstallPage, KvxThatIsAFileIsNeverDeleted)
{
    const fs::path folder = ChooseGame(Games::Hl2Deathmatch);
    // A file named "kvx" is moved aside without a question. The result box comes first and the
    // kept text second.
    WriteFile(folder / "kvx", "the player's file");
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(Dialogs->Calls()[0].Text, Success);
    EXPECT_EQ(LastMessage(), KeptText("kvx", folder / ".kvx-old-1"));
    EXPECT_EQ(ReadFile(folder / ".kvx-old-1"), "the player's file");
    // The new install at "kvx" is judged ours and unchanged, and the page and busy flag are back
    // at rest.
    EXPECT_EQ(InstalledState(folder / "kvx"), TInstalledState::Unchanged);
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(AppData.Busy.IsBusy());
}

// Every file below the folder that an in-place install left under a temporary name.
std::vector<std::string> TemporaryFilesBelow(const fs::path& folder)
{
    // This collects every path below the folder that contains ".kvx-new-" anywhere, for folders as
    // well as files. An empty result means no temporary entry was left.
    std::vector<std::string> found;
    for (const std::string& entry : TreeBelow(folder))
        if (entry.find(".kvx-new-") != std::string::npos)
            found.push_back(entry);
    return found;
}

TEST_F(InstallPage, ClassicFailureLeavesTheGameFilesAsTheyWere)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(folder / "resource");
    WriteFile(folder / "resource/clientscheme.res", "the game's own scheme");
    // A folder where hudlayout.res has to be written makes that write fail with "Is a directory".
    fs::create_directories(folder / "scripts/hudlayout.res"); // a folder where the file must be
    Dialogs->QueueYes();
    Install();
    // The advice names the folder that holds the failed file, and not the file itself.
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The file ") + Quoted(folder / "scripts/hudlayout.res") +
                                               QStringLiteral(" could not be written: Is a directory."),
                                           QStringLiteral("Make sure your user may read and write the folder ") +
                                               Quoted(folder / "scripts") + QStringLiteral(" and everything in it.")));
    // The last progress written was 90, so no later step reported anything after the failure.
    EXPECT_EQ(ProgressWritten().back(), 90);
    // The game's own scheme keeps its bytes, and none of the install's new files remain beside it.
    EXPECT_EQ(ReadFile(folder / "resource/clientscheme.res"), "the game's own scheme");
    EXPECT_FALSE(fs::exists(folder / "scripts/hudanimations.txt"));
    EXPECT_FALSE(fs::exists(folder / "resource/sourcescheme.res"));
    EXPECT_EQ(TemporaryFilesBelow(folder), std::vector<std::string>());
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(Page->PB_Install->isVisible());
    EXPECT_FALSE(AppData.Busy.IsBusy());
}

// A full disk meets the file written beside the game's own: the text names the
// game's file, never the temporary one, and leaves none behind.
TEST_F(InstallPage, ClassicFullDiskNamesTheGameFile)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    int writes = 0;
    // The first three writes pass, and every write after them fails, which the page reports as a
    // full disk.
    Hooks.FailWrite = [&writes](const fs::path&) { return ++writes > 3; };
    Dialogs->QueueYes();
    Install();
    // The file's name is left open, because which write is the fourth depends on the order of the
    // writes. The text must still name a file below the game's folder.
    const QRegularExpression full(
        QStringLiteral("^An error has occurred while unpacking HUD files\\.\n\nThe file \"") +
        QRegularExpression::escape(QString::fromStdString(folder.string())) +
        QStringLiteral("/[^\"]+\" could not be written: No space left on device\\.\n\nThe disk that holds ") +
        QRegularExpression::escape(Quoted(folder)) + QStringLiteral(" is full"));
    EXPECT_TRUE(full.match(LastMessage()).hasMatch()) << LastMessage().toStdString();
    EXPECT_FALSE(LastMessage().contains(QStringLiteral(".kvx-new-"))) << LastMessage().toStdString();
    EXPECT_EQ(TemporaryFilesBelow(folder), std::vector<std::string>());
}

TEST_F(InstallPage, AFileWhereAFolderMustGoIsNamed)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    // A file named "scripts" stands where the install needs a folder. The text must name it, and
    // the file must keep its bytes.
    WriteFile(folder / "scripts", "the player's file");
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The file ") + Quoted(folder / "scripts") +
                                               QStringLiteral(" stands where the install needs a folder (Not a "
                                                              "directory)."),
                                           QStringLiteral("Move or rename that file.")));
    EXPECT_EQ(ReadFile(folder / "scripts"), "the player's file");
    EXPECT_FALSE(fs::exists(folder / "resource/sourcescheme.res"));
}

// What killed in-place installs left beside the game's files, under this
// version's names and the earlier one's, goes with the next install; the
// player's own files of like names stay.
TEST_F(InstallPage, ClassicInstallClearsWhatKilledInstallsLeft)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(folder / "resource");
    fs::create_directories(folder / "scripts");
    // The leftovers end in ".kvx-new-" followed by digits, with or without a second "-digits"
    // part. The player's files carry letters there, or nothing after the dash, and must be left
    // alone.
    const char* leftovers[] = {"resource/clientscheme.res.kvx-new-4242-0", "scripts/hudlayout.res.kvx-new-4242",
                               "gameinfo.txt.kvx-new-17-3"};
    const char* players[] = {"resource/notes.kvx-new-draft", "scripts/hudlayout.res.kvx-new-"};
    for (const char* name : leftovers)
        WriteFile(folder / name, "half a file");
    for (const char* name : players)
        WriteFile(folder / name, "the player's file");
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    for (const char* name : leftovers)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : players)
        EXPECT_EQ(ReadFile(folder / name), "the player's file") << name;
}

TEST_F(InstallPage, ClassicGameReplacesALinkAndNeverWritesThroughIt)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(Scratch / "outside");
    fs::create_directories(folder / "resource");
    WriteFile(Scratch / "outside/SourceScheme.res", "a file outside the game folder");
    // sourcemescheme.res is a link to a file outside the game's folder.
    fs::create_symlink(Scratch / "outside/SourceScheme.res", folder / "resource/sourcescheme.res");
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    // The install replaces the link itself with a real file, and the file the link pointed to
    // keeps its bytes.
    EXPECT_EQ(ReadFile(Scratch / "outside/SourceScheme.res"), "a file outside the game folder");
    EXPECT_FALSE(fs::is_symlink(folder / "resource/sourcescheme.res"));
    // The new file is the install's scheme, recognised by the word it contains.
    EXPECT_NE(ReadFile(folder / "resource/sourcescheme.res").find("Scheme"), std::string::npos);
    EXPECT_EQ(TemporaryFilesBelow(folder), std::vector<std::string>());
}

// A folder on the way to the install's files that is a link leading out of
// the game's folder is named before anything is written, here or where it
// leads; a link that stays inside the game's folder is written through.
TEST_F(InstallPage, ClassicGameNeverWritesThroughAFolderLinkedOutOfIt)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    const fs::path outside = Scratch / "outside";
    fs::create_directories(outside / "fonts");
    WriteFile(outside / "notes.txt", "the player's notes");
    fs::create_directories(folder / "materials");
    // The last folder on the way, one above it, and one below a real folder.
    for (const char* link : {"scripts", "resource", "materials/vgui"}) {
        SCOPED_TRACE(link);
        fs::create_directory_symlink(outside, folder / link);
        const std::set<std::string> game = TreeBelow(folder);
        const std::set<std::string> elsewhere = TreeBelow(outside);
        Dialogs->Clear();
        Install();
        // There is no question, only the refusal box, because the check comes before anything is
        // written.
        ASSERT_EQ(Dialogs->Calls().size(), 1u) << "no question: the install cannot go on";
        EXPECT_EQ(LastMessage(),
                  RefusedChange(QStringLiteral("The folder ") + Quoted(folder / link) +
                                    QStringLiteral(" is a link to a folder outside the game's folder ") +
                                    Quoted(folder) +
                                    QStringLiteral(". The install writes only inside the game's folder, never "
                                                   "through such a link, so it wrote nothing."),
                                QStringLiteral("Put a real folder in the place of the link ") + Quoted(folder / link) +
                                    QStringLiteral(" (with a copy of the files it leads to), or remove the link.")));
        EXPECT_EQ(TreeBelow(folder), game);
        EXPECT_EQ(TreeBelow(outside), elsewhere);
        EXPECT_FALSE(AppData.Busy.IsBusy());
        // fs::remove deletes the link and not the folder it leads to, so outside keeps its files
        // for the next pass.
        fs::remove(folder / link);
    }

    fs::create_directories(folder / "our_scripts");
    // A relative link resolves inside the game's folder, so the install writes through it into
    // our_scripts.
    fs::create_directory_symlink("our_scripts", folder / "scripts");
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::is_regular_file(folder / "our_scripts/hudlayout.res"));
    // The outside folder still holds only what the test put there.
    EXPECT_EQ(TreeBelow(outside), (std::set<std::string>{"fonts/", "notes.txt"}));
}

// The glyphs are solid 8-pixel squares of two colours, so pixel (0, 0) shows which one the button
// draws. Entering shows the hot glyph, leaving shows the normal one, and focus-in shows the hot
// one again.
TEST_F(InstallPage, HoverAndFocusSwapTheGlyph)
{
    ChooseGame(Games::Portal);
    OpenPage();
    Page->HotGlyph = QPixmap(8, 8);
    Page->HotGlyph.fill(Qt::red);
    Page->NormalGlyph = QPixmap(8, 8);
    Page->NormalGlyph.fill(Qt::blue);
    Page->Btn_InstallToGameMouseEnter();
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::red));
    Page->Btn_InstallToGameMouseLeave();
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::blue));
    Page->Btn_InstallToGame->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn);
    // The focus-in event is sent directly, so the handler runs even when the window is not active.
    QCoreApplication::sendEvent(Page->Btn_InstallToGame, &focusIn);
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(Page->Btn_InstallToGame->GlyphExtent(), 256);
    Page->Btn_InstallToGame->setDown(true);
    // Pressing the button shrinks the glyph's extent from 256 to 240.
    EXPECT_EQ(Page->Btn_InstallToGame->GlyphExtent(), 240);
    EXPECT_EQ(Page->Btn_InstallToGame->CaptionColor(), QColor(255, 168, 0));
}

// An earlier install of one look is in "custom"; the settings then ask for another.
class ReInstall : public InstallPage {
protected:
    // The game's "custom" folder that every ReInstall test installs into, chosen in SetUp.
    fs::path Custom;
    // The contents of "kvx" after the first look was installed, compared byte for byte by the
    // tests that must leave it untouched.
    std::map<std::string, std::string> OldTree;

    void SetUp() override
    {
        InstallPage::SetUp();
        Custom = ChooseGame(Games::Hl2Deathmatch);
    }
    // Tests change permissions on Custom and on folders below it. Owner rwx is given back to every
    // real folder in the scratch folder so it can be removed. Links are skipped so permissions
    // never follow one, and the error_code overloads keep teardown from throwing.
    void TearDown() override
    {
        // Whatever a case made read-only, the scratch folder goes.
        std::error_code error;
        fs::permissions(Custom, fs::perms::owner_all, fs::perm_options::add, error);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Scratch.Path, error))
            if (entry.is_directory(error) && !entry.is_symlink(error))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
        InstallPage::TearDown();
    }

    // Style and background both differ between the two looks, so the two installed trees differ as
    // well.
    void UseOldLook()
    {
        Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
        Settings().MainMenu.Background = 3;
    }
    void UseNewLook()
    {
        Settings().HudBuilder.HudStyle = HudStyles::Energy;
        Settings().MainMenu.Background = 6;
    }

    // Installs the old look, records its tree, switches the settings to the new look, and then
    // clears the dialogs and resets the page. A test therefore starts with a fresh page and an
    // empty list of boxes.
    void InstallPrevious()
    {
        UseOldLook();
        Install();
        ASSERT_EQ(LastMessage(), Success);
        OldTree = TreeContents(Custom / "kvx");
        UseNewLook();
        Dialogs->Clear();
        Page.reset();
    }

    // The names directly inside Custom, hidden ones included, so a leftover staging or kept folder
    // shows up.
    std::set<std::string> CustomEntries()
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Custom))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The bytes the new look takes on the disk.
    std::uintmax_t NewLookSize()
    {
        UseNewLook();
        const fs::path measured = Scratch / "measured";
        EXPECT_TRUE(InstallInto(measured));
        std::uintmax_t size = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(measured))
            if (entry.is_regular_file())
                size += entry.file_size();
        return size;
    }
};

// The folder on a small disk of its own while it lives (a tmpfs, which only
// root may mount); Mounted tells whether it could be made.
class TSmallDisk {
public:
    // The tmpfs is mounted only when the effective user id is 0 and the mount command exits with
    // 0. Otherwise Mounted stays false and nothing is mounted.
    explicit TSmallDisk(fs::path folder) : Folder(std::move(folder))
    {
        Mounted = ::geteuid() == 0 && Run("mount -t tmpfs -o size=256m tmpfs '" + Folder.string() + "'");
    }
    // Unmounts only what this object mounted, so the folder's earlier contents show again once the
    // test is over.
    ~TSmallDisk()
    {
        if (Mounted)
            Run("umount '" + Folder.string() + "'");
    }
    // Copying is deleted so the same mount cannot be unmounted twice.
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    // Remounts the same tmpfs read-only or read-write without losing the files on it.
    bool SetReadOnly(bool readOnly)
    {
        return Run(std::string("mount -o remount,") + (readOnly ? "ro" : "rw") + " '" + Folder.string() + "'");
    }

    // Leaves room for this many more bytes.
    bool LeaveRoom(std::uintmax_t bytes)
    {
        // statvfs counts in fragments of f_frsize bytes. Blocks minus free blocks gives what is
        // used. For example, 1000 blocks with 900 free at 4096 bytes makes 409600 used, and
        // LeaveRoom(1000) remounts with size=410600.
        struct statvfs info {};
        if (::statvfs(Folder.c_str(), &info) != 0)
            return false;
        const std::uintmax_t used = std::uintmax_t(info.f_blocks - info.f_bfree) * info.f_frsize;
        return Run("mount -o remount,size=" + std::to_string(used + bytes) + " '" + Folder.string() + "'");
    }
    bool Mounted = false;

private:
    // Runs the command through the shell with its error output discarded, and reports true only
    // when it exits with status 0.
    static bool Run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }
    fs::path Folder;
};

// The five ways a reinstall is broken: three refuse a change before any write, and two fail
// partway through the writes.
enum class TBreak { ReadOnlyCustom, ReadOnlyOldKvx, ReadOnlyFileSystem, DiskFillsUp, FailureAfterHalfTheFiles };

class BrokenInstall : public ReInstall, public ::testing::WithParamInterface<TBreak> {};

TEST_P(BrokenInstall, LeavesThePreviousInstallByteIdenticalAndSaysSo)
{
    const TBreak how = GetParam();
    // Permission bits do not stop root, so the two permission cases need an unprivileged user.
    if (how == TBreak::ReadOnlyCustom || how == TBreak::ReadOnlyOldKvx)
        KVX_RUN_AS_UNPRIVILEGED_USER();
    std::unique_ptr<TSmallDisk> disk;
    // The tmpfs is mounted over Custom before the old install is made, so the old install lives on
    // the small disk.
    if (how == TBreak::DiskFillsUp || how == TBreak::ReadOnlyFileSystem)
        disk = std::make_unique<TSmallDisk>(Custom);
    // The read-only file system case has no way without a tmpfs, while DiskFillsUp falls back to
    // the write hook further down.
    if (how == TBreak::ReadOnlyFileSystem && !disk->Mounted)
        GTEST_SKIP() << "a read-only file system needs a tmpfs, which only root may mount";
    InstallPrevious();
    const fs::path fonts = Custom / "kvx/resource/fonts";

    QString expected;
    int writes = 0;
    // Half the number of entries in OldTree. For example, with 80 entries the first 40 writes pass
    // and the 41st fails.
    const int half = int(OldTree.size() / 2);
    switch (how) {
    case TBreak::ReadOnlyCustom:
        // Without write permission on Custom, no staging folder can be made or renamed next to
        // "kvx".
        fs::permissions(Custom, fs::perms::owner_write, fs::perm_options::remove);
        expected = RefusedChange(QStringLiteral("The install could not make or rename folders in the folder ") +
                                     Quoted(Custom) + QStringLiteral(": Permission denied."),
                                 PermissionAdvice(Custom));
        break;
    case TBreak::ReadOnlyOldKvx:
        // Without write permission on the fonts folder, the old files in it cannot be removed.
        fs::permissions(fonts, fs::perms::owner_write, fs::perm_options::remove);
        expected = RefusedChange(QStringLiteral("The files in the folder ") + Quoted(fonts) +
                                     QStringLiteral(" could not be removed: Permission denied."),
                                 PermissionAdvice(fonts));
        break;
    case TBreak::ReadOnlyFileSystem:
        ASSERT_TRUE(disk->SetReadOnly(true));
        expected = RefusedChange(QStringLiteral("The install could not make or rename folders in the folder ") +
                                     Quoted(Custom) + QStringLiteral(": Read-only file system."),
                                 QStringLiteral("The folder ") + Quoted(Custom) +
                                     QStringLiteral(" is on a file system mounted read-only: mount it read-write, or "
                                                    "choose a game folder on another disk."));
        break;
    case TBreak::DiskFillsUp:
        if (disk->Mounted) {
            // Room for half the new look makes the disk fill up partway through the writes.
            ASSERT_TRUE(disk->LeaveRoom(NewLookSize() / 2));
            break;
        }
        std::cout << "[ NOTE     ] no tmpfs can be mounted here: the disk fills up through the write hook\n";
        [[fallthrough]];
    case TBreak::FailureAfterHalfTheFiles:
        // From the point set by half, every write fails. The page reports this as a full disk.
        Hooks.FailWrite = [&writes, half](const fs::path&) { return ++writes > half; };
        break;
    }
    const auto start = std::chrono::steady_clock::now();
    Install();
    // For a full disk the file is left open in the pattern, but it must lie in a folder below
    // "kvx", and the advice names Custom.
    if (how == TBreak::DiskFillsUp || how == TBreak::FailureAfterHalfTheFiles) {
        // Which file meets the full disk depends on the sizes; the text names it where it was to go, and the
        // folder of the install.
        const QRegularExpression full(
            QStringLiteral("^An error has occurred while unpacking HUD files\\.\n\nThe file \"") +
            QRegularExpression::escape(QString::fromStdString((Custom / "kvx").string())) +
            QStringLiteral("/[^\".]+/[^\"]+\" could not be written: No space left on device\\."
                           "\n\nThe disk that holds ") +
            QRegularExpression::escape(Quoted(Custom)) +
            QStringLiteral(" is full: free some space on it \\(\"df -h\" shows what is left\\)\\.\n\nTry again\\.$"));
        EXPECT_TRUE(full.match(LastMessage()).hasMatch()) << LastMessage().toStdString();
    } else {
        EXPECT_EQ(LastMessage(), expected);
        // The checks before the install answer at once.
        EXPECT_LT(std::chrono::steady_clock::now() - start, KvxTest::AtOnce);
    }
    // Only the failure box is shown: no question, and no note about a kept folder.
    EXPECT_EQ(Dialogs->Calls().size(), 1u);
    // The previous install keeps every byte, and no staging or kept folder is left beside it.
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(AppData.Busy.IsBusy());

    // Once the cause is gone, the next install puts the new look in place.
    if (how == TBreak::ReadOnlyFileSystem) {
        ASSERT_TRUE(disk->SetReadOnly(false));
    }
    // Every cause is undone whatever the case. Adding permissions that are already set changes
    // nothing.
    fs::permissions(Custom, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(fonts, fs::perms::owner_write, fs::perm_options::add);
    Hooks.FailWrite = nullptr;
    if (disk && disk->Mounted) {
        // Room for twice the new look is enough for the staging copy next to the old one.
        ASSERT_TRUE(disk->LeaveRoom(NewLookSize() * 2));
    }
    Install();
    EXPECT_EQ(LastMessage(), Success);
    // The tree now differs from the old look, so the new look is really in place.
    EXPECT_NE(TreeContents(Custom / "kvx"), OldTree);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

// Turns a TBreak into the test's name by indexing with its value, so this table must keep the
// order of the enum.
std::string BreakName(const ::testing::TestParamInfo<TBreak>& info)
{
    const char* const names[] = {"ReadOnlyCustom", "ReadOnlyOldKvx", "ReadOnlyFileSystem", "DiskFillsUp",
                                 "FailureAfterHalfTheFiles"};
    return names[int(info.param)];
}

// Registers one run of BrokenInstall for each TBreak, named with BreakName.
INSTANTIATE_TEST_SUITE_P(Install, BrokenInstall,
                         ::testing::Values(TBreak::ReadOnlyCustom, TBreak::ReadOnlyOldKvx, TBreak::ReadOnlyFileSystem,
                                           TBreak::DiskFillsUp, TBreak::FailureAfterHalfTheFiles),
                         BreakName);

TEST_F(ReInstall, PlayersOwnKvxInTheHomeFolderIsKeptWithEveryFile)
{
    // A folder that is no game's "custom" folder, holding a "kvx" of the player's with a
    // subfolder.
    const fs::path home = Scratch / "home";
    fs::create_directories(home / "kvx/photos");
    WriteFile(home / "kvx/notes.txt", "the player's notes");
    WriteFile(home / "kvx/photos/summer.jpg", "a picture");
    const std::map<std::string, std::string> players = TreeContents(home / "kvx");
    Settings().Installation.UnpackPath = home.u16string();
    Dialogs->QueueYes(); // the folder does not fit the game
    Dialogs->QueueYes(); // it holds folders
    Install();
    // Four boxes: the question about the folder, the question about "kvx", the result, and the
    // note about the kept folder.
    ASSERT_EQ(Dialogs->Calls().size(), 4u);
    EXPECT_EQ(Message(1), QStringLiteral("The program has detected \"kvx\" inside selected folder.\n\n\"kvx\" was not "
                                         "made by KVX, or its files were changed since: by pressing \"Yes\" the "
                                         "program will keep it, with everything in it, as ") +
                              Quoted(home / ".kvx-old-1") +
                              QStringLiteral(", where the game does not load it.\n\nDo you want to continue "
                                             "unpacking?"));
    EXPECT_TRUE(Message(2).contains(QStringLiteral("the chosen folder is no game's \"custom\" folder")));
    EXPECT_EQ(LastMessage(), KeptText("kvx", home / ".kvx-old-1"));
    EXPECT_EQ(TreeContents(home / ".kvx-old-1"), players);
    EXPECT_EQ(InstalledState(home / "kvx"), TInstalledState::Unchanged);

    // Again: only the folder question, and only the install of ours is replaced.
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("the chosen folder is no game's \"custom\" folder")));
    EXPECT_EQ(TreeContents(home / ".kvx-old-1"), players);
    EXPECT_FALSE(fs::exists(home / ".kvx-old-2"));
}

TEST_F(ReInstall, OldUpperCaseInstallGoesWithTheOldOneWithoutAQuestion)
{
    InstallPrevious();
    // An install of ours under the upper-case name is recognised and replaced with no question,
    // leaving only "kvx".
    fs::rename(Custom / "kvx", Custom / "KVX"); // as an earlier version named it
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx"}));
    EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);
}

// Folders an earlier version kept where the game loads them are told of in
// one box after the result, captioned as the result was: ten named, then how
// many more.
TEST_F(ReInstall, FoldersKeptAsideAreToldInOneBoxAfterTheResult)
{
    InstallPrevious();
    const QString earlier = QStringLiteral("kept aside by an earlier version of KVX where the game loaded it");
    // Each pair is the number of earlier keeps and whether the install fails. 25 shows the cut
    // after ten both with success and with failure, and 9999 tests a large count.
    const std::pair<int, bool> cases[] = {{25, false}, {25, true}, {9999, false}};
    for (const auto& [count, fails] : cases) {
        SCOPED_TRACE(std::to_string(count) + (fails ? ", the install fails" : ", the install succeeds"));
        for (int n = 1; n <= count; ++n) {
            const fs::path old = Custom / ("KVX.old-" + std::to_string(n));
            fs::create_directories(old);
            WriteFile(old / "hud.txt", std::to_string(n));
        }
        int writes = 0;
        // A copy: clang 14 captures no structured binding.
        const bool failing = fails;
        // The && skips the counter when the install should pass, so no write ever fails in that
        // run.
        Hooks.FailWrite = [&writes, failing](const fs::path&) { return failing && ++writes > 3; };
        Dialogs->Clear();
        Install();
        // Two boxes in each run: the result, then the list of kept folders in the same kind of box
        // with the same caption.
        ASSERT_EQ(Dialogs->Calls().size(), 2u);
        EXPECT_EQ(Dialogs->Calls()[0].Caption, fails ? QStringLiteral("Error!") : QStringLiteral("Success"));
        EXPECT_EQ(Dialogs->Calls()[1].Caption, Dialogs->Calls()[0].Caption);
        EXPECT_EQ(Dialogs->Calls()[1].Kind, Dialogs->Calls()[0].Kind);
        EXPECT_EQ(LastMessage().count(earlier), 10);
        // The number in the closing sentence is count minus the ten named. For 25 that is 15, and
        // for 9999 it is 9989.
        EXPECT_TRUE(LastMessage().endsWith(
            QStringLiteral("And %1 more, kept the same way beside them.").arg(count - 10)));
        int kept = 0;
        // Counts the hidden folders and removes them, so the next case starts from the old install
        // alone. Every keep is moved even when the install fails.
        for (const fs::directory_entry& entry : fs::directory_iterator(Custom))
            if (entry.path().filename().string().starts_with(".kvx-old-")) {
                ++kept;
                fs::remove_all(entry.path());
            }
        EXPECT_EQ(kept, count);
    }
    Hooks.FailWrite = nullptr;
}

// Proc's count of resident pages of this process, in bytes.
std::uintmax_t ResidentBytes()
{
    // The second field of statm is the resident size in pages, converted to bytes with the page
    // size. For example, 5000 pages of 4096 bytes is 20480000.
    std::ifstream statm("/proc/self/statm");
    std::uintmax_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * std::uintmax_t(::sysconf(_SC_PAGESIZE));
}

// A 2 GB file that the marker lists with its size: no install writes one, so
// the folder is the player's at once, without reading it, and the first
// question comes within a second.
TEST_F(ReInstall, AHugeListedFileIsNeverReadAndTheQuestionComesAtOnce)
{
    InstallPrevious();
    const fs::path huge = Custom / "kvx/materials/huge.vtf";
    // 2 << 30 is 2147483648 bytes. The file is grown with resize_file rather than written, so the
    // test itself does not write 2 GB.
    constexpr std::uintmax_t TwoGigabytes = std::uintmax_t(2) << 30;
    { std::ofstream(huge, std::ios::binary).put('\0'); }
    fs::resize_file(huge, TwoGigabytes);
    const std::string marker = ReadFile(Custom / "kvx" / InstallMarkerFileName);
    // The appended line gives the file's true size with a hash of 64 zeros. Only reading the whole
    // file could tell whether that hash is wrong.
    WriteFile(Custom / "kvx" / InstallMarkerFileName,
              marker + std::string(64, '0') + " " + std::to_string(TwoGigabytes) + " materials/huge.vtf\n");
    const std::uintmax_t residentBefore = ResidentBytes();
    OpenPage();
    Dialogs->QueueNo();
    const auto start = std::chrono::steady_clock::now();
    Page->Btn_InstallToGame->click();
    // Waits up to five seconds while processing events, and the question must have come within one
    // second of the click.
    QTRY_VERIFY_WITH_TIMEOUT(!Dialogs->Calls().empty(), 5000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Resident memory grows by less than 64 MiB, so the file was not loaded.
    EXPECT_LT(ResidentBytes(), residentBefore + (std::uintmax_t(64) << 20));
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("\"kvx\" was not made by KVX, or its files were changed since")))
        << LastMessage().toStdString();
    // After No, the run must end by itself. The file keeps its size and nothing is moved aside.
    QTRY_VERIFY_WITH_TIMEOUT(!Page->Run->IsRunning(), 5000);
    EXPECT_EQ(fs::file_size(huge), TwoGigabytes);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

// The folder kept aside that holds the file, or an empty path.
fs::path KeptFolderHolding(const fs::path& custom, const std::string& file)
{
    // Returns the first hidden kept folder that contains the file. The directory order is not
    // fixed, so the tests look up files that only one kept folder holds.
    for (const fs::directory_entry& entry : fs::directory_iterator(custom))
        if (entry.path().filename().string().starts_with(".kvx-old-") && fs::exists(entry.path() / file))
            return entry.path();
    return {};
}

TEST_F(ReInstall, WhatKilledInstallsLeftIsClearedByTheNext)
{
    InstallPrevious();
    // A run killed while writing; one of an earlier version killed right after
    // it swapped out a folder of the player's; a folder of the player's that an
    // earlier version kept where the game loads it; and a swapped-out folder
    // of ours that the player had added a file to.
    const fs::path staged = Custom / ".kvx-staging-1-0";
    fs::create_directories(staged / "resource");
    WriteFile(staged / InstallMarkerFileName, "KVX 2.4\nThis folder was installed by KVX.\n");
    WriteFile(staged / "resource/clientscheme.res", "\"Resource");
    fs::create_directories(Custom / "KVX.staging-2-0");
    WriteFile(Custom / "KVX.staging-2-0/notes.txt", "the player's notes");
    fs::create_directories(Custom / "KVX.old-3");
    WriteFile(Custom / "KVX.old-3/hud.txt", "the player's hud");
    fs::create_directories(Custom / "KVX.replaced-4");
    WriteFile(Custom / "KVX.replaced-4" / InstallMarkerFileName,
              "KVX 2.3\nThis folder was installed by KVX; the next install replaces it whole.\n");
    WriteFile(Custom / "KVX.replaced-4/todo.txt", "the player's list");
    Install();
    // No question. The result comes first, then one box naming each folder moved out of the game's
    // sight.
    ASSERT_EQ(Dialogs->Calls().size(), 2u) << "no question: what is left is moved out of the game's sight";
    EXPECT_EQ(Message(0), Success);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Success"));
    // The three folders of the player's become .kvx-old-1 to -3 in some order, and our staging
    // folder is gone.
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-old-1", ".kvx-old-2", ".kvx-old-3"}));
    const std::pair<const char*, const char*> kept[] = {
        {"KVX.staging-2-0", "notes.txt"}, {"KVX.old-3", "hud.txt"}, {"KVX.replaced-4", "todo.txt"}};
    for (const auto& [name, file] : kept) {
        const fs::path folder = KeptFolderHolding(Custom, file);
        ASSERT_FALSE(folder.empty()) << name;
        // The earlier version's keep is described in its own words. The other two use the usual
        // KeptText.
        const QString text =
            std::string_view(name) == "KVX.old-3"
                ? QStringLiteral("\"KVX.old-3\", kept aside by an earlier version of KVX where the game loaded it, is "
                                 "now kept as ") +
                      Quoted(folder) + QStringLiteral(", where the game does not load it.")
                : KeptText(QString::fromLatin1(name), folder);
        EXPECT_TRUE(LastMessage().contains(text)) << text.toStdString();
    }
    EXPECT_EQ(ReadFile(KeptFolderHolding(Custom, "notes.txt") / "notes.txt"), "the player's notes");
}

// A folder of ours the player changed by hand, or copied with a friend's
// install, is kept aside whole; an unchanged one is replaced without a word.
TEST_F(ReInstall, PlayersEditsAreKeptAsideAndAnUnchangedInstallReplaced)
{
    const std::pair<const char*, std::function<void(const fs::path&)>> edits[] = {
        {"files added",
         [](const fs::path& kvx) {
             WriteFile(kvx / "notes.txt", "the player's notes");
             fs::create_directories(kvx / "sub");
             WriteFile(kvx / "sub/autoexec.cfg", "bind x y");
         }},
        {"a file edited",
         [](const fs::path& kvx) {
             std::string layout = ReadFile(kvx / "scripts/hudlayout.res");
             // Flips the middle byte to 'x', or to 'y' when it already is 'x', so the file always
             // changes while keeping its size.
             layout[layout.size() / 2] = layout[layout.size() / 2] == 'x' ? 'y' : 'x';
             WriteFile(kvx / "scripts/hudlayout.res", layout);
         }},
        {"a file removed", [](const fs::path& kvx) { fs::remove(kvx / "scripts/hudanimations.txt"); }},
    };
    // One install of ours. Each edit then changes it, the next install keeps it aside, and a
    // further install restores it.
    InstallPrevious();
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        Dialogs->Clear();
        edit(Custom / "kvx");
        const std::map<std::string, std::string> edited = TreeContents(Custom / "kvx");
        Dialogs->QueueYes();
        Install();
        // Three boxes: the promise of .kvx-old-1, the result, and the kept text naming the same
        // folder.
        ASSERT_EQ(Dialogs->Calls().size(), 3u);
        EXPECT_TRUE(Message(0).contains(QStringLiteral("the program will keep it, with everything in it, as ") +
                                        Quoted(Custom / ".kvx-old-1")));
        EXPECT_EQ(Message(1), Success);
        EXPECT_EQ(Message(2), KeptText("kvx", Custom / ".kvx-old-1"));
        EXPECT_EQ(TreeContents(Custom / ".kvx-old-1"), edited);
        EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);

        // The install just made goes without a question.
        Dialogs->Clear();
        // The folder just installed is unchanged, so it is replaced with no question.
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(LastMessage(), Success);
        EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-old-1"}));
        // The keep is removed so the next edit's keep again gets .kvx-old-1.
        fs::remove_all(Custom / ".kvx-old-1");
    }
}

// The marker lists every file of the install with its size and SHA-256, and nothing else.
TEST_F(ReInstall, TheMarkerListsEveryFileWithItsSizeAndHash)
{
    InstallPrevious();
    std::set<std::string> listed;
    std::istringstream marker(ReadFile(Custom / "kvx" / InstallMarkerFileName));
    std::string line;
    bool inList = false;
    // Lines before the header are skipped. Each line after it holds a hash, a size and a path
    // separated by spaces.
    while (std::getline(marker, line)) {
        if (!inList) {
            inList = line == "Files, names escaped (SHA-256, size in bytes, path):";
            continue;
        }
        std::istringstream fields(line);
        std::string hash, path;
        std::uintmax_t size = 0;
        fields >> hash >> size >> path;
        // Reads the listed file, whose size and SHA-256 must match the listed values.
        const std::string bytes = ReadFile(Custom / "kvx" / path);
        EXPECT_EQ(size, bytes.size()) << path;
        EXPECT_EQ(hash, Sha256Hex(bytes)) << path;
        listed.insert(path);
    }
    std::set<std::string> files;
    // Every file below "kvx" except the marker itself, with folders dropped by their trailing
    // slash.
    for (const std::string& entry : TreeBelow(Custom / "kvx"))
        if (!entry.ends_with('/') && entry != InstallMarkerFileName)
            files.insert(entry);
    EXPECT_EQ(listed, files);
}

// A "custom" folder that may not be listed (a mode 0333 left by another
// user's tools) is named with the reason before any question, and nothing
// changes.
TEST_F(ReInstall, AnUnreadableCustomFolderIsNamedAndNothingWritten)
{
    KVX_RUN_AS_UNPRIVILEGED_USER();
    InstallPrevious();
    // Without read permission on Custom, the folder cannot be listed, so the install cannot see
    // what is there.
    fs::permissions(Custom, fs::perms::owner_read, fs::perm_options::remove);
    Install();
    fs::permissions(Custom, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The folder ") + Quoted(Custom) +
                                               QStringLiteral(" could not be listed: Permission denied."),
                                           PermissionAdvice(Custom)));
    // One box only: the refusal comes before any question, and "kvx" keeps its bytes.
    EXPECT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

// An entry at the place of an earlier version's lock file that is no file: the
// page names it at once and writes nothing.
TEST_F(ReInstall, OddEntryAtTheOldLockPlaceIsNamedAndNothingWritten)
{
    InstallPrevious();
    const fs::path old = Custom / ".kvx-install.lock";
    // Each maker puts one kind of non-file entry at the old lock's place: a folder, a pipe or a
    // link, as the text names them.
    for (const auto& make : NonFileEntryMakers()) {
        ASSERT_TRUE(make(old));
        Dialogs->Clear();
        const auto start = std::chrono::steady_clock::now();
        Install();
        // The refusal comes within the AtOnce bound, because it is found before any install work
        // starts.
        EXPECT_LT(std::chrono::steady_clock::now() - start, KvxTest::AtOnce);
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(LastMessage(), QStringLiteral("The install could not start: ") + Quoted(old) +
                                     QStringLiteral(" is in the way. Earlier versions of KVX kept a lock file there, "
                                                    "but this is not one (it is a folder, a pipe or a link).\n\n"
                                                    "Remove ") +
                                     Quoted(old) + QStringLiteral(" yourself, then try again."));
        EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
        // The entry is left where it was, and only "kvx" sits beside it.
        EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-install.lock"}));
        fs::remove(old);
    }
    // An earlier version's lock file goes with the next install.
    WriteFile(old, "");
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx"}));
}

// A write fails, and the staging folder's listing breaks off while it is
// removed: the failure is told, nothing escapes the clean-up, and the next
// install clears what stayed.
TEST_F(ReInstall, ARollbackWhoseListingBreaksOffStillEndsTheInstall)
{
    InstallPrevious();
    int writes = 0;
    // The first twenty writes pass and the rest fail, which the page reports as a full disk.
    Hooks.FailWrite = [&writes](const fs::path&) { return ++writes > 20; };
    {
        // While this object lives, listings of the staging folder break off during the clean-up.
        // The scope ends before the checks.
        const TListingBreaksOff broken(Custom, ".kvx-staging-");
        Install();
    }
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("could not be written: No space left on device")))
        << LastMessage().toStdString();
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
    const std::set<std::string> left = CustomEntries();
    // At least one staging folder is left, which shows the listing really broke off.
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const std::string& name) {
        return name.starts_with(".kvx-staging-");
    })) << "the listing did not break off";
    EXPECT_FALSE(AppData.Busy.IsBusy());

    // With writes allowed again, the next install clears the staging folder and ends with only
    // "kvx".
    Hooks.FailWrite = nullptr;
    Dialogs->Clear();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

// Where the file system refuses the renames' flags (ntfs-3g, exFAT through
// FUSE) a first install, a reinstall and one beside an edited "kvx" go
// through, the edited folder under the name the question promised, never
// told of again. The system is asked once for each flag, by the check
// before anything is written; the hooks refuse without asking it.
enum class TRefusal { ByTheHooks, ByTheSystem };

class FlagsRefused : public ReInstall, public ::testing::WithParamInterface<TRefusal> {};

TEST_P(FlagsRefused, EveryInstallGoesThroughAndKeepsAsPromised)
{
    const bool bySystem = GetParam() == TRefusal::ByTheSystem;
    // When the hooks refuse, the system is never asked. When the system refuses, the hooks allow
    // the flags.
    Hooks.RefuseRenameFlags = !bySystem;
    // Counts how often the system refused the renames' flags during the test.
    const TRenameFlagsRefused system;
    int asked = 0;
    // Under the system the count rises by 2 per install, once for each flag. Under the hooks it
    // does not rise at all.
    const auto expectAskedOnceEach = [&] {
        EXPECT_EQ(system.Refused() - asked, bySystem ? 2 : 0);
        asked = system.Refused();
    };

    InstallPrevious();
    expectAskedOnceEach();
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
    EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);

    Install();
    expectAskedOnceEach();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
    EXPECT_NE(TreeContents(Custom / "kvx"), OldTree);

    WriteFile(Custom / "kvx/notes.txt", "the player's notes");
    const std::map<std::string, std::string> edited = TreeContents(Custom / "kvx");
    // The old look again, so the install after the edit must bring back exactly OldTree.
    UseOldLook();
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    expectAskedOnceEach();
    ASSERT_EQ(Dialogs->Calls().size(), 3u);
    EXPECT_TRUE(Message(0).contains(KeepPromise(Custom / ".kvx-old-1"))) << Message(0).toStdString();
    EXPECT_EQ(Message(1), Success);
    EXPECT_EQ(Message(2), KeptText("kvx", Custom / ".kvx-old-1"));
    EXPECT_EQ(TreeContents(Custom / ".kvx-old-1"), edited);
    // The edited folder kept aside holds the player's note, and the new "kvx" is the old look byte
    // for byte.
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);

    Dialogs->Clear();
    Install();
    expectAskedOnceEach();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-old-1"}));
}

// Two runs, named after the source of the refusal.
INSTANTIATE_TEST_SUITE_P(Install, FlagsRefused, ::testing::Values(TRefusal::ByTheHooks, TRefusal::ByTheSystem),
                         [](const ::testing::TestParamInfo<TRefusal>& info) {
                             return std::string(info.param == TRefusal::ByTheHooks ? "ByTheHooks" : "ByTheSystem");
                         });

TEST_F(ReInstall, SecondInstallAtOnceIsRefusedAndWritesNothing)
{
    const QString running =
        QStringLiteral("Another install into this folder is running. Wait until it has finished, then try again.");
    InstallPrevious();
    // The first install waits at its first step until the second has been
    // answered: on a busy machine it could otherwise end before the click.
    std::atomic<bool> answered = false;
    // The first install's worker blocks at its first progress report until answered is set, which
    // holds the lock for the second click.
    Hooks.ProgressWritten = [&answered](float) {
        while (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    OpenPage();
    // The first page is moved out, so OpenPage can build a second page while the first run goes
    // on.
    const std::unique_ptr<TF_InstallToGame> first = std::move(Page);
    // Gone before the first page, whose end waits for its install.
    const std::shared_ptr<void> release(nullptr, [&answered](void*) { answered = true; });
    first->Btn_InstallToGame->click();
    ASSERT_TRUE(first->Run->IsRunning());
    // Waits until the first run is installing and holds the lock, and only then clicks on the
    // second page.
    QTRY_VERIFY_WITH_TIMEOUT(first->Run->Stage() == TInstallRun::TStage::Installing, 10000);

    OpenPage();
    Page->Btn_InstallToGame->click();
    // The second run ends quickly with the refusal box, and its page is enabled again.
    QTRY_VERIFY_WITH_TIMEOUT(!Page->Run->IsRunning(), 10000);
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), running);
    EXPECT_FALSE(Page->Run->IsRunning());
    EXPECT_TRUE(Page->isEnabled());
    answered = true;

    // Releases the first run and waits up to two minutes for it to finish with the new look in
    // place.
    QTRY_VERIFY_WITH_TIMEOUT(!first->Run->IsRunning(), 120000);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx"}));
    EXPECT_NE(TreeContents(Custom / "kvx"), OldTree);

    // Another copy of the program holds the lock just the same.
    TInstallLock other;
    ASSERT_EQ(other.Take(Custom, Context()), TInstallLock::TResult::Taken);
    Install();
    EXPECT_EQ(LastMessage(), running);
}

} // namespace

namespace {

// While the folder is checked the bar moves without a percentage: it says
// what is being checked, and the result follows as usual.
TEST_F(InstallPage, TheMovingBarSaysWhatItChecks)
{
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    ChooseGame(Games::Portal);
    OpenPage();
    Page->resize(1280, 720);
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(Page->PB_Install->isVisible());
    // A maximum of 0 makes the bar move without a percentage, and its text is the checking text.
    ASSERT_EQ(Page->PB_Install->maximum(), 0);
    EXPECT_EQ(Page->PB_Install->format(), CheckingFolderText());
    // The text reads light on dark wherever the moving part is: none of the
    // bar's green behind its middle, and letters there.
    const QImage bar = Page->PB_Install->grab().toImage();
    // A strip 120 pixels wide and one third of the height, centred. On a 400 x 30 bar that is x
    // 140 to 259 and y 10 to 19.
    const QRect middle(bar.width() / 2 - 60, bar.height() / 3, 120, bar.height() / 3);
    int light = 0;
    int green = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor pixel = bar.pixelColor(x, y);
            light += qGray(pixel.rgb()) > 150 ? 1 : 0;
            // Light means a grey above 150. Green means green above 150 with red below 100, which
            // is the colour of the bar's fill.
            green += pixel.green() > 150 && pixel.red() < 100 ? 1 : 0;
        }
    EXPECT_GT(light, 20);
    EXPECT_EQ(green, 0);
    // Waits up to two minutes for the run to end, after which the bar is back to showing the
    // percentage.
    QTRY_VERIFY_WITH_TIMEOUT(!Page->Run->IsRunning(), 120000);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(Page->PB_Install->format(), QStringLiteral("%p%"));
}

// Under the shipped skin the percentage on the green bar is dark, so it reads.
TEST_F(InstallPage, TheProgressTextReadsOnTheBar)
{
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    OpenPage();
    Page->resize(1280, 720);
    // Set to 80 and shown directly, without an install, so only how the bar is drawn is tested.
    Page->PB_Install->setValue(80);
    Page->PB_Install->show();
    QApplication::processEvents();
    const QImage bar = Page->PB_Install->grab().toImage();
    // A strip 60 pixels wide, centred, leaving 2 pixels at the top and bottom. Dark pixels there,
    // with a grey below 70, are the percentage's letters.
    const QRect text(bar.width() / 2 - 30, 2, 60, bar.height() - 4);
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (qGray(bar.pixel(x, y)) < 70)
                ++dark;
    EXPECT_GT(dark, 20) << "the percentage is drawn dark over the filled part";
}

} // namespace

namespace {

// Enter on the focused install button (either Enter key) does what a click does.
TEST_F(InstallPage, EnterPressesTheFocusedInstallButton)
{
    Settings().Installation.Game = Games::Portal;
    // With no folder, the click's result is the "No folder" box, which needs no install.
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    Page->activateWindow();
    // The window must be active for keyClick to reach the focused button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        Dialogs->Clear();
        // Focus is set again before each key, and TabFocusReason gives the focus that keyboard use
        // brings.
        Page->Btn_InstallToGame->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        ASSERT_EQ(Dialogs->Calls().size(), 1u) << key;
        EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("No folder is selected yet."))) << key;
    }
}

// A path longer than its field shows its start and its end; the whole path
// is the tool tip, and the focused field holds it whole to select.
TEST_F(InstallPage, TheFolderReadsWholeInItsToolTipAndByBothEndsInTheField)
{
    // A long library name makes the path wider than the field.
    const fs::path library = Scratch / "a library on the second disk with a long name" / "SteamLibrary";
    const fs::path folder = MakeFakeGame(library / "steamapps", Games::Portal);
    const QString path = QString::fromStdString(folder.string());
    Settings().Installation.Game = Games::Portal;
    Settings().Installation.UnpackPath = folder.u16string();
    OpenPage();
    Page->resize(1268, 630);
    Page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
    // The field is a TPathField, which shows an elided text while it lacks focus.
    auto* field = qobject_cast<TPathField*>(Page->TE_Path);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), path);
    EXPECT_EQ(field->toolTip(), path);

    // Moving the focus away from the field makes it show the shortened text.
    Page->Btn_InstallToGame->setFocus(Qt::OtherFocusReason);
    for (const int width : {500, 300}) {
        field->setFixedWidth(width);
        // Processing events lets the field shorten its text again for the new width.
        QTest::qWait(0);
        const QString shown = field->ShownText();
        ASSERT_LT(shown.size(), path.size()) << width;
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        // The part before the ellipsis is the path's start, and the field must end with the game's
        // own "custom" folder, with the shortened text fitting the field.
        EXPECT_TRUE(path.startsWith(shown.section(QChar(0x2026), 0, 0))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("/portal/custom"))) << shown.toStdString();
        EXPECT_LE(field->fontMetrics().horizontalAdvance(shown), field->contentsRect().width()) << width;
    }
    // With the focus the end shows: the cursor stands after the last letter,
    // inside the field.
    const auto endShows = [field, &path] {
        field->grab();
        return field->cursorPosition() == path.size() && field->rect().contains(field->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    };
    // Focus for another reason shows the whole text with the cursor at its end.
    field->setFocus(Qt::OtherFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(field->ShownText(), path);
    EXPECT_TRUE(endShows());
    Page->Btn_InstallToGame->setFocus(Qt::OtherFocusReason);
    // Tab focus selects the whole text, and the end is still in view.
    field->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(field->selectedText(), path);
    EXPECT_TRUE(endShows());

    // A short path shows as it is.
    Page->Btn_InstallToGame->setFocus(Qt::OtherFocusReason);
    // A path that fits is shown exactly as it is.
    field->setText(QStringLiteral("/games/custom"));
    EXPECT_EQ(field->ShownText(), QStringLiteral("/games/custom"));
}

// The box after an install that left parts out names each unreadable file
// and, in the player's words, the part it carries.
TEST(InstallPageTexts, UnreadableGameFilesNameEachFileAndItsPart)
{
    // Each file comes with the words for the part it carries. The test checks the file in quotes,
    // then a colon, then those words.
    const std::pair<std::string, const char*> cases[] = {
        {"scripts/hud_textures.txt", "the HUD's icons"},
        {"scripts/mod_textures.txt", "the icons of the kill feed"},
        {"resource/valve_english.txt", "the texts of the menus, chat and scoreboard"},
        {"scripts/weapon_pistol.ctx", "the weapons' icons and crosshairs"},
    };
    for (const auto& [path, part] : cases) {
        // Each text is built for a single unreadable file.
        const QString text = UnreadableGameFilesText({path});
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\": %2").arg(QString::fromStdString(path), QLatin1String(part))))
            << text.toStdString();
    }
}

} // namespace
