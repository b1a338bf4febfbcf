/*
 * Checks THudColors, the HUD's named RGBA colours stored in key order with indexes 0 to 73. The
 * tests cover construction and SetAll from 0xRRGGBBAA words, the byte layout, the defaults, access
 * by index and key name, and how HudColorVariant picks a preview-state colour within a group.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/HudColors.h"

using namespace NS_KVX;

namespace {

// Builds a word array with every entry set to the same word.
THudColorWords AllWords(std::uint32_t word)
{
    THudColorWords words;
    words.fill(word);
    return words;
}

} // namespace

TEST(HudColors, WordsAreReadAsRedGreenBlueAlpha)
{
    THudColorWords words = AllWords(0);
    // 0xFF0000FF reads as red 255, green 0, blue 0, alpha 255, so the high byte is red and the low
    // byte is alpha.
    words[0] = 0xFF0000FF;
    words[1] = 0xFFDC0064;
    words[73] = 0x01020304;
    const THudColors colors(words);
    EXPECT_EQ(colors.Color_Health, (TRgbaColor{255, 0, 0, 255}));
    EXPECT_EQ(colors.Color_HealthIncr, (TRgbaColor{255, 220, 0, 100}));
    // Entries left at word 0 come out as transparent black.
    EXPECT_EQ(colors.Color_HealthDmg, (TRgbaColor{0, 0, 0, 0}));
    EXPECT_EQ(colors.Color_ZoomWidgets, (TRgbaColor{1, 2, 3, 4}));
    // Memory holds R, G, B, A of each entry in key order.
    std::uint8_t bytes[sizeof(THudColors)];
    // Copies the object's bytes to check its layout. Entry 73 starts at byte 292 with red, and its
    // alpha sits at byte 295, which holds only if each entry takes exactly four bytes in key
    // order.
    std::memcpy(bytes, &colors, sizeof bytes);
    EXPECT_EQ(bytes[4 * 73 + 0], 1);
    EXPECT_EQ(bytes[4 * 73 + 3], 4);
}

TEST(HudColors, DefaultsOfANewBuild)
{
    const THudColors c;
    EXPECT_EQ(c.Color_Health, (TRgbaColor{255, 220, 0, 100}));
    EXPECT_EQ(c.Color_HealthPanelPulse, (TRgbaColor{100, 0, 0, 80}));
    EXPECT_EQ(c.Color_ArmorEmpty, (TRgbaColor{255, 220, 0, 0}));
    EXPECT_EQ(c.Color_ArmorIconEmpty, (TRgbaColor{255, 220, 0, 0}));
    EXPECT_EQ(c.Color_ArmorPanelEmpty, (TRgbaColor{0, 0, 0, 0}));
    EXPECT_EQ(c.Color_FaceIconBackPulse, (TRgbaColor{0, 0, 0, 255}));
    EXPECT_EQ(c.Color_PowerDecr25, (TRgbaColor{255, 0, 0, 220}));
    EXPECT_EQ(c.Color_WpnBoxPanelEmpty, (TRgbaColor{0, 0, 0, 80}));
    EXPECT_EQ(c.Color_DamageScreenFill, (TRgbaColor{255, 0, 0, 200}));
    EXPECT_EQ(c.Color_ZoomWidgets, (TRgbaColor{255, 220, 0, 128}));
}

TEST(HudColors, SetAllReplacesEveryEntry)
{
    THudColors colors;
    colors.SetAll(AllWords(0x11223344));
    for (std::size_t k = 0; k < HudColorCount; ++k)
        EXPECT_EQ(colors.At(k), (TRgbaColor{0x11, 0x22, 0x33, 0x44})) << k;
    THudColors copy;
    // Copy assignment carries every entry over, including the last one.
    copy = colors;
    EXPECT_EQ(copy, colors);
    EXPECT_EQ(copy.Color_ZoomWidgets, (TRgbaColor{0x11, 0x22, 0x33, 0x44}));
}

TEST(HudColors, EntriesByIndexFollowTheKeyOrder)
{
    THudColors colors;
    // At(k) returns a reference to the named member in key order, and HudColorKey(k) names that
    // same member.
    EXPECT_EQ(&colors.At(0), &colors.Color_Health);
    EXPECT_EQ(&colors.At(32), &colors.Color_FaceIconBack);
    EXPECT_EQ(&colors.At(48), &colors.Color_FlashlightPanel);
    EXPECT_EQ(&colors.At(57), &colors.Color_AmmoSecIncr);
    EXPECT_EQ(&colors.At(73), &colors.Color_ZoomWidgets);
    EXPECT_EQ(std::u16string(HudColorKey(0)), u"Color_Health");
    EXPECT_EQ(std::u16string(HudColorKey(57)), u"Color_AmmoSecIncr");
    EXPECT_EQ(std::u16string(HudColorKey(73)), u"Color_ZoomWidgets");
    EXPECT_EQ(std::u16string(HudColorKey(74)), u"Error!");
}

TEST(HudColors, AnIndexPastTheEndGivesTheFirstEntry)
{
    THudColors colors;
    // Any index past 73, up to the largest size_t, returns entry 0.
    EXPECT_EQ(&colors.At(74), &colors.Color_Health);
    EXPECT_EQ(&colors.At(static_cast<std::size_t>(-1)), &colors.Color_Health);
}

TEST(HudColors, PreviewStatesSelectWithinTheirGroup)
{
    THudColors colors;
    // The state picks a colour within the group, so Health with state 3 gives the pulse colour and
    // PowerPanel with state 2 gives the below-25 panel colour.
    EXPECT_EQ(&HudColorVariant(colors, HudColorGroups::Health, 3), &colors.Color_HealthPulse);
    EXPECT_EQ(&HudColorVariant(colors, HudColorGroups::ArmorIcon, 3), &colors.Color_ArmorIconEmpty);
    EXPECT_EQ(&HudColorVariant(colors, HudColorGroups::PowerPanel, 2), &colors.Color_PowerPanelDecr25);
    EXPECT_EQ(&HudColorVariant(colors, HudColorGroups::AmmoPanel, 1), &colors.Color_AmmoPanelIncr);
    // A stale state never strays into the next group.
    EXPECT_EQ(&HudColorVariant(colors, HudColorGroups::Health, 4), &colors.Color_Health);
}
