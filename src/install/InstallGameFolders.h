#pragma once
// The chosen game's folders as the install sees them: where it installs,
// found in Steam's libraries, and the game's own files it reads.

#include <filesystem>
#include <optional>
#include <vector>

#include "gamefiles/GameSearchPaths.h"
#include "model/Games.h"

namespace NS_KVX {

// The folder the game installs into ("custom" of the game, or the classic
// games' own folder) in the first library that has the game; none when no
// library does. "custom" need not exist yet: the install makes it. For the
// MMOD games the first "HL2MMod_" mod by name counts.
std::optional<std::filesystem::path> FindGameInstallFolder(TGame game,
                                                           const std::vector<std::filesystem::path>& libraries);

// The game's own files in that game folder as the install reads them: opened
// by name as the game opens them (see TFileNames), with the player's addons
// but without our own install, and with what Steam records for the user of
// this home folder.
TGameSearchFiles GameFilesIn(const std::filesystem::path& gameFolder, TGame game, const std::filesystem::path& home);

} // namespace NS_KVX
