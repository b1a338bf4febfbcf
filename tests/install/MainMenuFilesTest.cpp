/*
 * Tests the install steps that write the main menu's files: the background images picked by
 * background number, darker shade and aspect ratio, the menu textures, the background materials
 * and the startup loading texture. The fake packs hold numbered entries whose text is the entry's
 * own name, so the contents of each written file show which entry was chosen. The fixture records
 * each progress value a step reports, so the tests also check how far a step got, including when
 * it fails.
 */
#include "install/InstallSteps.h"
#include "install/InstallTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class MainMenuFiles : public InstallTest {
protected:
    void UseFakeMenuPacks()
    {
        // Eight menu textures and 104 backgrounds.
        UseFakePacks({{"MainMenuTextures.kelmsdata", NumberedEntries("menu ", 8)},
                      {"MainMenuBackgrounds.kelmsdata", NumberedEntries("bg ", 104)}});
    }
};

TEST_F(MainMenuFiles, BackgroundEntriesFollowBackgroundShadeAndRatio)
{
    UseFakeMenuPacks();
    struct Case {
        std::uint16_t background;
        bool darker;
        std::uint16_t ratio;
        std::vector<std::string> files; // background01, its widescreen, background02, its widescreen
        std::vector<float> progress;
    };
    // The rows show darker images four entries on (8: bg 80 vs bg 84). The widescreen image is one
    // entry after the normal one for ratio 0 or 1, two for ratio 2 (bg 40, bg 42) and three for
    // ratio 3. A background with two images puts the second eight entries after the first (bg 28,
    // bg 36) and reports progress 12 and 14 as well.
    const Case cases[] = {
        {1, false, 0, {"bg 0", "bg 1"}, {9, 10}},
        {8, false, 1, {"bg 80", "bg 81"}, {9, 10}},
        {8, false, 0, {"bg 80", "bg 81"}, {9, 10}},
        {8, true, 3, {"bg 84", "bg 87"}, {9, 10}},
        {3, true, 3, {"bg 28", "bg 31", "bg 36", "bg 39"}, {9, 10, 12, 14}},
        {4, false, 2, {"bg 40", "bg 42", "bg 48", "bg 50"}, {9, 10, 12, 14}},
        // Stored values past their tables.
        {10, false, 9, {"bg 96", "bg 99"}, {9, 10}},
    };
    // Only the first c.files.size() names are checked.
    const char* names[] = {"background01.vtf", "background01_widescreen.vtf", "background02.vtf",
                           "background02_widescreen.vtf"};
    for (const Case& c : cases) {
        // Emptied on each pass so the file count covers this case alone.
        fs::remove_all(Target);
        fs::create_directories(Target);
        Settings().MainMenu.Background = c.background;
        Settings().MainMenu.DarkerImages = c.darker;
        Settings().Installation.AspectRatio = c.ratio;
        const std::size_t before = ProgressWritten().size();
        ASSERT_TRUE(WriteMenuBackgrounds(Packs(), Settings(), Target, Out(), Context()));
        EXPECT_EQ(TreeBelow(Target).size(), c.files.size()) << c.background;
        for (std::size_t i = 0; i < c.files.size(); ++i)
            EXPECT_EQ(ReadFile(Target / names[i]), c.files[i]) << c.background << " " << names[i];
        const std::vector<float> written = ProgressWritten();
        // Only the progress values this call added are compared.
        EXPECT_EQ(std::vector<float>(written.begin() + long(before), written.end()), c.progress);
    }
}

TEST_F(MainMenuFiles, MissingBackgroundPackFailsAtTen)
{
    // With no packs the step fails after reporting 9 and 10 and writes nothing.
    UseFakePacks({});
    Settings().MainMenu.Background = 3;
    EXPECT_FALSE(WriteMenuBackgrounds(Packs(), Settings(), Target, Out(), Context()));
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{9, 10}));
    EXPECT_TRUE(fs::is_empty(Target));
}

TEST_F(MainMenuFiles, MenuTexturesStopAtTheFirstMissingEntry)
{
    std::vector<std::string> entries = NumberedEntries("menu ", 8);
    // Entry 2 is blanked, so it reads as missing.
    entries[2] = "";
    UseFakePacks({{"MainMenuTextures.kelmsdata", entries}});
    EXPECT_FALSE(WriteMainMenuTextures(Packs(), Target / "gfx", Target / "res", Out(), Context()));
    // The first call, made before the gfx and res folders exist, fails with progress at 7.
    EXPECT_EQ(Progress, 7);
    fs::create_directories(Target / "gfx");
    fs::create_directories(Target / "res");
    EXPECT_FALSE(WriteMainMenuTextures(Packs(), Target / "gfx", Target / "res", Out(), Context()));
    // With the folders in place, only the crosshair files are written before the blank entry stops
    // the step.
    EXPECT_EQ(TreeBelow(Target), (std::set<std::string>{"gfx/", "gfx/crosshair.vmt", "gfx/crosshair.vtf", "res/"}));
}

TEST_F(MainMenuFiles, MaterialsTakeTheBackgroundNumberAndAnimation)
{
    Settings().MainMenu.Background = 2;
    Settings().MainMenu.Animation = 1;
    // Background 2 with animation 1 must name background02_widescreen, use Sine and leave no ###
    // placeholder.
    ASSERT_TRUE(WriteMainMenuMaterials(Packs(), Settings().MainMenu, Target, Out()));
    std::string background = ReadFile(Target / "background01_widescreen.vmt");
    EXPECT_NE(background.find("\"console/background02_widescreen\""), std::string::npos) << background;
    EXPECT_NE(background.find("\"Sine\""), std::string::npos);
    EXPECT_EQ(background.find("###"), std::string::npos);

    Settings().MainMenu.Background = 0;
    Settings().MainMenu.Animation = 0;
    ASSERT_TRUE(WriteMainMenuMaterials(Packs(), Settings().MainMenu, Target, Out()));
    background = ReadFile(Target / "background01.vmt");
    EXPECT_NE(background.find("\"console/background01\""), std::string::npos);
    EXPECT_EQ(background.find("Sine"), std::string::npos);
    // Target is not cleared between the two calls, so the tree holds both calls' files.
    EXPECT_EQ(TreeBelow(Target), (std::set<std::string>{"intro.vmt", "intro_widescreen.vmt", "background01.vmt",
                                                        "background01_widescreen.vmt"}));
}

TEST_F(MainMenuFiles, LoadingScreenFollowsTheLanguage)
{
    UseFakeMenuPacks();
    // Languages 0 and 5 both expect menu 6 and language 1 expects menu 7, each run reaching
    // progress 15.
    for (auto [language, entry] : {std::pair{0, "menu 6"}, std::pair{1, "menu 7"}, std::pair{5, "menu 6"}}) {
        Settings().Installation.Language = TLanguage(language);
        ASSERT_TRUE(WriteStartupLoadingTexture(Packs(), Settings().Installation.Language, Target, Out(), Context()));
        EXPECT_EQ(ReadFile(Target / "startup_loading.vtf"), entry);
        EXPECT_EQ(Progress, 15);
    }
}

} // namespace
