#pragma once
// The parts of the interface that the install merges with the game's own
// files, and whether the game has those files: without them a part is left
// out, never written as ours alone over the game's values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/GameSearchPaths.h"
#include "model/Games.h"

namespace NS_KVX {

enum class TMergedPart { WeaponIcons, HudIcons, KillFeedIcons, Texts };

// The part a merged file of the game carries, by its path as asked
// ("scripts/weapon_pistol.txt"); nothing for a file no part merges with.
std::optional<TMergedPart> MergedPartOf(std::string_view path);

// The parts the install of that game merges whose files the game has nowhere
// now, in the order of TMergedPart; the weapons' part as soon as one weapon
// lacks its script. A file that is there but unreadable is not counted: the
// install says so apart.
std::vector<TMergedPart> PartsWithoutGameFiles(const TGameFiles& files, TGame game);

// The scripts ("weapon_pistol.txt") of the weapons of that game whose script
// the game has nowhere its weapon loader reads it from, in the order the
// install writes them: those the install leaves out.
std::vector<std::string> WeaponsWithoutGameScripts(const TGameFiles& files, TGame game);

// How many weapon scripts the install of that game writes when the game has them all.
std::size_t WeaponScriptsOf(TGame game);

// Each part once, in the order of TMergedPart.
std::vector<TMergedPart> DistinctParts(std::vector<TMergedPart> parts);

} // namespace NS_KVX
