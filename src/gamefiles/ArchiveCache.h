#pragma once
// The VPK archives one reader of the game's files searches, each opened on
// first use and kept, with only the entries that reader looks up: a few
// lookups in a game of large archives hold little, however large they are.

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/VpkArchive.h"

namespace NS_KVX {

class TArchiveCache {
public:
    // Archives keep the entries of these paths (any case, "\\" or "/") and
    // of every other path looked up: a reader told every path it will look
    // up reads each archive's directory once.
    explicit TArchiveCache(const std::vector<std::string>& wanted = {});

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
};

} // namespace NS_KVX
