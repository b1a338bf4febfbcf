#include "install/InstallTransaction.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "files/FolderEntries.h"
#include "install/InstallFiles.h"
#include "model/Sha256.h"
#include "model/TextConversions.h"

namespace NS_KVX {

using namespace InstallFiles;

namespace {

namespace fs = std::filesystem;

const std::string MarkerHead = "KVX " KVX_VERSION "\n"
                               "This folder was installed by KVX. The next install replaces it whole while it "
                               "holds exactly the files below; otherwise it is kept aside.\n";

bool IsInside(const fs::path& path, const fs::path& root)
{
    const fs::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// The first entry on the way from root down to one of the folders that is a
// link leading out of root (or to where it cannot be told); empty when none.
fs::path LinkOutOf(const fs::path& root, const std::vector<fs::path>& folders)
{
    std::error_code error;
    const fs::path realRoot = fs::weakly_canonical(root, error);
    for (const fs::path& folder : folders) {
        fs::path onTheWay = root;
        for (const fs::path& part : folder.lexically_relative(root)) {
            onTheWay /= part;
            if (!fs::is_symlink(fs::symlink_status(onTheWay, error)))
                continue;
            const fs::path leadsTo = fs::weakly_canonical(onTheWay, error);
            if (error || !IsInside(leadsTo, realRoot))
                return onTheWay;
        }
    }
    return {};
}

} // namespace

TInstallTransaction::TInstallTransaction(TInstallContext& context) : Notes(context) {}

TInstallTransaction::~TInstallTransaction()
{
    // Rollback throws nothing for the disk; memory that runs out here leaves
    // a leftover the next install clears.
    try {
        Rollback();
    } catch (...) {
    }
}

TInstallTransaction::TPreparation TInstallTransaction::Prepare(const TInstallPlan& begun)
{
    Locked = begun.Folder;
    Mode = begun.InstallsIntoGameFolder() ? TMode::InPlace : TMode::Staged;
    switch (Lock.Take(Locked.Workspace, Notes)) {
    case TInstallLock::TResult::HeldElsewhere: return TPreparation::InstallRunning;
    case TInstallLock::TResult::OddOldLockEntry: return TPreparation::OddOldLockEntry;
    case TInstallLock::TResult::Failed: return TPreparation::Failed;
    case TInstallLock::TResult::Taken: break;
    }
    if (CanChangeEntriesBeside())
        return TPreparation::Ready;
    Lock.Release();
    return TPreparation::Failed;
}

bool TInstallTransaction::Follow(const TInstallPlan& plan)
{
    if (StaysInsideGameFolder(plan.Game) && (Mode == TMode::InPlace || OldInstallsCanBeRemoved(plan)))
        return true;
    Lock.Release();
    return false;
}

// Folders made, renamed, swapped and removed again with the calls the
// install will make: a file system that refuses the renames' flags is known
// from here on, and one where even the fallback fails stops the install
// before anything is written.
bool TInstallTransaction::CanChangeEntriesBeside()
{
    const std::string probeName = OwnName(TodaysNames.Probe);
    const fs::path probe = Locked.Workspace / probeName;
    const fs::path renamed = Locked.Workspace / (probeName + "-renamed");
    const fs::path aside = Locked.Workspace / (probeName + "-aside");
    const auto removeProbes = [&] {
        for (const fs::path& folder : {probe, renamed, aside})
            ::rmdir(folder.c_str());
    };
    // Empty ones a killed run of the same number left.
    removeProbes();
    const bool changed = MakeFolder(probe, Notes) && RenameWithoutReplacing(probe, renamed, Notes) &&
                         MakeFolder(probe, Notes) && !ReplaceEntry(probe, renamed, aside, Notes).empty();
    removeProbes();
    return changed;
}

bool TInstallTransaction::StaysInsideGameFolder(TGame game)
{
    if (Mode != TMode::InPlace)
        return true;
    const TNoGameFiles noGame;
    const fs::path link = LinkOutOf(Locked.Target, FoldersMadeFor(TInstallFolders(Locked.Target, noGame), game));
    if (link.empty())
        return true;
    Notes.NoteFailure(TFileAction::LinkOutOfGameFolder, link, 0);
    return false;
}

bool TInstallTransaction::OldInstallsCanBeRemoved(const TInstallPlan& plan)
{
    for (const fs::path& old : plan.ReplacedInstalls)
        if (!CanEmptyTree(old, Notes))
            return false;
    return true;
}

bool TInstallTransaction::Begin(std::shared_ptr<const TInstallPlan> plan)
{
    // The install works by path: the player's answers took a while, and what
    // is at the path now may be another folder than the one planned.
    if (!Lock.Locks(plan->Folder.Workspace)) {
        Notes.NoteFailure(TFileAction::FolderReplaced, Locked.Workspace, 0);
        return false;
    }
    Plan = std::move(plan);
    Notes.BeginPhase(TInstallPhase::Starting);
    // Again: a link may have come since the plan.
    if (!StaysInsideGameFolder(Plan->Game))
        return false;
    CleanLeftovers();
    if (Mode == TMode::InPlace) {
        Root = Locked.Target;
        return true;
    }
    static std::atomic<unsigned> runs{0};
    const fs::path staging = Locked.Workspace / (OwnName(TodaysNames.Staging) + "-" + std::to_string(runs++));
    // The marker goes in whole with one rename, before any other file, so
    // that whatever a kill leaves in the folder is known to be ours. A power
    // cut may empty it: the folder is then kept aside, never removed.
    const fs::path marker = staging.string() + std::string(StagingMarkerSuffix);
    if (!StagingSync.Open(Locked.Workspace, Notes) || !WriteWholeFile(marker, MarkerHead, true, Notes))
        return false;
    if (!MakeFolder(staging, Notes)) {
        ::unlink(marker.c_str());
        return false;
    }
    Staging = staging;
    if (!RenameEntry(marker, Staging / InstallMarkerFileName, Notes)) {
        ::unlink(marker.c_str());
        Rollback();
        return false;
    }
    Root = Staging;
    Writer.emplace(Notes);
    return true;
}

// Runs under the lock, so no other install owns what it finds. Nothing here
// stops the install.
void TInstallTransaction::CleanLeftovers()
{
    std::error_code error;
    if (Mode == TMode::InPlace) {
        const TNoGameFiles noGame;
        const TInstallFolders folders(Locked.Target, noGame);
        for (const fs::path& folder :
             {Locked.Target, folders.MaterialsConsole, folders.MaterialsVgui, folders.Thumbnails, folders.GfxVgui,
              folders.VguiResource, folders.Media, folders.Cfg, folders.Resource, folders.Fonts, folders.GordinFonts,
              folders.ResourceUi, folders.Scripts})
            if (LinkOutOf(Locked.Target, {folder}).empty())
                for (const fs::directory_entry& entry : FolderEntries(folder, error))
                    if (IsTempFileName(entry.path().filename().native()) && !entry.is_symlink(error) &&
                        entry.is_regular_file(error))
                        ::unlink(entry.path().c_str());
        return;
    }
    for (const fs::path& leftover : Plan->Leftovers)
        if (!RemoveLeftover(leftover) && Exists(leftover))
            KeepAside(leftover, {.From = leftover});
    // The target and an old "KVX" go aside only when the new tree is in place.
    const fs::path upper = OldUpperCaseFolder(Locked.Workspace, Locked.Target);
    for (const TKeptEntry& kept : Plan->KeptAside)
        if (kept.From != Locked.Target && kept.From != upper)
            KeepAside(kept.From, kept);
}

std::string TInstallTransaction::RelativeToRoot(const fs::path& path) const
{
    return path.lexically_normal().lexically_relative(Root.lexically_normal()).generic_string();
}

bool TInstallTransaction::WriteFile(const fs::path& path, std::string_view bytes)
{
    if (Root.empty() || !IsInside(path, Root))
        return false;
    const std::string relative = RelativeToRoot(path);
    if (Mode == TMode::Staged)
        return Writer && Writer->Write(path, relative, bytes);
    if (!PendReplacement(path, bytes))
        return false;
    Written[relative] = {bytes.size(), Sha256Hex(bytes)};
    return true;
}

bool TInstallTransaction::WriteOwnedFile(const fs::path& path, TByteBuffer bytes)
{
    if (Mode != TMode::Staged || Root.empty() || !IsInside(path, Root))
        return TFileWriter::WriteOwnedFile(path, std::move(bytes));
    return Writer && Writer->Write(path, RelativeToRoot(path), std::move(bytes));
}

bool TInstallTransaction::PendReplacement(const fs::path& path, std::string_view bytes)
{
    std::optional<TPendingFile> file = PrepareReplacement(path, bytes, Notes);
    if (!file)
        return false;
    const auto same =
        std::find_if(Pending.begin(), Pending.end(), [&path](const auto& pending) { return pending.first == path; });
    if (same != Pending.end())
        same->second = std::move(*file); // the same file written twice: the first is removed
    else
        Pending.emplace_back(path, std::move(*file));
    return true;
}

bool TInstallTransaction::Commit(const TGameFilesUsed& used)
{
    GameFiles = used;
    Notes.BeginPhase(TInstallPhase::FinishingWrites);
    if (Writer && !Writer->Finish(Written)) {
        Rollback();
        return false;
    }
    Notes.BeginPhase(TInstallPhase::Marker);
    const bool committed = Mode == TMode::Staged ? CommitStaged() : CommitInPlace();
    if (!committed)
        Rollback();
    return committed;
}

TMarkerContents TInstallTransaction::MarkerContents() const
{
    return {GameFiles.Reads, GameFiles.Misses,           Written,
            GameFiles.Game,  GameFiles.UnreadablesAsked, GameFiles.WeaponsLeftOut};
}

// The marker with every file written, put over the first one in one rename.
bool TInstallTransaction::WriteListingMarker()
{
    const fs::path listing = Staging.string() + std::string(StagingMarkerSuffix);
    ::unlink(listing.c_str());
    if (WriteWholeFile(listing, MarkerText(MarkerHead, MarkerContents()), true, Notes) &&
        RenameEntry(listing, Staging / InstallMarkerFileName, Notes))
        return true;
    ::unlink(listing.c_str());
    return false;
}

bool TInstallTransaction::CommitStaged()
{
    // One sync of the file system puts every staged file and folder on the
    // disk before the renames, as a sync of each would.
    if (Staging.empty() || !WriteListingMarker())
        return false;
    Notes.BeginPhase(TInstallPhase::Sync);
    if (!StagingSync.Sync(Notes))
        return false;
    StagingSync.Close();
    Notes.BeginPhase(TInstallPhase::Rename);
    const bool hadOld = Exists(Locked.Target);
    // As planned, and only while it still holds exactly what its marker lists.
    const bool oldIsRemovable = hadOld &&
                                std::find(Plan->ReplacedInstalls.begin(), Plan->ReplacedInstalls.end(),
                                          Locked.Target) != Plan->ReplacedInstalls.end() &&
                                IsRemovableInstall(Locked.Target);
    fs::path old;
    if (!hadOld) {
        if (!RenameWithoutReplacing(Staging, Locked.Target, Notes))
            return false;
    } else {
        old = ReplaceEntry(Staging, Locked.Target, Locked.Workspace / OwnName(TodaysNames.Replaced), Notes);
        if (old.empty())
            return false;
    }
    Staging.clear();
    SyncFolderEntries(Locked.Workspace);

    std::vector<fs::path> removable;
    if (hadOld && oldIsRemovable)
        removable.push_back(old);
    else if (hadOld)
        KeepAside(old, PlannedKeeping(Locked.Target));
    if (const fs::path upper = OldUpperCaseFolder(Locked.Workspace, Locked.Target); !upper.empty()) {
        const bool planned = std::find(Plan->ReplacedInstalls.begin(), Plan->ReplacedInstalls.end(), upper) !=
                             Plan->ReplacedInstalls.end();
        if (planned && IsRemovableInstall(upper))
            removable.push_back(upper);
        else
            KeepAside(upper, PlannedKeeping(upper));
    }
    Notes.BeginPhase(TInstallPhase::Removal);
    RemoveOldInstalls(removable);
    const bool inPlace = HasInstallMarker(Locked.Target);
    Notes.BeginPhase(TInstallPhase::Done);
    return inPlace;
}

// The marker in the game's folder lists the game's files this install
// replaced, so that the next one reads the game's own versions instead.
bool TInstallTransaction::CommitInPlace()
{
    if (!WriteFile(Locked.Target / InstallMarkerFileName, MarkerText(MarkerHead, MarkerContents())))
        return false;
    for (auto& [path, file] : Pending)
        if (!CommitReplacement(file, path, Notes))
            return false;
    Pending.clear();
    return true;
}

TKeptEntry TInstallTransaction::PlannedKeeping(const fs::path& shownAs) const
{
    for (const TKeptEntry& kept : Plan->KeptAside)
        if (kept.From == shownAs)
            return kept;
    return {.From = shownAs};
}

void TInstallTransaction::KeepAside(const fs::path& entry, TKeptEntry planned)
{
    planned.MadeByUs = HasInstallMarker(entry);
    int number = 0;
    fs::path kept =
        planned.To.empty() ? FreeKeptNameOf(planned, Locked.Workspace, number, Plan->KeptAside) : planned.To;
    for (; !kept.empty(); kept = FreeKeptNameOf(planned, Locked.Workspace, number, Plan->KeptAside)) {
        const int error = TryRenameWithoutReplacing(entry, kept, Notes);
        if (error == 0) {
            planned.To = kept;
            // A set's data files follow it; one that cannot stays, and is not said to be kept.
            std::erase_if(planned.DataFiles, [&](const std::string& file) {
                const fs::path to = KeptDataFileName(planned, file);
                return TryRenameWithoutReplacing(entry.parent_path() / file, to, Notes) != 0;
            });
            Kept.push_back(std::move(planned));
            return;
        }
        if (error != EEXIST)
            break;
    }
    planned.To = entry;
    planned.DataFiles.clear();
    Kept.push_back(std::move(planned));
}

void TInstallTransaction::RemoveOldInstalls(const std::vector<fs::path>& folders)
{
    for (const fs::path& folder : folders)
        RemoveOurTree(folder);
    // The player sees the bar full while the old files go.
    if (!folders.empty())
        Notes.Pause();
}

std::optional<TInstallFailure> TInstallTransaction::Failure() const
{
    const std::optional<TInstallFailure>& first = Notes.FirstFailure();
    if (!first || !IsInside(first->Path, Locked.Workspace))
        return first;
    const fs::path relative = first->Path.lexically_normal().lexically_relative(Locked.Workspace.lexically_normal());
    const fs::path own = *relative.begin();
    if (HasOwnPrefix(own, TodaysNames.Probe))
        return TInstallFailure{TFileAction::ChangeEntriesIn, Locked.Workspace, first->Error};
    if (!HasOwnPrefix(own, TodaysNames.Staging))
        return first;
    // The staged tree and its marker by the place they were to take.
    TInstallFailure shown = *first;
    shown.Path = own.native().ends_with(StagingMarkerSuffix) ? Locked.Target / InstallMarkerFileName : Locked.Target;
    for (auto part = std::next(relative.begin()); part != relative.end(); ++part)
        shown.Path /= *part;
    return shown;
}

void TInstallTransaction::Rollback()
{
    Writer.reset(); // nothing more is written into what is removed
    // What stays is ours, marked: the next install clears it. Named as the
    // folder it is in, the staging folder's name meaning nothing to the player.
    if (!Staging.empty())
        if (const int error = RemoveOurTree(Staging); error != 0)
            Notes.NoteFailure(TFileAction::Remove, Locked.Workspace, error);
    Staging.clear();
    Pending.clear(); // each removes its file unless it was committed
}

bool RunInstall(TInstallTransaction& install, std::shared_ptr<const TInstallPlan> plan, const TPackSource& packs,
                const TAppSettings& settings)
{
    TInstallContext& context = install.Context();
    TPlannedReading planned{plan->GameRead, {}, plan->AddonsLoadedOnceCopiesKeptAside()};
    // Recorded so that the next install still names them while the game lacks them.
    const std::vector<std::string> goneSince = plan->WeaponsGoneSince;
    if (!install.Begin(std::move(plan))) {
        context.SetProgress(0);
        return false;
    }
    // What Begin moved out of the game's sight, not what it was to move: one
    // that could not be moved stays where the game reads it.
    for (const TKeptEntry& kept : install.KeptEntries())
        if (kept.To != kept.From)
            planned.KeptAside.push_back(kept.From);
    TGameFilesUsed used;
    try {
        if (!InstallToGame(packs, settings, install.Folder(), install.TreeRoot(), install, context, &used, planned)) {
            install.Rollback();
            return false;
        }
    } catch (...) {
        install.Rollback();
        throw;
    }
    used.WeaponsLeftOut = goneSince;
    return install.Commit(used);
}

} // namespace NS_KVX
