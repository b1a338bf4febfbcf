#pragma once
// The marker file of an installed folder: it names the program and lists
// every file the install wrote with its size and SHA-256, so that a later
// install removes the folder only while it holds exactly those files.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/ArchiveCache.h"
#include "gamefiles/GameFileRecorder.h"
#include "model/Games.h"

namespace NS_KVX {

inline constexpr const char* InstallMarkerFileName = "installed_by_kvx.txt";

struct TListedFile {
    std::uint64_t Size = 0;
    std::string Sha256; // lower-case hex

    bool operator==(const TListedFile&) const = default;
};

// Relative paths with "/", as the marker lists them.
using TFileList = std::map<std::string, TListedFile>;

// What a marker records below its head: the game it was made for, the game's files the install merged
// its own with (the path asked, the reads, where the game's version was found
// and its SHA-256), the game's files it looked for and did not find, those
// it found but could not read, and every file it wrote with its size and SHA-256.
struct TMarkerContents {
    std::vector<TGameFileRead> GameReads;
    std::vector<TGameFileAsked> GameMisses;
    // Nothing for a marker written before the list (the head alone, or an earlier version's).
    std::optional<TFileList> Files;
    // The game the install was made for; nothing in an earlier version's marker.
    std::optional<TGame> Game{};
    // Listed where the game reads them but unreadable, so their parts were
    // left out; none in an earlier version's marker.
    std::vector<TGameFileAsked> GameUnreadables{};
    // The weapon scripts it left out that the game had had ("weapon_pistol.txt"):
    // the next install leaves them out too while the game lacks them, and
    // says so. None in an earlier version's marker.
    std::vector<std::string> WeaponsLeftOut{};

    bool operator==(const TMarkerContents&) const = default;
};

// A marker is a head that begins "KVX " and names the version; an install
// writes the head alone first, and at its end the head with the contents.
// Every name is kept whole, whatever bytes it holds.
std::string MarkerText(std::string head, const TMarkerContents& contents);

// The contents of a marker's text, as this version and earlier ones wrote
// them; nothing when it does not begin "KVX ". Records that do not read are
// left out, but a list line that does not read counts as a file that cannot
// be there.
std::optional<TMarkerContents> ParseMarker(std::string_view text);

// What the marker of the installed folder records, read through a link as
// the game reads it; nothing recorded when it is not ours.
TMarkerContents RecordedContents(const std::filesystem::path& folder);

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

// Those files, and the folders that may hold one of them.
struct TInstallWrites {
    std::function<bool(std::string_view relative)> File;
    // Asked with the folder's relative path ending in '/' ("materials/"): a
    // walk for the files enters no other folder.
    std::function<bool(std::string_view folder)> MayHoldFile;
};
TInstallWrites WritesOfInstall(const std::filesystem::path& installed);

// The files the marker of the folder lists; none without a marker or a list.
TFileList ListedFiles(const std::filesystem::path& folder);

// Whether the folder (never a link) carries a marker of ours at all.
bool HasInstallMarker(const std::filesystem::path& folder);

// Whether an entry the game mounts holds a marker of ours, in any form it
// mounts: a folder, a link to one (read through, as the game reads it), a
// VPK or the directory file of a "_dir.vpk" set. An archive's directory
// counts toward `budget`, unless `archives` read it already.
bool HoldsOurMarker(const std::filesystem::path& entry, TReadBudget* budget = nullptr,
                    const TArchiveDirectories* archives = nullptr);

} // namespace NS_KVX
