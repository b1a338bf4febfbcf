#pragma once
// What stopped an install: the change to the file system that failed, the
// entry it failed on and the system's reason, so that the page can say what
// happened and what the player can do about it.

#include <filesystem>
#include <string>

namespace NS_KVX {

// ChangeEntriesIn: the folder let the install make or rename no entry in it.
// List: the folder's entries could not be read.
// LinkOutOfGameFolder: the folder is a link leading out of the game's folder,
// which an install into the game's folder never writes through.
// FolderReplaced: the folder at the install's path is no longer the one it
// planned and locked (moved, removed, or swapped for a link since).
enum class TFileAction {
    MakeFolder,
    MakeFile,
    Write,
    Rename,
    Remove,
    Lock,
    ChangeEntriesIn,
    List,
    LinkOutOfGameFolder,
    FolderReplaced
};

struct TInstallFailure {
    TFileAction Action = TFileAction::Write;
    std::filesystem::path Path;
    int Error = 0; // errno
};

// The system's reason in words, the same whatever the user's language.
std::string SystemReasonText(int error);

} // namespace NS_KVX
