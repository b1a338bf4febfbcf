#pragma once
// The life of an install. Page: the player chooses the game and its folder
// and presses the button; the page's run makes the install's context (hooks,
// first failure) and its transaction, which the work off the window's thread
// holds to the end, so that leaving the page never waits for it.
// Plan: PlanInstall takes the install lock through the transaction and works
// out, from the folders as they are, what the install will do. Questions:
// the page asks QuestionsOf(plan) while the lock holds and applies each
// answer to that plan (ApplyAnswer); a No ends it with nothing changed.
// Run: RunInstall is handed the plan as answered, read-only, and writes
// every file of the tree to the transaction, step by step (InstallTask.h),
// on a worker thread. Commit: the transaction puts the whole tree in place as
// the plan says, or, after any failure, leaves what was there before
// (InstallTransaction.h). The result is told from the same plan.
//
// Below: what one install will do, worked out once under the install lock;
// the questions are texts over it and the transaction carries out exactly it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamefiles/ArchiveCache.h"
#include "gamefiles/CustomFolderMounts.h"
#include "install/InstallFailure.h"
#include "install/InstallTargets.h"
#include "install/MergedParts.h"
#include "model/Games.h"
#include "model/Language.h"

namespace NS_KVX {

class TGameReading;
class TInstallTransaction;

// A folder (or file) that stands in the way, kept under another name.
struct TKeptEntry {
    std::filesystem::path From{};
    std::filesystem::path To{};
    // Kept aside already, by an earlier version under a name the game loads.
    bool KeptByEarlierVersion = false;
    // The player's own "kvx" (or "KVX") folder, which the game loads where it
    // stands: the player is asked before it is moved.
    bool PlayersLoadedFolder = false;
    // An earlier install of ours that the game loads before the new one
    // ("aaa_kvx"): kept aside unless the player says to leave it.
    bool EarlierCopyBeforeOurs = false;
    // Such a copy the game left out beside an archive set of ours kept aside
    // ("aaa_kvx" beside "aaa_kvx_dir.vpk"): never loaded, it would be once
    // the set was gone.
    bool LeftOutBesideSet = false;
    // A folder the game stops at when it starts ("scripts"): kept as
    // ".scripts-old-N" unless the player says to leave it.
    bool StopsTheGame = false;
    // It holds our marker: made by us, with files changed since.
    bool MadeByUs = false;
    // Where it leads when it is a link: the link is moved, never what it leads to.
    std::filesystem::path LinkTo{};
    // The numbered data files of an archive set kept with its directory file
    // ("aaa_kvx_000.vpk" with "aaa_kvx_dir.vpk"), by name: each is kept beside
    // it under its kept name and its own number (KeptDataFileName).
    std::vector<std::string> DataFiles{};
};

// Where a data file of a set kept aside goes: its kept name followed by the
// file's own number, ".kvx-old-1_000.vpk" for "aaa_kvx_000.vpk", a name the
// engine never mounts.
std::filesystem::path KeptDataFileName(const TKeptEntry& kept, const std::string& dataFile);

// How an entry of "custom" stands there, as the texts name it.
enum class TEntryForm { Folder, Link, Archive };

// What the game's gameinfo.txt makes of the folder the install goes into.
struct TGameMount {
    // The folder whose gameinfo.txt was read: the install folder's game
    // folder when it holds a readable one, else a game's folder found around
    // a chosen folder that is no game's (the one above it, or the selected
    // game's in its Steam library); empty when none, and then there is
    // nothing to tell.
    std::filesystem::path GameInfoFolder;
    bool Mounted = true;
    // The custom folder the game loads: the folder whose subfolders it loads
    // first; empty when none.
    std::filesystem::path LoadedCustomFolder;
    // Steam apps its gameinfo.txt loads files from that Steam has no record of.
    std::vector<std::string> UnresolvedApps;
    // Whether the game mounts other addons of the player's beside ours, and
    // those it mounts first and takes files from instead of ours.
    bool HasPlayersAddons = false;
    std::vector<std::filesystem::path> AddonsUsedInsteadOfOurs;
    // Whether any of them is mounted after ours, so that ours lie over it.
    bool HasAddonsAfterOurs = false;

    // A gameinfo.txt was read, and the game does not load the install's folder.
    bool LeavesInstallUnloaded() const { return !GameInfoFolder.empty() && !Mounted; }
};

struct TInstallPlan {
    TGame Game = 0;
    // The install's folders as the plan found them on the disk, the one
    // place it reads them from; the page keeps them, as it never looks at
    // the disk itself.
    // Its LeadsOutTo is kept only where the custom folder leads to the root
    // or the home folder (or above it).
    TInstallFolder Folder;
    // The game's custom folder is another game's own, by a link, with that
    // game's install in it, which this one replaces: the game, and where
    // the folder leads.
    std::optional<TGame> SharedWith;
    std::filesystem::path SharedCustom;
    // The game's "custom" folder is not there yet: it is made after the last answer.
    bool MakesCustomFolder = false;
    // The Steam library a chosen folder that is not there lies in, when the
    // library is gone too: its disk may not be mounted.
    std::filesystem::path AbsentLibrary;
    TGameMount Mount;
    // What killed installs left that is ours: removed.
    std::vector<std::filesystem::path> Leftovers;
    // Unchanged installs of ours that the new one replaces.
    std::vector<std::filesystem::path> ReplacedInstalls;
    // Moved out of the game's sight, in the order the install moves them, each
    // under the name it will have.
    std::vector<TKeptEntry> KeptAside;
    // What the game mounts beside the install, in its order, and of those the
    // ones that stop it at its start.
    std::vector<std::filesystem::path> LoadedBeside;
    std::vector<std::filesystem::path> StopsTheGame;
    // Of those, earlier installs of ours under another name that the game
    // loads after ours ("kvx_backup").
    std::vector<std::filesystem::path> EarlierCopies;
    // Earlier installs of ours that the game loads before ours ("aaa_kvx"):
    // it reads their files instead of the new install's. Not among those
    // loaded beside: they are asked about on their own, and kept aside on Yes.
    std::vector<std::filesystem::path> EarlierCopiesBeforeOurs;
    // What the engine drops now and mounts once those copies are kept aside
    // ("aaa_kvx" beside "aaa_kvx_dir.vpk"): earlier copies of ours, which
    // join them, and the player's addons, loaded beside ours after a Yes.
    std::vector<std::filesystem::path> MountedOnceCopiesKeptAside;
    // Of the earlier copies, before or after ours, the folders with files
    // added or changed since they were installed: the player's own edits.
    std::vector<std::filesystem::path> EditedCopies;
    // Archives among them that are none the engine can open (empty or
    // damaged): it loads nothing from them.
    std::vector<std::filesystem::path> UnopenableArchives;
    // The parts of ours left out because the game's files they merge with
    // are found nowhere in the game's folder (Folder.GameFolder), whether it
    // holds a gameinfo.txt at all, and whether the install replaced has those
    // parts.
    std::vector<TMergedPart> PartsLeftOut;
    // Of the weapons' part, the scripts left out ("weapon_pistol.txt"), and
    // of those the ones the game had when the last install looked: the
    // install records them, so the next one still names them.
    std::vector<std::string> WeaponsLeftOut;
    std::vector<std::string> WeaponsGoneSince;
    bool GameInfoFound = false;
    // Its gameinfo.txt is larger than is read: where the files lie is not known.
    bool GameInfoTooLarge = false;
    // Its gameinfo.txt names more search paths than are read: the files may
    // lie past them.
    bool GameSearchPathsCut = false;
    bool ReplacesMergedParts = false;
    // The game's files the install merges with that the game has but that
    // cannot be read (a pack's data file missing, a damaged entry): the
    // install leaves their parts out, and whether the install replaced has
    // files of those parts.
    std::vector<TUnreadableGameFile> UnreadableGameFiles;
    bool ReplacesUnreadableParts = false;
    // The player's "<p>_dir.vpk" for which the engine leaves our install
    // unmounted ("kvx_dir.vpk"); empty when it mounts ours.
    std::filesystem::path DropsOurs;
    // The game as the plan read it (Folder.GameFolder), or as the update
    // check read it while that is current, handed on to the install so that
    // it reads nothing twice.
    std::shared_ptr<const TGameReading> GameRead;

    // The entries named above that are no folder of their own (links,
    // archives), as the plan found them.
    std::vector<std::pair<std::filesystem::path, TEntryForm>> Forms;
    // Of those archives, the directory files of sets, with the names of their
    // numbered data files ("aaa_kvx_000.vpk"): the engine reads those through
    // the directory file, and they go wherever it goes.
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> DataFiles;

    bool InstallsIntoGameFolder() const;
    TEntryForm FormOf(const std::filesystem::path& entry) const;
    std::vector<std::string> DataFilesOf(const std::filesystem::path& entry) const;
    // The planned name of an entry moved aside; empty when it is not.
    std::filesystem::path KeptNameOf(const std::filesystem::path& entry) const;
    // The player's addons the engine loads once the earlier copies before
    // ours are kept aside.
    std::vector<std::filesystem::path> AddonsLoadedOnceCopiesKeptAside() const;
    // The earlier copies before ours that stay where the game loads them.
    std::vector<std::filesystem::path> EarlierCopiesLeftBeforeOurs() const;
};

// Leaves the earlier copies before ours where they are: the player said No
// to keeping them aside.
void LeaveEarlierCopiesLoaded(TInstallPlan& plan);

// The questions an install asks, in this order, each before anything changes.
// No to one that offers a choice (earlier copies before ours, folders that
// stop the game) leaves them and goes on; No to any other ends the install.
enum class TInstallQuestion {
    CustomLeadsOut,
    WrongPath,
    UnloadedFolder,
    AnotherGamesInstall,
    PartsLeftOut,
    GameFilesUnreadable,
    EarlierCopiesBeforeOurs,
    StopsTheGame,
    EntriesBeside
};

// Whether the question offers a choice: No leaves what it names and the
// install goes on, as ApplyAnswer says.
bool OffersChoice(TInstallQuestion question);
// The plan after the player's answer to such a question: Yes keeps what it
// names aside (out of the game's sight), No leaves it where it is.
void ApplyAnswer(TInstallPlan& plan, TInstallQuestion question, bool yes);

struct TAskedQuestion {
    TInstallQuestion Kind;
    // Yes can break the game or hide the player's files: Return answers No.
    bool Dangerous = false;
    // It says the game will show something else than the new install: never
    // taken as answered by an earlier Yes.
    bool TellsWhatTheGameShows = false;
};

std::vector<TAskedQuestion> QuestionsOf(const TInstallPlan& plan);

// The Yes to the question about a chosen folder leading out of its game
// (CustomLeadsOut), as it is kept: with the folder and where it leads now. A
// kept one equal to it answers the question; one that differs no longer
// holds, as the folder or where it leads changed since.
TLeadsOutAnswer LeadsOutAnswerOf(const TInstallPlan& plan);

// The first planned entry to name in the question about entries beside the
// install: one for which the game leaves ours out, else one that stops the
// game, else an earlier install of ours, else one it loads, else one kept
// aside.
std::filesystem::path NamedEntry(const TInstallPlan& plan);

// ReadingBound: the reading of the game's files passed a bound of ours
// (Failure names it), or was abandoned: nothing is planned.
enum class TPlanOutcome { Ready, FolderNotFound, CannotList, InstallRunning, OddOldLockEntry, ReadingBound, Failed };

struct TPlannedInstall {
    TPlanOutcome Outcome = TPlanOutcome::Failed;
    TInstallPlan Plan;
    std::optional<TInstallFailure> Failure;
};

// Checks the chosen folder and plans the install into it: prepares the
// transaction first, which takes the install lock, so that the plan holds
// until the install has run; when the install makes "custom", that waits for
// the answers (PrepareMadeCustomFolder). Reads every folder it looks at;
// its reading of the game's files and its own listings of the install
// folder are held to `bounds`, made before the first listing, so that a
// hostile game or custom folder ends it soon (ReadingBound).
// `kept`, the update check's reading of the game, is used instead of a
// reading of its own while it is current for the plan (TGameReading::CurrentFor).
TPlannedInstall PlanInstall(TGame game, std::u16string_view folder, const std::filesystem::path& home,
                            TInstallTransaction& install, const TGameReadBounds& bounds = {},
                            std::shared_ptr<const TGameReading> kept = {});

// Makes the "custom" folder a plan asks for and prepares the transaction.
// The outcome as PlanInstall gives it, its listing held to `bounds`; a
// folder that cannot be made is Failed.
TPlannedInstall PrepareMadeCustomFolder(TPlannedInstall planned, TInstallTransaction& install,
                                        const TGameReadBounds& bounds = {});

// The names of what an install makes beside the target. Today's start with a
// dot, so the game never mounts them; earlier versions' are cleared alike.
struct TOwnNames {
    std::string_view Staging;
    std::string_view Replaced;
    std::string_view Probe;
    std::string_view Kept;
};
inline constexpr TOwnNames TodaysNames{".kvx-staging-", ".kvx-replaced-", ".kvx-probe-", ".kvx-old-"};
inline constexpr TOwnNames EarlierNames{"KVX.staging-", "KVX.replaced-", "KVX.probe-", "KVX.old-"};
// The marker of a staging folder, written beside it before it moves in.
inline constexpr std::string_view StagingMarkerSuffix = ".marker";

// Whether an entry of a "custom" folder, by its name, is our own: the
// install ("kvx", an earlier version's "KVX") or what an earlier version
// kept aside or staged under a name the game loads ("KVX.old-1"). Today's
// staging and kept-aside names start with a dot, which the game never loads.
bool IsOwnCustomEntry(std::string_view name);
// An earlier install of ours that the player renamed, packed or linked in
// ("kvx_backup", "kvx_backup.vpk"): an entry of "custom" under another name
// holding our marker, in any form the game mounts. The game loads it where
// its name sorts, but its files are ours, never the game's. What it reads
// counts toward `budget`, unless `archives` read it already.
bool IsEarlierCopyOfOurs(const std::filesystem::path& entry, TReadBudget* budget = nullptr,
                         const TArchiveDirectories* archives = nullptr);
// The one rule of what is ours in a custom folder, for the install at
// `ownInstall`: the plan, its questions, the reads of the game's files and
// the update check all walk the folder with it. Archives are read through
// `archives`, when given, which must outlive the rule.
TOursInFolder OursIn(const std::filesystem::path& ownInstall, const TArchiveDirectories* archives = nullptr);

bool HasOwnPrefix(const std::filesystem::path& path, std::string_view prefix);
// A name of this process's own: the prefix followed by the process id.
std::string OwnName(std::string_view prefix);
// The entry named exactly "KVX", an earlier version's install, when it is
// not the target itself (as on a file system that ignores case). The
// listing looks at `budget` as FolderEntries does.
std::filesystem::path OldUpperCaseFolder(const std::filesystem::path& workspace, const std::filesystem::path& target,
                                         TReadBudget* budget = nullptr);
// An unchanged install of ours, which may go.
bool IsRemovableInstall(const std::filesystem::path& folder);
// The next "<prefix><n>" (".kvx-old-<n>") in the folder past the given
// number that is free and not taken by the names given.
std::filesystem::path FreeKeptName(const std::filesystem::path& workspace, int& number,
                                   const std::vector<TKeptEntry>& taken = {},
                                   std::string_view prefix = TodaysNames.Kept);
// The next such name for the entry, under its prefix (KeptPrefixOf), where
// the names its data files would be kept under are free too.
std::filesystem::path FreeKeptNameOf(const TKeptEntry& kept, const std::filesystem::path& workspace, int& number,
                                     const std::vector<TKeptEntry>& taken = {});
// The name an entry is kept under, but for its number: ".kvx-old-", or for a
// folder that stops the game its own name the same way (".scripts-old-").
std::string KeptPrefixOf(const TKeptEntry& kept);
// Removes a leftover the plan found to be ours; false when it is no longer so.
bool RemoveLeftover(const std::filesystem::path& leftover);
// Removes a folder of ours, its marker last: 0, or the system's reason it stays.
int RemoveOurTree(const std::filesystem::path& folder);

} // namespace NS_KVX
