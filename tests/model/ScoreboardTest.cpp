/*
 * Checks the scoreboard settings model: names and sizes looked up from small tables, the size
 * record chosen from the preset table or the custom position, and the effective style resolved
 * from the HUD style and the user's override. Lookups with a value past the end of a table return
 * an "Error!" text, a zero size or the table's last entry, and the tests check each of these.
 * Further tests check that a reset and a fresh object agree, that colours come from the user only
 * while the style is overridden, that colours reset by group, how colours import from a GUI theme,
 * and how the style picture index is clamped.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Scoreboard.h"

using namespace NS_KVX;

namespace {

// Six colours whose components all differ from the defaults checked in DefaultsAndReset, so any
// field a reset or lookup leaves untouched shows up.
const TScoreboardColors EditedColors{{1, 2, 3, 4},     {5, 6, 7, 8},     {9, 10, 11, 12},
                                     {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}};

} // namespace

TEST(Scoreboard, EnumerationNamesAndValues)
{
    // Indexed by style value; the last text is the answer for a style past the table.
    const std::u16string styles[] = {u"Customizable style \"HudBuilder\"", u"Textured style \"RezedIdo\"",
                                     u"Textured style \"Energy\"", u"Textured style \"DavizovIriro\"", u"Error!"};
    const std::u16string shortStyles[] = {u"Classic (HUD Builder)", u"RezedIdo (Textured)", u"Energy (Textured)",
                                          u"DavizovIriro (Textured)", u"Error!"};
    // The loop runs up to and including ScoreboardStyleCount, so its last step checks the
    // out-of-range answer against the final entry of both arrays.
    for (TScoreboardStyle s = 0; s <= ScoreboardStyleCount; ++s) {
        EXPECT_EQ(ScoreboardStyleName(s), styles[s]);
        EXPECT_EQ(ScoreboardStyleShortName(s), shortStyles[s]);
    }

    // Font size and line height share one list of names but map to different pixel values, for
    // example value 1 gives a font tall of 10 and a line height of 12. Values 3 and 0xFFFF are
    // past the table and must give "Error!" and zero.
    const struct {
        std::uint16_t Value;
        std::u16string Name;
        std::uint16_t FontTall, LineHeight;
    } sizes[] = {{0, u"Small", 8, 8},
                 {1, u"Medium (Default)", 10, 12},
                 {2, u"Large", 12, 16},
                 {3, u"Error!", 0, 0},
                 {0xFFFF, u"Error!", 0, 0}};
    for (const auto& c : sizes) {
        EXPECT_EQ(ScoreboardFontSizeName(c.Value), c.Name);
        EXPECT_EQ(ScoreboardLineHeightName(c.Value), c.Name);
        EXPECT_EQ(ScoreboardFontTall(c.Value), c.FontTall);
        EXPECT_EQ(ScoreboardLineHeightValue(c.Value), c.LineHeight);
    }
}

TEST(Scoreboard, PositionPresets)
{
    // Preset value i corresponds to ScoreboardSizePresets[i]: the first four presets are not
    // centered and the last three are, with heights 480, 440, 380 and 280.
    const struct {
        TScoreboardPositionPreset Preset;
        std::u16string Name;
        TScoreboardSize Size;
    } cases[] = {
        {0, u"Maxed", {false, 480}},         {1, u"Top-Big", {false, 440}},
        {2, u"Top-Medium", {false, 380}},    {3, u"Top-Small", {false, 280}},
        {4, u"Centered-Big", {true, 440}},   {5, u"Centered-Medium (Default)", {true, 380}},
        {6, u"Centered-Small", {true, 280}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreboardPositionPresetName(c.Preset), c.Name);
        TScoreboardSettings s;
        s.PositionPreset = c.Preset;
        // No preset has a height of 333, so a result of 333 would show the custom record being
        // read while UseCustomPosition keeps its default of false.
        s.CustomPosition = TScoreboardSize{false, 333};
        EXPECT_EQ(ScoreboardSizeRecord(s), c.Size) << c.Preset;
    }
    // There are seven presets, 0 to 6, so 7 is the first value past the end.
    EXPECT_EQ(std::u16string(ScoreboardPositionPresetName(7)), u"Error!");
}

TEST(Scoreboard, ActiveSize)
{
    // Addresses are compared rather than values, because ScoreboardSizeRecord returns a reference
    // into the preset table or into the settings themselves, never a copy.
    TScoreboardSettings s;
    s.PositionPreset = ScoreboardPositions::TopSmall;
    s.CustomPosition = TScoreboardSize{false, 250};
    // TopSmall is index 3 of the preset table.
    EXPECT_EQ(&ScoreboardSizeRecord(s), &ScoreboardSizePresets[3]);
    s.UseCustomPosition = true;
    // The reference now points into s, so it is only valid for as long as s lives.
    EXPECT_EQ(&ScoreboardSizeRecord(s), &s.CustomPosition);

    // A stored preset past the table never reads outside it.
    s.UseCustomPosition = false;
    // Both 7 and 0xFFFF clamp to index 6, the last preset.
    for (TScoreboardPositionPreset p : {TScoreboardPositionPreset(7), TScoreboardPositionPreset(0xFFFF)}) {
        s.PositionPreset = p;
        EXPECT_EQ(&ScoreboardSizeRecord(s), &ScoreboardSizePresets[6]);
    }
}

TEST(Scoreboard, CenteredOrMaxed)
{
    const struct {
        TScoreboardSize Size;
        bool Expected;
    } cases[] = {
        {{true, 280}, true}, {{false, 480}, true}, {{false, 479}, false}, {{false, 440}, false}, {{true, 480}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TScoreboardSize_IsCenteredOrMaxed(c.Size), c.Expected) << c.Size.Centered << " " << c.Size.Tall;
}

TEST(Scoreboard, DefaultsAndReset)
{
    // Every field is moved off its default first, so a field that ResetToDefaults misses keeps its
    // edited value and fails a check below.
    TScoreboardSettings s;
    s.OverrideStyleFromHud = true;
    s.CustomStyle = 2;
    s.FontSize = 0;
    s.FontBold = false;
    s.LineHeight = 2;
    s.PositionPreset = 1;
    s.UseCustomPosition = true;
    s.CustomPosition = TScoreboardSize{false, 222};
    s.UseOutline = false;
    s.Colors = EditedColors;
    // Color_PreviewBg sits outside Colors, and the reset must cover it as well.
    s.Color_PreviewBg = TRgbaColor{1, 1, 1, 1};

    s.ResetToDefaults();

    // Each check runs on both the reset object and a fresh one, which proves the constructor and
    // ResetToDefaults give the same values.
    for (const TScoreboardSettings& r : {s, TScoreboardSettings()}) {
        EXPECT_FALSE(r.OverrideStyleFromHud);
        EXPECT_EQ(r.CustomStyle, 0);
        EXPECT_EQ(r.FontSize, 1);
        EXPECT_TRUE(r.FontBold);
        EXPECT_EQ(r.LineHeight, 1);
        EXPECT_EQ(r.PositionPreset, 5);
        EXPECT_FALSE(r.UseCustomPosition);
        // The default custom position equals preset 5, the default preset.
        EXPECT_EQ(r.CustomPosition, (TScoreboardSize{true, 380}));
        EXPECT_TRUE(r.UseOutline);
        EXPECT_EQ(r.Colors.Color_Outline, (TRgbaColor{180, 0, 0, 64}));
        EXPECT_EQ(r.Colors.Color_PlayerLineBg, (TRgbaColor{144, 32, 16, 128}));
        EXPECT_EQ(r.Colors.Color_GeneralBg, (TRgbaColor{0, 0, 0, 192}));
        EXPECT_EQ(r.Colors.Color_Frags, (TRgbaColor{213, 180, 42, 255}));
        EXPECT_EQ(r.Colors.Color_Deaths, (TRgbaColor{180, 0, 0, 255}));
        EXPECT_EQ(r.Colors.Color_Ping, (TRgbaColor{221, 221, 221, 255}));
        EXPECT_EQ(r.Color_PreviewBg, (TRgbaColor{128, 128, 128, 255}));
    }
}

TEST(Scoreboard, StyleRules)
{
    const struct {
        bool Override;
        TScoreboardStyle CustomStyle;
        std::uint16_t HudStyle;
        TScoreboardStyle Effective;
        std::string_view Texture, OffsetX, OffsetY;
        TRgbaColor Accent;
    } cases[] = {
        {false, 0, 0, 0, "Error!", "3", "1", {255, 180, 0, 255}},
        {false, 3, 1, 1, "RezedIdo_ScoreboardHeader", "20", "2", {255, 180, 0, 255}},
        {false, 0, 2, 2, "Energy_ScoreboardHeader", "20", "2", {225, 230, 250, 255}},
        {false, 0, 3, 3, "DavizovIriro_ScoreboardHeader", "27", "2", {255, 235, 225, 255}},
        {false, 2, 9, 0, "Error!", "3", "1", {255, 180, 0, 255}},
        {true, 3, 1, 3, "DavizovIriro_ScoreboardHeader", "27", "2", {255, 235, 225, 255}},
        {true, 0, 2, 0, "Error!", "3", "1", {255, 180, 0, 255}},
        {true, 1, 0, 1, "RezedIdo_ScoreboardHeader", "20", "2", {255, 180, 0, 255}},
        // A stored style past the table is passed on; every rule has an answer for it.
        {true, 7, 0, 7, "Error!", "20", "2", {0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        // Labels each failure with the inputs of its case, because one loop covers all of them.
        SCOPED_TRACE(testing::Message() << "override " << c.Override << " style " << c.CustomStyle << " hud "
                                        << c.HudStyle);
        TScoreboardSettings s;
        s.OverrideStyleFromHud = c.Override;
        s.CustomStyle = c.CustomStyle;
        // All four lookups take the settings and the HUD style, so they must agree on the same
        // effective style.
        EXPECT_EQ(EffectiveScoreboardStyle(s, c.HudStyle), c.Effective);
        EXPECT_EQ(ScoreboardHeaderTexture(s, c.HudStyle), c.Texture);
        const TScoreboardHeaderOffsets offsets = ScoreboardHeaderOffsets(s, c.HudStyle);
        EXPECT_EQ(offsets.X, c.OffsetX);
        EXPECT_EQ(offsets.Y, c.OffsetY);
        EXPECT_EQ(ScoreboardStyleAccentColor(s, c.HudStyle), c.Accent);
    }
}

TEST(Scoreboard, OutlineOnlyForTheClassicStyleCentredOrMaxed)
{
    const struct {
        const char* What;
        bool UseOutline, Override;
        TScoreboardStyle CustomStyle;
        std::uint16_t HudStyle;
        TScoreboardPositionPreset Preset;
        bool UseCustom;
        TScoreboardSize Custom;
        bool Expected;
    } cases[] = {
        {"defaults", true, false, 0, 0, 5, false, {true, 380}, true},
        {"outline off", false, false, 0, 0, 5, false, {true, 380}, false},
        {"textured HUD", true, false, 0, 2, 5, false, {true, 380}, false},
        {"unknown HUD style", true, false, 0, 9, 5, false, {true, 380}, true},
        {"maxed preset", true, false, 0, 0, 0, false, {true, 380}, true},
        {"top preset", true, false, 0, 0, 1, false, {true, 380}, false},
        {"own classic style on textured HUD", true, true, 0, 1, 5, false, {true, 380}, true},
        {"own textured style", true, true, 2, 0, 5, false, {true, 380}, false},
        {"own maxed size", true, true, 0, 0, 5, true, {false, 480}, true},
        {"own top size", true, true, 0, 0, 5, true, {false, 440}, false},
    };
    for (const auto& c : cases) {
        TScoreboardSettings s;
        s.UseOutline = c.UseOutline;
        s.OverrideStyleFromHud = c.Override;
        s.CustomStyle = c.CustomStyle;
        s.PositionPreset = c.Preset;
        s.UseCustomPosition = c.UseCustom;
        s.CustomPosition = c.Custom;
        EXPECT_EQ(ClassicScoreboardOutlineCenteredOrMaxed(s, c.HudStyle), c.Expected) << c.What;
    }
}

TEST(Scoreboard, OwnColoursOnlyWhileTheStyleIsOverridden)
{
    TScoreboardSettings s;
    s.Colors = EditedColors;
    // Without the override the edited colours are ignored and the shared defaults are returned, by
    // reference.
    EXPECT_EQ(ScoreboardColors(s), TScoreboardColors());
    EXPECT_EQ(&ScoreboardColors(s), &DefaultScoreboardColors);
    s.OverrideStyleFromHud = true;
    // With the override the result is a reference into s, so later edits to s.Colors show through
    // it.
    EXPECT_EQ(&ScoreboardColors(s), &s.Colors);
    EXPECT_EQ(ScoreboardColors(s), EditedColors);
}

TEST(Scoreboard, ColourResetsByGroup)
{
    // A default-constructed set serves as the reference for what each group reset restores.
    const TScoreboardColors defaults;

    TScoreboardColors texts = EditedColors;
    // ResetTexts restores frags, deaths and ping, and leaves the outline and both backgrounds
    // alone.
    texts.ResetTexts();
    EXPECT_EQ(texts.Color_Outline, EditedColors.Color_Outline);
    EXPECT_EQ(texts.Color_PlayerLineBg, EditedColors.Color_PlayerLineBg);
    EXPECT_EQ(texts.Color_GeneralBg, EditedColors.Color_GeneralBg);
    EXPECT_EQ(texts.Color_Frags, defaults.Color_Frags);
    EXPECT_EQ(texts.Color_Deaths, defaults.Color_Deaths);
    EXPECT_EQ(texts.Color_Ping, defaults.Color_Ping);

    TScoreboardColors backgrounds = EditedColors;
    // ResetBackgrounds restores only the player-line and general backgrounds; the outline is reset
    // by neither group.
    backgrounds.ResetBackgrounds();
    EXPECT_EQ(backgrounds.Color_Outline, EditedColors.Color_Outline);
    EXPECT_EQ(backgrounds.Color_PlayerLineBg, defaults.Color_PlayerLineBg);
    EXPECT_EQ(backgrounds.Color_GeneralBg, defaults.Color_GeneralBg);
    EXPECT_EQ(backgrounds.Color_Frags, EditedColors.Color_Frags);
    EXPECT_EQ(backgrounds.Color_Deaths, EditedColors.Color_Deaths);
    EXPECT_EQ(backgrounds.Color_Ping, EditedColors.Color_Ping);

    TScoreboardColors all = EditedColors;
    all.ResetToDefaults();
    EXPECT_EQ(all, defaults);
}

TEST(Scoreboard, ImportFromAGuiTheme)
{
    TGuiThemeColors theme;
    theme.Color_TextMainMenu = {10, 11, 12, 13};
    theme.Color_ActionElemBgSelected = {20, 21, 22, 23};
    // An opaque window colour, so the 192 in the imported general background can only come from
    // the import itself.
    theme.Color_ActiveWindow = {30, 31, 32, 255};
    theme.Color_TextFocused = {40, 41, 42, 43};
    theme.Color_Text = {50, 51, 52, 53};
    theme.Color_TextSelected = {60, 61, 62, 63};

    TScoreboardColors colors;
    TScoreboardColors_FromGuiTheme(colors, theme);

    EXPECT_EQ(colors.Color_Outline, (TRgbaColor{10, 11, 12, 13}));
    // The two backgrounds take their colour from the theme but get fixed alphas of 128 and 192;
    // the other four keep the theme's alpha.
    EXPECT_EQ(colors.Color_PlayerLineBg, (TRgbaColor{20, 21, 22, 128}));
    EXPECT_EQ(colors.Color_GeneralBg, (TRgbaColor{30, 31, 32, 192}));
    EXPECT_EQ(colors.Color_Frags, (TRgbaColor{40, 41, 42, 43}));
    EXPECT_EQ(colors.Color_Deaths, (TRgbaColor{50, 51, 52, 53}));
    EXPECT_EQ(colors.Color_Ping, (TRgbaColor{60, 61, 62, 63}));

    // "LambdaDrop": selected-element background 643210FF, main-menu text DC6E00FF.
    TScoreboardColors_FromGuiTheme(colors, GuiThemePresets[GuiThemes::LambdaDrop]);
    EXPECT_EQ(colors.Color_PlayerLineBg, (TRgbaColor{0x64, 0x32, 0x10, 128}));
    EXPECT_EQ(colors.Color_Outline, (TRgbaColor{0xDC, 0x6E, 0x00, 255}));
}

TEST(Scoreboard, StylePicturesStayInsideTheirTable)
{
    const struct {
        TScoreboardStyle Style;
        TLanguage Language;
        std::uint16_t Picture;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {2, 0, 4}, {3, 1, 7}, {4, 0, 6}, {0xFFFF, 0xFFFF, 7}, {1, 5, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ScoreboardStylePicture(c.Style, c.Language), c.Picture) << c.Style << " " << c.Language;
    // Eight pictures: four styles for each of two languages.
    EXPECT_EQ(ScoreboardStylePictureCount, 8);
}
