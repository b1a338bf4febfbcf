#pragma once
// One install at a time into a folder, whichever copy of the program runs it:
// an exclusive lock on a file in that folder. The system drops the lock when
// the process ends, however it ends, so a killed install never blocks the next.

#include <filesystem>

namespace NS_KVX {

inline constexpr const char* InstallLockFileName = ".kvx-install.lock";

class TInstallLock {
public:
    enum class TResult { Taken, HeldElsewhere, Failed };

    TInstallLock() = default;
    ~TInstallLock();
    TInstallLock(const TInstallLock&) = delete;
    TInstallLock& operator=(const TInstallLock&) = delete;

    // Takes the lock of the folder without waiting. Failed when the lock
    // file can neither be made nor opened there.
    TResult Take(const std::filesystem::path& folder);
    bool Held() const { return Fd >= 0; }
    void Release();

private:
    int Fd = -1;
};

} // namespace NS_KVX
