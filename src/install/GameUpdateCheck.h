#pragma once
// Whether the game's files changed since the install merged ours with them,
// and why: a game update, a language added or removed in Steam, another
// addon before or after ours changed or removed, or the game's files gone
// (Steam updating or verifying the game). Each cause asks something else of the player.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/GameSearchPaths.h"
#include "install/InstallTargets.h"
#include "model/Games.h"

namespace NS_KVX {

class TGameReading;

enum class TGameChange {
    GameUpdated,           // the game's own version changed, or it has one it lacked
    LanguageChanged,       // a language's texts came or went
    AddonBeforeOurs,       // our copies took it from an addon the game loads before ours
    AddonAfterOurs,        // likewise, an addon loaded after ours
    FilesGone,             // the game's own version is found nowhere now
    FilesUnreadable,       // the game has it but it cannot be read (in Addon when an addon's)
    FilesReadableNow,      // unreadable when installed, so left out, and read now (from Addon when an addon's)
    UnreadableGone,        // unreadable when installed, so left out, and found nowhere now (Addon listed it then)
    UnreadableAddonLeft,   // unreadable in Addon when installed, so left out, and read now from elsewhere
    AddonRemoved,          // an addon that gave it is gone
    AddonFileRemoved,      // an addon that gave it is there but gives it no more
    EarlierCopyBeforeOurs, // an earlier install of ours (Addon) is loaded before ours and hides it
    OursDropped,           // the game leaves ours out beside the player's archive (Addon, "kvx_dir.vpk")
    MergedWithEarlierCopy, // our copies took it from an earlier install of ours (Addon), not from the game
    MadeForAnotherGame,    // the install was made for another game (MadeFor, when known), copied here
};

struct TGameFileChange {
    TGameChange Kind = TGameChange::GameUpdated;
    // As asked ("scripts/weapon_pistol.txt").
    std::string Path{};
    // The addon's name for the addon changes.
    std::string Addon{};
    // Whether the install wrote a copy of ours from it; not when the game
    // lacked the file then. Never claimed unless the change is made from a
    // record of such a copy.
    bool Copied = false;
    // For UnreadableGone and UnreadableAddonLeft: the addon itself is gone,
    // not only that file of it.
    bool AddonGone = false;
    // The game an install made for another game was made for; nothing when
    // an earlier version's marker does not tell it apart from others.
    std::optional<TGame> MadeFor{};
    // Where the install leads when it is a link, written there, not copied
    // here; empty when it is a folder of its own.
    std::filesystem::path LinkTo{};
    // Where this game's custom folder leads when it is MadeFor's own, shared
    // by a link: the install is that game's, and replacing it replaces its.
    std::filesystem::path SharedCustom{};

    bool operator==(const TGameFileChange&) const = default;
};

// Seams for tests: the program never sets them.
struct TGameCheckTestSeams {
    // Called before each recorded file is looked up; tests make the disk slow.
    std::function<void()> BeforeEachFile{};
    // The clock the check's time bound is read on: a test makes the check
    // late at a look of its choosing, whatever the machine's speed.
    TReadClock Clock{};
    // Counts what the check read, with whatever else counts there.
    TReadTally* Tally = nullptr;
};

// How much one check may do. A marker is ours only by its first line: one
// copied or damaged may name many large files, and a game may name many
// large archives. Every byte read or parsed counts, archive directories
// included; the clock and the abandon flag are looked at inside every walk.
struct TGameCheckBounds {
    std::uint64_t MaxBytes = 64u << 20;
    std::chrono::milliseconds MaxTime{5000};
    // True once nobody waits for the result any more: the check ends soon.
    // Asked from the check's thread.
    std::function<bool()> Abandoned;
    TGameCheckTestSeams Testing{};
};

struct TGameCheck {
    // False when the bounds ended the check, or it was abandoned: nothing is known.
    bool Finished = true;
    std::vector<TGameFileChange> Changes;
    // The bound that ended an unfinished check.
    TReadBound EndedBy = TReadBound::None;
    // The game's folder it looked at, and the custom folder the install
    // stands in as spelled there ("Custom" under Proton; none for the classic
    // games), for the texts about the changes.
    std::filesystem::path GameFolder{};
    std::filesystem::path CustomFolder{};
    // The game as this finished check read it, for the install's plan to use
    // again while it is current (TGameReading::CurrentFor); none when it read none.
    std::shared_ptr<const TGameReading> Reading{};
};

// Every recorded file of the install in `installed` that the game now gives
// otherwise, every one it looked for and did not find that the game has
// now, and every one it could not read that is still unreadable, reads now
// or is found nowhere now. A file found at the same place (relative to the
// game) with the same bytes, or with the same bytes elsewhere among the game's own, has not
// changed. A recorded path outside the game (absolute, or with "..") is never read.
TGameCheck CheckGameFiles(const std::filesystem::path& installed, const TGameSearchPaths& game,
                          const TGameCheckBounds& bounds = {});

// The game whose own custom folder `folder`'s leads to (a link the two
// games share), when the install in it was made for that game: installing
// for `game` replaces that game's interface. Nothing otherwise.
std::optional<TGame> CustomSharedWith(const TInstallFolder& folder, TGame game);

// The same for the install into the chosen folder of that game, with the
// game's files read as the install reads them.
TGameCheck CheckGameFiles(std::u16string_view chosenFolder, TGame game, const std::filesystem::path& home,
                          const TGameCheckBounds& bounds = {});

} // namespace NS_KVX
