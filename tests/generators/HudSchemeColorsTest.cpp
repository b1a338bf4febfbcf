/*
 * Checks the HUD colour block that WriteHudSchemeColors writes into the client scheme, and the
 * quoted value that WriteHudColorLine gives for one colour. Each test builds a THudColors and
 * writes it for a chosen style, Face View flag and second-glyph flag. Most tests use
 * NumberedColors, so the numbers on a line show which colour index that line came from. The
 * expected text fixes the group order, header comments, blank lines and padding, so any change to
 * spacing or order in the writer must be made here as well.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "generators/SchemeColors.h"

using namespace NS_KVX;
using KvxTest::Lines;

namespace {

// Colour k of the build is (k, k + 1, k + 2, 200), so every line shows which colour it took.
THudColors NumberedColors()
{
    // At(k) reaches the colours by position, which lets one loop number them all.
    THudColors colors;
    // With these values, index 0 reads "0 1 2 200" and index 72 reads "72 73 74 200". The expected
    // text below is written from that rule.
    for (std::size_t k = 0; k < HudColorCount; ++k)
        colors.At(k) = TRgbaColor{std::uint8_t(k), std::uint8_t(k + 1), std::uint8_t(k + 2), 200};
    return colors;
}

// Returns the first line whose key is exactly `key`, or an empty string when there is none.
// Matching on two tabs, the key and a following space keeps Color_DamageIndicators from also
// matching Color_DamageIndicators_ZeroAlpha. The expectations compare the result without a
// newline.
std::string LineOf(const std::string& text, const std::string& key)
{
    for (const std::string& line : Lines(text))
        if (line.starts_with("\t\t" + key + " "))
            return line;
    return {};
}

// The exact output for the builder HUD without Face View: six groups, each under a header comment
// and separated by one blank line. Indices 24 to 39 are missing because they belong to the face
// group. No line uses index 63, so SuitAuxPower starts at 40 and Weapon Slots at 64. Each
// ZeroAlpha line repeats the RGB of the line above it with alpha 0.
const char* const BuilderBlockWithoutFace = "\t\t// Health\n"
                                            "\t\tColor_Health_Fg                  \"0 1 2 200\"\n"
                                            "\t\tColor_Health_Fg_Increased        \"1 2 3 200\"\n"
                                            "\t\tColor_Health_Fg_DamageTaken      \"2 3 4 200\"\n"
                                            "\t\tColor_Health_Fg_Pulse            \"3 4 5 200\"\n"
                                            "\t\tColor_Health_Bg                  \"4 5 6 200\"\n"
                                            "\t\tColor_Health_Bg_Increased        \"5 6 7 200\"\n"
                                            "\t\tColor_Health_Bg_DamageTaken      \"6 7 8 200\"\n"
                                            "\t\tColor_Health_Bg_Pulse            \"7 8 9 200\"\n"
                                            "\t\tColor_HealthIcon_Fg              \"8 9 10 200\"\n"
                                            "\t\tColor_HealthIcon_Fg_Increased    \"9 10 11 200\"\n"
                                            "\t\tColor_HealthIcon_Fg_DamageTaken  \"10 11 12 200\"\n"
                                            "\t\tColor_HealthIcon_Fg_Pulse        \"11 12 13 200\"\n"
                                            "\n"
                                            "\t\t// SuitPower (Armor)\n"
                                            "\t\tColor_SuitPower_Fg                  \"12 13 14 200\"\n"
                                            "\t\tColor_SuitPower_Fg_Increased        \"13 14 15 200\"\n"
                                            "\t\tColor_SuitPower_Fg_DamageTaken      \"14 15 16 200\"\n"
                                            "\t\tColor_SuitPower_Fg_Empty            \"15 16 17 200\"\n"
                                            "\t\tColor_SuitPower_Bg                  \"16 17 18 200\"\n"
                                            "\t\tColor_SuitPower_Bg_Increased        \"17 18 19 200\"\n"
                                            "\t\tColor_SuitPower_Bg_DamageTaken      \"18 19 20 200\"\n"
                                            "\t\tColor_SuitPower_Bg_Empty            \"19 20 21 200\"\n"
                                            "\t\tColor_SuitPowerIcon_Fg              \"20 21 22 200\"\n"
                                            "\t\tColor_SuitPowerIcon_Fg_Increased    \"21 22 23 200\"\n"
                                            "\t\tColor_SuitPowerIcon_Fg_DamageTaken  \"22 23 24 200\"\n"
                                            "\t\tColor_SuitPowerIcon_Fg_Empty        \"23 24 25 200\"\n"
                                            "\n"
                                            "\t\t// SuitAuxPower\n"
                                            "\t\tColor_HudAuxPower_Fg_100      \"40 41 42 200\"\n"
                                            "\t\tColor_HudAuxPower_Fg_Not100   \"41 42 43 200\"\n"
                                            "\t\tColor_HudAuxPower_Fg_Below25  \"42 43 44 200\"\n"
                                            "\t\tColor_HudAuxPower_Fg_Above25  \"43 44 45 200\"\n"
                                            "\t\tColor_HudAuxPower_Bg_100      \"44 45 46 200\"\n"
                                            "\t\tColor_HudAuxPower_Bg_Not100   \"45 46 47 200\"\n"
                                            "\t\tColor_HudAuxPower_Bg_Below25  \"46 47 48 200\"\n"
                                            "\t\tColor_HudAuxPower_Bg_Above25  \"47 48 49 200\"\n"
                                            "\t\tColor_Flashlight_Bg           \"48 49 50 200\"\n"
                                            "\n"
                                            "\t\t// Ammo (no colors for ammo2, it doesn't work)\n"
                                            "\t\tColor_Ammo_Fg               \"49 50 51 200\"\n"
                                            "\t\tColor_Ammo_Fg_Increased     \"50 51 52 200\"\n"
                                            "\t\tColor_Ammo_Fg_Decreased     \"51 52 53 200\"\n"
                                            "\t\tColor_Ammo_Fg_Empty         \"52 53 54 200\"\n"
                                            "\t\tColor_Ammo_Bg               \"53 54 55 200\"\n"
                                            "\t\tColor_Ammo_Bg_Increased     \"54 55 56 200\"\n"
                                            "\t\tColor_Ammo_Bg_Decreased     \"55 56 57 200\"\n"
                                            "\t\tColor_Ammo_Bg_Empty         \"56 57 58 200\"\n"
                                            "\t\tColor_AmmoSec_Fg_Increased  \"57 58 59 200\"\n"
                                            "\t\tColor_AmmoSec_Fg_Decreased  \"58 59 60 200\"\n"
                                            "\t\tColor_AmmoSec_Fg_Empty      \"59 60 61 200\"\n"
                                            "\t\tColor_AmmoSec_Bg_Increased  \"60 61 62 200\"\n"
                                            "\t\tColor_AmmoSec_Bg_Decreased  \"61 62 63 200\"\n"
                                            "\t\tColor_AmmoSec_Bg_Empty      \"62 63 64 200\"\n"
                                            "\n"
                                            "\t\t// Weapon Slots\n"
                                            "\t\tColor_WpnIcon              \"64 65 66 200\"\n"
                                            "\t\tColor_WpnIconSelected      \"65 66 67 200\"\n"
                                            "\t\tColor_WpnBoxPanel          \"66 67 68 200\"\n"
                                            "\t\tColor_WpnBoxPanelSelected  \"67 68 69 200\"\n"
                                            "\t\tColor_WpnBoxPanelEmpty     \"68 69 70 200\"\n"
                                            "\t\tColor_WpnBoxNumbers        \"69 70 71 200\"\n"
                                            "\t\tColor_WpnName              \"70 71 72 200\"\n"
                                            "\n"
                                            "\t\t// Damage\n"
                                            "\t\tColor_DamageIndicators            \"71 72 73 200\"\n"
                                            "\t\tColor_DamageIndicators_ZeroAlpha  \"71 72 73 0\"\n"
                                            "\t\tColor_DamageScreenFill            \"72 73 74 200\"\n"
                                            "\t\tColor_DamageScreenFill_ZeroAlpha  \"72 73 74 0\"\n";

} // namespace

TEST(HudSchemeColors, BuilderHudWithoutFaceViewIsTheWholeSixtyNineLineBlock)
{
    // The second glyph is on but Face View is off, so the face group is still left out.
    const std::string text = WriteHudSchemeColors(NumberedColors(), HudStyles::HudBuilder, false, true);
    EXPECT_EQ(text, BuilderBlockWithoutFace);
    // The 69 lines are 13 for Health (header plus 12), 13 for SuitPower, 10 for SuitAuxPower, 15
    // for Ammo, 8 for Weapon Slots and 5 for Damage, plus 5 blank separators.
    EXPECT_EQ(Lines(text).size(), 69u);
}

// Only the builder HUD with Face View gets the face group. With the second glyph it adds 18 lines
// (header, 16 colours, blank). Without it, it adds 14, because the four FaceIcon2 colours are
// dropped. The other styles stay at 69 lines even with Face View set.
TEST(HudSchemeColors, FaceGroupFollowsLayoutStyleAndSecondGlyph)
{
    struct TCase {
        THudStyle Style;
        bool FaceView;
        bool SecondGlyph;
        std::size_t LineCount;
    } const cases[] = {
        {HudStyles::HudBuilder, true, true, 87},  {HudStyles::HudBuilder, true, false, 83},
        {HudStyles::HudBuilder, false, true, 69}, {HudStyles::RezedIdo, true, true, 69},
        {HudStyles::Energy, true, true, 69},      {HudStyles::DavizovIriro, true, false, 69},
    };
    for (const TCase& c : cases) {
        const std::string text = WriteHudSchemeColors(NumberedColors(), c.Style, c.FaceView, c.SecondGlyph);
        // The streamed flags label a failing case.
        EXPECT_EQ(Lines(text).size(), c.LineCount) << c.Style << c.FaceView << c.SecondGlyph;
        // Every variant ends on DamageScreenFill_ZeroAlpha (index 72 with alpha 0) and a single
        // newline.
        EXPECT_TRUE(text.ends_with("\"72 73 74 0\"\n"));
    }

    const std::string withoutSecond = WriteHudSchemeColors(NumberedColors(), HudStyles::HudBuilder, true, false);
    // Index 27 is FaceIcon_Fg_Pulse. Its line runs straight into FaceIconBack_Fg, which shows that
    // indices 28 to 31 are skipped without the second glyph.
    EXPECT_NE(withoutSecond.find("\"27 28 29 200\"\n\t\tColor_FaceIconBack_Fg "), std::string::npos);
    EXPECT_EQ(withoutSecond.find("FaceIcon2"), std::string::npos);

    const std::string withFace = WriteHudSchemeColors(NumberedColors(), HudStyles::HudBuilder, true, true);
    // The face group opens at index 24 right after its header, directly following SuitPower.
    EXPECT_NE(withFace.find("\t\t// Face\n\t\tColor_FaceIcon_Fg                  \"24 25 26 200\"\n"),
              std::string::npos);
    // With the second glyph on, the back colours start at index 32, so the DamageTaken entry
    // carries index 34.
    EXPECT_EQ(LineOf(withFace, "Color_FaceIconBack_Fg_DamageTaken"),
              "\t\tColor_FaceIconBack_Fg_DamageTaken  \"34 35 36 200\"");
    // Index 39 (Face_Bg_Pulse) closes the face group, followed by a blank line and the
    // SuitAuxPower header.
    EXPECT_NE(withFace.find("\"39 40 41 200\"\n\n\t\t// SuitAuxPower\n"), std::string::npos);
}

// Compares Energy with the builder HUD line by line, both without Face View. The 28 lines that
// differ must read "0 0 0 0" and name a background or icon foreground. From the block above: 4
// Health_Bg, 4 HealthIcon_Fg, 4 SuitPower_Bg, 4 SuitPowerIcon_Fg, 4 HudAuxPower_Bg, Flashlight_Bg,
// 4 Ammo_Bg and 3 AmmoSec_Bg make 28. So every such line is cleared, while the weapon-slot and
// damage lines keep their colours.
TEST(HudSchemeColors, TexturedStylesClearTheirPanelAndIconColoursOnly)
{
    const THudColors colors = NumberedColors();
    const std::vector<std::string> builder = Lines(WriteHudSchemeColors(colors, HudStyles::HudBuilder, false, false));
    const std::vector<std::string> textured = Lines(WriteHudSchemeColors(colors, HudStyles::Energy, false, false));
    // The lines are paired by index, so both texts must have the same length.
    ASSERT_EQ(builder.size(), textured.size());
    std::size_t cleared = 0;
    for (std::size_t i = 0; i < builder.size(); ++i) {
        if (builder[i] == textured[i])
            continue;
        ++cleared;
        EXPECT_TRUE(textured[i].ends_with("\"0 0 0 0\"")) << textured[i];
        const bool backgroundOrIcon =
            textured[i].find("_Bg") != std::string::npos || textured[i].find("Icon_Fg") != std::string::npos;
        EXPECT_TRUE(backgroundOrIcon) << textured[i];
    }
    EXPECT_EQ(cleared, 28u);
}

// Starts from default colours and sets only the damage indicator. This ties the ZeroAlpha line to
// that colour: "10 20 30" with alpha 0.
TEST(HudSchemeColors, DamageLinesRepeatTheColourWithoutAlpha)
{
    THudColors colors;
    colors.Color_DamageIndicators = {10, 20, 30, 200};
    const std::string text = WriteHudSchemeColors(colors, HudStyles::RezedIdo, false, false);
    EXPECT_TRUE(LineOf(text, "Color_DamageIndicators").ends_with("\"10 20 30 200\""));
    EXPECT_TRUE(LineOf(text, "Color_DamageIndicators_ZeroAlpha").ends_with("\"10 20 30 0\""));
}

// Color_AmmoIcons and Color_ZoomWidgets have no line in the block, so changing them leaves the
// text byte for byte the same.
TEST(HudSchemeColors, AmmoIconsAndZoomColoursStayOut)
{
    THudColors colors = NumberedColors();
    const std::string before = WriteHudSchemeColors(colors, HudStyles::HudBuilder, true, true);
    colors.Color_AmmoIcons = {1, 1, 1, 1};
    colors.Color_ZoomWidgets = {2, 2, 2, 2};
    EXPECT_EQ(WriteHudSchemeColors(colors, HudStyles::HudBuilder, true, true), before);
    // Lines end in LF only, and the text ends with a single newline, not a blank line.
    EXPECT_EQ(before.find('\r'), std::string::npos);
    EXPECT_FALSE(before.ends_with("\n\n"));
}

TEST(HudSchemeColors, ColourLineValuePart)
{
    // Channels are written in decimal, separated by spaces and quoted, with alpha as given and a
    // newline after.
    EXPECT_EQ(WriteHudColorLine({255, 220, 0, 100}), "\"255 220 0 100\"\n");
    EXPECT_EQ(WriteHudColorLine({0, 0, 0, 255}), "\"0 0 0 255\"\n");
}
