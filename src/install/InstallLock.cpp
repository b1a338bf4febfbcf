#include "install/InstallLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/InstallFailure.h"

namespace NS_KVX {

namespace {

// Removes an earlier version's lock file; false when something else is there.
bool ClearOldLockFile(const std::filesystem::path& folder)
{
    const std::filesystem::path old = folder / OldInstallLockFileName;
    struct stat info {};
    if (::lstat(old.c_str(), &info) != 0)
        return true;
    if (!S_ISREG(info.st_mode))
        return false;
    // One that cannot go does no harm: the checks that follow say why the folder cannot be changed.
    ::unlink(old.c_str());
    return true;
}

} // namespace

TInstallLock::~TInstallLock()
{
    Release();
}

TInstallLock::TResult TInstallLock::Take(const std::filesystem::path& folder, TInstallContext& context)
{
    Release();
    // O_DIRECTORY refuses anything but a folder before an open could wait on it.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        context.NoteFailure(TFileAction::Lock, folder, errno);
        return TResult::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return TResult::HeldElsewhere;
        context.NoteFailure(TFileAction::Lock, folder, error);
        return TResult::Failed;
    }
    Fd = fd;
    if (ClearOldLockFile(folder))
        return TResult::Taken;
    Release();
    return TResult::OddOldLockEntry;
}

bool TInstallLock::Locks(const std::filesystem::path& folder) const
{
    struct stat locked {};
    struct stat there {};
    return Fd >= 0 && ::fstat(Fd, &locked) == 0 && ::stat(folder.c_str(), &there) == 0 &&
           locked.st_dev == there.st_dev && locked.st_ino == there.st_ino;
}

void TInstallLock::Release()
{
    if (Fd >= 0)
        ::close(Fd);
    Fd = -1;
}

} // namespace NS_KVX
