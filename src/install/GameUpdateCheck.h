#pragma once
// Whether the game's files changed since the install merged ours with them:
// a game update, or another addon added or removed, leaves our merged copies
// hiding the game's new values until the player installs again.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gamefiles/GameSearchPaths.h"
#include "model/Games.h"

namespace NS_KVX {

// The first of the game's files that the install in `installed` recorded
// that the game now gives otherwise: changed, found at another place first,
// or gone. Nothing when every one is as recorded, or none is recorded. Reads
// only the recorded files, each within the game reader's bounds.
std::optional<std::string> FirstChangedGameFile(const std::filesystem::path& installed, const TGameSearchFiles& game);

// The same for the install into the chosen folder of that game, with the
// game's files read as the install reads them.
std::optional<std::string> FirstChangedGameFile(std::u16string_view chosenFolder, TGame game,
                                                const std::filesystem::path& home);

} // namespace NS_KVX
