#include "install/InstallPlan.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include <unistd.h>

#include "files/FolderEntries.h"
#include "gamefiles/CustomFolderMounts.h"
#include "gamefiles/GameFileReader.h"
#include "gamefiles/VpkArchive.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallFiles.h"
#include "install/InstallGameFolders.h"
#include "install/InstallMarker.h"
#include "install/InstallTargets.h"
#include "install/InstallTransaction.h"
#include "install/PlayersAddons.h"
#include "model/TextConversions.h"

namespace NS_KVX {

using namespace InstallFiles;

namespace {

namespace fs = std::filesystem;

// An earlier version of the program named its folder this way.
constexpr std::string_view OldFolderName = "KVX";

// A staging, swapped-out or probe folder that an install (of any version) left.
bool IsLeftoverName(const fs::path& path)
{
    for (const TOwnNames& names : {TodaysNames, EarlierNames})
        if (HasOwnPrefix(path, names.Staging) || HasOwnPrefix(path, names.Replaced) || HasOwnPrefix(path, names.Probe))
            return true;
    return false;
}

// A leftover of ours may also be one whose removal a kill cut short.
bool IsRemovableLeftover(const fs::path& folder)
{
    const TInstalledState state = InstalledState(folder);
    return state == TInstalledState::Unchanged || state == TInstalledState::PartlyRemoved;
}

bool IsStagingMarker(const fs::path& path)
{
    return IsRegularFile(path) && path.native().ends_with(StagingMarkerSuffix);
}

bool IsLinkToFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error)) && fs::is_directory(path, error);
}

bool IsEmptyRealFolder(const fs::path& path)
{
    std::error_code error;
    return IsRealFolder(path) && fs::is_empty(path, error) && !error;
}

// Notes how the entry stands, when it is no folder of its own.
void NoteForm(TInstallPlan& plan, const fs::path& entry)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(entry, error);
    if (fs::is_symlink(status))
        plan.Forms.emplace_back(entry, TEntryForm::Link);
    else if (!error && !fs::is_directory(status))
        plan.Forms.emplace_back(entry, TEntryForm::Archive);
}

void Keep(TInstallPlan& plan, TKeptEntry kept, int& number)
{
    // The number only grows within a plan: no name is handed out twice.
    kept.To = FreeKeptNameOf(kept, plan.Folder.Workspace, number);
    kept.MadeByUs = HasInstallMarker(kept.From);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(kept.From, error)))
        kept.LinkTo = fs::read_symlink(kept.From, error);
    NoteForm(plan, kept.From);
    plan.KeptAside.push_back(std::move(kept));
}

// The folders the install replaces: the target and an old "KVX".
void PlanReplacedFolders(TInstallPlan& plan, int& number, TReadBudget& budget)
{
    const fs::path upper = OldUpperCaseFolder(plan.Folder.Workspace, plan.Folder.Target, &budget);
    for (const fs::path& folder : {plan.Folder.Target, upper}) {
        if (folder.empty() || !Exists(folder))
            continue;
        if (IsRemovableInstall(folder))
            plan.ReplacedInstalls.push_back(folder);
        else
            // A link the game loads through is the player's loaded folder too.
            Keep(plan, {.From = folder, .PlayersLoadedFolder = IsRealFolder(folder) || IsLinkToFolder(folder)},
                 number);
    }
}

// Whether the name is of a numbered data file of the set whose names start
// with `stem` ("aaa_kvx_"): the stem, three digits or more, ".vpk", as the
// engine names them.
bool IsDataFileOf(std::string_view name, std::string_view stem)
{
    constexpr std::string_view Ending = ".vpk";
    if (!name.starts_with(stem) || !name.ends_with(Ending) || name.size() < stem.size() + 3 + Ending.size())
        return false;
    const std::string_view number = name.substr(stem.size(), name.size() - stem.size() - Ending.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The numbered data files of an archive set among the walk's entries
// ("aaa_kvx_000.vpk" of "aaa_kvx_dir.vpk"): the engine reads them through
// the directory file, which drops them as entries of their own.
std::vector<std::string> DataFilesIn(const TCustomFolderWalk& walk, const TFolderEntry& directoryFile)
{
    constexpr std::string_view DirTail = "_dir.vpk";
    std::vector<std::string> files;
    const std::string& name = directoryFile.Name;
    if (!directoryFile.IsArchive || !name.ends_with(DirTail))
        return files;
    // "aaa_kvx_": the name up to "dir.vpk".
    const std::string_view stem = std::string_view(name).substr(0, name.size() - DirTail.size() + 1);
    for (const TCustomMount& mount : walk.Entries)
        if (mount.Entry.IsArchive && mount.Entry.DroppedBy == name && IsDataFileOf(mount.Entry.Name, stem))
            files.push_back(mount.Entry.Name);
    return files;
}

// The archives the plan read the game with; none before it read the game.
const TArchiveDirectories* ArchivesOf(const TInstallPlan& plan)
{
    return plan.GameRead ? &plan.GameRead->Archives() : nullptr;
}

TVpkOpenError ArchiveOpenError(const TInstallPlan& plan, const fs::path& entry, TReadBudget& budget)
{
    if (const TArchiveDirectories* archives = ArchivesOf(plan))
        return archives->Open(entry, &budget).Error();
    // Whether it opens is all that is asked: none of its entries is kept.
    const auto keepNone = [](std::string_view) { return false; };
    return TVpkArchive::Open(entry, keepNone, &budget).Error();
}

// Notes what the plan needs of an earlier copy of ours the engine mounts.
void NoteEarlierCopy(TInstallPlan& plan, const TCustomFolderWalk& walk, const TFolderEntry& entry, const fs::path& path)
{
    if (std::vector<std::string> data = DataFilesIn(walk, entry); !data.empty())
        plan.DataFiles.emplace_back(path, std::move(data));
    if (IsRealFolder(path) && InstalledState(path) == TInstalledState::Changed)
        plan.EditedCopies.push_back(path);
}

// Whether an entry mounted by the walk is the player's, or an earlier copy
// of ours: our install and what we kept aside by name are neither.
bool IsMountedBeside(const TInstallPlan& plan, const TCustomMount& mount, const fs::path& upper)
{
    const fs::path path = plan.Folder.Workspace / mount.Entry.Name;
    return mount.Entry.Mounted() && mount.As != TMountedAs::Ours && mount.As != TMountedAs::OwnEntry &&
           (upper.empty() || !SameEntry(path, upper));
}

bool WasMounted(const TCustomFolderWalk& walk, const std::string& name)
{
    return std::any_of(walk.Entries.begin(), walk.Entries.end(), [&name](const TCustomMount& mount) {
        return mount.Entry.Name == name && mount.Entry.Mounted();
    });
}

// The entries of the earlier copies before ours, their data files with them.
std::vector<std::string> CopiesBeforeOursEntries(const TInstallPlan& plan)
{
    std::vector<std::string> names;
    for (const fs::path& copy : plan.EarlierCopiesBeforeOurs) {
        names.push_back(copy.filename().native());
        for (const std::string& data : plan.DataFilesOf(copy))
            names.push_back(data);
    }
    return names;
}

// Kept aside, the earlier copies before ours no longer drop what sorts just
// before them ("aaa_kvx" beside "aaa_kvx_dir.vpk"): walked again without
// them, until nothing more comes in. An earlier copy that comes in joins
// them; anything else is loaded once they are aside.
void PlanMountedOnceCopiesKeptAside(TInstallPlan& plan, TCustomFolderWalk previous, const fs::path& upper,
                                    TReadBudget& budget)
{
    for (std::size_t kept = 0; kept < plan.EarlierCopiesBeforeOurs.size() && budget.Holds();) {
        kept = plan.EarlierCopiesBeforeOurs.size();
        TOursInFolder ours = OursIn(plan.Folder.Target, ArchivesOf(plan));
        ours.SetAside = CopiesBeforeOursEntries(plan);
        TCustomFolderWalk walk = WalkCustomFolder(plan.Folder.Workspace, ours, &budget);
        for (const TCustomMount& mount : walk.Entries) {
            if (!IsMountedBeside(plan, mount, upper) || WasMounted(previous, mount.Entry.Name))
                continue;
            const fs::path path = plan.Folder.Workspace / mount.Entry.Name;
            NoteForm(plan, path);
            plan.MountedOnceCopiesKeptAside.push_back(path);
            if (mount.As == TMountedAs::EarlierCopy && mount.BeforeOurs) {
                NoteEarlierCopy(plan, walk, mount.Entry, path);
                plan.EarlierCopiesBeforeOurs.push_back(path);
            }
        }
        previous = std::move(walk);
    }
}

// What the engine mounts beside ours, in its order, with our install there
// as it will be.
void PlanMountedBeside(TInstallPlan& plan, TReadBudget& budget)
{
    TCustomFolderWalk walk =
        WalkCustomFolder(plan.Folder.Workspace, OursIn(plan.Folder.Target, ArchivesOf(plan)), &budget);
    if (!walk.DropsOurs.empty())
        plan.DropsOurs = plan.Folder.Workspace / walk.DropsOurs;
    // Named even where a "_dir.vpk" drops it: the engine stops before it drops anything.
    for (const std::string& name : walk.StopsTheEngine)
        plan.StopsTheGame.push_back(plan.Folder.Workspace / name);
    const fs::path upper = OldUpperCaseFolder(plan.Folder.Workspace, plan.Folder.Target, &budget);
    for (const TCustomMount& mount : walk.Entries) {
        if (!budget.Holds())
            return;
        if (!IsMountedBeside(plan, mount, upper))
            continue;
        const fs::path path = plan.Folder.Workspace / mount.Entry.Name;
        NoteForm(plan, path);
        if (mount.As == TMountedAs::EarlierCopy)
            NoteEarlierCopy(plan, walk, mount.Entry, path);
        if (mount.As == TMountedAs::EarlierCopy && mount.BeforeOurs) {
            plan.EarlierCopiesBeforeOurs.push_back(path);
            continue;
        }
        plan.LoadedBeside.push_back(path);
        if (mount.As == TMountedAs::EarlierCopy)
            plan.EarlierCopies.push_back(path);
    }
    PlanMountedOnceCopiesKeptAside(plan, std::move(walk), upper, budget);
}

// A "_000.vpk" holds an archive's data, not its directory.
bool IsArchiveDataFile(const std::string& name)
{
    const std::string lower = ToLowerString(name);
    return lower.size() > 8 && lower.ends_with(".vpk") && lower[lower.size() - 8] == '_' &&
           std::all_of(lower.end() - 7, lower.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

void PlanUnopenableArchives(TInstallPlan& plan, TReadBudget& budget)
{
    for (const fs::path& entry : plan.LoadedBeside) {
        if (!budget.Holds())
            return;
        const std::string name = entry.filename().native();
        if (IsRegularFile(entry) && !IsArchiveDataFile(name) &&
            GameLoadsNothingFrom(ArchiveOpenError(plan, entry, budget)))
            plan.UnopenableArchives.push_back(entry);
    }
}

// Everything in "custom" as the install will find it, in the order it acts.
// The error of a folder that cannot be listed. Each walk looks at `budget`,
// and ends once it is passed.
std::error_code PlanEntriesBeside(TInstallPlan& plan, TReadBudget& budget)
{
    std::error_code error;
    std::vector<fs::directory_entry> entries = FolderEntries(plan.Folder.Workspace, error, &budget);
    if (error || !budget.Holds())
        return error;
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    int number = 0;
    std::vector<fs::path> earlierKept;
    for (const fs::directory_entry& entry : entries) {
        if (!IsLeftoverName(entry.path()))
            continue;
        if (!budget.Holds())
            break;
        if (IsStagingMarker(entry.path()) || IsRemovableLeftover(entry.path()) || IsEmptyRealFolder(entry.path()))
            plan.Leftovers.push_back(entry.path());
        else
            // A folder of the player's that a killed swap left under our name.
            Keep(plan, {.From = entry.path()}, number);
    }
    // Kept where the game loaded them beside the install.
    for (const fs::directory_entry& entry : entries)
        if (HasOwnPrefix(entry.path(), EarlierNames.Kept))
            Keep(plan, {.From = entry.path(), .KeptByEarlierVersion = true}, number);
    PlanReplacedFolders(plan, number, budget);
    // A game's own folder chosen, or one the game does not mount as custom:
    // its folders are not mounted beside ours.
    const TGameMount& mount = plan.Mount;
    if (!mount.GameInfoFolder.empty() && (SameEntry(mount.GameInfoFolder, plan.Folder.Workspace) || !mount.Mounted))
        return {};
    PlanMountedBeside(plan, budget);
    PlanUnopenableArchives(plan, budget);
    // Kept aside like an edited "kvx": nothing of the player's is deleted.
    for (const fs::path& copy : plan.EarlierCopiesBeforeOurs)
        Keep(plan,
             {.From = copy,
              .EarlierCopyBeforeOurs = true,
              .LeftOutBesideSet = std::find(plan.MountedOnceCopiesKeptAside.begin(),
                                            plan.MountedOnceCopiesKeptAside.end(),
                                            copy) != plan.MountedOnceCopiesKeptAside.end(),
              .DataFiles = plan.DataFilesOf(copy)},
             number);
    // Each under its own name, numbered on its own.
    for (const fs::path& stopper : plan.StopsTheGame) {
        int own = 0;
        Keep(plan, {.From = stopper, .StopsTheGame = true}, own);
    }
    return {};
}

// The classic games install among the game's own files: what it mounts there
// is named, nothing is moved.
std::error_code PlanEntriesInGameFolder(TInstallPlan& plan, TReadBudget& budget)
{
    std::error_code error;
    fs::directory_iterator listing(plan.Folder.Workspace, error);
    if (error)
        return error;
    for (const TFolderEntry& entry : EngineMountOrder(MountableEntries(plan.Folder.Workspace, &budget)))
        plan.LoadedBeside.push_back(plan.Folder.Workspace / entry.Name);
    return {};
}

// The nearest folder up from the chosen one that holds a readable
// gameinfo.txt (the one above "custom", or the chosen folder itself when the
// player chose the game's own folder); the classic games' is the chosen one.
fs::path GameFolderAbove(std::u16string_view folder, TGame game)
{
    fs::path candidate = fs::path(std::u16string(folder)).lexically_normal();
    // Normal form ends in "/" where the text ended in "..".
    if (!candidate.has_filename())
        candidate = candidate.parent_path();
    for (;;) {
        std::error_code error;
        if (!IsNamedCustom(candidate) && fs::is_regular_file(candidate / "gameinfo.txt", error))
            return candidate;
        if (InstallsIntoOwnFolder(game) || candidate.empty() || candidate == candidate.parent_path())
            return {};
        candidate = candidate.parent_path();
    }
}

// Whether the last install wrote a copy of a file the plan leaves out (a part
// ours serves alone is written again, not left out).
bool ReplacesLeftOutFile(const TInstallPlan& plan, const std::string& path)
{
    const std::optional<TMergedPart> part = MergedPartOf(path);
    if (!part || OursServesAlone(*part) || std::find(plan.PartsLeftOut.begin(), plan.PartsLeftOut.end(), *part) == plan.PartsLeftOut.end())
        return false;
    const std::set<std::string> weapon = WeaponScriptNames({path});
    return weapon.empty() || std::find(plan.WeaponsLeftOut.begin(), plan.WeaponsLeftOut.end(), *weapon.begin()) !=
                                 plan.WeaponsLeftOut.end();
}

// Whether the folder holds the file of ours the install writes from that
// game's file ("scripts/weapon_pistol.txt" for its ".ctx").
bool HoldsOurCopyOf(const fs::path& target, const TUnreadableGameFile& file)
{
    const std::set<std::string> weapon = WeaponScriptNames({file.Path});
    const fs::path ours = weapon.empty() ? fs::path(file.Path) : fs::path("scripts") / *weapon.begin();
    std::error_code error;
    return fs::exists(fs::symlink_status(target / ours, error));
}

// The weapon scripts the game had, as the last install recorded them: those
// it wrote, those it could not read and those it left out the game having
// had them before. One the game lacks now is left out, and named, however
// the last install came to be without it.
std::set<std::string> WeaponsTheGameHad(const TMarkerContents& last)
{
    std::vector<std::string> paths;
    for (const TGameFileRead& read : last.GameReads)
        paths.push_back(read.Path);
    for (const TGameFileAsked& unreadable : last.GameUnreadables)
        paths.push_back(unreadable.Path);
    std::set<std::string> had = WeaponScriptNames(paths);
    had.insert(last.WeaponsLeftOut.begin(), last.WeaponsLeftOut.end());
    return had;
}

// The game's files as the install will read them, and what of ours goes
// without them: Steam may be updating, verifying or moving the game. A
// folder that is no game's "custom" has no game to read: the install leaves
// out all it would merge, and the player has been asked about the folder.
void PlanPartsLeftOut(TInstallPlan& plan, TReadBudget& budget)
{
    const TGameSearchPaths& paths = plan.GameRead->Paths();
    const TGameFileReader files(paths, &budget, GameFilesMerged(), &plan.GameRead->Archives());
    const TMarkerContents last = RecordedContents(plan.Folder.Target);
    std::vector<std::string> recorded;
    for (const TGameFileRead& read : last.GameReads)
        recorded.push_back(read.Path);
    const std::set<std::string> hadThen = WeaponsTheGameHad(last);
    plan.GameInfoFound = paths.HasGameInfo();
    plan.GameInfoTooLarge = paths.GameInfoTooLarge();
    plan.GameSearchPathsCut = paths.SearchPathsCut();
    plan.PartsLeftOut = PartsWithoutGameFiles(files, plan.Game, hadThen);
    plan.WeaponsLeftOut = WeaponsLeftOut(files, plan.Game, hadThen);
    for (const std::string& weapon : plan.WeaponsLeftOut)
        if (hadThen.contains(weapon))
            plan.WeaponsGoneSince.push_back(weapon);
    for (const std::string& path : recorded)
        plan.ReplacesMergedParts = plan.ReplacesMergedParts || ReplacesLeftOutFile(plan, path);
    plan.UnreadableGameFiles = UnreadableGameFilesOf(files, plan.Game);
    plan.ReplacesUnreadableParts =
        std::any_of(plan.UnreadableGameFiles.begin(), plan.UnreadableGameFiles.end(),
                    [&plan](const TUnreadableGameFile& file) { return HoldsOurCopyOf(plan.Folder.Target, file); });
}

// The Steam library the folder lies in ("<library>/steamapps/..."), when the
// library holds no "steamapps" now.
fs::path AbsentLibraryOf(const fs::path& folder)
{
    for (fs::path at = folder.lexically_normal(); at.has_relative_path(); at = at.parent_path())
        if (at.filename() == "steamapps") {
            std::error_code error;
            return fs::is_directory(at, error) ? fs::path() : at.parent_path();
        }
    return {};
}

// The selected game's folder in the Steam library that holds the chosen
// folder: a folder one level off (the engine's "hl2" beside "hl2mp") has no
// gameinfo.txt above it, but the game it was meant for has.
fs::path GameFolderInLibraryOf(std::u16string_view folder, TGame game)
{
    for (fs::path at = fs::path(std::u16string(folder)).lexically_normal(); at.has_relative_path();
         at = at.parent_path())
        if (at.filename() == "steamapps") {
            const std::optional<fs::path> found = FindGameInstallFolder(game, {at.parent_path()});
            return found && !InstallsIntoOwnFolder(game) ? found->parent_path() : found.value_or(fs::path());
        }
    return {};
}

TGameMount MountIn(const TGameSearchPaths& files, const fs::path& gameFolder, const fs::path& target,
                   TReadBudget& budget, const TArchiveDirectories* archives)
{
    // Past a bound, or abandoned, it looks at the disk no more.
    if (!files.HasGameInfo() || !budget.Holds())
        return {};
    TGameMount mount;
    mount.GameInfoFolder = gameFolder;
    // Past a list cut short the game may load it: it is not said not to.
    mount.Mounted = files.LoadsFolder(target) || files.SearchPathsCut();
    mount.LoadedCustomFolder = files.FirstSubfolderMount();
    mount.UnresolvedApps = files.UnresolvedApps();
    const std::vector<TSearchPath> addons = files.MountedAddons();
    mount.HasPlayersAddons = !addons.empty();
    mount.HasAddonsAfterOurs =
        std::any_of(addons.begin(), addons.end(),
                    [&files](const TSearchPath& addon) { return !files.AddonMountedBeforeOurs(addon); });
    mount.AddonsUsedInsteadOfOurs = AddonsUsedInsteadOfOurs(files, target, &budget, archives);
    return mount;
}

// What the game makes of the chosen folder: the game it leads to (as the
// plan read it), else the game above it, else the selected game in the same
// Steam library. Each is looked for only while the reading holds: past a
// bound, or abandoned, the plan looks at the disk no more.
TGameMount MountOf(const TInstallPlan& plan, const fs::path& home, TReadBudget& budget)
{
    const TInstallFolder& folder = plan.Folder;
    const TGame game = plan.Game;
    const std::function<fs::path()> gameFolders[] = {
        [&folder] { return folder.GameFolder; },
        [&folder, game] { return GameFolderAbove(folder.Chosen, game); },
        [&folder, game] { return GameFolderInLibraryOf(folder.Chosen, game); },
    };
    for (const std::function<fs::path()>& gameFolder : gameFolders) {
        if (!budget.Holds())
            return {};
        const fs::path found = gameFolder();
        if (found.empty())
            continue;
        TGameMount mount;
        if (found == plan.GameRead->GameFolder())
            mount = MountIn(plan.GameRead->Paths(), found, folder.Target, budget, &plan.GameRead->Archives());
        else
            mount = MountIn(GameSearchPathsIn(found, game, home, &budget), found, folder.Target, budget, nullptr);
        if (!mount.GameInfoFolder.empty())
            return mount;
    }
    return {};
}

// A plan whose reading of the game, or of its custom folder, passed a bound
// knows nothing true of it.
bool ReadingEnded(TPlannedInstall& planned, TReadBudget& budget)
{
    if (budget.Holds())
        return false;
    const TInstallFolder& folder = planned.Plan.Folder;
    planned.Outcome = TPlanOutcome::ReadingBound;
    planned.Failure = TInstallFailure{.Action = TFileAction::ReadGameFiles,
                                      .Path = folder.GameFolder.empty() ? folder.Workspace : folder.GameFolder,
                                      .Error = 0,
                                      .Bound = budget.Passed(),
                                      .PassedBy = budget.PassedBy()};
    return true;
}

TPlanOutcome OutcomeOf(TInstallTransaction::TPreparation preparation)
{
    switch (preparation) {
    case TInstallTransaction::TPreparation::Ready: return TPlanOutcome::Ready;
    case TInstallTransaction::TPreparation::InstallRunning: return TPlanOutcome::InstallRunning;
    case TInstallTransaction::TPreparation::OddOldLockEntry: return TPlanOutcome::OddOldLockEntry;
    case TInstallTransaction::TPreparation::Failed: break;
    }
    return TPlanOutcome::Failed;
}

// Where a custom folder leading out of the game's is a danger: the root or
// the home folder (or a folder above it), where the install would move the
// player's own entries. One kept on another disk is an ordinary setup.
bool LeadsAmongPlayersFiles(const fs::path& leadsTo, const fs::path& home)
{
    if (leadsTo.empty())
        return false;
    if (leadsTo == leadsTo.root_path())
        return true;
    std::error_code error;
    const fs::path realHome = fs::canonical(home, error);
    if (error)
        return false;
    const fs::path relative = realHome.lexically_relative(leadsTo);
    return !relative.empty() && *relative.begin() != "..";
}

// Takes the lock, then reads the folder as the install will find it.
void LockAndPlanEntries(TPlannedInstall& planned, TInstallTransaction& install, TReadBudget& budget)
{
    TInstallPlan& plan = planned.Plan;
    planned.Outcome = OutcomeOf(install.Prepare(plan));
    if (planned.Outcome != TPlanOutcome::Ready) {
        planned.Failure = install.Failure();
        return;
    }
    if (const std::error_code error =
            plan.InstallsIntoGameFolder() ? PlanEntriesInGameFolder(plan, budget) : PlanEntriesBeside(plan, budget)) {
        planned.Outcome = TPlanOutcome::CannotList;
        planned.Failure = TInstallFailure{TFileAction::List, plan.Folder.Workspace, error.value()};
        return;
    }
    if (ReadingEnded(planned, budget))
        return;
    if (!install.Follow(plan)) {
        planned.Outcome = TPlanOutcome::Failed;
        planned.Failure = install.Failure();
    }
}

} // namespace

bool TInstallPlan::InstallsIntoGameFolder() const
{
    return InstallsIntoOwnFolder(Game);
}

TEntryForm TInstallPlan::FormOf(const fs::path& entry) const
{
    for (const auto& [path, form] : Forms)
        if (path == entry)
            return form;
    return TEntryForm::Folder;
}

std::vector<std::string> TInstallPlan::DataFilesOf(const fs::path& entry) const
{
    for (const auto& [path, files] : DataFiles)
        if (path == entry)
            return files;
    return {};
}

fs::path TInstallPlan::KeptNameOf(const fs::path& entry) const
{
    for (const TKeptEntry& kept : KeptAside)
        if (kept.From == entry)
            return kept.To;
    return {};
}

std::vector<fs::path> TInstallPlan::EarlierCopiesLeftBeforeOurs() const
{
    std::vector<fs::path> left;
    for (const fs::path& copy : EarlierCopiesBeforeOurs)
        if (KeptNameOf(copy).empty())
            left.push_back(copy);
    return left;
}

void LeaveEarlierCopiesLoaded(TInstallPlan& plan)
{
    std::erase_if(plan.KeptAside, [](const TKeptEntry& kept) { return kept.EarlierCopyBeforeOurs; });
    // Left where they are, the copies still drop what they dropped.
    std::erase_if(plan.EarlierCopiesBeforeOurs, [&plan](const fs::path& copy) {
        return std::find(plan.MountedOnceCopiesKeptAside.begin(), plan.MountedOnceCopiesKeptAside.end(), copy) !=
               plan.MountedOnceCopiesKeptAside.end();
    });
    plan.MountedOnceCopiesKeptAside.clear();
}

std::vector<fs::path> TInstallPlan::AddonsLoadedOnceCopiesKeptAside() const
{
    std::vector<fs::path> addons;
    for (const fs::path& entry : MountedOnceCopiesKeptAside)
        if (std::find(EarlierCopiesBeforeOurs.begin(), EarlierCopiesBeforeOurs.end(), entry) ==
            EarlierCopiesBeforeOurs.end())
            addons.push_back(entry);
    return addons;
}

bool OffersChoice(TInstallQuestion question)
{
    return question == TInstallQuestion::EarlierCopiesBeforeOurs || question == TInstallQuestion::StopsTheGame;
}

void ApplyAnswer(TInstallPlan& plan, TInstallQuestion question, bool yes)
{
    if (question == TInstallQuestion::EarlierCopiesBeforeOurs && !yes)
        LeaveEarlierCopiesLoaded(plan);
    // With the copies aside, the engine loads what they dropped.
    if (question == TInstallQuestion::EarlierCopiesBeforeOurs && yes)
        for (const fs::path& addon : plan.AddonsLoadedOnceCopiesKeptAside())
            plan.LoadedBeside.push_back(addon);
    if (question != TInstallQuestion::StopsTheGame)
        return;
    if (!yes) {
        std::erase_if(plan.KeptAside, [](const TKeptEntry& kept) { return kept.StopsTheGame; });
        return;
    }
    // Kept aside, they no longer stand in the game's way.
    const auto keptAside = [&plan](const fs::path& entry) { return !plan.KeptNameOf(entry).empty(); };
    std::erase_if(plan.StopsTheGame, keptAside);
    std::erase_if(plan.LoadedBeside, keptAside);
}

std::vector<TAskedQuestion> QuestionsOf(const TInstallPlan& plan)
{
    std::vector<TAskedQuestion> questions;
    if (!plan.Folder.LeadsOutTo.empty())
        questions.push_back({TInstallQuestion::CustomLeadsOut, true});
    if (!plan.Folder.FitsGame)
        questions.push_back({TInstallQuestion::WrongPath, true});
    if (plan.Mount.LeavesInstallUnloaded())
        questions.push_back({TInstallQuestion::UnloadedFolder, true, true});
    // Yes replaces another game's interface: never taken as answered by an earlier Yes.
    if (plan.SharedWith)
        questions.push_back({TInstallQuestion::AnotherGamesInstall, true, true});
    // A folder that is no game's has been asked about as such.
    if (!plan.PartsLeftOut.empty() && !plan.Folder.GameFolder.empty())
        questions.push_back({TInstallQuestion::PartsLeftOut, true});
    if (!plan.UnreadableGameFiles.empty())
        questions.push_back({TInstallQuestion::GameFilesUnreadable, true});
    // Yes would hide the player's own edits in a copy: Return answers No then.
    if (!plan.EarlierCopiesBeforeOurs.empty())
        questions.push_back({TInstallQuestion::EarlierCopiesBeforeOurs,
                             std::any_of(plan.EarlierCopiesBeforeOurs.begin(), plan.EarlierCopiesBeforeOurs.end(),
                                         [&plan](const fs::path& copy) {
                                             return std::find(plan.EditedCopies.begin(), plan.EditedCopies.end(),
                                                              copy) != plan.EditedCopies.end();
                                         }),
                             true});
    // It moves the player's folder: never taken as answered by an earlier Yes.
    if (std::any_of(plan.KeptAside.begin(), plan.KeptAside.end(), [](const TKeptEntry& kept) { return kept.StopsTheGame; }))
        questions.push_back({TInstallQuestion::StopsTheGame, false, true});
    const bool playersEntryKept = std::any_of(plan.KeptAside.begin(), plan.KeptAside.end(),
                                              [](const TKeptEntry& kept) { return kept.PlayersLoadedFolder; });
    // A folder left where it stops the game is asked about once more, before the install.
    if (!plan.LoadedBeside.empty() || playersEntryKept || !plan.StopsTheGame.empty())
        questions.push_back({TInstallQuestion::EntriesBeside,
                             !plan.StopsTheGame.empty() || !plan.DropsOurs.empty() || playersEntryKept,
                             !plan.DropsOurs.empty() || !plan.Mount.AddonsUsedInsteadOfOurs.empty()});
    return questions;
}

TLeadsOutAnswer LeadsOutAnswerOf(const TInstallPlan& plan)
{
    return {plan.Folder.Chosen, plan.Folder.LeadsOutTo.u16string()};
}

fs::path NamedEntry(const TInstallPlan& plan)
{
    if (!plan.DropsOurs.empty())
        return plan.DropsOurs;
    if (!plan.StopsTheGame.empty())
        return plan.StopsTheGame.front();
    if (!plan.EarlierCopies.empty())
        return plan.EarlierCopies.front();
    if (!plan.LoadedBeside.empty())
        return plan.LoadedBeside.front();
    for (const TKeptEntry& kept : plan.KeptAside)
        if (kept.PlayersLoadedFolder)
            return kept.From;
    return {};
}

TPlannedInstall PlanInstall(TGame game, std::u16string_view chosenFolder, const fs::path& home,
                            TInstallTransaction& install, const TGameReadBounds& bounds,
                            std::shared_ptr<const TGameReading> kept)
{
    TReadBudget budget = bounds.Budget();
    TPlannedInstall planned;
    TInstallPlan& plan = planned.Plan;
    plan.Game = game;
    plan.Folder = InstallFolderOf(chosenFolder, game);
    if ((plan.SharedWith = CustomSharedWith(plan.Folder, game)))
        plan.SharedCustom = plan.Folder.LeadsOutTo;
    if (!LeadsAmongPlayersFiles(plan.Folder.LeadsOutTo, home))
        plan.Folder.LeadsOutTo.clear();
    std::error_code error;
    if (!fs::is_directory(plan.Folder.Workspace, error)) {
        plan.MakesCustomFolder = !MissingCustomFolder(plan.Folder, game).empty();
        if (!plan.MakesCustomFolder) {
            planned.Outcome = TPlanOutcome::FolderNotFound;
            plan.AbsentLibrary = AbsentLibraryOf(plan.Folder.Workspace);
            return planned;
        }
    }
    // Read again only when something it was made from changed: its reading
    // counted toward the check's budget once, never again.
    if (kept && kept->CurrentFor(plan.Folder.GameFolder, game, home, plan.Folder.Target))
        plan.GameRead = std::move(kept);
    else
        plan.GameRead =
            std::make_shared<const TGameReading>(plan.Folder.GameFolder, game, home, plan.Folder.Target, &budget);
    plan.Mount = MountOf(plan, home, budget);
    if (ReadingEnded(planned, budget))
        return planned;
    PlanPartsLeftOut(plan, budget);
    if (ReadingEnded(planned, budget))
        return planned;
    if (plan.MakesCustomFolder) {
        planned.Outcome = TPlanOutcome::Ready;
        return planned;
    }
    // Reported as what it is, not as a lock that failed.
    fs::directory_iterator listing(plan.Folder.Workspace, error);
    if (error) {
        planned.Outcome = TPlanOutcome::CannotList;
        planned.Failure = TInstallFailure{TFileAction::List, plan.Folder.Workspace, error.value()};
        return planned;
    }
    LockAndPlanEntries(planned, install, budget);
    return planned;
}

TPlannedInstall PrepareMadeCustomFolder(TPlannedInstall planned, TInstallTransaction& install,
                                        const TGameReadBounds& bounds)
{
    if (!planned.Plan.MakesCustomFolder)
        return planned;
    const fs::path& custom = planned.Plan.Folder.Workspace;
    std::error_code error;
    if (!fs::create_directory(custom, error) && !error && !fs::is_directory(custom, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        planned.Outcome = TPlanOutcome::Failed;
        planned.Failure = TInstallFailure{TFileAction::MakeFolder, custom, error.value()};
        return planned;
    }
    // Made just now, by us: what is in it came in since, and is planned anew.
    planned.Plan.MakesCustomFolder = false;
    TReadBudget budget = bounds.Budget();
    LockAndPlanEntries(planned, install, budget);
    return planned;
}

bool IsOwnCustomEntry(std::string_view name)
{
    if (name == InstalledFolderNarrowName || name == OldFolderName)
        return true;
    // Any other name is the player's, "kvx.fixes" and "Kvx" too: only what
    // earlier versions made by name is ours.
    for (const std::string_view prefix : {EarlierNames.Staging, EarlierNames.Replaced, EarlierNames.Probe,
                                          EarlierNames.Kept})
        if (name.starts_with(prefix))
            return true;
    return false;
}

bool IsEarlierCopyOfOurs(const fs::path& entry, TReadBudget* budget, const TArchiveDirectories* archives)
{
    return !IsOwnCustomEntry(entry.filename().native()) && HoldsOurMarker(entry, budget, archives);
}

TOursInFolder OursIn(const fs::path& ownInstall, const TArchiveDirectories* archives)
{
    return {ownInstall, [](const fs::path& entry) { return IsOwnCustomEntry(entry.filename().native()); },
            [archives](const fs::path& entry, TReadBudget* budget) {
                return IsEarlierCopyOfOurs(entry, budget, archives);
            }};
}

bool HasOwnPrefix(const fs::path& path, std::string_view prefix)
{
    return path.filename().native().starts_with(prefix);
}

std::string OwnName(std::string_view prefix)
{
    return std::string(prefix) + std::to_string(::getpid());
}

fs::path OldUpperCaseFolder(const fs::path& workspace, const fs::path& target, TReadBudget* budget)
{
    const fs::path old = workspace / OldFolderName;
    std::error_code error;
    for (const fs::directory_entry& entry : FolderEntries(workspace, error, budget))
        if (entry.path().filename() == OldFolderName)
            return SameEntry(old, target) ? fs::path() : old;
    return {};
}

bool IsRemovableInstall(const fs::path& folder)
{
    return InstalledState(folder) == TInstalledState::Unchanged;
}

fs::path FreeKeptName(const fs::path& workspace, int& number, const std::vector<TKeptEntry>& taken,
                      std::string_view prefix)
{
    for (++number; number < 1000000; ++number) {
        const fs::path kept = workspace / (std::string(prefix) + std::to_string(number));
        const bool planned =
            std::any_of(taken.begin(), taken.end(), [&](const TKeptEntry& entry) { return entry.To == kept; });
        if (!planned && !Exists(kept))
            return kept;
    }
    return {};
}

fs::path FreeKeptNameOf(const TKeptEntry& kept, const fs::path& workspace, int& number,
                        const std::vector<TKeptEntry>& taken)
{
    for (;;) {
        TKeptEntry named = kept;
        named.To = FreeKeptName(workspace, number, taken, KeptPrefixOf(kept));
        if (named.To.empty() ||
            std::none_of(kept.DataFiles.begin(), kept.DataFiles.end(),
                         [&named](const std::string& file) { return Exists(KeptDataFileName(named, file)); }))
            return named.To;
    }
}

fs::path KeptDataFileName(const TKeptEntry& kept, const std::string& dataFile)
{
    // "_000.vpk": the number and the ending.
    return kept.To.native() + dataFile.substr(dataFile.rfind('_'));
}

std::string KeptPrefixOf(const TKeptEntry& kept)
{
    if (!kept.StopsTheGame)
        return std::string(TodaysNames.Kept);
    return "." + kept.From.filename().string() + "-old-";
}

int RemoveOurTree(const fs::path& folder)
{
    // The marker goes last, so that a kill on the way leaves a folder that the
    // next install still knows as ours.
    return RemoveTreeWithFileLast(folder, InstallMarkerFileName);
}

bool RemoveLeftover(const fs::path& leftover)
{
    if (IsStagingMarker(leftover))
        return ::unlink(leftover.c_str()) == 0;
    if (IsRemovableLeftover(leftover)) {
        RemoveOurTree(leftover);
        return !Exists(leftover);
    }
    return ::rmdir(leftover.c_str()) == 0 || !Exists(leftover);
}

} // namespace NS_KVX
