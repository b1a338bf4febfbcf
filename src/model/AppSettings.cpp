/*
 * Builds the settings record at its defaults and finds in it the HUD build, GUI theme and
 * flashlight icon colour in force.
 */
#include "model/AppSettings.h"

#include "model/HudLayouts.h"
#include "model/HudPresets.h"
#include "model/MenuCommandLibrary.h"

namespace NS_KVX {

// Construction goes through ResetToDefaults, so a new record and a reset one start alike.
TAppSettings::TAppSettings() { ResetToDefaults(); }

void TAppSettings::ResetToDefaults()
{
    HudBuilder.ResetToDefaults();
    Crosshair.ResetToDefaults();
    MainMenu.ResetToDefaults();
    GUI.ResetToDefaults();
    Chat.ResetToDefaults();
    Scoreboard.ResetToDefaults();
    SpectatorMode.ResetToDefaults();
    ConsoleFilters.ResetToDefaults();
    Installation.ResetToDefaults();
}

const THudBuilderSettings* GetActiveHud(const TAppSettings& settings)
{
    const THudSettings& hud = settings.HudBuilder;
    // Only the HudBuilder style reads UseCustomHud and PredefinedHudIndex. Each named style maps
    // to one fixed preset, and any other style value falls back to the Default preset.
    switch (hud.HudStyle) {
    case HudStyles::HudBuilder:
        // A custom build comes from the settings' own GetCustomHud; a predefined one comes from
        // the shared HudPreset table.
        return hud.UseCustomHud ? &hud.GetCustomHud() : &HudPreset(hud.PredefinedHudIndex);
    case HudStyles::RezedIdo: return &HudPreset(HudBuilderPresets::RezedIdo);
    case HudStyles::Energy: return &HudPreset(HudBuilderPresets::Energy);
    case HudStyles::DavizovIriro: return &HudPreset(HudBuilderPresets::DavizovIriro);
    default: return &HudPreset(HudBuilderPresets::Default);
    }
}

THudBuilderSettings* GetEditableHud(TAppSettings& settings) { return &settings.HudBuilder.GetCustomHud(); }

const TGuiThemeColors* GetActiveGuiTheme(const TAppSettings& settings) { return settings.GUI.GetActiveTheme(); }

TRgbaColor GetFlashlightIconColor(const TAppSettings& settings, const THudBuilderSettings& hud)
{
    // With one crosshair per weapon, the icon takes their shared colour made fully opaque.
    // Otherwise it takes the HUD's ammo-icon colour with that colour's own alpha.
    if (settings.Crosshair.DifferentCrosshairs) {
        const TRgbColor& c = settings.Crosshair.MultiCrosshairsColor;
        return TRgbaColor{c.R, c.G, c.B, 255};
    }
    return hud.Colors.Color_AmmoIcons;
}

void InitGlobalDefaults()
{
    // The results are dropped; each call is made so that its table exists before first use.
    HudLayouts();
    HudPresets();
    MenuCommandLibrary();
}

} // namespace NS_KVX
