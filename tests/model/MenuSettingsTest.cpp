/*
 * Checks what ResetToDefaults resets and what it keeps, plus the lookup tables for themes, bundled
 * fonts and symbol glyphs. Also checks the font and item sizes derived for each game, and how a
 * menu command's display text and language flag behave. Lookups answer out-of-range indices with a
 * fallback, "Error!" or a space, rather than failing. The size functions take the game as well as
 * the settings because some games get an enlarged menu font.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/MenuCommands.h"
#include "model/MenuSettings.h"

using namespace NS_KVX;

TEST(MenuSettings, ResetKeepsTheUsersCommandsFacesAndLoadedFonts)
{
    TMenuSettings s;
    s.Background = 3;
    s.DarkerImages = 1;
    s.Animation = 0;
    s.UseIcons = 0;
    s.KvxMenuFont = 4;
    s.Commands = {TMenuCommand(1, 0, u"A", u"", 1, u"a")};
    s.MenuIconsFontFamily = std::make_shared<const TFontFamily>(TFontFamily{u"KVX_Menu_Icons"});
    s.MenuFont = THl2FontExt(40, 20, 7, false, true, FontAligns::Right, FontOutlines::Outline, true, u"Arial", 41,
                             21);
    // Loads the family so the test can check that the reset keeps this same handle.
    s.MenuFont.LoadFontFamily(false);
    const TFontFamilyHandle menuFamily = s.MenuFont.CustomFontFamily;
    s.DefaultFontsGroup.CustomFont_Name = u"Verdana";
    s.DefaultFontsGroup.HorzAlignment = FontAligns::Left;
    s.ConsoleFont.HorzAlignment = FontAligns::Right;
    s.ConsoleFont.Tall = 30;

    // A snapshot taken before the reset; only its Commands and MenuIconsFontFamily are compared
    // afterwards.
    const TMenuSettings expectedCommandsAndFamily = s;
    s.ResetToDefaults();

    const TMenuSettings defaults;
    EXPECT_EQ(s.Background, defaults.Background);
    EXPECT_EQ(s.DarkerImages, 0);
    EXPECT_EQ(s.Animation, 1);
    EXPECT_EQ(s.UseIcons, 1);
    EXPECT_EQ(s.KvxMenuFont, 0);
    EXPECT_EQ(s.Commands, expectedCommandsAndFamily.Commands);
    EXPECT_EQ(s.MenuIconsFontFamily, expectedCommandsAndFamily.MenuIconsFontFamily);

    // The menu font's size, weight, scanlines, outline and custom-font use go back to defaults,
    // while its name, family handle and alignment stay as set.
    EXPECT_EQ(s.MenuFont.Tall, 16);
    EXPECT_EQ(s.MenuFont.Weight, 0);
    EXPECT_EQ(s.MenuFont.Scanlines, 0);
    EXPECT_EQ(s.MenuFont.OutlineType, FontOutlines::None);
    EXPECT_EQ(s.MenuFont.CustomFont_Use, 0);
    EXPECT_EQ(s.MenuFont.CustomFont_Name, u"Arial");
    EXPECT_EQ(s.MenuFont.CustomFontFamily, menuFamily);
    EXPECT_EQ(s.MenuFont.CustomFont_Tall, 16);
    EXPECT_EQ(s.MenuFont.HorzAlignment, FontAligns::Right);

    // The default-fonts group gets Tahoma back but keeps its alignment; the console font keeps its
    // alignment while its size returns to 18.
    EXPECT_EQ(s.DefaultFontsGroup.CustomFont_Name, u"Tahoma");
    EXPECT_EQ(s.DefaultFontsGroup.CustomFont_Use, 1);
    EXPECT_EQ(s.DefaultFontsGroup.HorzAlignment, FontAligns::Left);
    EXPECT_EQ(s.ConsoleFont.Tall, 18);
    EXPECT_EQ(s.ConsoleFont.HorzAlignment, FontAligns::Right);
}

TEST(MenuSettings, ThemeAndFontTables)
{
    EXPECT_EQ(std::u16string(MenuThemePresetName(0)), u"Default (vanilla files from the game)");
    EXPECT_EQ(std::u16string(MenuThemePresetName(8)), u"PadLambda");
    EXPECT_EQ(std::u16string(MenuThemePresetName(10)), u"PadBall");
    EXPECT_EQ(std::u16string(MenuThemePresetName(11)), u"Error!");
    // Runs to MenuThemePresetCount inclusive, so one index past the last theme is also checked as
    // untextured; only themes 2 to 4 are textured.
    for (TMenuThemePreset theme = 0; theme <= MenuThemePresetCount; ++theme)
        EXPECT_EQ(IsTexturedMenuTheme(theme), theme >= 2 && theme <= 4) << theme;

    EXPECT_EQ(std::u16string(KvxMenuFontName(3)), u"KairosSansW1G");
    EXPECT_EQ(std::string(KvxMenuFontFace(0)), "KVX_Menu_BlenderProHeavy");
    EXPECT_EQ(std::u16string(KvxMenuFontResource(4)), u"KVX_Menu_R_Simpler");
    // Each bundled font's face is KVX_Menu_ plus its name, and its resource is KVX_Menu_R_ plus
    // its name. The narrow face is widened byte by byte for the comparison.
    for (TKvxMenuFont font = 0; font < KvxMenuFontCount; ++font) {
        const std::u16string name = KvxMenuFontName(font);
        const std::string face = KvxMenuFontFace(font);
        EXPECT_EQ(std::u16string(face.begin(), face.end()), u"KVX_Menu_" + name);
        EXPECT_EQ(std::u16string(KvxMenuFontResource(font)), u"KVX_Menu_R_" + name);
    }
    // Index 5, the first past the fonts, gives the fallback in all three tables.
    EXPECT_EQ(std::u16string(KvxMenuFontName(5)), u"Error!");
    EXPECT_EQ(std::string(KvxMenuFontFace(5)), "Error!");
    EXPECT_EQ(std::u16string(KvxMenuFontResource(5)), u"Error!");
}

TEST(MenuSettings, SymbolGlyphs)
{
    const char16_t expected[31] = {0xB1, 0xAB, 0xBB, 0xAC, 0xAF, 0xB0, 0xC6, 0xC5, 0xC3, 0xA2, 0xA3,
                                   0xA5, 0xA9, 0xAE, 0xB6, 0xE6, 0xA1, 0xBF, 0xCD, 0xCF, 0xC9, 0xCB,
                                   0xD8, 0xF8, 0xDC, 0xDA, 0xFA, 0xFC, 0xE1, 0xE3, 0xE5};
    // Symbol types 1 to 31 map to table entry symbol - 1; 0 and anything above 31 yield a space.
    for (TMainMenuSymbolType symbol = 1; symbol <= 31; ++symbol)
        EXPECT_EQ(MainMenuSymbolChar(symbol), expected[symbol - 1]) << symbol;
    EXPECT_EQ(MainMenuSymbolChar(0), u' ');
    EXPECT_EQ(MainMenuSymbolChar(32), u' ');
    EXPECT_EQ(MainMenuSymbolChar(0xFFFF), u' ');
}

// In scaled games the font tall is the setting unchanged, and the item height is tall - 2 but at
// least 14 (8 gives 14). In the other games tall is the setting + 24 capped at 72, and height is
// tall - 4 but at least 36 (8 gives 32 and 36). The 65535 row shows the addition does not wrap in
// 16 bits before the cap.
TEST(MenuSettings, MenuSizesForScaledAndUnscaledGames)
{
    struct TCase {
        std::uint16_t Tall;
        std::uint16_t ScaledTall;
        std::int32_t ScaledHeight;
        std::uint16_t UnscaledTall;
        std::int32_t UnscaledHeight;
    };
    const TCase cases[] = {
        {16, 16, 14, 40, 36}, {30, 30, 28, 54, 50}, {48, 48, 46, 72, 68},
        {72, 72, 70, 72, 68}, {8, 8, 14, 32, 36},   {65535, 65535, 65533, 72, 68},
    };
    TMenuSettings s;
    for (const TCase& c : cases) {
        s.MenuFont.Tall = c.Tall;
        for (TGame scaled : {Games::Hl2Deathmatch, Games::Hl2Classic, Games::Portal}) {
            EXPECT_EQ(MenuFontTall(s, scaled), c.ScaledTall) << c.Tall;
            EXPECT_EQ(MenuItemHeight(s, scaled), c.ScaledHeight) << c.Tall;
        }
        for (TGame unscaled : {Games::Hl2Rtx, Games::Hl2Update, Games::Hl2Mmod, Games::PortalRtx}) {
            EXPECT_EQ(MenuFontTall(s, unscaled), c.UnscaledTall) << c.Tall;
            EXPECT_EQ(MenuItemHeight(s, unscaled), c.UnscaledHeight) << c.Tall;
        }
    }
    // The second argument takes 2 off: 12 and 10 for Hl2Deathmatch, 28 and 26 for Hl2Rtx.
    EXPECT_EQ(SubtitlesFontTall(Games::Hl2Deathmatch, false), 12);
    EXPECT_EQ(SubtitlesFontTall(Games::Hl2Deathmatch, true), 10);
    EXPECT_EQ(SubtitlesFontTall(Games::Hl2Rtx, false), 28);
    EXPECT_EQ(SubtitlesFontTall(Games::Hl2Rtx, true), 26);
}

// Any nonzero IsRussian selects the Russian label with the [RU] prefix, even when that label is
// empty.
TEST(MenuCommands, DisplayTextFollowsTheCommandsOwnLanguage)
{
    EXPECT_EQ(MenuCommandDisplayText(TMenuCommand(1, 0, u"QUIT", u"ВЫЙТИ", 0, u"Quit")), u"[EN] QUIT");
    EXPECT_EQ(MenuCommandDisplayText(TMenuCommand(1, 1, u"QUIT", u"ВЫЙТИ", 0, u"Quit")), u"[RU] ВЫЙТИ");
    EXPECT_EQ(MenuCommandDisplayText(TMenuCommand(1, 2, u"QUIT", u"", 0, u"Quit")), u"[RU] ");
}

// Only IsRussian changes, and a stored 2 becomes 1 just as 0 does; an empty list stays empty.
TEST(MenuCommands, SetLanguageChangesOnlyTheFlag)
{
    TMenuCommandList list = {TMenuCommand(1, 0, u"A", u"А", 1, u"a"), TMenuCommand(2, 2, u"B", u"Б", 0, u"b")};
    TMenuCommandList expected = list;
    expected[0].IsRussian = 1;
    expected[1].IsRussian = 1;
    SetMenuCommandsLanguage(list, 1);
    EXPECT_EQ(list, expected);

    TMenuCommandList empty;
    SetMenuCommandsLanguage(empty, 1);
    EXPECT_TRUE(empty.empty());
}
