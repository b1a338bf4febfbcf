#pragma once
// What stopped an install: the change to the file system that failed, the
// entry it failed on and the system's reason, so that the page can say what
// happened and what the player can do about it.

#include <filesystem>
#include <optional>
#include <string>

namespace NS_KVX {

// ChangeEntriesIn: the folder let the install make or rename no entry in it.
// List: the folder's entries could not be read.
enum class TFileAction { MakeFolder, MakeFile, Write, Rename, Remove, Lock, ChangeEntriesIn, List };

struct TInstallFailure {
    TFileAction Action = TFileAction::Write;
    std::filesystem::path Path;
    int Error = 0; // errno
};

// While one lives, the first failure noted on the thread that made it is kept
// in the place it was given; later ones are ignored. The previous record of
// the thread is back afterwards.
class TFailureRecord {
public:
    explicit TFailureRecord(std::optional<TInstallFailure>& into);
    ~TFailureRecord();
    TFailureRecord(const TFailureRecord&) = delete;
    TFailureRecord& operator=(const TFailureRecord&) = delete;

private:
    std::optional<TInstallFailure>* Previous;
};

// Notes a failure for the thread's record, if any; nothing happens without
// one. A folder that could not be made because a file is in its way is noted
// as that file.
void NoteFailure(TFileAction action, const std::filesystem::path& path, int error);

// The system's reason in words, the same whatever the user's language.
std::string SystemReasonText(int error);

} // namespace NS_KVX
