/*
 * Tests WriteCrosshairFontDefinitions against a small parts text in which each font definition is
 * one bracketed line, so every expected result is a plain run of brackets. SetUp loads those parts
 * into Data.Parts and resets all single layers, weapon crosshairs and hit markers to defaults with
 * every switch off, so each test turns on only what it checks. As the expectations show, a default
 * element writes font Part1, tall 40 and zero flags. The tests cover the fixed weapon order, an
 * outline font written before its layer, transparency dropping the outline, MMOD-only hit markers,
 * and empty output.
 */
#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "generators/CrosshairFonts.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// One-line stand-ins of the two parts, so a whole definition list reads at a glance.
constexpr const char* CrosshairParts =
    "{BEGIN__CLIENT_SCHEME__CROSSHAIR_FONT\r\n"
    "[###CROSSHAIR_FONT_SECTION_NAME### ###CROSSHAIR_FONT_NAME### ###CROSSHAIR_FONT_TALL### "
    "a###CROSSHAIR_FONT_ANTIALIAS### d###CROSSHAIR_FONT_ADDITIVE### o###CROSSHAIR_FONT_OUTLINE### "
    "s###CROSSHAIR_FONT_SCANLINES###]\r\n"
    "}END__CLIENT_SCHEME__CROSSHAIR_FONT\r\n"
    "{BEGIN__CLIENT_SCHEME__CROSSHAIR_OUTLINE_FONT\r\n"
    "[###CROSSHAIR_OUTLINE_FONT_SECTION_NAME###Outline ###CROSSHAIR_OUTLINE_FONT_NAME### "
    "###CROSSHAIR_OUTLINE_FONT_TALL### b###CROSSHAIR_OUTLINE_FONT_BLUR###]\r\n"
    "}END__CLIENT_SCHEME__CROSSHAIR_OUTLINE_FONT\r\n";

class CrosshairFontsTest : public GeneratorTest {
protected:
    // Passed straight to the writer; the fixture's Settings() crosshair is not involved.
    TCrosshairSettings Crosshair;

    void SetUp() override
    {
        GeneratorTest::SetUp();
        // A fatal failure here stops SetUp, and gtest then does not run the test body.
        ASSERT_TRUE(Data.Parts.LoadFromText(CrosshairParts));
        Crosshair.DifferentCrosshairs = false;
        Crosshair.MMOD_HitMarkersEnabled = false;
        // Value-initialising the array turns all four single layers off.
        Crosshair.SingleEnabled = {};
        for (TCrosshairElement& element : Crosshair.Single)
            element = TCrosshairElement{};
        for (TCrosshairElement& element : Crosshair.MultiCrosshairs)
            element = TCrosshairElement{};
        for (TCrosshairElement& element : Crosshair.HitMarkers)
            element = TCrosshairElement{};
    }
};

} // namespace

// With DifferentCrosshairs on, the four enabled single layers are ignored and exactly the sixteen
// weapon fonts are written.
TEST_F(CrosshairFontsTest, WeaponCrosshairsAreSixteenFontsInWeaponOrderWhateverTheLayers)
{
    Crosshair.DifferentCrosshairs = true;
    Crosshair.SingleEnabled = {true, true, true, true};
    // Only the Crowbar is changed, to show that each weapon's line reads its own element.
    Crosshair.MultiCrosshairs[CrosshairWeapons::Crowbar].Tall = 48;
    std::string expected;
    for (const char* weapon :
         {"Physcannon", "Crowbar", "Stunstick", "Pistol", "SMG", "AR2", "Magnum", "Shotgun", "Crossbow", "Grenade",
          "RPG", "Bugbait", "Slam", "MMOD_EMG", "MMOD_GaussGun", "MMOD_GluonGun"}) {
        // For example, Crowbar gives "[KVX_HUD_Crosshair_Crowbar KVX_HUD_Crosshairs_Part1 48 a0 d0
        // o0 s0]" and every other weapon gives tall 40.
        const std::string tall = std::string(weapon) == "Crowbar" ? "48" : "40";
        expected += std::string("[KVX_HUD_Crosshair_") + weapon + " KVX_HUD_Crosshairs_Part1 " + tall + " a0 d0 o0 s0]";
    }
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Deathmatch), expected);
}

// The fixture defaults leave every layer off, so neither game writes anything.
TEST_F(CrosshairFontsTest, NothingEnabledGivesNoText)
{
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Deathmatch), "");
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Mmod), "");
}

TEST_F(CrosshairFontsTest, SingleLayersPutTheirOutlineFontFirst)
{
    Crosshair.SingleEnabled = {true, false, true, false};
    Crosshair.Single[0].Symbol = 90;
    // Layer 3 gets tall 64 and several flags. Its outline is written as a separate "Outline" font
    // before the layer, and the layer's own line keeps o0, whereas a weapon crosshair shows o1 in
    // its own line.
    Crosshair.Single[2] = {91, {}, 64, true, true, true, false, true};
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Classic),
              "[KVX_HUD_SingleCrosshair1 KVX_HUD_Crosshairs_Part1 40 a0 d0 o0 s0]"
              "[KVX_HUD_SingleCrosshair3Outline KVX_HUD_Crosshairs_Part2 64 b1]"
              "[KVX_HUD_SingleCrosshair3 KVX_HUD_Crosshairs_Part2 64 a1 d0 o0 s2]");

    // The b value of the outline font follows OutlineAntialias: true gives b1, false gives b0.
    Crosshair.Single[2].OutlineAntialias = false;
    EXPECT_NE(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Classic)
                  .find("Outline KVX_HUD_Crosshairs_Part2 64 b0]"),
              std::string::npos);
}

// For a transparent layer, Outline is dropped: no Outline font is written, o stays 0, and d
// becomes 1.
TEST_F(CrosshairFontsTest, ATransparentCrosshairShowsNoOutline)
{
    Crosshair.SingleEnabled = {true, false, false, false};
    Crosshair.Single[0].Outline = true;
    Crosshair.Single[0].Transparency = true;
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Classic),
              "[KVX_HUD_SingleCrosshair1 KVX_HUD_Crosshairs_Part1 40 a0 d1 o0 s0]");

    Crosshair.DifferentCrosshairs = true;
    Crosshair.MultiCrosshairs[CrosshairWeapons::Physcannon].Outline = true;
    Crosshair.MultiCrosshairs[CrosshairWeapons::Crowbar].Outline = true;
    Crosshair.MultiCrosshairs[CrosshairWeapons::Crowbar].Transparency = true;
    const std::string text = WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Classic);
    // starts_with is enough here because the fourteen remaining weapons follow with default
    // values.
    EXPECT_TRUE(text.starts_with("[KVX_HUD_Crosshair_Physcannon KVX_HUD_Crosshairs_Part1 40 a0 d0 o1 s0]"
                                 "[KVX_HUD_Crosshair_Crowbar KVX_HUD_Crosshairs_Part1 40 a0 d1 o0 s0]"))
        << text;
}

// The hit markers come after the single layers, in the order Common, AR2, Magnum, Shotgun. Only
// Shotgun was changed, so only its line differs.
TEST_F(CrosshairFontsTest, HitMarkersFollowInTheMmodGamesOnly)
{
    Crosshair.SingleEnabled = {true, false, false, false};
    Crosshair.MMOD_HitMarkersEnabled = true;
    Crosshair.HitMarkers[HitMarkerKinds::Shotgun] = {100, {}, 44, true, false, false, false, false};
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Mmod),
              "[KVX_HUD_SingleCrosshair1 KVX_HUD_Crosshairs_Part1 40 a0 d0 o0 s0]"
              "[KVX_HUD_MMOD_HitMarker_Common KVX_HUD_Crosshairs_Part1 40 a0 d0 o0 s0]"
              "[KVX_HUD_MMOD_HitMarker_AR2 KVX_HUD_Crosshairs_Part1 40 a0 d0 o0 s0]"
              "[KVX_HUD_MMOD_HitMarker_Magnum KVX_HUD_Crosshairs_Part1 40 a0 d0 o0 s0]"
              "[KVX_HUD_MMOD_HitMarker_Shotgun KVX_HUD_Crosshairs_Part2 44 a0 d0 o1 s0]");
    // With the switch still on, none of these games writes a hit-marker font.
    for (TGame game : {Games::Hl2Deathmatch, Games::Hl2Classic, Games::Hl2Rtx, Games::Hl2Update})
        EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, game).find("HitMarker"), std::string::npos) << game;
    Crosshair.MMOD_HitMarkersEnabled = false;
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Mmod).find("HitMarker"), std::string::npos);
}

// Parts without the two crosshair sections produce empty text, even with every layer and an
// outline enabled.
TEST_F(CrosshairFontsTest, MissingPartsGiveNoDefinitions)
{
    ASSERT_TRUE(Data.Parts.LoadFromText("{BEGIN__OTHER\r\nxx\r\n}END__OTHER\r\n"));
    Crosshair.SingleEnabled = {true, true, true, true};
    Crosshair.Single[0].Outline = true;
    EXPECT_EQ(WriteCrosshairFontDefinitions(Packs(), Crosshair, Games::Hl2Mmod), "");
}
