#include "install/InstallTransaction.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/HexAndFiles.h"

namespace NS_KVX {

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

bool LinkStatus(const fs::path& path, struct stat& info)
{
    return ::lstat(path.c_str(), &info) == 0;
}

bool Exists(const fs::path& path)
{
    struct stat info {};
    return LinkStatus(path, info);
}

bool IsRealFolder(const fs::path& path)
{
    struct stat info {};
    return LinkStatus(path, info) && S_ISDIR(info.st_mode);
}

bool SameEntry(const fs::path& a, const fs::path& b)
{
    struct stat first {}, second {};
    return LinkStatus(a, first) && LinkStatus(b, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// Half the bytes reach the file and the rest fail, as on a disk that fills up.
bool WriteAllOrFailHalfway(int fd, std::string_view bytes, const fs::path& path)
{
    const auto& fail = InstallOptions().FailWrite;
    if (fail && fail(path)) {
        WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return false;
    }
    return WriteAll(fd, bytes);
}

// The file holds all the bytes on the disk, or it is gone. Never opens
// through a link.
bool WriteWholeFile(const fs::path& path, std::string_view bytes, int extraFlags)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | extraFlags, 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAllOrFailHalfway(fd, bytes, path) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    ::unlink(path.c_str());
    return false;
}

bool SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The files are synced as they are written; their folder entries here.
bool SyncTree(const fs::path& root)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error) && !SyncFolder(it->path()))
            return false;
    return !error && SyncFolder(root);
}

// Swaps two entries in one step; false where the file system cannot.
bool ExchangeEntries(const fs::path& a, const fs::path& b)
{
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

bool RenameEntry(const fs::path& from, const fs::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void MakeFoldersWritable(const fs::path& root)
{
    std::error_code error;
    ::chmod(root.c_str(), 0755);
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (IsRealFolder(it->path()))
            ::chmod(it->path().c_str(), 0755);
}

// Removes an install of ours with its marker last, so that a kill on the way
// leaves a folder the next install still knows as ours. A folder in it that
// the player made read-only is made writable again so that it can go.
void RemoveOurTree(const fs::path& folder)
{
    const fs::path marker = folder / InstallMarkerFileName;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::error_code error;
        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
            if (entry.path() != marker)
                entries.push_back(entry.path());
        bool removed = !error;
        for (const fs::path& entry : entries)
            if (fs::remove_all(entry, error) == static_cast<std::uintmax_t>(-1))
                removed = false;
        if (removed) {
            ::unlink(marker.c_str());
            ::rmdir(folder.c_str());
            return;
        }
        MakeFoldersWritable(folder);
    }
}

// Every folder inside can be emptied by us (a link is removed, not entered).
bool CanEmptyTree(const fs::path& root)
{
    if (::access(root.c_str(), W_OK | X_OK) != 0)
        return false;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (IsRealFolder(it->path()) && ::access(it->path().c_str(), W_OK | X_OK) != 0)
            return false;
    return !error;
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
    if (!IsRealFolder(folder))
        return false;
    const int fd = ::open((folder / InstallMarkerFileName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    char head[4] = {};
    const bool ours = ::read(fd, head, sizeof head) == sizeof head && std::string_view(head, 4) == "KVX ";
    ::close(fd);
    return ours;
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
    if (!WriteWholeFile(marker, MarkerText, O_EXCL))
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
        const TInstallFolders folders(Target);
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
        struct stat info {};
        if (LinkStatus(leftover, info) && S_ISREG(info.st_mode) && leftover.native().ends_with(MarkerSuffix))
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
        return WriteWholeFile(path, bytes, O_TRUNC);

    struct stat info {};
    if (LinkStatus(path, info) && S_ISDIR(info.st_mode))
        return false; // the rename would fail after others were made
    const fs::path temp = path.string() + std::string(TempInfix) + std::to_string(::getpid());
    ::unlink(temp.c_str()); // the same file written twice in one install
    if (!WriteWholeFile(temp, bytes, O_EXCL))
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
        if (::renameat2(AT_FDCWD, Staging.c_str(), AT_FDCWD, Target.c_str(), RENAME_NOREPLACE) != 0)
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
        if (::renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) != 0)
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
