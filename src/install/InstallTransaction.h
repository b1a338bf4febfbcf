#pragma once
// Puts an install's files in place so that, whatever happens on the way (a
// write that fails, a full disk, the program killed), the game folder holds
// either the previous install, whole, or the new one, whole.
//
// Into "custom": the whole tree is written into a staging folder beside the
// target (".kvx-staging-<pid>-<n>": the game mounts no entry of "custom"
// whose name starts with a dot) and, once every file is on the disk, swapped
// with the old folder in one rename (in two on a file system that cannot
// swap, NTFS or exFAT through FUSE: a kill between them leaves no target,
// and the next install clears both folders as its leftovers, keeping a
// player's one aside). A folder is removed only while it holds
// exactly the files its marker lists; anything else in the target's place is
// kept aside as ".kvx-old-<n>" and reported.
//
// Into the game's own folder (the classic games): each file is written under
// a temporary name beside the file it replaces, and all are renamed over
// their targets only once every one is written. A link is replaced, never
// written through; a folder on the way that is a link leading out of the
// game's folder stops the install before anything is written.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "files/AtomicFile.h"
#include "install/InstallContext.h"
#include "install/InstallFiles.h"
#include "install/InstallLock.h"
#include "install/InstallMarker.h"
#include "install/InstallPlan.h"
#include "install/InstallTask.h"
#include "install/StagedWriter.h"
#include "model/AppSettings.h"

namespace NS_KVX {

class TInstallTransaction final : public TFileWriter {
public:
    enum class TMode { Staged, InPlace };
    enum class TPreparation { Ready, InstallRunning, OddOldLockEntry, Failed };

    // Notes its failures in the context, which outlives it.
    explicit TInstallTransaction(TInstallContext& context);
    // Undoes what was not committed; releases the lock.
    ~TInstallTransaction() override;
    TInstallTransaction(const TInstallTransaction&) = delete;
    TInstallTransaction& operator=(const TInstallTransaction&) = delete;

    // Before anything is written, for the install a plan has begun (its
    // folders known, its entries not yet): takes the install lock on the
    // workspace and checks that entries can be made and renamed there.
    // Changes nothing but an earlier version's lock file, which it removes.
    TPreparation Prepare(const TInstallPlan& begun);
    // Whether the install a plan made under this lock can go on: false, the
    // lock released, when an install it replaces cannot be removed.
    bool Follow(const TInstallPlan& plan);
    // Takes the plan to carry out, as the player's answers left it, clears
    // what killed installs left as it says and opens the folder the tree
    // goes into; false, noted, when the workspace is no longer the folder
    // locked.
    bool Begin(std::shared_ptr<const TInstallPlan> plan);
    // Where the steps build the tree.
    const std::filesystem::path& TreeRoot() const { return Root; }
    // Writes one file of the tree whole, or not at all.
    bool WriteFile(const std::filesystem::path& path, std::string_view bytes) override;
    bool WriteOwnedFile(const std::filesystem::path& path, TByteBuffer bytes) override;
    // Puts the new tree in place, then removes the old install; true when
    // the new tree stands at the target. The marker lists what the steps
    // asked of the game's files.
    bool Commit(const TGameFilesUsed& used = {});
    // Removes every file and folder of this install that is not in place.
    void Rollback();

    // The install's folders, as the plan found them.
    const TInstallFolder& Folder() const { return Locked; }
    const std::vector<TKeptEntry>& KeptEntries() const { return Kept; }
    // The game's files that are there but could not be read: ours of them is left out.
    const std::vector<TUnreadableGameFile>& UnreadableGameFiles() const { return GameFiles.UnreadableFiles; }
    const std::vector<std::filesystem::path>& GameFilesPastOurBounds() const { return GameFiles.PastOurBounds; }
    const std::vector<std::filesystem::path>& LoadedOnceKeptAsideInsteadOfOurs() const
    {
        return GameFiles.LoadedOnceKeptAsideInsteadOfOurs;
    }
    // What stopped the install, when the system said why, named as the player
    // knows the folder: the install's own hidden entries never show.
    std::optional<TInstallFailure> Failure() const;
    // Where the failures are noted and the progress set.
    TInstallContext& Context() const { return Notes; }

private:
    bool CanChangeEntriesBeside();
    // As the marker lists it ("scripts/hudlayout.res").
    std::string RelativeToRoot(const std::filesystem::path& path) const;
    // In place: no folder the install writes in is reached through a link
    // that leads out of the game's folder; false, noted, when one is.
    bool StaysInsideGameFolder(TGame game);
    bool OldInstallsCanBeRemoved(const TInstallPlan& plan);
    void CleanLeftovers();
    bool CommitStaged();
    // In place: written beside path, renamed over it at the commit.
    bool PendReplacement(const std::filesystem::path& path, std::string_view bytes);
    bool CommitInPlace();
    // The entry shown as `planned.From` moves to its planned name, else the
    // next free one; the player is told where each went. Nothing here stops
    // the install, so a failure is not noted.
    void KeepAside(const std::filesystem::path& entry, TKeptEntry planned);
    // How the plan keeps that entry; an unplanned one under no name yet.
    TKeptEntry PlannedKeeping(const std::filesystem::path& shownAs) const;
    void RemoveOldInstalls(const std::vector<std::filesystem::path>& folders);
    bool WriteListingMarker();
    TMarkerContents MarkerContents() const;

    TMode Mode = TMode::Staged;
    std::filesystem::path Root;
    std::filesystem::path Staging;
    TInstallLock Lock;
    // The folders the lock was taken for.
    TInstallFolder Locked;
    // What the install carries out, from its beginning on.
    std::shared_ptr<const TInstallPlan> Plan;
    // In place: the file written beside each target, in the order of their first writes.
    std::vector<std::pair<std::filesystem::path, TPendingFile>> Pending;
    std::vector<TKeptEntry> Kept;
    // Every file the install wrote, for the marker's list.
    TFileList Written;
    // What the install asked of the game's files, for the marker.
    TGameFilesUsed GameFiles;
    TInstallContext& Notes;
    // Opened before the first staged file, synced before the tree goes in.
    InstallFiles::TFileSystemSync StagingSync;
    // Writes the staged files while the steps make the next ones.
    std::optional<TStagedWriter> Writer;
};

// The install the page starts: the plan the player answered, of the settings
// as they were when it started, from the packs it is handed. The steps write
// the tree to the transaction, which then puts it in place. A failure or an
// exception leaves what was there before.
bool RunInstall(TInstallTransaction& install, std::shared_ptr<const TInstallPlan> plan, const TPackSource& packs,
                const TAppSettings& settings);

} // namespace NS_KVX
