/*
 * Tests which font files the HUD and Gordin font steps write into the target folder for given
 * settings, comparing the folder's listing with an expected set. The fixture turns on the first
 * custom HUD build and turns off the custom menu font, so each test sets only the game, layout and
 * font choices it varies. LayoutWithAmmoIconsFont searches the layout types for one whose ammo
 * icons font and face view match what a test needs. A fake pack with an empty entry shows that the
 * step stops at the first failing file and keeps the files written before it.
 */
#include "install/InstallSteps.h"
#include "install/InstallTestSupport.h"
#include "model/HudLayouts.h"

namespace {

using namespace NS_KVX;
using namespace std::string_literals;
using namespace KvxTest;

class FontFiles : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        Settings().HudBuilder.UseCustomHud = 1;
        // Index 0 is the build Hud() edits, so each test's changes reach the build that is
        // installed.
        Settings().HudBuilder.CustomHudIndex = 0;
        // With the custom menu font off, the shipped menu font is written unless a test turns it
        // on.
        Settings().MainMenu.MenuFont.CustomFont_Use = 0;
    }
    THudBuilderSettings& Hud() { return Settings().HudBuilder.CustomVeze[0]; }

    std::set<std::string> InstalledFonts()
    {
        // A failed write is recorded here, but the listing is still returned so the set comparison
        // also reports what was written.
        EXPECT_TRUE(WriteHudFonts(Packs(), Settings(), Target, Out()));
        return TreeBelow(Target);
    }

    static THudLayoutType LayoutWithAmmoIconsFont(std::uint16_t variant, bool faceView)
    {
        // Tries layout types from 0 upward and returns the first match; with no match it records a
        // failure and falls back to layout 0 so the test can go on.
        for (THudLayoutType type = 0; type < HudLayoutTypeCount; ++type)
            if (HudLayoutFor(type).AmmoIconsFont == variant && IsFaceViewLayout(type) == faceView)
                return type;
        ADD_FAILURE() << "no layout with ammo icons font " << variant;
        return 0;
    }
};

TEST_F(FontFiles, GordinWeightsGoIntoTheirOwnFolder)
{
    ASSERT_TRUE(WriteGordinFonts(Packs(), Target, Out()));
    EXPECT_EQ(TreeBelow(Target),
              (std::set<std::string>{"kvx_gordin-black.ttf", "kvx_gordin-bold.ttf", "kvx_gordin-light.ttf",
                                     "kvx_gordin-regular.ttf", "kvx_gordin-semibold.ttf"}));
    // The bytes 0, 1, 0, 0 begin a TrueType font, so the bold weight holds font data taken from
    // the packs.
    EXPECT_EQ(ReadFile(Target / "kvx_gordin-bold.ttf").substr(0, 4), "\0\1\0\0"s);
}

TEST_F(FontFiles, DeathmatchBuilderHudWritesItsIconsMenuNumbersAndScoreboardFonts)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Hud().HudLayoutType = LayoutWithAmmoIconsFont(4, false);
    Hud().KvxNumbersFont = 23;
    Settings().MainMenu.KvxMenuFont = 4;
    EXPECT_EQ(InstalledFonts(),
              (std::set<std::string>{"kvx_hud_ammoicons_borealalyph.ttf", "kvx_hud_squadicons.ttf",
                                     "kvx_hud_crosshairs_part1.ttf", "kvx_hud_crosshairs_part2.ttf",
                                     "kvx_hud_mainicons.ttf", "kvx_hud_weaponicons.ttf", "kvx_hud_deathicons.ttf",
                                     "kvx_menu_simpler.ttf", "kvx_nmb_topersify.ttf", "kvx_hud_scoreboard.ttf"}));
}

TEST_F(FontFiles, SinglePlayerTexturedStyleWritesItsOwnFonts)
{
    Settings().Installation.Game = Games::Hl2Update;
    Settings().HudBuilder.HudStyle = HudStyles::Energy;
    // The style's numbers font, whatever the user's build says.
    Hud().Numbers.CustomFont_Use = 1;
    Hud().Numbers.CustomFont_Name = u"Arial";
    EXPECT_EQ(
        InstalledFonts(),
        (std::set<std::string>{"kvx_hud_ammoicons_energy.ttf", "kvx_hud_squadicons.ttf", "kvx_hud_crosshairs_part1.ttf",
                               "kvx_hud_crosshairs_part2.ttf", "kvx_hud_mainicons.ttf", "kvx_hud_weaponicons.ttf",
                               "kvx_menu_titles.ttf", "kvx_menu_blenderproheavy.ttf", "kvx_nmb_likedoometernal.ttf"}));
}

TEST_F(FontFiles, ChoicesThatLeaveFontsOut)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    // The face-view layout sharing layout 16's ammo icons font; the expected set has no ammo icons
    // file but gains the face icons.
    Hud().HudLayoutType = LayoutWithAmmoIconsFont(HudLayoutFor(16).AmmoIconsFont, true);
    Hud().Numbers.CustomFont_Use = 1;
    Hud().Numbers.CustomFont_Name = u"Arial";
    Settings().MainMenu.MenuFont.CustomFont_Use = 1;
    Settings().MainMenu.MenuFont.CustomFont_Name = u"Arial";
    Settings().Crosshair.DifferentCrosshairs = true;
    Settings().Scoreboard.OverrideStyleFromHud = true;
    Settings().Scoreboard.CustomStyle = ScoreboardStyles::RezedIdo;
    EXPECT_EQ(InstalledFonts(),
              (std::set<std::string>{"kvx_hud_squadicons.ttf", "kvx_hud_crosshairs_part1.ttf",
                                     "kvx_hud_crosshairs_part2.ttf", "kvx_hud_mainicons.ttf", "kvx_hud_weaponicons.ttf",
                                     "kvx_hud_faceicons.ttf", "kvx_hud_deathicons.ttf", "kvx_hud_scoreboard.ttf"}));
}

TEST_F(FontFiles, CustomFontWithoutAFaceStillGetsTheShippedFile)
{
    // The scheme files name the shipped font then, so its file must be there.
    Settings().Installation.Game = Games::Portal;
    Settings().MainMenu.MenuFont.CustomFont_Use = 1;
    Settings().MainMenu.MenuFont.CustomFont_Name.clear();
    Settings().MainMenu.KvxMenuFont = 2;
    EXPECT_EQ(InstalledFonts(), (std::set<std::string>{"kvx_menu_furore.ttf"}));
    // Removed so the second call shows whether the file is written again; otherwise the listing
    // would still hold it.
    fs::remove(Target / "kvx_menu_furore.ttf");
    Settings().MainMenu.MenuFont.CustomFont_Name = u"Arial";
    EXPECT_TRUE(InstalledFonts().empty());
}

TEST_F(FontFiles, FirstFailingFileEndsTheStep)
{
    // A fonts pack whose entry 14 (squad icons) is empty.
    std::vector<std::string> entries = NumberedEntries("font ", 51);
    entries[14] = "";
    UseFakePacks({{"Fonts.kelmsdata", entries}});
    Settings().Installation.Game = Games::Hl2Deathmatch;
    // Ammo icons font 0 is written as kvx_hud_ammoicons1.ttf from entry 0, before the squad icons,
    // so exactly one file exists when the step fails.
    Hud().HudLayoutType = LayoutWithAmmoIconsFont(0, false);
    EXPECT_FALSE(WriteHudFonts(Packs(), Settings(), Target, Out()));
    EXPECT_EQ(TreeBelow(Target), (std::set<std::string>{"kvx_hud_ammoicons1.ttf"}));
    // "font 0" is entry 0 of the fake pack, which ties variant 0 to the pack's first entry.
    EXPECT_EQ(ReadFile(Target / "kvx_hud_ammoicons1.ttf"), "font 0");
}

} // namespace
