#include "install/InstallTransaction.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "files/WholeFiles.h"
#include "install/InstallFiles.h"
#include "model/Sha256.h"
#include "model/TextConversions.h"

namespace NS_KVX {

using namespace InstallFiles;

namespace {

namespace fs = std::filesystem;

// The names of what an install makes beside the target. Today's start with a
// dot, so the game never mounts them; earlier versions' are cleared alike.
struct TOwnNames {
    std::string_view Staging;
    std::string_view Replaced;
    std::string_view Probe;
    std::string_view Kept;
};
constexpr TOwnNames TodaysNames{".kvx-staging-", ".kvx-replaced-", ".kvx-probe-", ".kvx-old-"};
constexpr TOwnNames EarlierNames{"KVX.staging-", "KVX.replaced-", "KVX.probe-", "KVX.old-"};

constexpr std::string_view TempInfix = ".kvx-new-";
// The marker of a staging folder, written beside it before it moves in.
constexpr std::string_view MarkerSuffix = ".marker";
// An earlier version of the program named its folder this way.
constexpr std::string_view OldFolderName = "KVX";

const std::string MarkerHead = "KVX " KVX_VERSION "\n"
                               "This folder was installed by KVX. The next install replaces it whole while it "
                               "holds exactly the files below; otherwise it is kept aside.\n";

std::string OwnName(std::string_view prefix)
{
    return std::string(prefix) + std::to_string(::getpid());
}

// The marker goes last, so that a kill on the way leaves a folder that the
// next install still knows as ours.
void RemoveOurTree(const fs::path& folder)
{
    RemoveTreeWithFileLast(folder, InstallMarkerFileName);
}

// The entry named exactly "KVX", when it is not the target itself (as on a
// file system that ignores case).
fs::path OldUpperCaseFolder(const fs::path& workspace, const fs::path& target)
{
    const fs::path old = workspace / OldFolderName;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(workspace, error))
        if (entry.path().filename() == OldFolderName)
            return SameEntry(old, target) ? fs::path() : old;
    return {};
}

bool HasPrefix(const fs::path& path, std::string_view prefix)
{
    return path.filename().native().starts_with(prefix);
}

// A staging, swapped-out or probe folder that an install (of any version) left.
bool IsLeftoverName(const fs::path& path)
{
    for (const TOwnNames& names : {TodaysNames, EarlierNames})
        if (HasPrefix(path, names.Staging) || HasPrefix(path, names.Replaced) || HasPrefix(path, names.Probe))
            return true;
    return false;
}

// "<name>.kvx-new-<pid>": a temporary file of an in-place install.
bool IsTempFileName(const std::string& name)
{
    const std::size_t at = name.rfind(TempInfix);
    if (at == std::string::npos || at + TempInfix.size() == name.size())
        return false;
    return name.find_first_not_of("0123456789", at + TempInfix.size()) == std::string::npos;
}

bool IsInside(const fs::path& path, const fs::path& root)
{
    const fs::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// The next ".kvx-old-<n>" beside the target that is free, past the given number.
fs::path FreeKeptName(const fs::path& workspace, int& number)
{
    for (++number; number < 10000; ++number) {
        const fs::path kept = workspace / (std::string(TodaysNames.Kept) + std::to_string(number));
        if (!Exists(kept))
            return kept;
    }
    return {};
}

// The folders beside the target that an install replaces: the target and an old "KVX".
std::vector<fs::path> ReplacedFolders(const fs::path& target)
{
    std::vector<fs::path> folders;
    if (Exists(target))
        folders.push_back(target);
    if (const fs::path upper = OldUpperCaseFolder(target.parent_path(), target); !upper.empty())
        folders.push_back(upper);
    return folders;
}

bool IsRemovable(const fs::path& folder)
{
    return InstalledState(folder) == TInstalledState::Unchanged;
}

// A leftover of ours may also be one whose removal a kill cut short.
bool IsRemovableLeftover(const fs::path& folder)
{
    const TInstalledState state = InstalledState(folder);
    return state == TInstalledState::Unchanged || state == TInstalledState::PartlyRemoved;
}

// What the game mounts from "custom": folders and ".vpk" files (the name
// holding it, in any case), never a name that starts with a dot.
bool GameMounts(const fs::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    std::error_code error;
    return !name.starts_with('.') && (entry.is_directory(error) || ToLowerString(name).find(".vpk") != std::string::npos);
}

// What the game mounts from the folder beside the install, in its order; what
// earlier versions left is moved out of the game's sight by the install.
std::vector<fs::path> MountedEntries(const fs::path& folder)
{
    std::vector<fs::path> mounted;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (GameMounts(entry) && !IsLeftoverName(entry.path()) && !HasPrefix(entry.path(), EarlierNames.Kept))
            mounted.push_back(entry.path());
    // The game mounts them sorted without regard to case.
    std::sort(mounted.begin(), mounted.end(), [](const fs::path& a, const fs::path& b) {
        return ToLowerString(a.filename().string()) < ToLowerString(b.filename().string());
    });
    return mounted;
}

} // namespace

std::vector<TKeptEntry> EntriesKeptAside(const fs::path& target)
{
    std::vector<TKeptEntry> kept;
    int number = 0;
    for (const fs::path& folder : ReplacedFolders(target))
        if (!IsRemovable(folder))
            kept.push_back({folder, FreeKeptName(target.parent_path(), number)});
    return kept;
}

std::optional<fs::path> ConflictingEntry(const fs::path& folder, const fs::path& target)
{
    const std::vector<fs::path> replaced = ReplacedFolders(target);
    for (const fs::path& entry : MountedEntries(folder)) {
        const bool replacedByInstall =
            std::any_of(replaced.begin(), replaced.end(), [&](const fs::path& r) { return SameEntry(r, entry); });
        if (!replacedByInstall || !IsRemovable(entry))
            return entry;
    }
    return std::nullopt;
}

std::optional<fs::path> EntryTheGameRefuses(const fs::path& custom)
{
    static constexpr std::string_view GameFolderNames[] = {"materials", "maps", "resource", "scripts", "sound", "models"};
    for (const fs::path& entry : MountedEntries(custom)) {
        const std::string name = ToLowerString(entry.filename().string());
        if (std::find(std::begin(GameFolderNames), std::end(GameFolderNames), name) != std::end(GameFolderNames))
            return entry;
    }
    return std::nullopt;
}

TInstallTransaction::TInstallTransaction(fs::path target, TMode mode)
    : TargetFolder(std::move(target)), Mode(mode),
      WorkFolder(Mode == TMode::Staged ? TargetFolder.parent_path() : TargetFolder)
{
}

TInstallTransaction::~TInstallTransaction()
{
    Rollback();
}

TInstallTransaction::TPreparation TInstallTransaction::Prepare()
{
    const TFailureRecord record(FirstFailure);
    switch (Lock.Take(WorkFolder)) {
    case TInstallLock::TResult::HeldElsewhere: return TPreparation::InstallRunning;
    case TInstallLock::TResult::OddOldLockEntry: return TPreparation::OddOldLockEntry;
    case TInstallLock::TResult::Failed: return TPreparation::Failed;
    case TInstallLock::TResult::Taken: break;
    }
    if (CanChangeEntriesBeside() && (Mode == TMode::InPlace || OldInstallsCanBeRemoved()))
        return TPreparation::Ready;
    Lock.Release();
    return TPreparation::Failed;
}

// A folder made, renamed and removed again, as the install will do.
bool TInstallTransaction::CanChangeEntriesBeside() const
{
    const fs::path probe = WorkFolder / OwnName(TodaysNames.Probe);
    const fs::path renamed = WorkFolder / (OwnName(TodaysNames.Probe) + "-renamed");
    // An empty one a killed run of the same number left.
    ::rmdir(probe.c_str());
    ::rmdir(renamed.c_str());
    if (!MakeFolder(probe))
        return false;
    const bool changed = RenameEntry(probe, renamed);
    ::rmdir((changed ? renamed : probe).c_str());
    return changed;
}

bool IsOwnCustomEntry(std::string_view name)
{
    const std::string lower = ToLowerString(std::string(name));
    const std::string own = ToLowerString(std::string(OldFolderName));
    return lower == own || lower.starts_with(own + ".");
}

bool TInstallTransaction::OldInstallsCanBeRemoved() const
{
    for (const fs::path& old : ReplacedFolders(TargetFolder))
        if (IsRemovable(old) && !CanEmptyTree(old))
            return false;
    return true;
}

bool TInstallTransaction::Begin()
{
    CleanLeftovers();
    if (Mode == TMode::InPlace) {
        Root = TargetFolder;
        return true;
    }
    static std::atomic<unsigned> runs{0};
    const fs::path staging = WorkFolder / (OwnName(TodaysNames.Staging) + "-" + std::to_string(runs++));
    // The marker goes in whole with one rename, before any other file, so
    // that whatever a kill leaves in the folder is known to be ours.
    const fs::path marker = staging.string() + std::string(MarkerSuffix);
    if (!WriteWholeFile(marker, MarkerHead, true))
        return false;
    if (!MakeFolder(staging)) {
        ::unlink(marker.c_str());
        return false;
    }
    Staging = staging;
    if (!RenameEntry(marker, Staging / InstallMarkerFileName)) {
        ::unlink(marker.c_str());
        Rollback();
        return false;
    }
    Root = Staging;
    return true;
}

// Runs under the lock, so no other install owns what it finds. Nothing here
// stops the install.
void TInstallTransaction::CleanLeftovers()
{
    std::optional<TInstallFailure> ignored;
    const TFailureRecord quiet(ignored);
    std::error_code error;
    if (Mode == TMode::InPlace) {
        const TNoGameFiles noGame;
        const TInstallFolders folders(TargetFolder, noGame);
        for (const fs::path& folder : {TargetFolder, folders.MaterialsConsole, folders.MaterialsVgui,
                                       folders.Thumbnails, folders.GfxVgui, folders.VguiResource, folders.Media,
                                       folders.Cfg, folders.Resource, folders.Fonts, folders.GordinFonts,
                                       folders.ResourceUi, folders.Scripts})
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
                if (IsTempFileName(entry.path().filename()) && !entry.is_symlink(error) &&
                    entry.is_regular_file(error))
                    ::unlink(entry.path().c_str());
        return;
    }
    std::vector<fs::path> leftovers;
    std::vector<fs::path> keptByEarlierVersions;
    for (const fs::directory_entry& entry : fs::directory_iterator(WorkFolder, error)) {
        if (IsLeftoverName(entry.path()))
            leftovers.push_back(entry.path());
        else if (HasPrefix(entry.path(), EarlierNames.Kept))
            keptByEarlierVersions.push_back(entry.path());
    }
    for (const fs::path& leftover : leftovers) {
        if (IsRegularFile(leftover) && leftover.native().ends_with(MarkerSuffix))
            ::unlink(leftover.c_str());
        else if (IsRemovableLeftover(leftover))
            RemoveOurTree(leftover);
        else if (::rmdir(leftover.c_str()) != 0 && Exists(leftover))
            // A folder of the player's that a killed swap left under our name.
            KeepAside(leftover, leftover);
    }
    // Kept where the game loaded them beside the install.
    for (const fs::path& kept : keptByEarlierVersions)
        KeepAside(kept, kept, true);
}

bool TInstallTransaction::WriteFile(const fs::path& path, std::string_view bytes)
{
    if (Root.empty() || !IsInside(path, Root))
        return false;
    const std::string relative = path.lexically_normal().lexically_relative(Root.lexically_normal()).generic_string();
    if (Mode == TMode::Staged) {
        if (!WriteWholeFile(path, bytes, false))
            return false;
        Written[relative] = {bytes.size(), Sha256Hex(bytes)};
        return true;
    }
    if (IsRealFolder(path)) {
        NoteFailure(TFileAction::Write, path, EISDIR);
        return false; // the rename would fail after others were made
    }
    const fs::path temp = path.string() + std::string(TempInfix) + std::to_string(::getpid());
    ::unlink(temp.c_str()); // the same file written twice in one install
    if (!WriteWholeFile(temp, bytes, true))
        return false;
    Written[relative] = {bytes.size(), Sha256Hex(bytes)};
    if (Pending.insert_or_assign(path, temp).second)
        PendingOrder.push_back(path);
    return true;
}

bool TInstallTransaction::Commit()
{
    const bool committed = Mode == TMode::Staged ? CommitStaged() : CommitInPlace();
    if (!committed)
        Rollback();
    return committed;
}

// The marker with every file written, put over the first one in one rename.
bool TInstallTransaction::WriteListingMarker()
{
    const fs::path listing = Staging.string() + std::string(MarkerSuffix);
    ::unlink(listing.c_str());
    if (WriteWholeFile(listing, MarkerWithList(MarkerWithGameReads(MarkerHead, GameReads), Written), true) &&
        RenameEntry(listing, Staging / InstallMarkerFileName))
        return true;
    ::unlink(listing.c_str());
    return false;
}

bool TInstallTransaction::CommitStaged()
{
    if (Staging.empty() || !WriteListingMarker() || !SyncTree(Staging))
        return false;
    const bool hadOld = Exists(TargetFolder);
    const bool oldIsRemovable = IsRemovable(TargetFolder);
    fs::path old;
    if (!hadOld) {
        if (!RenameWithoutReplacing(Staging, TargetFolder))
            return false;
    } else if (ExchangeEntries(Staging, TargetFolder)) {
        old = Staging;
    } else {
        // A file system without the swap: a moment without the target.
        const std::string replaced = OwnName(TodaysNames.Replaced);
        old = WorkFolder / (oldIsRemovable ? replaced : replaced + "-kept");
        if (!RenameEntry(TargetFolder, old))
            return false;
        if (!RenameEntry(Staging, TargetFolder)) {
            RenameEntry(old, TargetFolder);
            return false;
        }
    }
    Staging.clear();
    SyncFolder(WorkFolder);

    std::optional<TInstallFailure> ignored;
    const TFailureRecord quiet(ignored);
    std::vector<fs::path> removable;
    if (hadOld && oldIsRemovable)
        removable.push_back(old);
    else if (hadOld)
        KeepAside(old, TargetFolder);
    if (const fs::path upper = OldUpperCaseFolder(WorkFolder, TargetFolder); !upper.empty()) {
        if (IsRemovable(upper))
            removable.push_back(upper);
        else
            KeepAside(upper, upper);
    }
    RemoveOldInstalls(removable);
    return HasInstallMarker(TargetFolder);
}

// The marker in the game's folder lists the game's files this install
// replaced, so that the next one reads the game's own versions instead.
bool TInstallTransaction::CommitInPlace()
{
    if (!WriteFile(TargetFolder / InstallMarkerFileName,
                   MarkerWithList(MarkerWithGameReads(MarkerHead, GameReads), Written)))
        return false;
    std::vector<fs::path> folders;
    for (const fs::path& path : PendingOrder) {
        if (!RenameEntry(Pending.at(path), path))
            return false;
        Pending.erase(path);
        folders.push_back(path.parent_path());
    }
    PendingOrder.clear();
    for (const fs::path& folder : folders)
        SyncFolder(folder);
    return true;
}

// Under a free ".kvx-old-<n>" name beside the target; the player is told.
fs::path TInstallTransaction::KeepAside(const fs::path& entry, const fs::path& shownAs, bool keptByEarlierVersion)
{
    int number = 0;
    for (fs::path kept = FreeKeptName(WorkFolder, number); !kept.empty(); kept = FreeKeptName(WorkFolder, number)) {
        if (RenameWithoutReplacing(entry, kept)) {
            Kept.push_back({shownAs, kept, keptByEarlierVersion});
            return kept;
        }
        if (errno != EEXIST)
            break;
    }
    Kept.push_back({shownAs, entry, keptByEarlierVersion});
    return entry;
}

void TInstallTransaction::RemoveOldInstalls(const std::vector<fs::path>& folders)
{
    for (const fs::path& folder : folders)
        RemoveOurTree(folder);
    // The player sees the bar full while the old files go.
    if (!folders.empty())
        InstallPause();
}

std::optional<TInstallFailure> TInstallTransaction::Failure() const
{
    if (!FirstFailure || !IsInside(FirstFailure->Path, WorkFolder))
        return FirstFailure;
    if (const std::string name = FirstFailure->Path.filename(); IsTempFileName(name)) {
        TInstallFailure shown = *FirstFailure;
        shown.Path.replace_filename(name.substr(0, name.rfind(TempInfix)));
        return shown;
    }
    const fs::path relative = FirstFailure->Path.lexically_normal().lexically_relative(WorkFolder.lexically_normal());
    const fs::path own = *relative.begin();
    if (HasPrefix(own, TodaysNames.Probe))
        return TInstallFailure{TFileAction::ChangeEntriesIn, WorkFolder, FirstFailure->Error};
    if (!HasPrefix(own, TodaysNames.Staging))
        return FirstFailure;
    // The staged tree and its marker by the place they were to take.
    TInstallFailure shown = *FirstFailure;
    shown.Path = own.native().ends_with(MarkerSuffix) ? TargetFolder / InstallMarkerFileName : TargetFolder;
    for (auto part = std::next(relative.begin()); part != relative.end(); ++part)
        shown.Path /= *part;
    return shown;
}

void TInstallTransaction::Rollback()
{
    if (!Staging.empty())
        RemoveOurTree(Staging);
    Staging.clear();
    for (const auto& [path, temp] : Pending)
        ::unlink(temp.c_str());
    Pending.clear();
    PendingOrder.clear();
}

bool RunInstall(TInstallTransaction& install, TInstallProgressValue* progress)
{
    const TFailureRecord record(install.FirstFailure);
    if (!install.Begin()) {
        SetInstallProgress(progress, 0);
        return false;
    }
    try {
        const TFileWriteRedirect redirect(
            [&install](const fs::path& path, std::string_view bytes) { return install.WriteFile(path, bytes); });
        if (!InstallToGame(install.TreeRoot(), progress, &install.GameReads)) {
            install.Rollback();
            return false;
        }
    } catch (...) {
        install.Rollback();
        throw;
    }
    return install.Commit();
}

} // namespace NS_KVX
