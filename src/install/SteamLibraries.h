#pragma once
// Where Steam keeps the games on this machine: the default library under the
// home folder and every other library its "libraryfolders.vdf" lists. The
// install page starts with the chosen game's folder when one of them has it.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Games.h"

namespace NS_KVX {

// The library folders (each holding a "steamapps" folder) that the text of a
// "libraryfolders.vdf" names, in the file's order. Both layouts Steam has
// written are read: "path" keys inside numbered blocks, and numbered keys
// whose value is the folder itself. Text that is not KeyValues gives none.
std::vector<std::filesystem::path> LibraryFoldersInVdf(std::string_view text);

// The default library "<home>/.local/share/Steam" first, then the others its
// "steamapps/libraryfolders.vdf" lists, each once; only those that exist.
std::vector<std::filesystem::path> SteamLibraries(const std::filesystem::path& home);

// The folder the game installs into ("custom" of the game, or the classic
// games' own folder) in the first library that has it; none when no library
// does. For the MMOD games the first "HL2MMod_" mod (by name) with one counts.
std::optional<std::filesystem::path> FindGameInstallFolder(TGame game,
                                                           const std::vector<std::filesystem::path>& libraries);

} // namespace NS_KVX
