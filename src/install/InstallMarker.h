#pragma once
// The marker file of an installed folder: it names the program and lists
// every file the install wrote with its size and SHA-256, so that a later
// install removes the folder only while it holds exactly those files.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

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

enum class TInstalledState {
    NotOurs,   // no marker of ours (or not a folder of its own)
    Unchanged, // exactly the files its marker lists, or (a marker without a list) only files an install writes
    PartlyRemoved, // some listed files gone, the others as listed and nothing else: a removal cut short
    Changed,   // a marker, but files added or changed: a player's edits
};

// What the folder (never a link) holds, read without waiting on any entry.
TInstalledState InstalledState(const std::filesystem::path& folder);

// Whether the folder carries a marker of ours at all.
bool HasInstallMarker(const std::filesystem::path& folder);

} // namespace NS_KVX
