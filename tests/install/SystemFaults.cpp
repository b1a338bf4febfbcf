#include "install/SystemFaults.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::atomic<bool> ListingArmed{false};
std::mutex ListingMutex;
fs::path BrokenParent;
std::string BrokenPrefix;
// Open listings of a broken folder that gave an entry already.
std::set<DIR*> GaveAnEntry;

std::atomic<bool> WaitingArmed{false};
std::mutex WaitingMutex;
std::condition_variable Answered;
fs::path WaitingFolder;
bool WaitedOnce = false;

std::atomic<bool> FlagsRefused{false};
std::atomic<int> RefusedCalls{0};

template <typename TFunction> TFunction Next(const char* name)
{
    return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

fs::path FolderOf(DIR* dir)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", ::dirfd(dir));
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path);
    return length > 0 ? fs::path(std::string(path, std::size_t(length))) : fs::path();
}

bool IsBroken(DIR* dir)
{
    const fs::path folder = FolderOf(dir);
    return folder.parent_path() == BrokenParent && folder.filename().native().starts_with(BrokenPrefix);
}

bool IsDots(const dirent* entry)
{
    return std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0;
}

} // namespace

extern "C" dirent* readdir(DIR* dir)
{
    static const auto next = Next<dirent* (*)(DIR*)>("readdir");
    if (WaitingArmed) {
        std::unique_lock lock(WaitingMutex);
        if (WaitingArmed && FolderOf(dir) == WaitingFolder) {
            WaitedOnce = true;
            Answered.wait(lock, [] { return !WaitingArmed; });
        }
    }
    if (!ListingArmed)
        return next(dir);
    std::lock_guard lock(ListingMutex);
    if (!IsBroken(dir))
        return next(dir);
    if (GaveAnEntry.contains(dir)) {
        errno = EIO;
        return nullptr;
    }
    dirent* entry = next(dir);
    if (entry != nullptr && !IsDots(entry))
        GaveAnEntry.insert(dir);
    return entry;
}

extern "C" int closedir(DIR* dir)
{
    static const auto next = Next<int (*)(DIR*)>("closedir");
    {
        std::lock_guard lock(ListingMutex);
        GaveAnEntry.erase(dir);
    }
    return next(dir);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    if (flags != 0 && FlagsRefused) {
        ++RefusedCalls;
        errno = EINVAL;
        return -1;
    }
    return next(fromFolder, from, toFolder, to, flags);
}

namespace KvxTest {

TListingBreaksOff::TListingBreaksOff(const fs::path& parent, const std::string& namePrefix)
{
    std::lock_guard lock(ListingMutex);
    BrokenParent = fs::weakly_canonical(parent);
    BrokenPrefix = namePrefix;
    ListingArmed = true;
}

TListingBreaksOff::~TListingBreaksOff()
{
    ListingArmed = false;
}

TListingWaits::TListingWaits(const fs::path& folder)
{
    std::lock_guard lock(WaitingMutex);
    WaitingFolder = fs::weakly_canonical(folder);
    WaitedOnce = false;
    WaitingArmed = true;
}

TListingWaits::~TListingWaits()
{
    Answer();
}

bool TListingWaits::Waited() const
{
    std::lock_guard lock(WaitingMutex);
    return WaitedOnce;
}

void TListingWaits::Answer()
{
    {
        std::lock_guard lock(WaitingMutex);
        WaitingArmed = false;
    }
    Answered.notify_all();
}

TRenameFlagsRefused::TRenameFlagsRefused()
{
    RefusedCalls = 0;
    FlagsRefused = true;
}

TRenameFlagsRefused::~TRenameFlagsRefused()
{
    FlagsRefused = false;
}

int TRenameFlagsRefused::Refused() const
{
    return RefusedCalls;
}

} // namespace KvxTest
