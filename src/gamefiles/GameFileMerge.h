#pragma once
// The game's own files that the install replaces (localisation files, icon
// lists, weapon scripts) are written as the game's version with ours laid
// over it: everything the game had stays, ours wins where both define an
// entry. Where the game's version cannot be read, ours is written only when
// it alone serves the game.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileWriter.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/KeyValuesText.h"

namespace NS_KVX {

// Localisation files ("lang"/"Tokens", UTF-16LE with a byte-order mark; the
// game's may also be UTF-8): every token of the game's file, ours set over
// them. Written as UTF-16LE with a byte-order mark and CR LF line ends.
std::optional<std::string> MergeLocalisation(std::string_view game, std::string_view ours);

// Icon lists ("scripts/hud_textures.txt", "scripts/mod_textures.txt"): every
// icon of the game's TextureData, ours replacing one of the same name whole.
std::optional<std::string> MergeIconList(std::string_view game, std::string_view ours);

// Weapon scripts: the game's script, every gameplay key and sound of it, with
// the icons and crosshair of our TextureData replacing its entries of the same name.
std::optional<std::string> MergeWeaponScript(std::string_view game, std::string_view ours);

// The tokens of a localisation file (either encoding), as UTF-8 name and text
// as written between the quotes; nothing when it is not one.
std::optional<TKeyValuesList> LocalisationTokens(std::string_view bytes);

// The names of the icons an icon list defines (its TextureData entries).
std::vector<std::string> IconNames(std::string_view iconList);

// The icons the game's client asks the icon lists for by name.
std::span<const std::string_view> RequiredHudTextureIcons();
std::span<const std::string_view> RequiredModTextureIcons();

// Whether the icon list alone defines every one of those names.
bool DefinesEveryIcon(std::string_view iconList, std::span<const std::string_view> names);

enum class TMergeKind { Localisation, IconList, WeaponScript };

enum class TMergeResult {
    Merged,    // the game's version with ours laid over it
    OursAlone, // the game has no version, ours serves alone
    Skipped,   // the game's version unreadable, or ours would take from the game
    Failed,    // the file could not be written
};

// Writes `target` through `out` from ours and the game's version of the file (`theirs`).
// Where the game has no version, writes an icon list of ours when
// `oursStandsAlone`; nothing otherwise. A game's version that is there but
// cannot be read or merged is never replaced by ours alone, which would take
// the game's icons, texts or gameplay away.
TMergeResult WriteMergedFile(const TGameFileBytes& theirs, TMergeKind kind, std::string_view ours, bool oursStandsAlone,
                             const std::filesystem::path& target, TFileWriter& out);

// The same with the game's file at `gamePath`, read through the game search paths.
TMergeResult WriteMergedGameFile(const TGameFiles& game, std::string_view gamePath, TMergeKind kind,
                                 std::string_view ours, bool oursStandsAlone, const std::filesystem::path& target,
                                 TFileWriter& out);

} // namespace NS_KVX
