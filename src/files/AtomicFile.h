#pragma once
// Replacing a file so that it is either the old file or the complete new one,
// whatever happens in between: the new file is written whole beside the old
// one, "<name>.kvx-new-<pid>-<n>", synced to the disk and renamed over it.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace NS_KVX {

// What a replacement does with a symbolic link at its path.
// WriteThrough: the file the link names is replaced, as a write to the path
// would change it; like such a write it needs a regular file the user may
// write, and the new file keeps the old one's permissions. The user's own
// files are saved so.
// Replace: the entry at the path itself, whatever it is but a folder, is
// replaced by a new file, as a rename would; only the folder must be
// writable. The game's files an install replaces are so.
enum class TLinkAtPath { WriteThrough, Replace };

// Whether the temporary file stays open, and locked, until the commit.
// Locked: a replacement of the same file tells a running write's temporary
// file from one a killed write left, and removes the latter after its rename.
// Closed: no descriptor is held, for callers with many pending files; they
// clear what killed runs left themselves, under a lock of their own.
enum class TTempFileHold { Locked, Closed };

// The step of a replacement that failed, with the system's errno.
enum class TReplaceStep { Create, Write, Rename };
struct TReplaceFailure {
    TReplaceStep Step = TReplaceStep::Write;
    int Error = 0;
};

// Writes every byte to fd, going on after interruptions; false, errno set, on
// an error or a write that makes no progress.
bool WriteAllBytes(int fd, std::string_view bytes) noexcept;
using TWriteBytes = std::function<bool(int fd, std::string_view bytes)>;

// A replacement in two steps, for files that are replaced together: Prepare
// makes every check and writes the new file whole beside the old one, Commit
// renames it into place. Until Commit the old file is untouched, and a
// pending file that is never committed is removed when it is destroyed. On a
// failure the old file is left as it was, false is returned, error (when
// given) says why and Failure() tells the step and the errno.
class TPendingFile {
public:
    explicit TPendingFile(TLinkAtPath link = TLinkAtPath::WriteThrough, TTempFileHold hold = TTempFileHold::Locked);
    ~TPendingFile();
    TPendingFile(TPendingFile&&) noexcept;
    TPendingFile& operator=(TPendingFile&&) noexcept;

    // write puts the bytes into the new file; tests make it fail.
    bool Prepare(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                 const TWriteBytes& write = WriteAllBytes) noexcept;
    bool Commit(std::string* error = nullptr) noexcept;
    const std::optional<TReplaceFailure>& Failure() const { return failure_; }

private:
    bool Fail(std::string* error, TReplaceStep step, int code, const char* what, const char* reason = nullptr);

    class TTempFile;
    TLinkAtPath link_;
    TTempFileHold hold_;
    std::filesystem::path path_;
    std::filesystem::path target_;
    std::unique_ptr<TTempFile> temp_;
    std::optional<TReplaceFailure> failure_;
};

// One of the user's files replaced at once, through a link at path and only
// while they may write it. After the replacement, the temporary files of path
// that killed writes left are removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr) noexcept;

// Removes the temporary files of path that killed writes left, as a
// replacement does: for a save that finds nothing to replace.
void RemoveAbandonedTempFiles(const std::filesystem::path& path) noexcept;

// Whether name is that of a replacement's temporary file, of any file.
bool IsTempFileName(std::string_view name) noexcept;

// Syncs the folder's entries (a file made or renamed in it) to the disk; the
// current directory for an empty path.
bool SyncFolderEntries(const std::filesystem::path& folder) noexcept;

} // namespace NS_KVX
