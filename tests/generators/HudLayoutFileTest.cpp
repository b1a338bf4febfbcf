/*
 * Tests how placeholder values for hudlayout.res are worked out from the settings, how the
 * crosshair section is built, and how the file is written. The fixture puts Build into user slot 0
 * each time List is called, so a test changes Build fields and calls List again to see the effect.
 * Values are read with ValueOf, whose "<absent>" result makes a missing placeholder fail an
 * equality check instead of matching an empty string. Textured styles get a short placeholder
 * list, and the builder style gets the full one.
 */
#include <gtest/gtest.h>

#include "HudFilesTestSupport.h"
#include "generators/GeneratorFrame.h"
#include "generators/HudLayoutFile.h"
#include "generators/StylePanelImages.h"
#include "model/HudPresets.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// List always rebuilds the settings from the current Build before computing the placeholders.
class HudLayoutFileTest : public HudBuildTest {
protected:
    TPlaceholderList List() { return HudLayoutPlaceholders(Packs(), SettingsWithBuild()); }
};

// The placeholders a textured style fills from its preset, in the order they follow
// ###STYLE_PANEL_IMAGES###. NamesOf is compared as a vector, so the order matters.
const std::vector<std::string> SharedPairs = {
    "###DMG_INDIC_WIDE###",   "###ZOOM_CIRCLE_1_RADIUS###", "###ZOOM_CIRCLE_2_RADIUS###",
    "###ZOOM_DASH_HEIGHT###", "###ZOOM_DASH_GAP###",        "###CROSSHAIR_SECTION###",
    "###ADDL_MMOD###"};

} // namespace

TEST_F(HudLayoutFileTest, TexturedStylesFillOnlyTheSharedPairsFromTheirPreset)
{
    // Each textured style is paired with the builder preset its values come from and the template
    // entry its file uses.
    const struct {
        THudStyle Style;
        THudBuilderPreset Preset;
        std::uint16_t Entry;
    } styles[] = {{HudStyles::RezedIdo, HudBuilderPresets::RezedIdo, 8},
                  {HudStyles::Energy, HudBuilderPresets::Energy, 9},
                  {HudStyles::DavizovIriro, HudBuilderPresets::DavizovIriro, 10}};
    for (const auto& s : styles) {
        // Sets the style directly, without UseBuild, so the textured style is the HUD in use.
        Settings().HudBuilder.HudStyle = s.Style;
        const TPlaceholderList list = HudLayoutPlaceholders(Packs(), Settings());
        std::vector<std::string> names = {"###STYLE_PANEL_IMAGES###"};
        names.insert(names.end(), SharedPairs.begin(), SharedPairs.end());
        // Exactly eight names: the style panel images followed by the seven shared pairs.
        EXPECT_EQ(NamesOf(list), names);
        EXPECT_EQ(ValueOf(list, "###STYLE_PANEL_IMAGES###"), StylePanelImagesLayout(s.Style));
        EXPECT_EQ(ValueOf(list, "###DMG_INDIC_WIDE###"),
                  std::to_string(HudPreset(s.Preset).Damage.DamageIndicatorsWide));
        EXPECT_EQ(ValueOf(list, "###ZOOM_DASH_GAP###"), std::to_string(HudPreset(s.Preset).Zoom.LinesGap));
        EXPECT_EQ(HudLayoutTemplateEntry(s.Style), s.Entry);
    }
    // The builder style and an out-of-range style such as 99 both use entry 7.
    EXPECT_EQ(HudLayoutTemplateEntry(HudStyles::HudBuilder), 7);
    EXPECT_EQ(HudLayoutTemplateEntry(99), 7);

    UseBuild(Settings(), Build);
    // Once a build is in use, the builder style fills 44 placeholders.
    EXPECT_EQ(HudLayoutPlaceholders(Packs(), Settings()).size(), 44u);
}

TEST_F(HudLayoutFileTest, FaceViewLayoutsTakeAFacePartOthersTheIconParts)
{
    Build.HudLayoutType = HudLayoutTypes::FaceView;
    Build.UseDoubleFaceIcon = 1;
    Build.FaceIcon = 1;
    Build.RoundCorners = 1;
    // A FaceView layout with the double face and FaceIcon 1 gives two labels, with texts "1" and
    // "3". The second is the HudFaceIcon2 panel, and round corners give PaintBackgroundType 2. The
    // health and armor icon sections are then empty.
    TPlaceholderList list = List();
    const std::string twin = ValueOf(list, "###FACE_ICON_SECTION###");
    EXPECT_NE(twin.find("\"labelText\"         \"1\""), std::string::npos) << twin;
    EXPECT_NE(twin.find("\"labelText\"         \"3\""), std::string::npos);
    EXPECT_NE(twin.find("HudFaceIcon2"), std::string::npos);
    EXPECT_NE(twin.find("\"PaintBackgroundType\"  \"2\""), std::string::npos);
    EXPECT_EQ(twin.find("###"), std::string::npos);
    EXPECT_EQ(ValueOf(list, "###HEALTH_ICON_SECTION###"), "");
    EXPECT_EQ(ValueOf(list, "###ARMOR_ICON_SECTION###"), "");

    Build.FaceIcon = 2; // no second glyph
    list = List();
    const std::string single = ValueOf(list, "###FACE_ICON_SECTION###");
    EXPECT_EQ(single.find("HudFaceIcon2"), std::string::npos);
    EXPECT_NE(single.find("HudFaceIcon"), std::string::npos);

    // On the Default layout the face section is reduced to a comment line, and health icon 1 gives
    // label text "2".
    Build.HudLayoutType = HudLayoutTypes::Default;
    Build.HealthIcon = 1;
    list = List();
    EXPECT_EQ(ValueOf(list, "###FACE_ICON_SECTION###"), "// Not used in this HUD");
    EXPECT_NE(ValueOf(list, "###HEALTH_ICON_SECTION###").find("\"labelText\"         \"2\""), std::string::npos);
    EXPECT_NE(ValueOf(list, "###ARMOR_ICON_SECTION###").find("HudSuitIcon"), std::string::npos);
}

TEST_F(HudLayoutFileTest, NumberCorrectionsMoveTheNumbersOnlyWithTheCustomFont)
{
    // Taken once and used throughout, since this test never changes the layout type.
    const THudLayout& layout = HudLayoutFor(Build.HudLayoutType);
    Build.NumbersCorrections.HealthCorrection_X = -3;
    Build.NumbersCorrections.ArmorCorrection_Y = 7;
    TPlaceholderList list = List();
    // The corrections are set, but with the custom font off the digits stay at the layout's
    // positions.
    EXPECT_EQ(ValueOf(list, "###HEALTH_DIGIT_XPOS###"), std::to_string(layout.HealthDigitXPos));
    EXPECT_EQ(ValueOf(list, "###ARMOR_DIGIT_YPOS###"), std::to_string(layout.ArmorDigitYPos));

    Build.Numbers.CustomFont_Use = 1;
    Build.Numbers.CustomFont_Name = u"My Font";
    list = List();
    // With the custom font on, the corrections apply: X is the base minus 3 and Y is the base plus
    // 7.
    EXPECT_EQ(ValueOf(list, "###HEALTH_DIGIT_XPOS###"), std::to_string(layout.HealthDigitXPos - 3));
    EXPECT_EQ(ValueOf(list, "###ARMOR_DIGIT_YPOS###"), std::to_string(layout.ArmorDigitYPos + 7));

    // A negative position stays negative.
    Build.NumbersCorrections.HealthCorrection_X = static_cast<std::int16_t>(-layout.HealthDigitXPos - 5);
    // A correction of minus the base minus 5 gives base + (-base - 5) = -5. For example, a base of
    // 50 and a correction of -55 give "-5".
    EXPECT_EQ(ValueOf(List(), "###HEALTH_DIGIT_XPOS###"), "-5");
}

TEST_F(HudLayoutFileTest, AnimatedAndLongSuitBarsOnlyWhereTheLayoutOffersThem)
{
    // Finds the layouts by their flags rather than by number, so the test keeps working if the
    // table is reordered.
    const int plain = FirstLayoutWhere([](const THudLayout& l) { return !l.AnimatedAuxAllowed && !l.LongAuxAllowed; });
    const int both = FirstLayoutWhere([](const THudLayout& l) { return l.AnimatedAuxAllowed && l.LongAuxAllowed; });
    ASSERT_GE(plain, 0);
    ASSERT_GE(both, 0);
    // Both options are requested every time, and the layout decides whether they are used.
    Build.AuxPower.AnimatedSuitPowerBar = 1;
    Build.AuxPower.LongSuitBar = 1;
    Build.AuxPower.SuitPowerBarStyle = BarStyles::SmallBlocks;

    Build.HudLayoutType = static_cast<THudLayoutType>(plain);
    TPlaceholderList list = List();
    // A layout that offers neither option gets the short panel (tall 10), the normal width and
    // text part, and bar inset 3, with the width taken from AuxBarMetrics.
    EXPECT_EQ(ValueOf(list, "###AUX_PNL_TALL###"), "10");
    EXPECT_EQ(ValueOf(list, "###AUX_PNL_WIDE###"), std::to_string(HudLayoutFor(Build.HudLayoutType).AuxPanelWide));
    EXPECT_EQ(ValueOf(list, "###AUX_TEXT_SETTINGS###"), GetHudConfigPart(Packs(), "HUD_LAYOUT__AUX_TEXT_SETTINGS"));
    const std::string bar = ValueOf(list, "###AUX_BAR_SETTINGS###");
    EXPECT_NE(bar.find("\"BarInsetY\"         \"3\""), std::string::npos) << bar;
    EXPECT_NE(
        bar.find("\"BarWidth\"          \"" + std::to_string(AuxBarMetrics[BarStyles::SmallBlocks].BarWidth) + "\""),
        std::string::npos);

    Build.HudLayoutType = static_cast<THudLayoutType>(both);
    const THudLayout& layout = HudLayoutFor(Build.HudLayoutType);
    list = List();
    // A layout that offers both gets the tall panel (22), the long width, the animated text part
    // and inset 14, with the width taken from the layout's own LongAuxBar row.
    EXPECT_EQ(ValueOf(list, "###AUX_PNL_TALL###"), "22");
    EXPECT_EQ(ValueOf(list, "###AUX_PNL_WIDE###"), std::to_string(layout.AuxPanelWideLong));
    EXPECT_EQ(ValueOf(list, "###AUX_TEXT_SETTINGS###"),
              GetHudConfigPart(Packs(), "HUD_LAYOUT__AUX_ANIMATED_TEXT_SETTINGS"));
    const std::string longBar = ValueOf(list, "###AUX_BAR_SETTINGS###");
    EXPECT_NE(longBar.find("\"BarInsetY\"         \"14\""), std::string::npos);
    EXPECT_NE(longBar.find("\"BarWidth\"          \"" +
                           std::to_string(layout.LongAuxBar[BarStyles::SmallBlocks].BarWidth) + "\""),
              std::string::npos);

    Build.AuxPower.FlashlightPowerBarStyle = 9; // past the table: the first row
    // The first row gives a chunk width of 5.
    EXPECT_NE(ValueOf(List(), "###FLASHLIGHT_BAR_SETTINGS###").find("\"BarChunkWidth\"     \"5\""), std::string::npos);
}

// The ammo-icon field values are used only while per-weapon crosshairs are off and ammo icons are
// not disabled.
TEST_F(HudLayoutFileTest, AmmoIconsChooseTheAmmoIconFields)
{
    const THudLayout& layout = HudLayoutFor(Build.HudLayoutType);
    Settings().Crosshair.DifferentCrosshairs = false;
    Settings().Crosshair.AmmoIconsDisabledOrHiRes = false;
    TPlaceholderList list = List();
    EXPECT_EQ(ValueOf(list, "###AMMO_PNL_TALL###"), std::to_string(layout.AmmoPanelTall_AmmoIcons));
    EXPECT_EQ(ValueOf(list, "###AMMO_DIGIT2_YPOS###"), std::to_string(layout.AmmoDigit2YPos_AmmoIcons));
    EXPECT_EQ(ValueOf(list, "###AMMOSEC_PNL_WIDE###"), std::to_string(layout.AmmoSecPanelWide_AmmoIcons));
    EXPECT_EQ(ValueOf(list, "###AMMOSEC_DIGIT_XPOS###"), std::to_string(layout.AmmoSecDigitXPos_AmmoIcons));

    // Either flag alone switches back to the regular fields: first per-weapon crosshairs on, then
    // ammo icons disabled.
    for (bool perWeapon : {true, false}) {
        Settings().Crosshair.DifferentCrosshairs = perWeapon;
        Settings().Crosshair.AmmoIconsDisabledOrHiRes = !perWeapon;
        list = List();
        EXPECT_EQ(ValueOf(list, "###AMMO_PNL_TALL###"), std::to_string(layout.AmmoPanelTall));
        EXPECT_EQ(ValueOf(list, "###AMMO_DIGIT2_YPOS###"), std::to_string(layout.AmmoDigit2YPos));
        EXPECT_EQ(ValueOf(list, "###AMMOSEC_PNL_WIDE###"), std::to_string(layout.AmmoSecPanelWide));
        EXPECT_EQ(ValueOf(list, "###AMMOSEC_DIGIT_XPOS###"), std::to_string(layout.AmmoSecDigitXPos));
    }
}

TEST_F(HudLayoutFileTest, HitMarkersOnlyInTheMmodGamesWithTheOptionOn)
{
    // The AR2 marker gets a symbol and colour so the section's content can be checked. The colour
    // 10 20 30 is written with alpha 255.
    Settings().Crosshair.HitMarkers[HitMarkerKinds::Ar2].Symbol = 27;
    Settings().Crosshair.HitMarkers[HitMarkerKinds::Ar2].Color = {10, 20, 30};
    const struct {
        TGame Game;
        bool Enabled;
        bool Written;
    } cases[] = {{Games::Hl2Mmod, true, true}, {Games::Hl2Mmod, false, false}, {Games::Hl2Classic, true, false}};
    for (const auto& c : cases) {
        Settings().Installation.Game = c.Game;
        Settings().Crosshair.MMOD_HitMarkersEnabled = c.Enabled;
        const std::string section = ValueOf(List(), "###ADDL_MMOD###");
        // When not written, the placeholder is still present with an empty value, not "<absent>".
        EXPECT_EQ(!section.empty(), c.Written);
        if (c.Written) {
            EXPECT_NE(
                section.find("\"labelText\"         \"b\"\r\n\t\t\"font\"              \"KVX_HUD_MMOD_HitMarker_AR2\""),
                std::string::npos);
            EXPECT_NE(section.find("\"10 20 30 255\""), std::string::npos);
            EXPECT_EQ(section.find("###"), std::string::npos);
        }
    }
}

TEST(HudCrosshairSection, PerWeaponCrosshairsAreTheFixedElementAlone)
{
    TCrosshairSettings crosshair;
    crosshair.DifferentCrosshairs = true;
    crosshair.SingleEnabled = {true, true, true, true};
    const THudBuilderSettings hud;
    // Even with all four layers enabled, per-weapon mode gives only the fixed HudCrosshair
    // element.
    EXPECT_EQ(BuildHudCrosshairSection(crosshair, HudStyles::Energy, Games::Hl2Classic, hud, HudLayoutFor(0)),
              "\tHudCrosshair // different crosshairs for each weapon\n\t{\n\t\t\"fieldName\"  \"HudCrosshair\"\n"
              "\t\t\"visible\"    \"1\"\n\t\t\"enabled\"    \"1\"\n"
              "\t\t\"wide\"       \"640\" // don't change this shit\n"
              "\t\t\"tall\"       \"480\" // don't change this shit\n"
              "\t\t\"alpha\"      \"255\" // new\n\t}");
}

TEST(HudCrosshairSection, AmmoIconsElementThenOneLabelPerLayerWithItsOutlineBeneath)
{
    TCrosshairSettings crosshair;
    crosshair.DifferentCrosshairs = false;
    // With no layers enabled, only the ammo-icons element is written, and resolution 30 selects
    // AmmoIconsX[30].
    crosshair.SingleEnabled = {false, false, false, false};
    THudBuilderSettings hud;
    hud.Resolution = 30;
    const THudLayout& layout = HudLayoutFor(0);
    const std::string ammoIcons =
        "\tHudCrosshair // used for ammo icons\n\t{\n\t\t\"fieldName\"  \"HudCrosshair\"\n\t\t\"xpos\"       \"" +
        AnchoredPositionToString(layout.AmmoIconsX[30]) + "\" // new\n\t\t\"ypos\"       \"" +
        AnchoredPositionToString(layout.AmmoIconsY) +
        "\" // new\n\t\t\"zpos\"       \"5\" // new\n\t\t\"visible\"    \"1\"\n\t\t\"enabled\"    \"1\"\n"
        "\t\t\"wide\"       \"640\" // don't change this shit\n\t\t\"tall\"       \"480\" // don't change this shit\n"
        "\t\t\"alpha\"      \"0\" // new\n\t}";
    EXPECT_EQ(BuildHudCrosshairSection(crosshair, HudStyles::HudBuilder, Games::Hl2Deathmatch, hud, layout), ammoIcons);
    // The DavizovIriro style puts the ammo-icons element at c-38, c-48 instead.
    EXPECT_NE(BuildHudCrosshairSection(crosshair, HudStyles::DavizovIriro, Games::Hl2Deathmatch, hud, layout)
                  .find("\"xpos\"       \"c-38\" // new\n\t\t\"ypos\"       \"c-48\""),
              std::string::npos);

    // Layer 0 is plain, and layer 2 is outlined and opaque. The labels are numbered from 1, so
    // these become crosshairs 1 and 3.
    crosshair.SingleEnabled = {true, false, true, false};
    crosshair.Single[0].Symbol = 2;
    crosshair.Single[0].Color = {1, 2, 3};
    crosshair.Single[0].Outline = false;
    crosshair.Single[2].Symbol = 53;
    crosshair.Single[2].Outline = true;
    crosshair.Single[2].Transparency = false;
    // Each outline sits two z-steps below its own label: label 1 is at zpos 10, outline 3 at 8 and
    // label 3 at 12. Outlines are black with a textinsety of 1.
    const std::string outline3 =
        "\n\n\tHudCustomCrosshair3Outline // new\n\t{\n\t\t\"ControlName\"       \"Label\"\n"
        "\t\t\"fieldName\"         \"HudCustomCrosshair3Outline\"\n\t\t\"xpos\"              \"c-64\"\n"
        "\t\t\"ypos\"              \"c-64\"\n\t\t\"zpos\"              \"8\"\n\t\t\"visible\"           \"1\"\n"
        "\t\t\"enabled\"           \"1\"\n\t\t\"wide\"              \"128\"\n\t\t\"tall\"              \"128\"\n"
        "\t\t\"labelText\"         \"1\"\n\t\t\"font\"              \"KVX_HUD_SingleCrosshair3Outline\"\n"
        "\t\t\"textAlignment\"     \"center\"\n\t\t\"textinsety\"        \"1\" // vertical pos correction\n"
        "\t\t\"fgcolor_override\"  \"0 0 0 255\"\n\t\t\"alpha\"             \"0\"\n\t}";
    const std::string label1 =
        "\n\n\tHudCustomCrosshair1 // new\n\t{\n\t\t\"ControlName\"       \"Label\"\n"
        "\t\t\"fieldName\"         \"HudCustomCrosshair1\"\n\t\t\"xpos\"              \"c-64\"\n"
        "\t\t\"ypos\"              \"c-64\"\n\t\t\"zpos\"              \"10\"\n\t\t\"visible\"           \"1\"\n"
        "\t\t\"enabled\"           \"1\"\n\t\t\"wide\"              \"128\"\n\t\t\"tall\"              \"128\"\n"
        "\t\t\"labelText\"         \"C\"\n\t\t\"font\"              \"KVX_HUD_SingleCrosshair1\"\n"
        "\t\t\"textAlignment\"     \"center\"\n\t\t\"textinsety\"        \"0\" // vertical pos correction\n"
        "\t\t\"fgcolor_override\"  \"1 2 3 255\"\n\t\t\"alpha\"             \"0\"\n\t}";
    const std::string section =
        BuildHudCrosshairSection(crosshair, HudStyles::HudBuilder, Games::Hl2Classic, hud, layout);
    // Order is checked: ammo icons, then label 1, then outline 3 placed before label 3.
    ASSERT_TRUE(section.starts_with(ammoIcons + label1 + outline3)) << section;
    const std::string rest = section.substr((ammoIcons + label1 + outline3).size());
    EXPECT_TRUE(rest.starts_with("\n\n\tHudCustomCrosshair3 // new")) << rest;
    EXPECT_NE(rest.find("\"zpos\"              \"12\""), std::string::npos);
    // Nothing follows label 3 that mentions an outline, since layer 1 is off and layer 2 has only
    // one outline.
    EXPECT_EQ(rest.find("Outline"), std::string::npos);

    // A transparent layer has no outline; HL2DM shows every label from the start.
    crosshair.Single[2].Transparency = true;
    const std::string hl2dm =
        BuildHudCrosshairSection(crosshair, HudStyles::HudBuilder, Games::Hl2Deathmatch, hud, layout);
    // Once layer 2 is transparent no outline is written, and every HL2DM label has alpha 255
    // rather than 0.
    EXPECT_EQ(hl2dm.find("Outline"), std::string::npos);
    EXPECT_EQ(hl2dm.find("\"alpha\"             \"0\""), std::string::npos);
    EXPECT_NE(hl2dm.find("\"alpha\"             \"255\""), std::string::npos);
}

// Writes the file with the current build, then shows it fails both when the data folder has no
// pack and when the output folder does not exist.
TEST_F(HudLayoutFileTest, WritesTheFileOrFailsWithoutLeavingOne)
{
    UseBuild(Settings(), Build);
    ASSERT_TRUE(GenerateHudLayout(Packs(), Settings(), Output, Files));
    const std::string text = ReadText(Output / "hudlayout.res");
    EXPECT_TRUE(text.starts_with("// HudLayout.res of the KVX HUD builder"));
    // Checks that a value from the build's layout reached the written file, not only the header.
    EXPECT_NE(text.find("\"wide\"                 \"" +
                        std::to_string(HudLayoutFor(Build.HudLayoutType).HealthPanelWide) + "\""),
              std::string::npos);

    // No pack in the data folder: no template, no file.
    const std::filesystem::path empty = Output / "empty";
    // The output folder is created, so the failure here comes from the missing packs alone.
    std::filesystem::create_directories(empty / "out");
    Data.Folder = empty;
    EXPECT_FALSE(GenerateHudLayout(Packs(), Settings(), empty / "out", Files));
    EXPECT_FALSE(std::filesystem::exists(empty / "out" / "hudlayout.res"));

    // A folder that does not exist cannot take the file.
    Data.Folder = KVX_DATA_DIR;
    EXPECT_FALSE(GenerateHudLayout(Packs(), Settings(), Output / "missing" / "folder", Files));
}
