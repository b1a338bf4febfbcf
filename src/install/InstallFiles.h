#pragma once
// The file-system moves an install is made of, each checked: whole files
// synced to the disk, renames that swap or refuse to replace, and the tests
// an install runs before it changes anything. Links are never followed. A
// failure that stops the install is noted by the writer it was given.

#include <filesystem>
#include <string_view>

#include "install/InstallWriter.h"

namespace NS_KVX::InstallFiles {

// The entry itself, not what a link names.
bool Exists(const std::filesystem::path& path);
bool IsRealFolder(const std::filesystem::path& path);
bool IsRegularFile(const std::filesystem::path& path);
bool SameEntry(const std::filesystem::path& a, const std::filesystem::path& b);

// Now: the file is on the disk when the write returns. Later: one
// SyncFileSystemOf after many files puts them all there at once.
enum class TSync { Now, Later };

// The file holds all the bytes, or it is gone; a file already there is
// replaced unless createOnly. The writer's hooks can make it fail halfway.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, bool createOnly, TInstallWriter& writer,
                    TSync sync = TSync::Now);

// Every file and folder entry of the file system that holds the folder:
// what TSync::Later left in memory, and the entries of its folders.
bool SyncFileSystemOf(const std::filesystem::path& folder, TInstallWriter& writer);
bool SyncFolder(const std::filesystem::path& folder);

// One folder, its parent already there.
bool MakeFolder(const std::filesystem::path& folder, TInstallWriter& writer);
bool RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to, TInstallWriter& writer);
// False when to exists.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, TInstallWriter& writer);
// Swaps two entries in one step; false where the file system cannot.
bool ExchangeEntries(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether every folder from root down lets us remove what it holds.
bool CanEmptyTree(const std::filesystem::path& root, TInstallWriter& writer);
// Removes the folder with the file named last kept until everything else is
// gone; read-only folders in it are made writable first when they must.
void RemoveTreeWithFileLast(const std::filesystem::path& folder, std::string_view lastFile);

} // namespace NS_KVX::InstallFiles
