#pragma once
// Replacing a file that holds the user's data so that it is either the old
// file or the complete new one, whatever happens in between.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace NS_KVX {

// Writes bytes to a new file beside path, syncs it to the disk and renames it
// over path; the new file keeps the old one's permissions, and a symbolic link
// at path keeps pointing at the file it names. Refuses to replace a file the
// user may not write. On any failure the temporary file is removed, path is
// left as it was, false is returned and error (when given) says why. After a
// replacement, the temporary files of path that killed earlier writes left
// ("<name>.tmp<pid>-<n>" that no running write holds) are removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr) noexcept;

// Removes the temporary files of path that killed writes left, as a
// replacement does: for a save that finds nothing to replace.
void RemoveAbandonedTempFiles(const std::filesystem::path& path) noexcept;

// Writes every byte to fd, going on after interruptions; false on an error
// or a write that makes no progress.
bool WriteAllBytes(int fd, std::string_view bytes) noexcept;

// Syncs the folder's entries (a file made or renamed in it) to the disk; the
// current directory for an empty path.
bool SyncFolderEntries(const std::filesystem::path& folder) noexcept;

// WriteFileAtomically in two steps, for files that are replaced together:
// Prepare makes every check and writes the new file whole beside the old one,
// Commit renames it into place. Until Commit the old file is untouched, and a
// pending file that is never committed is removed when it is destroyed.
class TPendingFile {
public:
    TPendingFile();
    ~TPendingFile();
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;

    bool Prepare(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr) noexcept;
    // False, the old file left as it was, when the rename fails or nothing was prepared.
    bool Commit(std::string* error = nullptr) noexcept;

private:
    class TTempFile;
    std::filesystem::path path_;
    std::filesystem::path target_;
    std::unique_ptr<TTempFile> temp_;
};

} // namespace NS_KVX
