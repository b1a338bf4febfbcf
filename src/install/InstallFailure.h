#pragma once
// What stopped an install: the change to the file system that failed, the
// entry it failed on and the system's reason, so that the page can say what
// happened and what the player can do about it.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "files/ReadBudget.h"
// The bounds of ours on one archive and one file, which the texts name.
#include "gamefiles/VpkArchive.h"

namespace NS_KVX {

// ChangeEntriesIn: the folder let the install make or rename no entry in it.
// List: the folder's entries could not be read.
// LinkOutOfGameFolder: the folder is a link leading out of the game's folder,
// which an install into the game's folder never writes through.
// FolderReplaced: the folder at the install's path is no longer the one it
// planned and locked (moved, removed, or swapped for a link since).
// ReadGameFiles: the reading of the game's files in that folder passed a
// bound of ours (TGameReadBounds), not the game's.
enum class TFileAction {
    MakeFolder,
    MakeFile,
    Write,
    Rename,
    Remove,
    Lock,
    ChangeEntriesIn,
    List,
    LinkOutOfGameFolder,
    FolderReplaced,
    ReadGameFiles
};

struct TInstallFailure {
    TFileAction Action = TFileAction::Write;
    std::filesystem::path Path;
    int Error = 0; // errno
    // The bound that ended a ReadGameFiles, and for one of bytes, what passed it.
    TReadBound Bound = TReadBound::None;
    TReadCost PassedBy = TReadCost::Files;
};

// How much the plan's and the install's reading of the game's files may do,
// each: far past what any game's own files ask, so that only a hostile or
// damaged folder (links to huge folders, giant archives) reaches it, and the
// work then ends and says so instead of reading for minutes. The plan is
// abandoned when the player leaves; the install, which writes, is not.
inline constexpr std::uint64_t MaxGameReadBytes = 192u << 20;
inline constexpr std::chrono::seconds MaxGameReadTime{60};

struct TGameReadBounds {
    std::uint64_t MaxBytes = MaxGameReadBytes;
    std::chrono::milliseconds MaxTime = MaxGameReadTime;
    // True once nobody waits for the work any more; asked from its thread.
    std::function<bool()> Abandoned{};
    // A seam for tests: counts what the work read, with whatever else counts there.
    TReadTally* Tally = nullptr;

    // Made before the first listing, so that every step counts.
    TReadBudget Budget() const
    {
        TReadBudget budget(MaxBytes, MaxTime, Abandoned);
        budget.TallyIn(Tally);
        return budget;
    }
};

// The system's reason in words, the same whatever the user's language.
std::string SystemReasonText(int error);

} // namespace NS_KVX
