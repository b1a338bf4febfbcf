#pragma once
// The game's own files read as the game reads them: through its search
// paths in order, below our install only, the archives opened on first use
// and kept by the reader.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/ArchiveCache.h"
#include "gamefiles/GameFileNames.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/GameSearchPaths.h"

namespace NS_KVX {

// One file the game gave: the path asked ("scripts/weapon_pistol.txt"), the
// reads it was asked for, where it was found (see
// TGameSearchPaths::RelativeSource) and the SHA-256 of its bytes.
struct TGameFileRead {
    std::string Path;
    TSearchPathId Id = TSearchPathId::Game;
    std::string Source;
    std::string Sha256;
    // The name of the player's addon it came from ("zzz_addon"); empty for the game's own.
    std::string Addon;

    bool operator==(const TGameFileRead&) const = default;
};

// A file the game has that cannot be read: the path asked, where the lookup
// stopped (see TGameSearchPaths::RelativeSource) and the player's addon
// there; the place is empty when a bound of ours ended the lookup.
struct TUnreadableGameFile {
    std::string Path;
    std::string Source{};
    std::string Addon{};
    // The game reads the bytes there all the same (it checks no checksum
    // when it reads), so it keeps them where ours is not written; with the
    // data missing it reads nothing there either.
    bool GameReadsIt = false;
    // Held back by a bound of ours, not by damage: the game reads it.
    bool PastOurBound = false;

    bool operator==(const TUnreadableGameFile&) const = default;
};

// A file one lookup found: its bytes, the loose file or archive directory
// file it came from, and the place's number in the search paths.
struct TGameFileFound {
    std::string Bytes;
    std::filesystem::path Source;
    std::size_t Place = 0;
};

// What one lookup gave: the file, or none, and then whether a place has it
// but it cannot be read.
struct TGameFileLookup {
    std::optional<TGameFileFound> Found;
    bool Unreadable = false;
    // The place where it stopped, unreadable, because the file or archive
    // there passes a bound of ours, not the game's; empty when none did.
    std::filesystem::path PastOurBoundAt{};
    // The place of the file that cannot be read, and whether the game reads
    // what is there.
    std::optional<std::size_t> UnreadablePlace{};
    bool GameReadsUnreadable = false;
};

class TGameFileReader final : public TGameFiles {
public:
    // Archives keep the entries of `archiveEntriesWanted` and of every path
    // looked up (see TArchiveCache): a reader told every path it will look
    // up reads each archive's directory once, and keeps only those entries.
    // `budget`, when given, bounds the reads of ReadFile and
    // FoundBeforeOurs: once it is passed, every file is unreadable. With
    // `sharedArchives`, which outlives it, the archives read there already
    // are not read again.
    explicit TGameFileReader(const TGameSearchPaths& paths, TReadBudget* budget = nullptr,
                             const std::vector<std::string>& archiveEntriesWanted = {},
                             const TArchiveDirectories* sharedArchives = nullptr);
    TGameFileReader(const TGameSearchPaths& paths, const std::vector<std::string>& archiveEntriesWanted)
        : TGameFileReader(paths, nullptr, archiveEntriesWanted)
    {
    }
    // The reader reads through the list it is given, which must outlive it.
    explicit TGameFileReader(const TGameSearchPaths&&, TReadBudget* = nullptr, const std::vector<std::string>& = {},
                             const TArchiveDirectories* = nullptr) = delete;
    TGameFileReader(const TGameSearchPaths&&, const std::vector<std::string>&) = delete;

    const TGameSearchPaths& SearchPaths() const { return Paths; }

    // The game's version of the file below our install. A loose file that
    // cannot be opened gives way to one further on, as the engine goes on
    // when it cannot open a file. An archive's entry is opened by its
    // directory alone: one listed whose bytes cannot be read (its data file
    // missing, out of range, or not matching its checksum) stops the lookup
    // there, unreadable, as does one past a bound of ours; what lies below
    // is not what the game reads.
    // Every byte read or parsed on the way, archive directories included,
    // counts toward `budget` (else the reader's own), which is looked at at
    // every search path; once it is passed nothing is found and the file is
    // unreadable (see budget->Passed()).
    TGameFileLookup Look(std::string_view path, TSearchPathId id, TReadBudget* budget = nullptr) const;
    // Where a file a lookup found lies, and the SHA-256 of its bytes.
    TGameFileRead ReadOf(std::string_view path, TSearchPathId id, const TGameFileFound& found) const;
    // Where a file a lookup found unreadable lies.
    TUnreadableGameFile UnreadableOf(std::string_view path, const TGameFileLookup& lookup) const;
    // Where the game's version of the file is found now below our install;
    // nothing when the game has none, or `budget` was passed on the way.
    std::optional<TGameFileRead> Locate(std::string_view path, TSearchPathId id, TReadBudget* budget = nullptr) const;

    using TGameFiles::ReadFile;
    TGameFileBytes ReadFile(std::string_view path, TSearchPathId id) const override;
    // Found in a place searched before our install; every file is when the
    // engine never mounts ours.
    bool FoundBeforeOurs(std::string_view path) const override;

private:
    // Which search paths a lookup goes through. UpToOurs: none past the
    // last place searched before ours, where a lookup would only find what
    // lies after ours.
    enum class TReach { BelowOurs, Everywhere, UpToOurs };
    TGameFileLookup Find(std::string_view path, TSearchPathId id, TReach reach, TReadBudget* budget) const;
    // Nothing when the place has none; `lookup` notes one that cannot be read.
    std::optional<TGameFileFound> FindInArchive(std::size_t place, const std::string& name, TGameFileLookup& lookup,
                                                TReadBudget* budget) const;
    std::optional<TGameFileFound> FindLoose(std::size_t place, const std::string& name, TGameFileLookup& lookup,
                                            TReadBudget* budget) const;
    TReadBudget* BudgetOr(TReadBudget* budget) const { return budget ? budget : Budget; }

    const TGameSearchPaths& Paths;
    TReadBudget* Budget = nullptr;
    // Caches: what a lookup finds does not depend on them, only how much it reads.
    mutable TGameFileNames Names;
    mutable TArchiveCache Archives;
};

} // namespace NS_KVX
