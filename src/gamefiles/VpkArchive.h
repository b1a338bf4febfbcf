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
#include <variant>

#include "files/ReadBudget.h"

namespace NS_KVX {

inline constexpr std::uint32_t VpkSignature = 0x55aa1234;
// Which entries of a directory are kept, by path (lower case, "/" between
// folders); an empty one keeps them all.
using TVpkEntryFilter = std::function<bool(std::string_view path)>;

// Past MaxVpkEntries kept, an archive is TooLarge; an entry past
// MaxVpkEntrySize is not read. Only the entries kept count, and the
// directory is read piece by piece: an archive of any size costs what is
// wanted of it.
inline constexpr std::size_t MaxVpkEntries = 400000;
inline constexpr std::uint32_t MaxVpkEntrySize = 32u * 1024 * 1024;

// Why a directory file did not open.
enum class TVpkOpenError : std::uint8_t {
    None,
    Missing,      // no regular file by that name
    NotVpk,       // no VPK of version 1 or 2
    Damaged,      // its directory is cut short or does not parse
    TooLarge,     // it keeps more than MaxVpkEntries
    BudgetPassed, // the read budget ended the open
};

// Whether the game too loads nothing from an archive that failed so: one
// missing, no VPK or damaged is not mounted, but one past our bounds or our
// budget may well be, and the game has files there that are not known.
bool GameLoadsNothingFrom(TVpkOpenError error);

class TVpkOpenResult;

class TVpkArchive {
public:
    // Reads the directory of "<name>_dir.vpk"; the archive, or why it did not
    // open. Only the entries `keep` passes are kept, and the directory is
    // never held whole: a lookup of a few files in a large archive holds
    // little. The directory's bytes, and the memory of the entries kept,
    // count toward `budget`, which is looked at while they are parsed.
    static TVpkOpenResult Open(const std::filesystem::path& directoryFile, const TVpkEntryFilter& keep = {},
                               TReadBudget* budget = nullptr);

    // The entry's bytes by its path ("scripts/hud_textures.txt"), looked up
    // without regard to case; nothing when it is not there, its bytes lie
    // outside its archive or do not match their checksum, or `budget` will
    // not have them.
    std::optional<std::string> Read(std::string_view path, TReadBudget* budget = nullptr) const;

    // Whether the directory lists an entry at that path, readable or not.
    bool Lists(std::string_view path) const;

    // Whether the listed entry's bytes lie where its directory says, whatever
    // their checksum: the game reads them then, for it checks no checksum
    // when it reads; with its data file missing it reads nothing.
    bool HoldsDataOf(std::string_view path) const;

    // Whether the directory keeps an entry that `paths` passes.
    bool ListsAnyOf(const TVpkEntryFilter& paths) const;

    // The bytes the entry at that path holds, as its directory says; 0 when none is listed.
    std::uint64_t SizeOf(std::string_view path) const;

    std::size_t EntryCount() const { return Entries.size(); }

private:
    struct TEntry {
        std::uint32_t Crc = 0;
        std::string Preload;
        std::uint16_t ArchiveIndex = 0;
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
    };

    class TTreeStream;
    TVpkOpenError ReadTree(TTreeStream& tree, const TVpkEntryFilter& keep, TReadBudget* budget);
    // One entry of the tree, at `path` (empty for a name too long to be the game's).
    TVpkOpenError ReadEntry(TTreeStream& tree, const std::string& path, const TVpkEntryFilter& keep,
                            TReadBudget* budget);
    std::filesystem::path ArchivePath(std::uint16_t index) const;

    std::filesystem::path DirectoryFile;
    std::uint64_t InlineDataStart = 0;
    std::map<std::string, TEntry, std::less<>> Entries;
};

// An archive opened, or the reason it did not.
class TVpkOpenResult {
public:
    TVpkOpenResult(TVpkArchive archive) : Result(std::move(archive)) {}
    TVpkOpenResult(TVpkOpenError error) : Result(error) {}

    explicit operator bool() const { return std::holds_alternative<TVpkArchive>(Result); }
    const TVpkArchive& operator*() const { return std::get<TVpkArchive>(Result); }
    const TVpkArchive* operator->() const { return &std::get<TVpkArchive>(Result); }
    // None when it opened.
    TVpkOpenError Error() const { return *this ? TVpkOpenError::None : std::get<TVpkOpenError>(Result); }

private:
    std::variant<TVpkArchive, TVpkOpenError> Result;
};

// The CRC-32 (IEEE, as zlib and the VPK entries use it) of the bytes.
std::uint32_t Crc32(std::string_view bytes);

} // namespace NS_KVX
