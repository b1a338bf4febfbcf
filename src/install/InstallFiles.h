#pragma once
// The file-system moves an install is made of, each checked: whole files,
// which one sync of their file system puts on the disk together (a
// replacement is synced on its own), renames that swap or refuse to replace,
// and the tests an install runs before it changes anything. Links are never
// followed. A failure that stops the install is noted in the install's
// context it was given.

#include <filesystem>
#include <optional>
#include <string_view>

#include "files/AtomicFile.h"
#include "files/FileWriter.h"
#include "install/InstallContext.h"

namespace NS_KVX::InstallFiles {

// The entry itself, not what a link names.
bool Exists(const std::filesystem::path& path);
bool IsRealFolder(const std::filesystem::path& path);
bool IsRegularFile(const std::filesystem::path& path);
bool SameEntry(const std::filesystem::path& a, const std::filesystem::path& b);

// The file holds all the bytes, or it is gone; a file already there is
// replaced unless createOnly. It is left in memory: one TFileSystemSync
// after many files puts them all on the disk at once. The context's hooks can
// make it fail halfway.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, bool createOnly,
                    TInstallContext& context);

// A file that replaces path, whatever stands there but a folder, once
// committed; a link is replaced, never written through. Written whole and
// synced, it holds no descriptor while it waits. The context's hooks can make
// the write fail halfway; a failure is noted under path.
std::optional<TPendingFile> PrepareReplacement(const std::filesystem::path& path, std::string_view bytes,
                                               TInstallContext& context);
bool CommitReplacement(TPendingFile& file, const std::filesystem::path& path, TInstallContext& context);

// Every file and folder entry of the file system that holds a folder, on
// the disk: what WriteWholeFile left in memory, and the entries of its
// folders. Opened before those files are written: the system reports a
// failed write-back only to a sync through a descriptor opened before it
// came, and it may write a file back long before the sync.
class TFileSystemSync {
public:
    TFileSystemSync() = default;
    ~TFileSystemSync();
    TFileSystemSync(const TFileSystemSync&) = delete;
    TFileSystemSync& operator=(const TFileSystemSync&) = delete;

    // False, noted, when the folder cannot be opened.
    bool Open(const std::filesystem::path& folder, TInstallContext& context);
    // False, noted, when the file system reports a failure; false too when not open.
    bool Sync(TInstallContext& context) const;
    void Close();

private:
    int Fd = -1;
    std::filesystem::path Folder;
};

// One folder, its parent already there.
bool MakeFolder(const std::filesystem::path& folder, TInstallContext& context);
// The folder and any missing folder above it.
bool MakeFolders(const std::filesystem::path& folder, TInstallContext& context);
bool RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to, TInstallContext& context);

// The renames below ask the system for more than a plain rename. Where the
// file system refuses (NTFS and exFAT through FUSE), they do the same with
// plain renames under the install lock, which shuts out other installs; the
// context remembers the refusal, and the plan's probe meets it first.

// False, noted, when to exists.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            TInstallContext& context);
// The same, nothing noted: 0, or the system's reason (EEXIST when to exists).
int TryRenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                              TInstallContext& context);
// Puts incoming where target stands and returns where the old target went:
// to incoming's name, swapped in one step; where the file system cannot
// swap, to aside, renamed away just before incoming comes in. Empty, the
// failure noted, when it could not be replaced; a target renamed aside is
// then put back.
std::filesystem::path ReplaceEntry(const std::filesystem::path& incoming, const std::filesystem::path& target,
                                   const std::filesystem::path& aside, TInstallContext& context);

// Whether every folder from root down lets us remove what it holds.
bool CanEmptyTree(const std::filesystem::path& root, TInstallContext& context);
// Removes the folder with the file named last kept until everything else is
// gone; read-only folders in it are made writable first when they must. 0
// once the folder is gone, else the system's reason; never throws for what
// the disk says, so that a rollback can run it.
int RemoveTreeWithFileLast(const std::filesystem::path& folder, std::string_view lastFile);

} // namespace NS_KVX::InstallFiles

namespace NS_KVX {

// Each file written where it is named, whole, and left to the system to
// sync: where steps write when no transaction takes their files (tests,
// benches). The context's hooks apply and it notes the first failure.
class TDirectFileWriter final : public TFileWriter {
public:
    explicit TDirectFileWriter(TInstallContext& context) : Context(context) {}
    bool WriteFile(const std::filesystem::path& path, std::string_view bytes) override;

private:
    TInstallContext& Context;
};

} // namespace NS_KVX
