#pragma once
// Where Steam keeps the games on this machine: the library of each place
// Steam lives on Linux and every other library their "libraryfolders.vdf"
// lists.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "model/Games.h"

namespace NS_KVX {

// The places below the home folder where Steam lives, in the order they are
// looked at: its own install, the usual link to it, Debian's package,
// Flatpak and Snap.
inline constexpr std::array<std::string_view, 5> SteamPlacesBelowHome{
    ".local/share/Steam",
    ".steam/steam",
    ".steam/debian-installation",
    ".var/app/com.valvesoftware.Steam/.local/share/Steam",
    "snap/steam/common/.local/share/Steam",
};

// Steam's own files are small; anything larger is not one.
inline constexpr std::uint64_t MaxSteamFileSize = 1024 * 1024;

// The text of a file Steam writes ("libraryfolders.vdf", an app manifest):
// none unless it is a regular file of at most MaxSteamFileSize. A pipe or a
// device at the path is never waited on.
std::optional<std::string> ReadSteamFile(const std::filesystem::path& path);
// The same, its bytes counted toward `budget`; none once it is passed.
std::optional<std::string> ReadSteamFile(const std::filesystem::path& path, TReadBudget* budget);

// The library folders (each holding a "steamapps" folder) that the text of a
// "libraryfolders.vdf" names, in the file's order. Both layouts Steam has
// written are read: "path" keys inside numbered blocks, and numbered keys
// whose value is the folder itself. Text that is not KeyValues gives none.
std::vector<std::filesystem::path> LibraryFoldersInVdf(std::string_view text);

// The library folders (each holding a "steamapps" folder) of this machine:
// for each place of SteamPlacesBelowHome where Steam is, its own library,
// then the others its "steamapps/libraryfolders.vdf" lists. Links are
// resolved, so each library comes once, by its real path. Every file read
// counts toward `budget`, which is looked at at each library; once it is
// passed the libraries found so far are given.
std::vector<std::filesystem::path> SteamLibraries(const std::filesystem::path& home, TReadBudget* budget = nullptr);

} // namespace NS_KVX
