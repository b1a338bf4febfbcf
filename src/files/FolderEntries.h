#pragma once
// The entries of one folder, read so that what the disk says never throws: a
// folder that cannot be read to its end is an error code, so that a walk is
// safe in a destructor or a clean-up loop.

#include <filesystem>
#include <system_error>
#include <vector>

#include "files/ReadBudget.h"

namespace NS_KVX {

// Every entry but "." and "..", in the order the system lists them. error
// is set when the folder cannot be opened or not be read to its end; the
// entries read until then are returned. `budget`, when given, is looked at
// at every entry and counts the memory of those kept: once it is passed the
// listing ends there, without an error.
std::vector<std::filesystem::directory_entry> FolderEntries(const std::filesystem::path& folder, std::error_code& error,
                                                            TReadBudget* budget = nullptr);

} // namespace NS_KVX
