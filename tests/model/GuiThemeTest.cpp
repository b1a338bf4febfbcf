/*
 * Checks the GUI colour themes: the built-in preset table, how 0xRRGGBBAA table words become
 * TRgbaColor, indexed field access through GuiThemeColorFields, preset names and keys, and
 * TGuiSettings. TGuiSettings picks the active theme either from a built-in preset or from one of
 * the user's own editable themes, and keeps stored indexes inside both tables. Presets 3 to 13 and
 * 27 to 37 share their base colours with presets 2 and 26 and differ only in accent fields. The
 * tests reach fields by number through ColorAt, so they depend on the order of
 * GuiThemeColorFields.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/GuiTheme.h"

using namespace NS_KVX;

namespace {

// One spot check: a preset index, a pointer to one colour member and the table word that member is
// expected to hold.
struct TPresetColorCase {
    TGuiThemePreset Preset;
    TRgbaColor TGuiThemeColors::*Member;
    std::uint32_t Word; // 0xRRGGBBAA
};

// At least one case per colour, spread over the four theme families.
const TPresetColorCase PresetColorCases[] = {
    {0, &TGuiThemeColors::Color_BorderBright, 0xC8C8C8C4},
    {3, &TGuiThemeColors::Color_BorderBright, 0x282828FF},
    {10, &TGuiThemeColors::Color_BorderDark, 0x000000FF},
    {17, &TGuiThemeColors::Color_ActiveWindow, 0x222018FF},
    {24, &TGuiThemeColors::Color_InactiveWindow, 0x161014D2},
    {31, &TGuiThemeColors::Color_PanelBg, 0x646464C8},
    {38, &TGuiThemeColors::Color_Btn, 0x242424FF},
    {1, &TGuiThemeColors::Color_BtnFocused, 0x958831FF},
    {5, &TGuiThemeColors::Color_BtnFocused, 0x161616FF},
    {12, &TGuiThemeColors::Color_BtnPressed, 0x121212FF},
    {25, &TGuiThemeColors::Color_BtnPressed, 0x101010FF},
    {19, &TGuiThemeColors::Color_Slider, 0x304004FF},
    {26, &TGuiThemeColors::Color_SliderTrack, 0xB9B9B973},
    {33, &TGuiThemeColors::Color_ActionElemBg, 0x4A808CFF},
    {0, &TGuiThemeColors::Color_ActionElemBgSelected, 0xFF9B00FF},
    {7, &TGuiThemeColors::Color_ActionElemBgDisabled, 0x282828FF},
    {14, &TGuiThemeColors::Color_Text, 0xD23812FF},
    {39, &TGuiThemeColors::Color_Text, 0xDC6E00FF},
    {21, &TGuiThemeColors::Color_TextFocused, 0xBAE2DEFF},
    {28, &TGuiThemeColors::Color_TextSelected, 0x643200FF},
    {38, &TGuiThemeColors::Color_TextSelected, 0xC02020FF},
    {35, &TGuiThemeColors::Color_TextDisabled1, 0x282828FF},
    {2, &TGuiThemeColors::Color_TextDisabled2, 0x323232FF},
    {9, &TGuiThemeColors::Color_TextMainMenu, 0x00B4B4FF},
    {16, &TGuiThemeColors::Color_TextMainMenuSelected, 0xE2E2E2FF},
    {39, &TGuiThemeColors::Color_TextMainMenuSelected, 0xFFA500FF},
};

// The colours that carry a family member's accent; the others are its base.
bool IsAccentColor(std::size_t field)
{
    // Field numbers whose colours may differ inside a family. FamiliesShareTheirBase skips these
    // and requires every other field to equal the family base.
    static const std::set<std::size_t> accents = {10, 11, 14, 15, 18, 19};
    return accents.count(field) != 0;
}

const TRgbaColor& ColorAt(const TGuiThemeColors& theme, std::size_t field)
{
    // Looks up the field's member pointer and applies it to the theme. The field must be below
    // GuiThemeColorCount.
    return theme.*GuiThemeColorFields[field].Member;
}

} // namespace

TEST(GuiTheme, PresetColoursSpotChecked)
{
    for (const TPresetColorCase& c : PresetColorCases) {
        // The trace shows the word in hex, so a failing case can be matched to its row in the
        // table.
        SCOPED_TRACE(testing::Message() << "preset " << c.Preset << " word " << std::hex << c.Word);
        // ColorFromTableWord serves as the reference conversion, so each preset is checked against
        // its table word rather than against hand-written bytes.
        EXPECT_EQ(GuiThemePresets[c.Preset].*c.Member, ColorFromTableWord(c.Word));
    }
}

TEST(GuiTheme, TableWordsKeepTheirByteOrder)
{
    // C8C8C8C4: red, green and blue 200, alpha 196.
    EXPECT_EQ(GuiThemePresets[0].Color_BorderBright, (TRgbaColor{200, 200, 200, 196}));
    // In the Steam Default preset, the panel and button colours are fully transparent black, and
    // the disabled action background is black with alpha 0x80.
    const TGuiThemeColors& steam = GuiThemePresets[GuiThemes::SteamDefault];
    for (const TRgbaColor& c : {steam.Color_PanelBg, steam.Color_Btn, steam.Color_BtnFocused, steam.Color_BtnPressed})
        EXPECT_EQ(c, (TRgbaColor{0, 0, 0, 0}));
    EXPECT_EQ(steam.Color_ActionElemBgDisabled, (TRgbaColor{0, 0, 0, 0x80}));

    TGuiThemeColors theme;
    std::array<std::uint32_t, GuiThemeColorCount> words{};
    // Word i is 0x010203 with i as the low byte, so i = 5 gives 0x01020305 and reads back as red
    // 1, green 2, blue 3, alpha 5. This shows that SetAll assigns the words in field order and
    // takes the low byte as alpha.
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = 0x01020300u + std::uint32_t(i);
    theme.SetAll(words);
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(ColorAt(theme, i), (TRgbaColor{1, 2, 3, std::uint8_t(i)})) << i;
}

TEST(GuiTheme, EveryPresetIsWellFormed)
{
    std::set<std::u16string> names;
    // Walks every preset from 0 to GuiThemePresetCount - 1.
    for (TGuiThemePreset p = 0; p < GuiThemePresetCount; ++p) {
        SCOPED_TRACE(testing::Message() << "preset " << p);
        const std::u16string name = GuiThemePresetName(p);
        // A valid preset must not get the error name, and the set insert fails on a name already
        // seen.
        EXPECT_NE(name, u"Error!");
        EXPECT_TRUE(names.insert(name).second);
        // Texts are always fully opaque.
        for (std::size_t field = 13; field < GuiThemeColorCount; ++field)
            EXPECT_EQ(ColorAt(GuiThemePresets[p], field).A, 255) << field;
        // Comparing each preset with every earlier one checks that no two presets are equal in all
        // colours.
        for (TGuiThemePreset q = 0; q < p; ++q)
            EXPECT_FALSE(GuiThemePresets[p] == GuiThemePresets[q]) << "same as preset " << q;
    }
}

TEST(GuiTheme, FamiliesShareTheirBase)
{
    const struct {
        TGuiThemePreset Base, First, Last;
    } families[] = {{2, 3, 13}, {26, 27, 37}};
    for (const auto& family : families) {
        // Each family member from First to Last inclusive must match its base on every non-accent
        // field.
        for (TGuiThemePreset p = family.First; p <= family.Last; ++p) {
            for (std::size_t field = 0; field < GuiThemeColorCount; ++field) {
                if (IsAccentColor(field))
                    continue;
                EXPECT_EQ(ColorAt(GuiThemePresets[p], field), ColorAt(GuiThemePresets[family.Base], field))
                    << "preset " << p << " field " << field;
            }
        }
    }
}

TEST(GuiTheme, NamesAndKeys)
{
    const struct {
        TGuiThemePreset Preset;
        std::u16string Name;
    } cases[] = {{0, u"Steam Default"},
                 {1, u"Steam Early"},
                 {2, u"RezedIdo Original"},
                 {13, u"RezedIdo White"},
                 {14, u"Energy Original"},
                 {25, u"Energy White"},
                 {26, u"DavizovIriro Original"},
                 {37, u"DavizovIriro White"},
                 {38, u"OldSchool"},
                 {39, u"LambdaDrop"},
                 {40, u"Error!"},
                 {0xFFFF, u"Error!"}};
    // Names run from 0 to 39, and both 40 and 0xFFFF give the error text.
    for (const auto& c : cases)
        EXPECT_EQ(GuiThemePresetName(c.Preset), c.Name) << c.Preset;

    EXPECT_EQ(GuiThemeColorFields.front().Key, u"Color_BorderBright");
    EXPECT_EQ(GuiThemeColorFields[12].Key, u"Color_ActionElemBgDisabled");
    EXPECT_EQ(GuiThemeColorFields.back().Key, u"Color_TextMainMenuSelected");
    // The keys go into a set, so equal sizes mean that no two fields share a key.
    std::set<std::u16string_view> keys;
    for (const TGuiThemeColorField& f : GuiThemeColorFields)
        keys.insert(f.Key);
    EXPECT_EQ(keys.size(), GuiThemeColorFields.size());
}

TEST(GuiTheme, DefaultThemeIsRezedIdoOriginal)
{
    // A default-constructed TGuiThemeColors equals the RezedIdo Original preset, which is preset 2
    // in the names table.
    EXPECT_EQ(TGuiThemeColors(), GuiThemePresets[GuiThemes::RezedIdoOriginal]);
    EXPECT_EQ(std::u16string(GuiThemePresetName(GuiThemes::RezedIdoOriginal)), u"RezedIdo Original");
}

TEST(GuiTheme, SettingsDefaultsAndActiveTheme)
{
    // Own themes start as copies of preset 2, while the predefined index starts at preset 39,
    // LambdaDrop. With UseCustomGuiTheme off, that preset is the active theme.
    const TGuiSettings gui;
    for (const TGuiThemeColors& own : gui.CustomGuiThemes)
        EXPECT_EQ(own, GuiThemePresets[2]);
    EXPECT_EQ(gui.CustomGuiThemeIndex, 0);
    EXPECT_FALSE(gui.UseCustomGuiTheme);
    EXPECT_FALSE(gui.RoundCorners);
    EXPECT_EQ(gui.Color_PreviewBg, (TRgbaColor{0, 0, 0, 255}));
    EXPECT_EQ(gui.GetActiveTheme(), &GuiThemePresets[39]);
    EXPECT_EQ(std::u16string(GuiThemePresetName(gui.PredefinedGuiThemeIndex)), u"LambdaDrop");
}

TEST(GuiTheme, SelectionPicksOwnOrBuiltInTheme)
{
    TGuiSettings gui;
    gui.PredefinedGuiThemeIndex = 14;
    EXPECT_EQ(gui.GetActiveTheme(), &GuiThemePresets[14]);

    // With UseCustomGuiTheme on, GetActiveTheme returns the same own-theme slot that
    // GetCustomTheme and GetEditableCustomTheme give for CustomGuiThemeIndex.
    gui.UseCustomGuiTheme = true;
    gui.CustomGuiThemeIndex = 7;
    EXPECT_EQ(gui.GetCustomTheme(), &gui.CustomGuiThemes[7]);
    EXPECT_EQ(gui.GetEditableCustomTheme(), &gui.CustomGuiThemes[7]);
    EXPECT_EQ(gui.GetActiveTheme(), &gui.CustomGuiThemes[7]);
}

TEST(GuiTheme, StoredIndexesPastTheTablesStayInside)
{
    TGuiSettings gui;
    // Stored indexes past a table resolve to its last entry. Preset 40 or 0xFFFF gives preset 39,
    // and own-theme index 8 or 0xFFFF gives slot 7.
    gui.PredefinedGuiThemeIndex = 40;
    EXPECT_EQ(gui.GetActiveTheme(), &GuiThemePresets[39]);
    gui.PredefinedGuiThemeIndex = 0xFFFF;
    EXPECT_EQ(gui.GetActiveTheme(), &GuiThemePresets[39]);

    gui.UseCustomGuiTheme = true;
    gui.CustomGuiThemeIndex = 8;
    EXPECT_EQ(gui.GetActiveTheme(), &gui.CustomGuiThemes[7]);
    gui.CustomGuiThemeIndex = 0xFFFF;
    EXPECT_EQ(gui.GetEditableCustomTheme(), &gui.CustomGuiThemes[7]);
}

TEST(GuiTheme, ResetKeepsTheOwnThemes)
{
    TGuiSettings gui;
    gui.CustomGuiThemes[3] = GuiThemePresets[20];
    gui.CustomGuiThemeIndex = 3;
    gui.UseCustomGuiTheme = true;
    gui.PredefinedGuiThemeIndex = 5;
    gui.RoundCorners = true;
    gui.Color_PreviewBg = TRgbaColor{1, 2, 3, 4};

    // ResetToDefaults restores the selection fields, the corner flag and the preview background,
    // but leaves the contents of the own themes as they were.
    gui.ResetToDefaults();

    EXPECT_EQ(gui.CustomGuiThemes[3], GuiThemePresets[20]);
    EXPECT_EQ(gui.CustomGuiThemeIndex, 0);
    EXPECT_FALSE(gui.UseCustomGuiTheme);
    EXPECT_EQ(gui.PredefinedGuiThemeIndex, GuiThemes::LambdaDrop);
    EXPECT_FALSE(gui.RoundCorners);
    EXPECT_EQ(gui.Color_PreviewBg, (TRgbaColor{0, 0, 0, 255}));
}
