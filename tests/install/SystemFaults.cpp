/*
 * Stands in for the C library's directory, stat, access, open, stream-open and renameat2 calls;
 * each replacement finds the real function through dlsym and forwards to it. A KvxTest scope's
 * constructor stores its folder and counters in this file's globals and raises an atomic flag, and
 * its destructor lowers the flag. The replacements read that flag first, so unarmed calls pass
 * straight through, and only then take the mutex guarding the stored settings. Each kind of scope
 * has one set of globals, so a second live scope of the same kind replaces the first's settings.
 * Scopes that hold calls wake every waiting thread when they end.
 */
#include "install/SystemFaults.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <thread>
#include <cstdio>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Read without the mutex so unarmed listings never lock; ListingMutex guards BrokenParent,
// BrokenPrefix and GaveAnEntry.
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
// Written by readdir and read by Waited(), both under WaitingMutex.
bool WaitedOnce = false;

std::atomic<bool> FlagsRefused{false};
std::atomic<int> RefusedCalls{0};

// True for the folder itself or anything below it: folder "/a/b" matches "/a/b" and "/a/b/c" but
// not "/a/bc". Only the raw text is compared, so a relative path never matches.
bool StartsWithFolder(const char* path, const std::string& folder)
{
    if (path == nullptr)
        return false;
    const std::string_view text(path);
    return text.starts_with(folder) && (text.size() == folder.size() || text[folder.size()] == '/');
}

// Trailing slashes are dropped so StartsWithFolder's '/' test lines up: "/x/y/" becomes "/x/y",
// while "/" stays "/".
std::string FolderText(const fs::path& folder)
{
    std::string text = fs::absolute(folder).lexically_normal().string();
    while (text.size() > 1 && text.ends_with('/'))
        text.pop_back();
    return text;
}

std::atomic<bool> DiskHangs{false};
std::mutex HangMutex;
std::condition_variable HangReleased;
std::string HangingFolder;
// The thread that built TDiskHangs; its calls are counted, not held, so a test cannot block
// itself.
std::thread::id HangOwner;
std::atomic<int> OwnCalls{0};
std::atomic<int> HeldCalls{0};

// The calls below a folder that a scope watches, counted and handed on.
struct TCallWatch {
    std::atomic<bool> Armed{false};
    std::string Folder;
    std::function<void(const char* path)> OnCall;
    std::atomic<int> Calls{0};

    // Armed is set last, so a Note that sees it armed also sees the new Folder and OnCall.
    void Arm(const fs::path& folder, std::function<void(const char*)> onCall)
    {
        Folder = FolderText(folder);
        OnCall = std::move(onCall);
        Calls = 0;
        Armed = true;
    }

    // The callback runs on the calling thread before the real call is made.
    void Note(const char* path)
    {
        if (!Armed || !StartsWithFolder(path, Folder))
            return;
        ++Calls;
        if (OnCall)
            OnCall(path);
    }
};

TCallWatch DiskCalls;
TCallWatch StreamOpens;

// Counts the owner's calls below the hanging folder, holds everyone else's.
void WaitIfHanging(const char* path)
{
    DiskCalls.Note(path);
    if (!DiskHangs)
        return;
    // The flag is checked again under the lock because the destructor may have cleared it since
    // the unlocked read.
    std::unique_lock lock(HangMutex);
    if (!DiskHangs || !StartsWithFolder(path, HangingFolder))
        return;
    if (std::this_thread::get_id() == HangOwner) {
        ++OwnCalls;
        return;
    }
    ++HeldCalls;
    // The wait releases HangMutex so the destructor can take it; the predicate guards against
    // spurious wakeups.
    HangReleased.wait(lock, [] { return !DiskHangs; });
}


// RTLD_NEXT yields the next definition after this object, so each replacement reaches the
// library's own function; callers cache the result in a function-local static.
template <typename TFunction> TFunction Next(const char* name)
{
    return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

// readlink does not null-terminate, so the returned length bounds the string; a failed read gives
// an empty path.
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
    // BrokenParent is weakly canonical because the /proc link holds the resolved path.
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
        // Only the folder itself waits, not folders below it.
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
    // Trace: "." and "..", then "a", are returned, and "a" is recorded; the next readdir on that
    // stream fails with EIO. The dot entries never count.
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
        // Erased so a later stream reusing this address starts without a recorded entry.
        GaveAnEntry.erase(dir);
    }
    return next(dir);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    // Calls with flags 0 always reach the real renameat2.
    if (flags != 0 && FlagsRefused) {
        ++RefusedCalls;
        errno = EINVAL;
        return -1;
    }
    return next(fromFolder, from, toFolder, to, flags);
}

extern "C" int stat(const char* path, struct stat* status) noexcept
{
    static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
    WaitIfHanging(path);
    return next(path, status);
}

extern "C" int lstat(const char* path, struct stat* status) noexcept
{
    static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
    WaitIfHanging(path);
    return next(path, status);
}

extern "C" int statx(int folder, const char* path, int flags, unsigned mask, struct statx* status) noexcept
{
    static const auto next = Next<int (*)(int, const char*, int, unsigned, struct statx*)>("statx");
    WaitIfHanging(path);
    return next(folder, path, flags, mask, status);
}

extern "C" int access(const char* path, int mode) noexcept
{
    static const auto next = Next<int (*)(const char*, int)>("access");
    WaitIfHanging(path);
    return next(path, mode);
}

extern "C" int open(const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    // The mode argument exists only with O_CREAT or O_TMPFILE; reading it otherwise would be
    // undefined, so mode stays 0.
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    WaitIfHanging(path);
    return next(path, flags, mode);
}

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    WaitIfHanging(path);
    return next(folder, path, flags, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode)
{
    static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen64");
    // Stream opens are only counted and handed on, never held.
    StreamOpens.Note(path);
    return next(path, mode);
}

extern "C" DIR* opendir(const char* path)
{
    static const auto next = Next<DIR* (*)(const char*)>("opendir");
    WaitIfHanging(path);
    return next(path);
}

namespace KvxTest {

TListingBreaksOff::TListingBreaksOff(const fs::path& parent, const std::string& namePrefix)
{
    std::lock_guard lock(ListingMutex);
    // Canonical so it compares equal to the paths FolderOf reads from /proc.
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
    // Answering here keeps listings from staying blocked after the scope ends.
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
        // Cleared under the mutex before notify_all so no waiter can miss the wakeup between
        // checking its predicate and starting to wait.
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

TStreamOpensWatched::TStreamOpensWatched(const fs::path& folder, std::function<void(const char*)> onOpen)
{
    StreamOpens.Arm(folder, std::move(onOpen));
}

TStreamOpensWatched::~TStreamOpensWatched()
{
    StreamOpens.Armed = false;
}

int TStreamOpensWatched::Opens() const
{
    return StreamOpens.Calls;
}

TDiskCallsWatched::TDiskCallsWatched(const fs::path& folder, std::function<void()> onCall)
{
    // Wraps the callback without arguments into one that takes the path and ignores it.
    DiskCalls.Arm(folder, [onCall = std::move(onCall)](const char*) {
        if (onCall)
            onCall();
    });
}

TDiskCallsWatched::TDiskCallsWatched(const fs::path& folder, std::function<void(const char* path)> onCall)
{
    DiskCalls.Arm(folder, std::move(onCall));
}

TDiskCallsWatched::~TDiskCallsWatched()
{
    DiskCalls.Armed = false;
}

int TDiskCallsWatched::Calls() const
{
    return DiskCalls.Calls;
}

TDiskHangs::TDiskHangs(const fs::path& folder)
{
    std::lock_guard lock(HangMutex);
    // Not canonicalised, so calls match on the path text as callers pass it.
    HangingFolder = FolderText(folder);
    HangOwner = std::this_thread::get_id();
    OwnCalls = 0;
    HeldCalls = 0;
    DiskHangs = true;
}

TDiskHangs::~TDiskHangs()
{
    {
        std::lock_guard lock(HangMutex);
        // Cleared under HangMutex for the same reason as in Answer: a held thread cannot miss the
        // notify.
        DiskHangs = false;
    }
    HangReleased.notify_all();
}

int TDiskHangs::CallsOfOwnThread() const
{
    return OwnCalls;
}

int TDiskHangs::CallsHeld() const
{
    return HeldCalls;
}

} // namespace KvxTest
