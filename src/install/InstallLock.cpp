#include "install/InstallLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace NS_KVX {

TInstallLock::~TInstallLock()
{
    Release();
}

TInstallLock::TResult TInstallLock::Take(const std::filesystem::path& folder)
{
    Release();
    const std::filesystem::path file = folder / InstallLockFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // A folder we may not write to can still hold the lock file of an earlier install.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return TResult::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? TResult::HeldElsewhere : TResult::Failed;
    }
    Fd = fd;
    return TResult::Taken;
}

void TInstallLock::Release()
{
    if (Fd >= 0)
        ::close(Fd);
    Fd = -1;
}

} // namespace NS_KVX
