/*
 * Implements the writer that an install's steps and its transaction are handed. A file goes to the
 * destination set by SendFilesTo when there is one, and otherwise straight to its named path. Only
 * the first failure is kept. A refused rename flag stays refused once noted, and each progress
 * value goes both to the shared atomic and to the tests' hook.
 */
#include "install/InstallWriter.h"

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include <sys/stat.h>

#include "install/InstallFiles.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

// The nearest entry at or above path that exists and is not a folder.
fs::path EntryInTheWay(fs::path path)
{
    // Walks upward, stopping at the root or an empty path. lstat does not follow links, so a link
    // to a folder counts as an entry in the way.
    for (; !path.empty() && path != path.root_path(); path = path.parent_path()) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0)
            return S_ISDIR(info.st_mode) ? fs::path() : path;
    }
    return {};
}

} // namespace

TInstallWriter::TInstallWriter(TInstallHooks hooks, TInstallProgressValue* progress)
    : Hooks(std::move(hooks)), Progress(progress)
{
}

bool TInstallWriter::WriteFile(const fs::path& path, std::string_view bytes)
{
    if (Destination != nullptr)
        return Destination->WriteFile(path, bytes);
    return InstallFiles::WriteWholeFile(path, bytes, false, *this);
}

bool TInstallWriter::MakeFolders(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        return true;
    NoteFailure(TFileAction::MakeFolder, folder, error.value());
    return false;
}

void TInstallWriter::NoteFailure(TFileAction action, const fs::path& path, int error)
{
    if (First)
        return;
    // create_directories gives EEXIST or ENOTDIR when some entry on the path is not a folder. The
    // failure then names that entry, with ENOTDIR. If no such entry is found, the path and error
    // as given are kept.
    if (action == TFileAction::MakeFolder && (error == EEXIST || error == ENOTDIR))
        if (const fs::path inTheWay = EntryInTheWay(path); !inTheWay.empty()) {
            First = TInstallFailure{action, inTheWay, ENOTDIR};
            return;
        }
    First = TInstallFailure{action, path, error};
}

bool TInstallWriter::FailsWrite(const fs::path& path) const
{
    return Hooks.FailWrite && Hooks.FailWrite(path);
}

bool TInstallWriter::RenameRefused(TRenameFlag flag) const
{
    // The hook refuses both flags at once. Otherwise each flag is looked up by its enum value
    // (NoReplace 0, Exchange 1) and stays refused once noted.
    return Hooks.RefuseRenameFlags || Refused[static_cast<int>(flag)];
}

void TInstallWriter::NoteRenameRefused(TRenameFlag flag)
{
    Refused[static_cast<int>(flag)] = true;
}

void TInstallWriter::SetProgress(float value)
{
    if (Progress != nullptr)
        Progress->store(value);
    if (Hooks.ProgressWritten)
        Hooks.ProgressWritten(value);
}

void TInstallWriter::Pause() const
{
    if (Hooks.Pauses)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace NS_KVX
