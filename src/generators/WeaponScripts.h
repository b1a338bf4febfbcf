#pragma once
// The weapon scripts ("scripts/weapon_<name>.txt"): the game's own script,
// every gameplay key and sound of it, with the icons of our HUD laid over its
// TextureData: the characters of the small icon, the ammo icon and the
// crosshair, and the crosshair's font, filled in from the settings. A weapon
// whose script the game has not, or we cannot read, gets none: a script of
// ours would change how it plays.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileWriter.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IceCipher.h"
#include "model/AppSettings.h"
#include "packdata/PackSource.h"

namespace NS_KVX {

inline constexpr std::size_t WeaponScriptCount = 16;
// The last three weapons exist in the MMOD games only.
inline constexpr std::size_t WeaponScriptCountWithoutMmod = 13;

// One row of the weapon table, by script.
struct TWeaponScript {
    std::string_view FileName;
    std::uint16_t EntryMmod;
    std::uint16_t EntryOtherGames;  // meaningless for the MMOD-only weapons
    std::uint16_t CrosshairElement; // index of TCrosshairSettings::MultiCrosshairs

    // The name without ".txt", as the game's weapon loader asks for it.
    std::string_view Stem() const { return FileName.substr(0, FileName.size() - 4); }
    // Where the game's weapon loader looks for it ("scripts/weapon_pistol").
    std::string GameStem() const { return "scripts/" + std::string(Stem()); }
};
extern const std::array<TWeaponScript, WeaponScriptCount> WeaponScripts;

// A character per script; a zero byte leaves the script's own placeholder alone.
using TWeaponSymbols = std::array<char, WeaponScriptCount>;

extern const TWeaponSymbols WeaponIconSmallSymbols;
extern const TWeaponSymbols WeaponIconSmallSymbolsBorealAlyph;
extern const TWeaponSymbols AmmoSymbols;
extern const TWeaponSymbols AmmoSymbolsBorealAlyph;
extern const TWeaponSymbols AmmoIconsCrosshairSymbols;

struct TWeaponScriptTables {
    TWeaponSymbols Icons;
    TWeaponSymbols Ammo;
    TWeaponSymbols Crosshair;
};

// The key the game's client deciphers its ".ctx" weapon scripts with; none
// for the games whose client reads plain scripts only.
std::optional<TIceKey> WeaponScriptKey(TGame game);

// The tables the settings call for: the Vavudo Duzor icons for those layouts
// of the builder's HUD outside Half-Life 2: Deathmatch, and the weapons' own
// crosshair characters when every weapon has its own crosshair.
TWeaponScriptTables ChooseWeaponScriptTables(const TAppSettings& settings);

// The crosshair font a weapon's script names when every weapon has its own crosshair.
std::string WeaponCrosshairFontName(const TCrosshairSettings& crosshair, const TWeaponScript& weapon);

// Writes the game's scripts (16 in the MMOD games, else the first 13) into
// `scriptsFolder` with those tables, each laid over the game's script of that
// name as the game loads it; where that cannot be read, none (the game keeps
// its own). Stops before a script
// when `failed` is set, and sets it when a script cannot be written.
void GenerateWeaponScripts(const TPackSource& packs, const TAppSettings& settings,
                           const std::filesystem::path& scriptsFolder, const TWeaponScriptTables& tables,
                           const TGameFiles& game, TFileWriter& out, bool& failed);

// Both steps on settings; true when every script was written.
bool WriteWeaponScripts(const TPackSource& packs, const TAppSettings& settings,
                        const std::filesystem::path& scriptsFolder, const TGameFiles& game, TFileWriter& out);

} // namespace NS_KVX
