#pragma once
// The game's "ClientScheme.res": the named colours of the GUI theme and the
// HUD, and every font (with the font files to load) that the HUD, the
// crosshairs, the chat, the scoreboard and the spectator labels are drawn with.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/AppSettings.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

inline constexpr std::uint16_t ClientSchemeEntry = 57;
inline constexpr std::string_view ClientSchemeFileName = "ClientScheme.res";

// One line of the scheme's font-file list, naming `path` inside the game folder.
std::string FontFileLine(std::string_view path);
// The path of one of our font files, under the name the font step installs it.
std::string KvxFontFilePath(std::string_view face);

// The font files every game loads: our interface fonts and the ones the
// settings call for (menu titles, face icons, ammo icons, the built-in numbers).
std::string MainFontFileList(const TAppSettings& settings);

// The 39 (placeholder, value) pairs of the template, in the order applied.
TPlaceholderList ClientSchemePlaceholders(const TPackSource& packs, const TAppSettings& settings);

// Writes "ClientScheme.res" into `folder` from settings.
bool WriteClientScheme(const TPackSource& packs, const TAppSettings& settings, const std::filesystem::path& folder,
                       TFileWriter& out);

} // namespace NS_KVX
