#pragma once
// "HudLayout.res": where the game places every HUD element, filled from the
// HUD in use, its built-in layout, the crosshair settings and the game.

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/AppSettings.h"
#include "model/HudLayouts.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

inline constexpr const char* HudLayoutFileName = "HudLayout.res";

// HudScripts entry of the layout template of a HUD style (7 for the HUD
// builder, 8 to 10 for the textured styles; an unknown style counts as the builder's).
std::uint16_t HudLayoutTemplateEntry(THudStyle style);

// The crosshair elements: the game's crosshair element (per-weapon crosshairs,
// or the ammo icons at alpha 0) and one label per enabled single-crosshair
// layer, each with an optional black outline label beneath it.
std::string BuildHudCrosshairSection(const TCrosshairSettings& crosshair, THudStyle style, TGame game,
                                     const THudBuilderSettings& hud, const THudLayout& layout);

// The layout template's placeholders with their values, in the order they are applied.
TPlaceholderList HudLayoutPlaceholders(const TPackSource& packs, const TAppSettings& settings);

// Writes "HudLayout.res" into the folder; false when the template is missing
// or the file cannot be written completely.
bool GenerateHudLayout(const TPackSource& packs, const TAppSettings& settings, const std::filesystem::path& folder,
                       TFileWriter& out);

} // namespace NS_KVX
