#pragma once
// "HudAnimations.txt": the game's HUD animation events, filled with where the
// HUD in use puts its panels and which of its elements are animated.

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/AppSettings.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

inline constexpr const char* HudAnimationsFileName = "HudAnimations.txt";

// HudScripts entry of the animations template of a HUD style (2 for the HUD
// builder, 3 to 5 for the textured styles; an unknown style gets entry 3).
std::uint16_t HudAnimationsTemplateEntry(THudStyle style);

// "<width> <22 + 10 n>": the animated suit power panel's size with n items active.
std::string FormatAuxPowerSize(std::uint16_t width, int activeItems);

// The template's placeholders with their values, in the order they are applied.
TPlaceholderList HudAnimationsPlaceholders(const TPackSource& packs, const TAppSettings& settings);

// Writes "HudAnimations.txt" for settings into the folder; false when the
// template is missing or the file cannot be written completely.
bool GenerateHudAnimations(const TPackSource& packs, const TAppSettings& settings, const std::filesystem::path& folder,
                           TFileWriter& out);

} // namespace NS_KVX
