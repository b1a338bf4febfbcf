#pragma once
// Faults of the file system that no scratch folder shows, made in the install
// test programs by standing in for the C library's calls while a scope lives: a
// folder whose listing breaks off, as on a failing disk, one whose listing
// waits, renames with flags refused, as NTFS and exFAT through FUSE refuse
// them, and a disk that stops answering, as a dropped network share or a
// stopped ntfs-3g daemon does.

#include <filesystem>
#include <functional>
#include <string>

namespace KvxTest {

// Listing a folder in parent whose name starts with namePrefix fails with EIO
// after its first entry, as a read error in the middle of a folder does.
class TListingBreaksOff {
public:
    TListingBreaksOff(const std::filesystem::path& parent, const std::string& namePrefix);
    ~TListingBreaksOff();
    TListingBreaksOff(const TListingBreaksOff&) = delete;
    TListingBreaksOff& operator=(const TListingBreaksOff&) = delete;
};

// Listing the folder `folder` waits until Answer() or the scope's end, as on
// a network share or a FUSE disk whose daemon stopped.
class TListingWaits {
public:
    explicit TListingWaits(const std::filesystem::path& folder);
    ~TListingWaits();
    TListingWaits(const TListingWaits&) = delete;
    TListingWaits& operator=(const TListingWaits&) = delete;
    // Whether a listing of the folder has begun to wait.
    bool Waited() const;
    void Answer();
};

// Every renameat2 with flags fails with EINVAL, as on ntfs-3g.
class TRenameFlagsRefused {
public:
    TRenameFlagsRefused();
    ~TRenameFlagsRefused();
    TRenameFlagsRefused(const TRenameFlagsRefused&) = delete;
    TRenameFlagsRefused& operator=(const TRenameFlagsRefused&) = delete;
    // The calls refused so far.
    int Refused() const;
};

// Every file below the folder that a stream opens (std::ifstream, fopen) is
// counted and handed to `onOpen` first, on the thread that opens it.
class TStreamOpensWatched {
public:
    TStreamOpensWatched(const std::filesystem::path& folder, std::function<void(const char* path)> onOpen = {});
    ~TStreamOpensWatched();
    TStreamOpensWatched(const TStreamOpensWatched&) = delete;
    TStreamOpensWatched& operator=(const TStreamOpensWatched&) = delete;
    int Opens() const;
};

// Every look at anything below the folder by its path (stat, lstat, statx,
// access, open, opendir), from any thread, is counted and handed to `onCall`
// first, on the thread that makes it.
class TDiskCallsWatched {
public:
    TDiskCallsWatched(const std::filesystem::path& folder, std::function<void()> onCall = {});
    // Each call's path handed to `onCall`.
    TDiskCallsWatched(const std::filesystem::path& folder, std::function<void(const char* path)> onCall);
    ~TDiskCallsWatched();
    TDiskCallsWatched(const TDiskCallsWatched&) = delete;
    TDiskCallsWatched& operator=(const TDiskCallsWatched&) = delete;
    int Calls() const;
};

// Looking at anything below the folder by its path (stat, lstat, statx,
// access, open, opendir) waits until the scope ends, as on a disk that stopped
// answering. The thread that made the scope, the window's in the tests, is
// never held: its calls are counted instead, so a test can say it never
// waited.
class TDiskHangs {
public:
    explicit TDiskHangs(const std::filesystem::path& folder);
    // Lets every held call go on.
    ~TDiskHangs();
    TDiskHangs(const TDiskHangs&) = delete;
    TDiskHangs& operator=(const TDiskHangs&) = delete;
    // The calls below the folder made by the thread that made the scope.
    int CallsOfOwnThread() const;
    // The calls of other threads held so far.
    int CallsHeld() const;
};

} // namespace KvxTest
