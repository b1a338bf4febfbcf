// The tree an install through the page leaves in each game's folder: every
// file the options ask for, each judged as the game reads it, and the
// progress on the way.

#include <QProgressBar>

#include "installpage/InstallPageFixtures.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

// Installs through the page and checks the tree each game's folder is left with against the
// expected set of files, against the checker of installed trees, and against the page's state once
// done. Each test picks a folder with ChooseGame, sets options through Settings(), runs Install(),
// then reads the last message and the tree. Resetting Page after each game lets the next install
// start on a new page.
TEST_F(InstallPage, EveryGameGetsExactlyItsFiles)
{
    for (TGame game = 0; game < GameCount; ++game) {
        const fs::path folder = ChooseGame(game);
        Settings().MainMenu.Background = 8;
        // Cleared for each game so the count of boxes below belongs to this game alone.
        Dialogs->Clear();
        // The classic game's folder holds its archives: it asks first.
        const bool asks = game == Games::Hl2Classic;
        if (asks)
            Dialogs->QueueYes();
        Install();
        EXPECT_EQ(LastMessage(), Success) << game;
        // The classic game shows its question and then the result, two boxes; every other game
        // shows only the result.
        EXPECT_EQ(Dialogs->Calls().size(), asks ? 2u : 1u) << game;
        // The classic game is installed straight into the chosen folder; the others get a "kvx"
        // folder below it.
        const fs::path root = game == Games::Hl2Classic ? folder : folder / "kvx";
        EXPECT_EQ(TreeBelow(root), DefaultInstallTree(game)) << game;
        EXPECT_EQ(CheckInstalledTree(root), "") << game;
        if (game != Games::Hl2Classic)
            ExpectOursUnderAnEarlierMarker(root);
        EXPECT_TRUE(Page->isEnabled());
        // The progress bar is hidden again once the install has ended.
        EXPECT_FALSE(Page->PB_Install->isVisible());
        EXPECT_FALSE(Data.Busy.IsBusy());
        Page.reset();
    }
}

TEST_F(InstallPage, DeathmatchProgressRunsThroughEveryStep)
{
    ChooseGame(Games::Hl2Deathmatch);
    Settings().MainMenu.Background = 3; // textured
    Install();
    ASSERT_EQ(LastMessage(), Success);
    // The whole sequence must match, so a step left out, added or out of order fails, not only the
    // final 100.
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{0,  3,  7,  8,  9,  10, 12, 14, 15, 25, 30, 40, 45,
                                                     50, 55, 60, 65, 70, 73, 77, 80, 85, 90, 95, 100}));
    EXPECT_EQ(Page->PB_Install->value(), 100);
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
    EXPECT_TRUE(tree.contains("materials/console/background02_widescreen.vtf"));
    EXPECT_TRUE(tree.contains("materials/vgui/replay/thumbnails/davizoviriro_ammosecprojectionmain4.vtf"));
    // With the scoreboard's own style set to override the HUD's, its header is written and the HUD
    // style's header is not.
    EXPECT_TRUE(tree.contains("materials/vgui/replay/thumbnails/rezedido_scoreboardheader.vtf"));
    EXPECT_FALSE(tree.contains("materials/vgui/replay/thumbnails/davizoviriro_scoreboardheader.vmt"));
    EXPECT_EQ(CheckInstalledTree(root), "");
    ExpectOursUnderAnEarlierMarker(root);
}

TEST_F(InstallPage, AMissingCustomFolderIsMadeByTheInstall)
{
    const fs::path custom = ChooseGame(Games::Portal);
    // The folder is removed first, so a passing test shows the install makes it.
    fs::remove_all(custom);
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(TreeBelow(custom / "kvx"), DefaultInstallTree(Games::Portal));
}

} // namespace
