#pragma once
// The parts of the interface that the install merges with the game's own
// files, and whether the game has those files: without them a part is left
// out, never written as ours alone over the game's values.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/GameFileReader.h"
#include "gamefiles/GameFiles.h"
#include "model/Games.h"

namespace NS_KVX {

enum class TMergedPart { WeaponIcons, HudIcons, KillFeedIcons, Texts };

// The part a merged file of the game carries, by its path as asked
// ("scripts/weapon_pistol.txt"); nothing for a file no part merges with.
std::optional<TMergedPart> MergedPartOf(std::string_view path);

// Whether the install writes ours alone where the game has none of the
// part's files: our icon lists define every icon the client asks of them,
// so the HUD keeps its icons, without the game's others.
bool OursServesAlone(TMergedPart part);

// The parts the install of that game merges whose files the game has nowhere
// now, in the order of TMergedPart; the weapons' part when WeaponsLeftOut
// names any. A file that is there but unreadable is not counted: the install
// says so apart.
std::vector<TMergedPart> PartsWithoutGameFiles(const TGameFiles& files, TGame game,
                                               const std::set<std::string>& hadThen = {});

// The weapon scripts ("weapon_pistol.txt") the install of that game leaves
// out, in the order it writes them: every one when the game has none where
// its weapon loader reads them (its files gone), else those of `hadThen`,
// the scripts the game had when the last install looked (written, or left
// out as unreadable), that the game lacks now. A weapon the game never had
// (Deathmatch's bugbait) is none of them.
std::vector<std::string> WeaponsLeftOut(const TGameFiles& files, TGame game, const std::set<std::string>& hadThen = {});

// The game's files that every install of that game merges with and that the
// game has but cannot be read, in the order of TMergedPart, each with where
// it lies: the install leaves their parts out. Those held back by a bound of
// ours are not among them.
std::vector<TUnreadableGameFile> UnreadableGameFilesOf(const TGameFileReader& reader, TGame game);

// The parts those files carry, each once; the weapon scripts among them.
std::vector<TMergedPart> PartsOf(const std::vector<TUnreadableGameFile>& files);
std::set<std::string> WeaponScriptsAmong(const std::vector<TUnreadableGameFile>& files);

// The script names of the weapon scripts among recorded paths as asked
// ("scripts/weapon_pistol.ctx" gives "weapon_pistol.txt").
std::set<std::string> WeaponScriptNames(const std::vector<std::string>& paths);

// Every file of the game that an install may read to merge with, whatever
// the game and the settings: the only entries its reader keeps of the
// game's archives, each read once however large.
std::vector<std::string> GameFilesMerged();

// How many weapon scripts the install of that game writes when the game has them all.
std::size_t WeaponScriptsOf(TGame game);

// Whether the install of that game reads the game's file at the path (as
// asked, "scripts/weapon_pistol.ctx") to merge its own with it.
bool InstallReadsGameFile(TGame game, std::string_view path);

// Each part once, in the order of TMergedPart.
std::vector<TMergedPart> DistinctParts(std::vector<TMergedPart> parts);

} // namespace NS_KVX
