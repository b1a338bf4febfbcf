#pragma once
// The record of every user setting, and the accessors through which pages,
// previews, generators and the installer find the HUD and theme in effect.

#include "model/Chat.h"
#include "model/Crosshair.h"
#include "model/GuiTheme.h"
#include "model/HudBuild.h"
#include "model/Language.h"
#include "model/MenuSettings.h"
#include "model/Scoreboard.h"
#include "model/Spectator.h"

namespace NS_KVX {

struct TAppSettings {
    THudSettings HudBuilder;
    TCrosshairSettings Crosshair;
    TMenuSettings MainMenu;
    TGuiSettings GUI;
    TChatSettings Chat;
    TScoreboardSettings Scoreboard;
    TSpectatorSettings SpectatorMode;
    TConsoleFilterSettings ConsoleFilters;
    TInstallationSettings Installation;

    TAppSettings();

    // Every part back to its defaults; the user's HUD builds, own GUI themes,
    // menu command list, game folder and the start-up font families stay.
    void ResetToDefaults();
};

// The HUD build that previews and game files show.
const THudBuilderSettings* GetActiveHud(const TAppSettings& settings);
// The user build the HUD builder edits, whatever style is selected.
THudBuilderSettings* GetEditableHud(TAppSettings& settings);
const TGuiThemeColors* GetActiveGuiTheme(const TAppSettings& settings);
// The engine colours the flashlight like the crosshairs (one per weapon) or the ammo icons.
TRgbaColor GetFlashlightIconColor(const TAppSettings& settings, const THudBuilderSettings& hud);

// Builds the built-in tables (HUD layouts and presets, command library) once,
// before the settings record is first used, so no page waits for them later.
void InitGlobalDefaults();

} // namespace NS_KVX
