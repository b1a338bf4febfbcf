#pragma once
// Puts an install's files in place so that, whatever happens on the way (a
// write that fails, a full disk, the program killed), the game folder holds
// either the previous install, whole, or the new one, whole.
//
// Into "custom": the whole tree is written into a staging folder beside the
// target ("KVX.staging-<pid>"; the game skips names with capitals) and, once
// every file is on the disk, swapped with the old folder in one rename. Only
// folders that carry the install marker are ever removed; anything else in
// the target's place is kept under a free name and reported.
//
// Into the game's own folder (the classic games): each file is written under
// a temporary name beside the file it replaces, and all are renamed over
// their targets only once every one is written. A link is replaced, never
// written through.

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "install/InstallLock.h"
#include "install/InstallTask.h"

namespace NS_KVX {

// The file every folder the install makes carries; it names the program.
inline constexpr const char* InstallMarkerFileName = "installed_by_kvx.txt";

// Whether the folder itself (not a link to one) carries the marker: an
// install of ours, which a later install may remove.
bool IsInstalledByKvx(const std::filesystem::path& folder);

// Whether installing into the target will keep something of the player's
// aside: a "kvx" (or an old "KVX") beside it that is not an install of ours.
bool KeepsForeignFolderAside(const std::filesystem::path& target);

class TInstallTransaction {
public:
    enum class TMode { Staged, InPlace };
    enum class TPreparation { Ready, InstallRunning, Failed };

    // A folder (or file) that stood in the way, kept under another name.
    struct TKeptEntry {
        std::filesystem::path From;
        std::filesystem::path To;
    };

    TInstallTransaction(std::filesystem::path target, TMode mode);
    // Undoes what was not committed; releases the lock.
    ~TInstallTransaction();
    TInstallTransaction(const TInstallTransaction&) = delete;
    TInstallTransaction& operator=(const TInstallTransaction&) = delete;

    // Before anything is written: takes the install lock (in the target's
    // parent) and checks that entries can be made and renamed where the
    // install changes them and that the old install can be removed later.
    // Changes nothing but the lock file.
    TPreparation Prepare();
    // Clears what killed installs left and opens the folder the tree goes into.
    bool Begin();
    // Where the steps build the tree.
    const std::filesystem::path& TreeRoot() const { return Root; }
    // Writes one file of the tree whole, synced, or not at all.
    bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
    // Puts the new tree in place, then removes the old install; true when
    // the new tree stands at the target.
    bool Commit();
    // Removes every file and folder of this install that is not in place.
    void Rollback();

    const std::vector<TKeptEntry>& KeptEntries() const { return Kept; }

private:
    bool CanChangeEntriesBeside() const;
    bool OldInstallsCanBeRemoved() const;
    void CleanLeftovers();
    bool CommitStaged();
    bool CommitInPlace();
    std::filesystem::path KeepAside(const std::filesystem::path& entry, const std::filesystem::path& shownAs);
    void RemoveOldInstalls(const std::vector<std::filesystem::path>& folders);

    std::filesystem::path Target;
    TMode Mode;
    // The folder whose entries the install changes: the target's parent, or
    // the game's folder itself.
    std::filesystem::path Workspace;
    std::filesystem::path Root;
    std::filesystem::path Staging;
    TInstallLock Lock;
    // In place: the temporary file written for each target, by target.
    std::map<std::filesystem::path, std::filesystem::path> Pending;
    std::vector<std::filesystem::path> PendingOrder;
    std::vector<TKeptEntry> Kept;
};

// The install the page starts: the steps build the tree through the
// transaction, which then puts it in place. A failure or an exception leaves
// what was there before.
bool RunInstall(TInstallTransaction& install, TInstallProgressValue* progress);

} // namespace NS_KVX
