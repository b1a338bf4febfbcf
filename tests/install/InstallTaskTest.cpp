/*
 * Tests InstallTask's InstallInto through the InstallTest fixture: for each game and HUD style it
 * checks the file tree written, the progress values reported in order, and the path and errno of
 * the first failure. Packs can be given as lists of numbered entries, and a write hook can fail
 * chosen files. Together they show where each step ends on failure and that files already written
 * stay.
 */
#include <cerrno>

#include "install/InstallTask.h"
#include "install/InstallTestSupport.h"
#include "model/TextConversions.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class InstallTask : public InstallTest {
protected:
    // Packs of pictures whose contents the task only copies.
    void UseFakePicturePacks()
    {
        // Menu textures get 8 entries, backgrounds 104 and HUD textures 2; each entry is copied as
        // it is.
        UseShippedPacksExcept({{"MainMenuTextures.kelmsdata", NumberedEntries("menu ", 8)},
                               {"MainMenuBackgrounds.kelmsdata", NumberedEntries("bg ", 104)},
                               {"HudTextures.kelmsdata", NumberedEntries("zoom ", 2)}});
    }
};

TEST_F(InstallTask, PortalGamesEndAtSixtyWithTheirFewFiles)
{
    UseFakePicturePacks();
    for (TGame game : {Games::Portal, Games::PortalRtx}) {
        fs::remove_all(Target);
        Settings().Installation.Game = game;
        // With the custom font off and KvxMenuFont on, the expected tree holds
        // kvx_menu_bloggersansbold.ttf.
        Settings().MainMenu.MenuFont.CustomFont_Use = 0;
        Settings().MainMenu.KvxMenuFont = 1;
        EXPECT_TRUE(InstallInto(Target));
        EXPECT_EQ(TreeBelow(Target),
                  (std::set<std::string>{
                      "materials/", "materials/console/", "materials/console/startup_loading.vtf", "materials/vgui/",
                      "media/", "media/startupvids.txt", "resource/", "resource/sourcescheme.res", "resource/fonts/",
                      "resource/fonts/kvx_menu_bloggersansbold.ttf", "resource/fonts/kvx_gordin_fixed/",
                      "resource/fonts/kvx_gordin_fixed/kvx_gordin-black.ttf",
                      "resource/fonts/kvx_gordin_fixed/kvx_gordin-bold.ttf",
                      "resource/fonts/kvx_gordin_fixed/kvx_gordin-light.ttf",
                      "resource/fonts/kvx_gordin_fixed/kvx_gordin-regular.ttf",
                      "resource/fonts/kvx_gordin_fixed/kvx_gordin-semibold.ttf"}));
    }
    // Progress accumulates across both runs, so the 0 to 60 sequence appears once for each Portal
    // game.
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{0, 8, 15, 30, 40, 45, 60, 0, 8, 15, 30, 40, 45, 60}));
    EXPECT_EQ(CheckInstalledTree(Target), "");
}

TEST_F(InstallTask, FolderTreeThatCannotBeMadeEndsAtZero)
{
    // A file named media stands where a folder must be made, so creating it fails with ENOTDIR.
    WriteFile(Target / "media", "a file where a folder must be");
    EXPECT_FALSE(InstallInto(Target));
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{0}));
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->Path, Target / "media");
    EXPECT_EQ(LastFailure()->Error, ENOTDIR);
    // The folders made before media stay, and media is listed without "/" because it is still the
    // file.
    EXPECT_EQ(
        TreeBelow(Target),
        (std::set<std::string>{"materials/", "materials/console/", "materials/vgui/", "materials/vgui/replay/",
                               "materials/vgui/replay/thumbnails/", "materials/vgui/resource/", "materials/vgui/gfx/",
                               "materials/vgui/gfx/vgui/", "cfg/", "resource/", "resource/ui/", "media"}));
}

TEST_F(InstallTask, MissingConfigurationPackEndsTheFirstStepAtSeven)
{
    // Cfg.kelmsdata is given a single entry, and the first step ends at 7, leaving cfg empty.
    UseShippedPacksExcept({{"Cfg.kelmsdata", {"unused"}}});
    Settings().Installation.Game = Games::Hl2Deathmatch;
    EXPECT_FALSE(InstallInto(Target));
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{0, 7}));
    EXPECT_TRUE(fs::is_empty(Target / "cfg"));
}

TEST_F(InstallTask, FullDiskFailsTheStepAndKeepsWhatWasWritten)
{
    UseFakePicturePacks();
    Settings().Installation.Game = Games::Portal;
    // The hook fails only sourcescheme.res; progress still reaches 60 and the fonts written before
    // it remain.
    Hooks.Testing.FailWrite = [](const fs::path& path) { return path.filename() == "sourcescheme.res"; };
    EXPECT_FALSE(InstallInto(Target));
    EXPECT_EQ(ProgressWritten().back(), 60);
    EXPECT_TRUE(fs::exists(Target / "resource/fonts/kvx_gordin_fixed/kvx_gordin-black.ttf"));
    // Whole or not at all, and named with the system's reason.
    EXPECT_FALSE(fs::exists(Target / "resource/sourcescheme.res"));
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->Path, Target / "resource/sourcescheme.res");
    EXPECT_EQ(LastFailure()->Error, ENOSPC);
}

TEST_F(InstallTask, FailingFontStepStopsAtFortyFive)
{
    std::vector<std::string> fonts = NumberedEntries("font ", 51);
    // Entry 14 (the 15th font) is made empty, which fails the font step after 40 with its last
    // value 45.
    fonts[14] = "";
    UseShippedPacksExcept({{"MainMenuTextures.kelmsdata", NumberedEntries("menu ", 8)},
                           {"HudTextures.kelmsdata", NumberedEntries("zoom ", 2)},
                           {"Fonts.kelmsdata", fonts}});
    Settings().Installation.Game = Games::Hl2Update;
    Settings().HudBuilder.HudStyle = HudStyles::HudBuilder;
    EXPECT_FALSE(InstallInto(Target));
    const std::vector<float> written = ProgressWritten();
    EXPECT_EQ(std::vector<float>(written.end() - 4, written.end()), (std::vector<float>{25, 30, 40, 45}));
    EXPECT_FALSE(fs::exists(Target / "resource/sourcescheme.res"));
}

// A textured style's layout draws every panel texture the install writes:
// each image it names is a material of the installed tree (the tree checker
// finds every one), one for each of the style's panel textures.
TEST_F(InstallTask, TexturedStylesInstallEveryTextureTheirLayoutDraws)
{
    UseShippedPacksExcept({{"MainMenuTextures.kelmsdata", NumberedEntries("menu ", 8)},
                           {"MainMenuBackgrounds.kelmsdata", NumberedEntries("bg ", 104)}});
    const struct {
        THudStyle Style;
        const char* Prefix;
        std::size_t Textures;
    } styles[] = {{HudStyles::RezedIdo, "RezedIdo", 19}, {HudStyles::Energy, "Energy", 19},
                  {HudStyles::DavizovIriro, "DavizovIriro", 40}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.Prefix);
        fs::remove_all(Target);
        Settings().Installation.Game = Games::Hl2Classic;
        Settings().HudBuilder.HudStyle = style.Style;
        ASSERT_TRUE(InstallInto(Target));
        // Letters' case aside: the game's file system folds it.
        const std::string layout = ToLowerString(ReadFile(Target / "scripts/hudlayout.res"));
        // The spacing between "image" and its value must match the layout's text exactly for the
        // count to find it.
        const std::string image = ToLowerString("\"image\"          \"replay/thumbnails/" + std::string(style.Prefix) + "_");
        std::size_t count = 0;
        // Searching again from at + 1 counts every occurrence, including one that starts right
        // after the last.
        for (std::size_t at = layout.find(image); at != std::string::npos; at = layout.find(image, at + 1))
            ++count;
        // The count must equal the style's texture number: 19 for RezedIdo and Energy, 40 for
        // DavizovIriro.
        EXPECT_EQ(count, style.Textures);
        EXPECT_EQ(CheckInstalledTree(Target), "");
    }
}

} // namespace
