/*
 * Checks how a settings record picks the active HUD and GUI theme, either from the preset tables
 * or from the user's own slots. It also checks which HUD slot the editor edits, where the
 * flashlight icon takes its colour and what ResetToDefaults keeps.
 */
#include <gtest/gtest.h>

#include "model/AppSettings.h"
#include "model/HudPresets.h"

using namespace NS_KVX;

TEST(AppSettings, FreshRecordShowsFreemanAndLambdaDrop)
{
    const TAppSettings settings;
    EXPECT_EQ(GetActiveHud(settings), &HudPresets()[9]);
    EXPECT_EQ(GetActiveGuiTheme(settings), &GuiThemePresets[39]);
}

TEST(AppSettings, ActiveHudByStyle)
{
    TAppSettings settings;
    settings.HudBuilder.UseCustomHud = 1;
    settings.HudBuilder.CustomHudIndex = 4;
    settings.HudBuilder.PredefinedHudIndex = 7;
    struct Case {
        THudStyle style;
        const THudBuilderSettings* expected;
    };
    // Style 0 is the only one that reads the custom slot, here CustomVeze[4]. Styles 1 to 3 name
    // fixed presets 18 to 20 whatever index is stored, and style 4 or an unknown style such as 7
    // falls back to preset 0.
    const Case cases[] = {
        {0, &settings.HudBuilder.CustomVeze[4]}, {1, &HudPresets()[18]}, {2, &HudPresets()[19]},
        {3, &HudPresets()[20]},                  {4, &HudPresets()[0]},  {7, &HudPresets()[0]},
    };
    for (const Case& c : cases) {
        settings.HudBuilder.HudStyle = c.style;
        EXPECT_EQ(GetActiveHud(settings), c.expected) << c.style;
    }
    settings.HudBuilder.HudStyle = 0;
    settings.HudBuilder.UseCustomHud = 0;
    // With style 0 and the custom switch off, PredefinedHudIndex picks the preset directly.
    EXPECT_EQ(GetActiveHud(settings), &HudPresets()[7]);
    // A stored preset index past the table never reads outside it.
    settings.HudBuilder.PredefinedHudIndex = 500;
    EXPECT_NE(GetActiveHud(settings), nullptr);
}

TEST(AppSettings, EditableHudIsTheSelectedSlotWhateverTheStyle)
{
    TAppSettings settings;
    settings.HudBuilder.CustomHudIndex = 11;
    settings.HudBuilder.HudStyle = 2;
    settings.HudBuilder.UseCustomHud = 0;
    // The editor edits CustomVeze[CustomHudIndex] even while style 2 and the switch being off make
    // another HUD the active one.
    EXPECT_EQ(GetEditableHud(settings), &settings.HudBuilder.CustomVeze[11]);
}

TEST(AppSettings, ActiveGuiTheme)
{
    TAppSettings settings;
    settings.GUI.PredefinedGuiThemeIndex = 5;
    EXPECT_EQ(GetActiveGuiTheme(settings), &GuiThemePresets[5]);
    settings.GUI.UseCustomGuiTheme = true;
    settings.GUI.CustomGuiThemeIndex = 3;
    EXPECT_EQ(GetActiveGuiTheme(settings), &settings.GUI.CustomGuiThemes[3]);
}

TEST(AppSettings, FlashlightFollowsCrosshairsOrAmmoIcons)
{
    // With a single crosshair, the flashlight copies the HUD's ammo icon colour together with its
    // alpha. With different crosshairs it takes the common weapon colour, made opaque with alpha
    // 255.
    TAppSettings settings;
    THudBuilderSettings hud;
    hud.Colors.Color_AmmoIcons = TRgbaColor{1, 2, 3, 4};
    EXPECT_EQ(GetFlashlightIconColor(settings, hud), (TRgbaColor{1, 2, 3, 4}));
    settings.Crosshair.DifferentCrosshairs = true;
    SetMultiCrosshairsColor(settings.Crosshair, TRgbColor{10, 20, 30});
    EXPECT_EQ(GetFlashlightIconColor(settings, hud), (TRgbaColor{10, 20, 30, 255}));
}

TEST(AppSettings, ResetKeepsTheUsersCollections)
{
    TAppSettings settings;
    settings.HudBuilder.CustomVeze[5].HudLayoutType = 12;
    settings.HudBuilder.HudStyle = 2;
    settings.GUI.CustomGuiThemes[3].Color_Text = TRgbaColor{9, 8, 7, 6};
    settings.GUI.UseCustomGuiTheme = true;
    settings.MainMenu.Commands.assign(3, TMenuCommand(1, 0, u"QUIT", u"", 0, u"Quit"));
    settings.Installation.UnpackPath = u"/games/hl2mp";
    settings.Installation.Game = 5;
    settings.ConsoleFilters.EnableConsoleFilter = false;
    settings.HudBuilder.WeaponIconsFontFamily = std::make_shared<const TFontFamily>(TFontFamily{u"Icons"});
    const auto family = settings.HudBuilder.WeaponIconsFontFamily;

    // Reset keeps the custom HUDs, the custom themes, the menu commands, the unpack path and the
    // shared font family handle. It returns the style, the switches, the chosen game and the
    // console filter to their defaults.
    settings.ResetToDefaults();

    EXPECT_EQ(settings.HudBuilder.CustomVeze[5].HudLayoutType, 12);
    EXPECT_EQ(settings.GUI.CustomGuiThemes[3].Color_Text, (TRgbaColor{9, 8, 7, 6}));
    EXPECT_EQ(settings.MainMenu.Commands.size(), 3u);
    EXPECT_EQ(settings.Installation.UnpackPath, u"/games/hl2mp");
    EXPECT_EQ(settings.HudBuilder.WeaponIconsFontFamily, family);
    EXPECT_EQ(settings.HudBuilder.HudStyle, 0);
    EXPECT_FALSE(settings.GUI.UseCustomGuiTheme);
    EXPECT_EQ(settings.Installation.Game, 0);
    EXPECT_TRUE(settings.ConsoleFilters.EnableConsoleFilter);
}
