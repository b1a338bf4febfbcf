#include "install/InstallTransaction.h"

#include <atomic>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "install/InstallFiles.h"
#include "model/HexAndFiles.h"

namespace NS_KVX {

using namespace InstallFiles;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view StagingPrefix = "KVX.staging-";
constexpr std::string_view ReplacedPrefix = "KVX.replaced-";
constexpr std::string_view ProbePrefix = "KVX.probe-";
constexpr std::string_view KeptPrefix = "KVX.old-";
constexpr std::string_view TempInfix = ".kvx-new-";
// The marker of a staging folder, written beside it before it moves in.
constexpr std::string_view MarkerSuffix = ".marker";
// An earlier version of the program named its folder this way.
constexpr std::string_view OldFolderName = "KVX";

const std::string MarkerText = "KVX " KVX_VERSION "\n"
                               "This folder was installed by KVX; the next install replaces it whole.\n";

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

} // namespace

bool IsInstalledByKvx(const fs::path& folder)
{
    return IsRealFolder(folder) && FileStartsWith(folder / InstallMarkerFileName, "KVX ");
}

bool KeepsForeignFolderAside(const fs::path& target)
{
    const fs::path upper = OldUpperCaseFolder(target.parent_path(), target);
    return (Exists(target) && !IsInstalledByKvx(target)) || (!upper.empty() && !IsInstalledByKvx(upper));
}

TInstallTransaction::TInstallTransaction(fs::path target, TMode mode)
    : Target(std::move(target)), Mode(mode), Workspace(Mode == TMode::Staged ? Target.parent_path() : Target)
{
}

TInstallTransaction::~TInstallTransaction()
{
    Rollback();
}

TInstallTransaction::TPreparation TInstallTransaction::Prepare()
{
    switch (Lock.Take(Target.parent_path())) {
    case TInstallLock::TResult::HeldElsewhere: return TPreparation::InstallRunning;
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
    const fs::path probe = Workspace / OwnName(ProbePrefix);
    const fs::path renamed = Workspace / (OwnName(ProbePrefix) + "-renamed");
    // An empty one a killed run of the same number left.
    ::rmdir(probe.c_str());
    ::rmdir(renamed.c_str());
    if (::mkdir(probe.c_str(), 0755) != 0)
        return false;
    const bool changed = RenameEntry(probe, renamed);
    ::rmdir((changed ? renamed : probe).c_str());
    return changed;
}

bool TInstallTransaction::OldInstallsCanBeRemoved() const
{
    for (const fs::path& old : {Target, OldUpperCaseFolder(Workspace, Target)})
        if (!old.empty() && IsInstalledByKvx(old) && !CanEmptyTree(old))
            return false;
    return true;
}

bool TInstallTransaction::Begin()
{
    CleanLeftovers();
    if (Mode == TMode::InPlace) {
        Root = Target;
        return true;
    }
    static std::atomic<unsigned> runs{0};
    const fs::path staging = Workspace / (OwnName(StagingPrefix) + "-" + std::to_string(runs++));
    // The marker goes in whole with one rename, before any other file, so
    // that whatever a kill leaves in the folder is known to be ours.
    const fs::path marker = staging.string() + std::string(MarkerSuffix);
    if (!WriteWholeFile(marker, MarkerText, true))
        return false;
    if (::mkdir(staging.c_str(), 0755) != 0) {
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

// Runs under the lock, so no other install owns what it finds.
void TInstallTransaction::CleanLeftovers()
{
    std::error_code error;
    if (Mode == TMode::InPlace) {
        const TNoGameFiles noGame;
        const TInstallFolders folders(Target, noGame);
        for (const fs::path& folder : {folders.MaterialsConsole, folders.MaterialsVgui, folders.Thumbnails,
                                       folders.GfxVgui, folders.VguiResource, folders.Media, folders.Cfg,
                                       folders.Resource, folders.Fonts, folders.GordinFonts, folders.ResourceUi,
                                       folders.Scripts})
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
                if (IsTempFileName(entry.path().filename()) && !entry.is_symlink(error) &&
                    entry.is_regular_file(error))
                    ::unlink(entry.path().c_str());
        return;
    }
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(Workspace, error))
        if (HasPrefix(entry.path(), StagingPrefix) || HasPrefix(entry.path(), ReplacedPrefix) ||
            HasPrefix(entry.path(), ProbePrefix))
            leftovers.push_back(entry.path());
    for (const fs::path& leftover : leftovers) {
        if (IsRegularFile(leftover) && leftover.native().ends_with(MarkerSuffix))
            ::unlink(leftover.c_str());
        else if (IsInstalledByKvx(leftover))
            RemoveOurTree(leftover);
        else if (::rmdir(leftover.c_str()) != 0 && Exists(leftover))
            // A folder of the user's that a killed swap left under our name.
            KeepAside(leftover, Target);
    }
}

bool TInstallTransaction::WriteFile(const fs::path& path, std::string_view bytes)
{
    if (Root.empty() || !IsInside(path, Root))
        return false;
    if (Mode == TMode::Staged)
        return WriteWholeFile(path, bytes, false);
    if (IsRealFolder(path))
        return false; // the rename would fail after others were made
    const fs::path temp = path.string() + std::string(TempInfix) + std::to_string(::getpid());
    ::unlink(temp.c_str()); // the same file written twice in one install
    if (!WriteWholeFile(temp, bytes, true))
        return false;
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

bool TInstallTransaction::CommitStaged()
{
    if (Staging.empty() || !SyncTree(Staging))
        return false;
    const bool hadOld = Exists(Target);
    const bool oldIsOurs = IsInstalledByKvx(Target);
    fs::path old;
    if (!hadOld) {
        if (!RenameWithoutReplacing(Staging, Target))
            return false;
    } else if (ExchangeEntries(Staging, Target)) {
        old = Staging;
    } else {
        // A file system without the swap: a moment without the target.
        old = oldIsOurs ? Workspace / OwnName(ReplacedPrefix) : Workspace / (OwnName(ReplacedPrefix) + "-kept");
        if (!RenameEntry(Target, old))
            return false;
        if (!RenameEntry(Staging, Target)) {
            RenameEntry(old, Target);
            return false;
        }
    }
    Staging.clear();
    SyncFolder(Workspace);

    std::vector<fs::path> removable;
    if (hadOld && oldIsOurs)
        removable.push_back(old);
    else if (hadOld)
        KeepAside(old, Target);
    if (const fs::path upper = OldUpperCaseFolder(Workspace, Target); !upper.empty()) {
        if (IsInstalledByKvx(upper))
            removable.push_back(upper);
        else
            KeepAside(upper, upper);
    }
    RemoveOldInstalls(removable);
    return IsInstalledByKvx(Target);
}

bool TInstallTransaction::CommitInPlace()
{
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

// Under a free "KVX.old-<n>" name beside the target; the player is told.
fs::path TInstallTransaction::KeepAside(const fs::path& entry, const fs::path& shownAs)
{
    for (int n = 1; n < 10000; ++n) {
        const fs::path kept = Workspace / (std::string(KeptPrefix) + std::to_string(n));
        if (Exists(kept))
            continue;
        if (!RenameWithoutReplacing(entry, kept))
            break;
        Kept.push_back({shownAs, kept});
        return kept;
    }
    Kept.push_back({shownAs, entry});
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
    if (!install.Begin()) {
        SetInstallProgress(progress, 0);
        return false;
    }
    try {
        const TFileWriteRedirect redirect(
            [&install](const fs::path& path, std::string_view bytes) { return install.WriteFile(path, bytes); });
        if (!InstallToGame(install.TreeRoot(), progress)) {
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
