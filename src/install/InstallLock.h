#pragma once
// One install at a time into a folder, whichever copy of the program runs it:
// an exclusive lock on the folder itself, so that nothing of the lock is ever
// left in it. The system drops the lock when the process ends, however it
// ends, so a killed install never blocks the next.

#include <filesystem>

#include "install/InstallContext.h"

namespace NS_KVX {

// Where earlier versions kept a lock file: one that is still there is
// removed; anything else there (a folder, a pipe, a link) the player removes.
inline constexpr const char* OldInstallLockFileName = ".kvx-install.lock";

class TInstallLock {
public:
    enum class TResult { Taken, HeldElsewhere, OddOldLockEntry, Failed };

    TInstallLock() = default;
    ~TInstallLock();
    TInstallLock(const TInstallLock&) = delete;
    TInstallLock& operator=(const TInstallLock&) = delete;

    // Takes the lock of the folder without ever waiting. Failed (noted in
    // the context) when the folder cannot be opened or locked.
    TResult Take(const std::filesystem::path& folder, TInstallContext& context);
    bool Held() const { return Fd >= 0; }
    // Whether the folder at that path is the one locked, by device and inode:
    // one moved away, or swapped for another or for a link to another, since
    // the lock was taken is not.
    bool Locks(const std::filesystem::path& folder) const;
    void Release();

private:
    int Fd = -1;
};

} // namespace NS_KVX
