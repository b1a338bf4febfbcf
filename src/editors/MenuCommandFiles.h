#pragma once
// The menu page's own files: the command table exported as the game's
// GameMenu text (".res") or as packed command records (".kvx_commands"),
// and the import of the packed form.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "model/MenuSettings.h"

namespace NS_KVX {

// Larger command files are not read at all.
inline constexpr std::uintmax_t MenuCommandsImportMaxBytes = 26214399;

// True when the file name ends in ".res", letter case included: only then is
// the GameMenu text written, any other name gets the packed records.
bool IsGameMenuFileName(const std::filesystem::path& path);

// Writes the commands of menu to path, replacing the file whole or leaving it
// as it was. False when nothing reached the disk.
bool ExportMenuCommands(const TMenuSettings& menu, const std::filesystem::path& path) noexcept;

enum class TMenuImportResult : std::uint8_t {
    Read,       // every record of the file is in the list
    Truncated,  // the file held more rows than a table may; the first ones are in the list
    TooBig,     // the file is larger than MenuCommandsImportMaxBytes
    Unreadable, // no regular file that could be read at the path
    Damaged,    // empty, or a record that does not decode, or bytes after the last record
};

// Reads a packed command file. The list receives the records only when the
// result is Read or Truncated; otherwise it is left as it was.
TMenuImportResult ImportMenuCommands(const std::filesystem::path& path, TMenuCommandList& commands,
                                     std::size_t maxRows) noexcept;

} // namespace NS_KVX
