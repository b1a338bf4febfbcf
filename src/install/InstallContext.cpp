/*
 * Keeps what an install's steps share while they change the disk: the first failure, the rename
 * flags the file system refused, and the hooks through which progress and test seams pass. A
 * folder that cannot be made is traced up to the entry in its way, so the failure names the
 * blocking file, not the folder asked for.
 */
#include "install/InstallContext.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

// The nearest entry at or above path that exists and is not a folder.
fs::path EntryInTheWay(fs::path path)
{
    // Walks up from the path itself and stops before the root. lstat is used, so a link counts as
    // in the way rather than being followed. The first entry that exists decides: a folder means
    // nothing is in the way; anything else is the answer. For example, if /a/b is a file, /a/b/c
    // yields /a/b.
    for (; !path.empty() && path != path.root_path(); path = path.parent_path()) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0)
            return S_ISDIR(info.st_mode) ? fs::path() : path;
    }
    return {};
}

} // namespace

TInstallContext::TInstallContext(TInstallHooks hooks) : Hooks(std::move(hooks))
{
}

void TInstallContext::NoteFailure(TFileAction action, const fs::path& path, int error)
{
    // Only the first failure is kept, because later ones usually follow from it.
    if (First)
        return;
    // mkdir gives EEXIST or ENOTDIR when something other than a folder sits on the path. The entry
    // found is reported with ENOTDIR; if none is found, the original path and error stand.
    if (action == TFileAction::MakeFolder && (error == EEXIST || error == ENOTDIR))
        if (const fs::path inTheWay = EntryInTheWay(path); !inTheWay.empty()) {
            First = TInstallFailure{action, inTheWay, ENOTDIR};
            return;
        }
    First = TInstallFailure{action, path, error};
}

void TInstallContext::NoteReadingBound(const fs::path& gameFolder, TReadBound bound, TReadCost passedBy)
{
    if (!First)
        First = TInstallFailure{
            .Action = TFileAction::ReadGameFiles, .Path = gameFolder, .Error = 0, .Bound = bound, .PassedBy = passedBy};
}

bool TInstallContext::FailsWrite(const fs::path& path) const
{
    return Hooks.Testing.FailWrite && Hooks.Testing.FailWrite(path);
}

bool TInstallContext::RenameRefused(TRenameFlag flag) const
{
    // The test seam refuses both flags at once. Otherwise each flag is refused only after
    // NoteRenameRefused has recorded it.
    return Hooks.Testing.RefuseRenameFlags || Refused[static_cast<int>(flag)];
}

void TInstallContext::NoteRenameRefused(TRenameFlag flag)
{
    Refused[static_cast<int>(flag)] = true;
}

void TInstallContext::SetProgress(float value)
{
    if (Hooks.ProgressWritten)
        Hooks.ProgressWritten(value);
}

void TInstallContext::Pause() const
{
    if (Hooks.Testing.Pauses)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

void TInstallContext::BeginPhase(TInstallPhase phase) const
{
    if (Hooks.Testing.PhaseBegins)
        Hooks.Testing.PhaseBegins(phase);
}

} // namespace NS_KVX
