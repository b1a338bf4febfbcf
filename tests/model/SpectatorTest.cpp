/*
 * Tests the two spectator text labels, the player name and the map name. Each one has a font, a
 * hide flag and an offset. A reset of one label restores its defaults but keeps its custom face
 * (the use flag, the name and the shared family handle) and leaves the other label as it was. A
 * full reset must equal both label resets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Spectator.h"

using namespace NS_KVX;

namespace {

struct TLabelExpectation {
    std::uint16_t Tall;
    TFontOutlineType Outline;
    std::uint16_t Offset;
};

// The two labels share most defaults; only the tall, the outline type and the offset differ, and
// TLabelExpectation supplies those three.
void ExpectLabelDefaults(const THl2FontExt& font, bool hide, std::uint16_t offset, const TLabelExpectation& e)
{
    EXPECT_EQ(font.Tall, e.Tall);
    EXPECT_EQ(font.TallSecond, 8);
    EXPECT_EQ(font.Weight, 7);
    EXPECT_EQ(font.Antialias, 1);
    EXPECT_EQ(font.Scanlines, 0);
    EXPECT_EQ(font.HorzAlignment, FontAligns::Left);
    EXPECT_EQ(font.OutlineType, e.Outline);
    EXPECT_EQ(font.CustomFont_Tall, 8);
    EXPECT_EQ(font.CustomFont_TallSecond, 8);
    // After any reset the label must be shown again.
    EXPECT_FALSE(hide);
    EXPECT_EQ(offset, e.Offset);
}

// The player name defaults to a tall of 18 with no outline and an offset of 12; the map name
// defaults to 8 with a drop shadow and an offset of 0.
const TLabelExpectation PlayerNameDefaults{18, FontOutlines::None, 12};
const TLabelExpectation MapNameDefaults{8, FontOutlines::Dropshadow, 0};

// Every field off its default, each label with a custom face and its family.
TSpectatorSettings EditedLabels()
{
    TSpectatorSettings s;
    for (THl2FontExt* font : {&s.PlayerName, &s.MapName}) {
        *font = THl2FontExt(40, 30, 3, false, true, FontAligns::Right, FontOutlines::Outline, true, u"Serif", 50, 20);
        // The family is a shared handle, and the checks below compare pointers, so a reset must
        // keep this same object rather than rebuild one.
        font->CustomFontFamily = std::make_shared<TFontFamily>(TFontFamily{u"Serif"});
    }
    s.PlayerName_Hide = s.MapName_Hide = true;
    s.PlayerName_Offset = 70;
    s.MapName_Offset = 33;
    return s;
}

void ExpectCustomFaceKept(const THl2FontExt& font, const TFontFamilyHandle& family)
{
    EXPECT_EQ(font.CustomFont_Use, 1);
    EXPECT_EQ(font.CustomFont_Name, u"Serif");
    EXPECT_EQ(font.CustomFontFamily, family);
}

} // namespace

TEST(Spectator, FreshLabels)
{
    const TSpectatorSettings s;
    ExpectLabelDefaults(s.PlayerName, s.PlayerName_Hide, s.PlayerName_Offset, PlayerNameDefaults);
    ExpectLabelDefaults(s.MapName, s.MapName_Hide, s.MapName_Offset, MapNameDefaults);
    for (const THl2FontExt* font : {&s.PlayerName, &s.MapName}) {
        EXPECT_EQ(font->CustomFont_Use, 0);
        EXPECT_TRUE(font->CustomFont_Name.empty());
        EXPECT_EQ(font->CustomFontFamily, nullptr);
    }
}

TEST(Spectator, PlayerNameResetKeepsTheCustomFaceAndTheOtherLabel)
{
    TSpectatorSettings s = EditedLabels();
    // The copy shares the family pointers with s, which lets the checks compare them by identity
    // after the reset.
    const TSpectatorSettings before = s;

    s.ResetPlayerName();

    ExpectLabelDefaults(s.PlayerName, s.PlayerName_Hide, s.PlayerName_Offset, PlayerNameDefaults);
    ExpectCustomFaceKept(s.PlayerName, before.PlayerName.CustomFontFamily);
    // SameSettingsAs covers the font settings, and the next line separately checks that the family
    // handle is still the same object.
    EXPECT_TRUE(s.MapName.SameSettingsAs(before.MapName));
    EXPECT_EQ(s.MapName.CustomFontFamily, before.MapName.CustomFontFamily);
    EXPECT_TRUE(s.MapName_Hide);
    EXPECT_EQ(s.MapName_Offset, 33);
}

TEST(Spectator, MapNameResetKeepsTheCustomFaceAndTheOtherLabel)
{
    TSpectatorSettings s = EditedLabels();
    const TSpectatorSettings before = s;

    s.ResetMapName();

    ExpectLabelDefaults(s.MapName, s.MapName_Hide, s.MapName_Offset, MapNameDefaults);
    ExpectCustomFaceKept(s.MapName, before.MapName.CustomFontFamily);
    EXPECT_TRUE(s.PlayerName.SameSettingsAs(before.PlayerName));
    EXPECT_TRUE(s.PlayerName_Hide);
    EXPECT_EQ(s.PlayerName_Offset, 70);
}

TEST(Spectator, FullResetIsBothLabelResets)
{
    TSpectatorSettings s = EditedLabels();
    const TSpectatorSettings before = s;

    s.ResetToDefaults();

    ExpectLabelDefaults(s.PlayerName, s.PlayerName_Hide, s.PlayerName_Offset, PlayerNameDefaults);
    ExpectLabelDefaults(s.MapName, s.MapName_Hide, s.MapName_Offset, MapNameDefaults);
    ExpectCustomFaceKept(s.PlayerName, before.PlayerName.CustomFontFamily);
    ExpectCustomFaceKept(s.MapName, before.MapName.CustomFontFamily);
}
