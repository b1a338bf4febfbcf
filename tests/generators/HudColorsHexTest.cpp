/*
 * Checks that ExportHudColorsAsHex writes every HUD colour as an upper-case 0xRRGGBBAA item,
 * grouped into nine lines of fixed counts, with no separator after the last item.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generators/HudColorsHex.h"

using namespace NS_KVX;

namespace {
// Colour k gets red k and alpha 255 - k, so each item shows its index, e.g. k = 1 gives
// 0x01ABCDFE.
THudColors NumberedColors()
{
    THudColors colors;
    for (std::size_t k = 0; k < HudColorCount; ++k)
        colors.At(k) = TRgbaColor{std::uint8_t(k), 0xAB, 0xCD, std::uint8_t(255 - k)};
    return colors;
}
} // namespace

TEST(HudColorsHex, OneLinePerElementWithEveryColourAsStored)
{
    const std::string text = ExportHudColorsAsHex(NumberedColors());
    // 74 items of 12 characters, less the two-character separator the last item lacks: 74 * 12 - 2
    // = 886.
    EXPECT_EQ(text.size(), 886u);
    EXPECT_EQ(std::ranges::count(text, '\n'), 8);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_TRUE(text.starts_with("0x00ABCDFF, 0x01ABCDFE, "));
    // Line 1: 12 items of 10 characters, 11 ", " and ",\n".
    EXPECT_EQ(text.find('\n'), 143u);
    EXPECT_TRUE(text.ends_with(",\n0x47ABCDB8, 0x48ABCDB7,\n0x49ABCDB6"));
    // The secondary ammo line ends with the ammo icons colour (63).
    EXPECT_NE(text.find("0x3EABCDC1, 0x3FABCDC0,\n0x40ABCDBF"), std::string::npos);

    std::size_t lineStart = 0;
    // Items per line, summing to the 74 colours.
    for (std::size_t count : {12, 12, 16, 9, 8, 7, 7, 2, 1}) {
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        // A line keeps its trailing comma but not its newline, so 12 items give 143; the final
        // line lacks both.
        EXPECT_EQ(line.size(), count * 12 - (lineEnd == text.size() ? 2 : 1)) << line;
        lineStart = lineEnd + 1;
    }
}

TEST(HudColorsHex, TheSameWorkedExample)
{
    THudColors colors;
    for (std::size_t k = 0; k < HudColorCount; ++k)
        colors.At(k) = TRgbaColor{255, 220, 0, 100};
    const std::string text = ExportHudColorsAsHex(colors);
    EXPECT_EQ(text.size(), 886u);
    // 255, 220, 0, 100 become FF, DC, 00, 64, with upper-case digits.
    EXPECT_EQ(text.substr(0, 12), "0xFFDC0064, ");
    EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos);
}

TEST(HudColorsHex, ItemForms)
{
    // The first flag ends the item with a newline instead of a space; the second decides whether
    // any separator follows.
    EXPECT_EQ(FormatHexListItem({0, 0, 0, 0}, false, true), "0x00000000, ");
    EXPECT_EQ(FormatHexListItem({171, 205, 239, 255}, true, true), "0xABCDEFFF,\n");
    EXPECT_EQ(FormatHexListItem({1, 2, 3, 4}, true, false), "0x01020304");
}
