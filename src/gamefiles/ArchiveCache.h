#pragma once
// The VPK archives the game is read from, each directory read once for one
// piece of work and kept with only the entries that work looks up: a few
// lookups in a game of large archives hold little, however large they are.

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/VpkArchive.h"

namespace NS_KVX {

// Every archive one reading of the game opens, by its directory file, each
// read once with the entries of every question asked of it: the files
// looked up, an earlier copy's marker, the files an addon might hide.
// Handed from the plan to the install, so its directories cost each byte
// once; safe to ask from one thread after another.
class TArchiveDirectories {
public:
    // Archives keep the entries of these paths (any case, "\\" or "/"), and
    // those `alsoKeep` passes (lower case, "/"). Each directory file opened
    // is noted in `sources`, when given, which outlives it.
    explicit TArchiveDirectories(const std::vector<std::string>& wanted, TVpkEntryFilter alsoKeep = {},
                                 TReadSources* sources = nullptr);
    TArchiveDirectories(const TArchiveDirectories&) = delete;
    TArchiveDirectories& operator=(const TArchiveDirectories&) = delete;

    // Whether its archives keep that entry (lower case, "/").
    bool Keeps(std::string_view path) const;
    // The archive, opened on first use; its directory counts toward
    // `budget` then only. An open the budget ended is not kept, for it says
    // nothing of the archive.
    const TVpkOpenResult& Open(const std::filesystem::path& directoryFile, TReadBudget* budget) const;

private:
    std::set<std::string, std::less<>> Wanted;
    TVpkEntryFilter AlsoKeep;
    TReadSources* Sources = nullptr;
    mutable std::mutex Opening;
    // Never erased: what Open handed out stays.
    mutable std::map<std::filesystem::path, TVpkOpenResult> Opened;
};

// The archives one reader of the game's files searches, by place.
class TArchiveCache {
public:
    // Archives keep the entries of these paths (any case, "\\" or "/") and
    // of every other path looked up: a reader told every path it will look
    // up reads each archive's directory once. With `shared`, which outlives
    // it, the archives are those already read there while it keeps every
    // path looked up.
    explicit TArchiveCache(const std::vector<std::string>& wanted = {}, const TArchiveDirectories* shared = nullptr);

    // Readies the archives for a lookup of that path (lower case, "/"): one
    // not wanted yet is, and the archives opened read their directories
    // again when they are next searched.
    void WillLookUp(std::string_view path);
    // The archive of the place numbered `place`, opened on first use. Each
    // is bounded on its own (see TVpkArchive::Open) and its directory counts
    // toward `budget`: no number of archives before it makes one "too
    // large". An open the budget ended is not kept, for it says nothing of
    // the archive.
    const TVpkOpenResult& Open(std::size_t place, const std::filesystem::path& directoryFile, TReadBudget* budget);

private:
    // Lower case.
    std::set<std::string, std::less<>> Wanted;
    std::map<std::size_t, TVpkOpenResult> Opened;
    // Null once a path it does not keep was looked up.
    const TArchiveDirectories* Shared = nullptr;
};

} // namespace NS_KVX
