#pragma once
// A reader of the game's VPK archives (versions 1 and 2): the directory file
// "<name>_dir.vpk" lists every entry, whose bytes lie in the directory file
// itself or in the numbered archives "<name>_000.vpk" beside it.
//
// A damaged or hostile archive never crashes the reader nor makes it take
// much memory: it reads as unreadable, or the damaged entry does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "files/ReadBudget.h"

namespace NS_KVX {

inline constexpr std::uint32_t VpkSignature = 0x55aa1234;
// Which entries of a directory are kept, by path (lower case, "/" between
// folders); an empty one keeps them all.
using TVpkEntryFilter = std::function<bool(std::string_view path)>;

// Directory trees and entries past these sizes are taken as damage.
inline constexpr std::uint32_t MaxVpkTreeSize = 16u * 1024 * 1024;
inline constexpr std::size_t MaxVpkEntries = 400000;
inline constexpr std::uint32_t MaxVpkEntrySize = 32u * 1024 * 1024;

class TVpkArchive {
public:
    // Reads the directory of "<name>_dir.vpk"; nothing when it is missing,
    // not a VPK of version 1 or 2, or its directory is damaged. Only the
    // entries `keep` passes are kept: a lookup of a few files in a large
    // archive holds little. The directory's bytes count toward `budget`,
    // which is looked at while they are parsed; nothing once it is passed.
    static std::optional<TVpkArchive> Open(const std::filesystem::path& directoryFile,
                                           const TVpkEntryFilter& keep = {}, TReadBudget* budget = nullptr);

    // The entry's bytes by its path ("scripts/hud_textures.txt"), looked up
    // without regard to case; nothing when it is not there, its bytes lie
    // outside its archive or do not match their checksum, or `budget` will
    // not have them.
    std::optional<std::string> Read(std::string_view path, TReadBudget* budget = nullptr) const;

    // Whether the directory lists an entry at that path, readable or not.
    bool Lists(std::string_view path) const;

    std::size_t EntryCount() const { return Entries.size(); }

private:
    struct TEntry {
        std::uint32_t Crc = 0;
        std::string Preload;
        std::uint16_t ArchiveIndex = 0;
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
    };

    bool ReadTree(std::string_view tree, const TVpkEntryFilter& keep, TReadBudget* budget);
    std::filesystem::path ArchivePath(std::uint16_t index) const;

    std::filesystem::path DirectoryFile;
    std::uint64_t InlineDataStart = 0;
    std::map<std::string, TEntry, std::less<>> Entries;
};

// The CRC-32 (IEEE, as zlib and the VPK entries use it) of the bytes.
std::uint32_t Crc32(std::string_view bytes);

} // namespace NS_KVX
