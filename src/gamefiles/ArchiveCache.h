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

// The archive entries one reader keeps in all, far above those of the
// folders the install reads in any game's archives.
inline constexpr std::size_t MaxKeptArchiveEntries = 400000;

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
    // The archive of the place numbered `place`, opened on first use. Once
    // the entries kept pass MaxKeptArchiveEntries, it and every archive
    // opened after it are TooLarge: the game has files there that are not
    // known. An open the budget ended is not kept, for it says nothing of
    // the archive.
    const TVpkOpenResult& Open(std::size_t place, const std::filesystem::path& directoryFile, TReadBudget* budget);

private:
    bool Keeps(std::string_view entry) const;

    // Lower case: the entries kept, or, when not OnlyListed, the folders
    // whose entries are kept ("" for the top).
    bool OnlyListed = false;
    std::set<std::string, std::less<>> Wanted;
    std::map<std::size_t, TVpkOpenResult> Opened;
    std::size_t EntriesKept = 0;
    bool PastBound = false;
};

} // namespace NS_KVX
