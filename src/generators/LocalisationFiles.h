#pragma once
// The Half-Life 2: Deathmatch localisation files with the tokens our HUD,
// chat, scoreboard and spectator files name, copied as shipped.

#include <array>
#include <filesystem>
#include <string_view>

namespace NS_KVX {

// The game's language words, in entry order. Vietnamese has no "hl2mp_" file.
inline constexpr std::array<std::string_view, 29> LocalisationLanguages = {
    "brazilian", "bulgarian", "czech",      "danish",    "dutch",     "english",  "finnish", "french",
    "german",    "greek",     "hungarian",  "italian",   "japanese",  "korean",   "koreana", "latam",
    "norwegian", "polish",    "portuguese", "romanian",  "russian",   "schinese", "spanish", "swedish",
    "tchinese",  "thai",      "turkish",    "ukrainian", "vietnamese"};
inline constexpr std::size_t Hl2mpLocalisationCount = 28;
inline constexpr std::uint16_t FirstHl2mpLocalisationEntry = 0;
inline constexpr std::uint16_t FirstValveLocalisationEntry = 28;

// Writes "valve_<language>.txt" for every language, after "hl2mp_<language>.txt"
// for the RezedIdo HUD style, whose HUD names tokens of its own. False at the
// first file that cannot be written; later files are not tried.
bool WriteLocalisationFiles(const std::filesystem::path& folder);

} // namespace NS_KVX
