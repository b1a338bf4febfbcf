#pragma once
// Faults of the file system that no scratch folder shows, made in the install
// test programs by standing in for the C library's calls while a scope lives: a
// folder whose listing breaks off, as on a failing disk, one whose listing
// waits, as on a disk that stopped answering, and renames with flags refused,
// as NTFS and exFAT through FUSE refuse them.

#include <filesystem>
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

} // namespace KvxTest
