#pragma once
// What the weapon-script generator works from: per weapon row, the script's
// file name and pack entries, the per-weapon crosshair font name and the
// symbols filled into the script.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/AppSettings.h"

namespace NS_KVX {

inline constexpr std::size_t WeaponScriptRowCount = 16;
// Every game but the MMOD games has the first 13 weapons only.
inline constexpr std::size_t CommonWeaponScriptCount = 13;

// One symbol per row; 0 where the weapon has no such symbol (no pair is filled).
using TWeaponSymbolTable = std::array<char, WeaponScriptRowCount>;

struct TWeaponScriptLists {
    std::array<std::uint16_t, WeaponScriptRowCount> MmodEntries{};
    std::array<std::uint16_t, CommonWeaponScriptCount> CommonEntries{};
    std::array<std::string, WeaponScriptRowCount> CrosshairFontNames;
    std::filesystem::path ScriptsFolder;
    std::array<std::string, WeaponScriptRowCount> FileNames;
    TWeaponSymbolTable WeaponIconSymbols{};
    TWeaponSymbolTable AmmoSymbols{};
    TWeaponSymbolTable CrosshairSymbols{};
};

// The lists for the settings: the Vavudo Duzor symbols for a builder HUD of
// that layout outside Deathmatch, and the per-weapon crosshair symbols when
// each weapon has its own crosshair.
TWeaponScriptLists MakeWeaponScriptLists(const TAppSettings& settings, const std::filesystem::path& scriptsFolder);

} // namespace NS_KVX
