#pragma once
// What a "folder/*" search path mounts, entry by entry, in the engine's
// order: the one rule the install's plan, its questions, the reads of the
// game's files and the update check share.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"

namespace NS_KVX {

// One entry of such a folder: a folder or a VPK the engine may mount.
struct TFolderEntry {
    std::string Name;
    bool IsArchive = false;
    // The "_dir.vpk" whose rule drops this entry; empty when it is mounted.
    std::string DroppedBy;

    bool Mounted() const { return DroppedBy.empty(); }
    bool operator==(const TFolderEntry&) const = default;
};

// A folder holding more entries is read only this far.
inline constexpr std::size_t MaxMountListedEntries = 100000;

// The entries the engine lists in the folder: folders (links followed) and
// names holding ".vpk" in any case, never one starting with "."; unordered.
// An entry that cannot be looked at is left out; nothing when the folder
// cannot be listed. `budget` is looked at at every entry and counts the
// memory of those kept; once it is passed the listing ends.
std::vector<TFolderEntry> MountableEntries(const std::filesystem::path& folder, TReadBudget* budget = nullptr);

// The entries in the engine's order: sorted by name with ASCII letters in
// any case, then, for each "<p>_dir.vpk" from the last, the entries sorted
// just before it whose names start with "<p>" (its numbered parts, but also
// a folder "<p>" or "<p>2") are dropped, each marked with the entry that
// drops it.
std::vector<TFolderEntry> EngineMountOrder(std::vector<TFolderEntry> entries);

// Which entries of a custom folder are ours: one rule, given by the install,
// that every walk of the folder follows.
struct TOursInFolder {
    // Our install ("custom/kvx"), there or still to be made; empty when none.
    std::filesystem::path OwnInstall;
    // Entries that are ours by name (the install, what an earlier version
    // kept aside): never mounted beside ours.
    std::function<bool(const std::filesystem::path& entry)> IsOwnEntry;
    // An earlier install of ours under another name, in any form the engine
    // mounts: its files are ours, never the game's. What it reads counts
    // toward the walk's budget.
    std::function<bool(const std::filesystem::path& entry, TReadBudget* budget)> IsEarlierCopy;
    // Entries the install keeps aside: the folder is walked as it will stand
    // without them, since what they dropped is then mounted.
    std::vector<std::string> SetAside{};
};

// What a mounted entry is to the install.
enum class TMountedAs { Ours, OwnEntry, EarlierCopy, Addon };

struct TCustomMount {
    TFolderEntry Entry;
    TMountedAs As = TMountedAs::Addon;
    // Sorted before our install, so that the engine mounts it first.
    bool BeforeOurs = false;
};

// A custom folder as the engine mounts it, with ours in it.
struct TCustomFolderWalk {
    // Every entry in the engine's order, those it drops included (marked),
    // and our install where it will stand even before it is made.
    std::vector<TCustomMount> Entries;
    // The "_dir.vpk" for which the engine leaves our install out; empty when it mounts it.
    std::string DropsOurs;
    // Folders the engine stops at, with an Error, when it lists the folder:
    // it takes them for the game's own folders put there by mistake
    // ("scripts"), whether a "_dir.vpk" drops them or not.
    std::vector<std::string> StopsTheEngine;
};

// The one walk of a custom folder: listed, ordered and dropped as
// EngineMountOrder says, each mounted entry taken as `ours` says. Our own
// entry is the one named as `ours.OwnInstall` is, or a link mounted before
// it that leads to it. `budget` as in MountableEntries, and looked at
// before each entry is taken: once it is passed the walk ends, looking at
// nothing more on the disk (a listing that passed it gives no walk).
TCustomFolderWalk WalkCustomFolder(const std::filesystem::path& folder, const TOursInFolder& ours,
                                   TReadBudget* budget = nullptr);

// Whether an entry of that name drops entries sorted before it ("<p>_dir.vpk").
bool DropsEntriesBeforeIt(const std::string& name);

// Whether the engine sorts name `a` before name `b` in such a folder.
bool MountsBefore(const std::string& a, const std::string& b);

// The names of the folder's entries in byte order, at most
// MaxMountListedEntries of them; none when it cannot be listed.
std::vector<std::string> SortedEntryNames(const std::filesystem::path& folder);

// The entry taken for `name` among those names, as Wine opens a name: the
// exact name first, else one that matches with ASCII letters in any case;
// empty when none does. Wine takes the first match in the order the file
// system lists the folder, which it does not fix and which can change as
// entries come and go; here it is the first in the names' sorted order, so
// that one folder always gives one answer. With a single match, the usual
// case, that is Wine's own.
std::string EntryInAnyCase(const std::vector<std::string>& sortedNames, std::string_view name);

} // namespace NS_KVX
