#pragma once
// The marker file of an installed folder: it names the program and lists
// every file the install wrote with its size and SHA-256, so that a later
// install removes the folder only while it holds exactly those files.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/GameSearchPaths.h"

namespace NS_KVX {

inline constexpr const char* InstallMarkerFileName = "installed_by_kvx.txt";

struct TListedFile {
    std::uint64_t Size = 0;
    std::string Sha256; // lower-case hex
};

// Relative paths with "/", as the marker lists them.
using TFileList = std::map<std::string, TListedFile>;

// A marker is a head that begins "KVX " and names the version; an install
// writes the head alone first, and at its end the head with the list.
std::string MarkerWithList(std::string head, const TFileList& files);

// The head followed by the game's files the install merged its own with:
// for each, the path asked, the reads, where the game's version was found
// and its SHA-256. A file found at a path that cannot stand on one line is
// left out.
std::string MarkerWithGameReads(std::string head, const std::vector<TGameFileRead>& reads);

// The game's files the marker of the installed folder records; none when it
// records none or is not ours.
std::vector<TGameFileRead> RecordedGameReads(const std::filesystem::path& folder);

enum class TInstalledState {
    NotOurs,   // no marker of ours (or not a folder of its own)
    Unchanged, // exactly the files its marker lists, or (a marker without a list) only files an install writes
    PartlyRemoved, // some listed files gone, the others as listed and nothing else: a removal cut short
    Changed,   // a marker, but files added or changed: a player's edits
};

// What the folder (never a link) holds, read without waiting on any entry.
TInstalledState InstalledState(const std::filesystem::path& folder);

// Whether the install writes a file at a relative path ("scripts/hudlayout.res"):
// one the marker of the installed folder lists, or, without a list, one of the
// names an install writes.
std::function<bool(std::string_view relative)> FilesInstallWrites(const std::filesystem::path& installed);

// The files the marker of the folder lists; none without a marker or a list.
TFileList ListedFiles(const std::filesystem::path& folder);

// Whether the folder carries a marker of ours at all.
bool HasInstallMarker(const std::filesystem::path& folder);

} // namespace NS_KVX
