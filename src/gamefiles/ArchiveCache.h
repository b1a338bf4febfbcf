#pragma once
// The VPK archives one reader of the game's files searches, each opened on
// first use and kept, with only the entries that reader wants: a few
// lookups in a game of large archives hold little.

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
    // Archives keep the entries of the folders looked up so far, reading a
    // directory again when a lookup goes into another folder.
    TArchiveCache() = default;
    // Archives keep only the entries of these paths (any case, "\\" or "/"):
    // a path not among them is found in no archive.
    explicit TArchiveCache(const std::vector<std::string>& onlyEntriesOf);

    // Readies the archives for a lookup of that path (lower case, "/").
    void WillLookUp(std::string_view path);
    // The archive of the place numbered `place`, opened on first use. Each
    // is bounded on its own (see TVpkArchive::Open) and its directory counts
    // toward `budget`: no number of archives before it makes one "too
    // large". An open the budget ended is not kept, for it says nothing of
    // the archive.
    const TVpkOpenResult& Open(std::size_t place, const std::filesystem::path& directoryFile, TReadBudget* budget);

private:
    bool Keeps(std::string_view entry) const;

    // Lower case: the entries kept, or, when not OnlyListed, the folders
    // whose entries are kept ("" for the top).
    bool OnlyListed = false;
    std::set<std::string, std::less<>> Wanted;
    std::map<std::size_t, TVpkOpenResult> Opened;
};

} // namespace NS_KVX
