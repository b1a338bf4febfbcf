#include "install/InstallFiles.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/AtomicFile.h"
#include "files/FolderEntries.h"

namespace NS_KVX::InstallFiles {

namespace {

namespace fs = std::filesystem;

bool LinkStatus(const fs::path& path, struct stat& info)
{
    return ::lstat(path.c_str(), &info) == 0;
}

// Half the bytes reach the file and the rest fail, as on a disk that fills up.
bool WriteAllOrFailHalfway(int fd, std::string_view bytes, const fs::path& path, const TInstallContext& context)
{
    if (context.FailsWrite(path)) {
        WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return false;
    }
    return WriteAllBytes(fd, bytes);
}

void NoteReplaceFailure(const TPendingFile& file, const fs::path& path, TInstallContext& context)
{
    static constexpr TFileAction ActionOfStep[] = {
        TFileAction::MakeFile, // TReplaceStep::Create
        TFileAction::Write,    // TReplaceStep::Write
        TFileAction::Rename,   // TReplaceStep::Rename
    };
    if (const std::optional<TReplaceFailure>& failure = file.Failure())
        context.NoteFailure(ActionOfStep[static_cast<int>(failure->Step)], path, failure->Error);
}

// Visits every real folder below root (links are not entered); false as soon
// as the visit returns false or the tree cannot be read.
bool EveryFolderBelow(const fs::path& root, const std::function<bool(const fs::path&)>& visit)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (IsRealFolder(it->path()) && !visit(it->path()))
            return false;
    return !error;
}

// What a file system that cannot rename with flags says when asked to.
bool IsRefusedFlag(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Every entry of the folder but last: 0, or the first reason one stayed.
int RemoveAllBut(const fs::path& folder, const fs::path& last)
{
    std::error_code error;
    const std::vector<fs::directory_entry> entries = FolderEntries(folder, error);
    int failure = error.value();
    for (const fs::directory_entry& entry : entries) {
        std::error_code removal;
        if (entry.path() != last && fs::remove_all(entry.path(), removal) == static_cast<std::uintmax_t>(-1) &&
            failure == 0)
            failure = removal.value();
    }
    return failure;
}

bool MayEmpty(const fs::path& folder, TInstallContext& context)
{
    if (::access(folder.c_str(), W_OK | X_OK) == 0)
        return true;
    context.NoteFailure(TFileAction::Remove, folder, errno);
    return false;
}

} // namespace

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

bool IsRegularFile(const fs::path& path)
{
    struct stat info {};
    return LinkStatus(path, info) && S_ISREG(info.st_mode);
}

bool SameEntry(const fs::path& a, const fs::path& b)
{
    struct stat first {}, second {};
    return LinkStatus(a, first) && LinkStatus(b, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes, bool createOnly, TInstallContext& context)
{
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (createOnly ? O_EXCL : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        context.NoteFailure(TFileAction::MakeFile, path, errno);
        return false;
    }
    const bool written = WriteAllOrFailHalfway(fd, bytes, path, context);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    context.NoteFailure(TFileAction::Write, path, written ? errno : writeError);
    ::unlink(path.c_str());
    return false;
}

std::optional<TPendingFile> PrepareReplacement(const fs::path& path, std::string_view bytes, TInstallContext& context)
{
    TPendingFile file(TLinkAtPath::Replace, TTempFileHold::Closed);
    const auto write = [&path, &context](int fd, std::string_view all) {
        return WriteAllOrFailHalfway(fd, all, path, context);
    };
    if (file.Prepare(path, bytes, nullptr, write))
        return file;
    NoteReplaceFailure(file, path, context);
    return std::nullopt;
}

bool CommitReplacement(TPendingFile& file, const fs::path& path, TInstallContext& context)
{
    if (file.Commit())
        return true;
    NoteReplaceFailure(file, path, context);
    return false;
}

TFileSystemSync::~TFileSystemSync()
{
    Close();
}

bool TFileSystemSync::Open(const fs::path& folder, TInstallContext& context)
{
    Close();
    // A "custom" folder may be a link to another disk: the one it leads to is synced.
    Fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Folder = folder;
    if (Fd >= 0)
        return true;
    context.NoteFailure(TFileAction::Write, folder, errno);
    return false;
}

bool TFileSystemSync::Sync(TInstallContext& context) const
{
    if (Fd < 0) {
        context.NoteFailure(TFileAction::Write, Folder, EBADF);
        return false;
    }
    if (::syncfs(Fd) == 0)
        return true;
    context.NoteFailure(TFileAction::Write, Folder, errno);
    return false;
}

void TFileSystemSync::Close()
{
    if (Fd >= 0)
        ::close(Fd);
    Fd = -1;
}

bool MakeFolder(const fs::path& folder, TInstallContext& context)
{
    if (::mkdir(folder.c_str(), 0755) == 0)
        return true;
    context.NoteFailure(TFileAction::MakeFolder, folder, errno);
    return false;
}

bool MakeFolders(const fs::path& folder, TInstallContext& context)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        return true;
    context.NoteFailure(TFileAction::MakeFolder, folder, error.value());
    return false;
}

bool RenameEntry(const fs::path& from, const fs::path& to, TInstallContext& context)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return true;
    context.NoteFailure(TFileAction::Rename, from, errno);
    return false;
}

int TryRenameWithoutReplacing(const fs::path& from, const fs::path& to, TInstallContext& context)
{
    if (!context.RenameRefused(TRenameFlag::NoReplace)) {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (const int error = errno; !IsRefusedFlag(error))
            return error;
        context.NoteRenameRefused(TRenameFlag::NoReplace);
    }
    // Check, then rename. The install lock keeps other installs out between
    // the two; what this gives up is only against other programs: an empty
    // folder (or a file, where a file moves) that one of them makes at `to`
    // in that instant is replaced.
    if (Exists(to))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool RenameWithoutReplacing(const fs::path& from, const fs::path& to, TInstallContext& context)
{
    const int error = TryRenameWithoutReplacing(from, to, context);
    if (error != 0)
        context.NoteFailure(TFileAction::Rename, from, error);
    return error == 0;
}

fs::path ReplaceEntry(const fs::path& incoming, const fs::path& target, const fs::path& aside, TInstallContext& context)
{
    if (!context.RenameRefused(TRenameFlag::Exchange)) {
        if (::renameat2(AT_FDCWD, incoming.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
            return incoming;
        if (const int error = errno; !IsRefusedFlag(error)) {
            context.NoteFailure(TFileAction::Rename, target, error);
            return {};
        }
        context.NoteRenameRefused(TRenameFlag::Exchange);
    }
    // Two renames: what this gives up is the single step. For a moment no
    // target stands (a game started then loads none), and a kill in between
    // leaves the old one at aside and the new one at incoming, which the next
    // install finds as its own leftovers.
    if (!RenameWithoutReplacing(target, aside, context))
        return {};
    if (RenameWithoutReplacing(incoming, target, context))
        return aside;
    TryRenameWithoutReplacing(aside, target, context);
    return {};
}

bool CanEmptyTree(const fs::path& root, TInstallContext& context)
{
    return MayEmpty(root, context) &&
           EveryFolderBelow(root, [&context](const fs::path& folder) { return MayEmpty(folder, context); });
}

int RemoveTreeWithFileLast(const fs::path& folder, std::string_view lastFile)
{
    if (!Exists(folder))
        return 0;
    const fs::path last = folder / lastFile;
    int failure = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        failure = RemoveAllBut(folder, last);
        if (failure == 0) {
            ::unlink(last.c_str());
            if (::rmdir(folder.c_str()) == 0)
                return 0;
            const int error = errno;
            return Exists(folder) ? error : 0;
        }
        // A folder that refuses stays as it is and the second attempt names it;
        // the folders past it are still opened.
        ::chmod(folder.c_str(), 0755);
        EveryFolderBelow(folder, [](const fs::path& below) {
            ::chmod(below.c_str(), 0755);
            return true;
        });
    }
    return failure;
}

} // namespace NS_KVX::InstallFiles

namespace NS_KVX {

bool TDirectFileWriter::WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    return InstallFiles::WriteWholeFile(path, bytes, false, Context);
}

} // namespace NS_KVX
