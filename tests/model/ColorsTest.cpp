/*
 * Checks colour conversions between RGBA records, packed 32-bit words and scheme strings, first on
 * one worked colour and then on edge values.
 */
#include <gtest/gtest.h>

#include "model/Colors.h"

using namespace NS_KVX;

TEST(Colors, WorkedExampleInEveryForm)
{
    const TRgbaColor c{255, 160, 0, 128};
    // ARGB puts alpha in the top byte. Alpha 128 is 0x80, followed by red FF, green A0 and blue
    // 00.
    EXPECT_EQ(RgbaToArgb(c), 0x80FFA000u);
    // The TColor form puts red in the low byte and drops alpha.
    EXPECT_EQ(RgbToTColor(c), 0x0000A0FFu);
    EXPECT_EQ(RgbToArgbOpaque(TRgbColor{255, 160, 0}), 0xFFFFA000u);
    EXPECT_EQ(ColorFromTableWord(0xFFA00080u), c);
    EXPECT_EQ(ColorToTableWord(c), 0xFFA00080u);
    EXPECT_EQ(ColorToSchemeStringA(c), "255 160 0 128");
    // The RGB-only form writes 255 as the fourth value.
    EXPECT_EQ(ColorToSchemeString(TRgbColor{255, 160, 0}), "255 160 0 255");
}

TEST(Colors, EdgeValues)
{
    EXPECT_EQ(ColorToSchemeStringA(TRgbaColor{0, 0, 0, 255}), "0 0 0 255");
    EXPECT_EQ(ColorToSchemeStringA(TRgbaColor{0, 0, 0, 0}), "0 0 0 0");
    EXPECT_EQ(RgbToTColor(TRgbaColor{255, 0, 0, 0}), 0x000000FFu);
    EXPECT_EQ(RgbToArgbOpaque(TRgbColor{0, 0, 0}), 0xFF000000u);
    EXPECT_EQ(RgbAlphaToArgb(TRgbColor{1, 2, 3}, 0), 0x00010203u);
    EXPECT_EQ(ByteSwap32(ByteSwap32(0x12345678u)), 0x12345678u);
    EXPECT_EQ(ByteSwap32(0x11223344u), 0x44332211u);
    EXPECT_EQ(ColorFromTableWord(0x808080FFu), (TRgbaColor{128, 128, 128, 255}));
}
