#pragma once
// Reads one entry of a packed data file (".kelmsdata") and inflates it.
//
// A pack has no header: the entries' zlib streams, then an index of N 16-byte
// records (packed size, unpacked size, offset; little-endian), then N as a
// 32-bit count. Entry i is described by record i.

#include <cstdint>
#include <filesystem>

#include "model/ByteBuffer.h"
#include "packdata/ZlibDll.h"

namespace NS_KVX {

struct TPackedIndexEntry {
    std::uint32_t PackedSize = 0;
    std::uint32_t UnpackedSize = 0;
    std::uint64_t Offset = 0;
};

inline constexpr std::uint32_t PackedIndexEntrySize = 16;
// Smaller packs cannot hold a count, one record and a stream.
inline constexpr std::uint32_t MinPackSize = 22;
// The largest entry the program ever inflates.
inline constexpr std::uint32_t MaxUnpackedEntrySize = 64u * 1024u * 1024u;

class TPackedFileReader {
public:
    // The process-wide zlib binding; not owned.
    TZlibDll* Zlib;

    TPackedFileReader();
    explicit TPackedFileReader(TZlibDll* zlib);

    // Binds the system's zlib; false when it or one of its functions is missing.
    bool LoadZlib();

    // Entry `index`, inflated; an empty buffer on any failure (missing, empty or
    // unreadable file, a folder, a named pipe or a device (never waited on), a
    // damaged index or stream, an entry that does not inflate to its recorded
    // size or is larger than 64 MiB, no zlib).
    // Reads keep everything they use on their own stack, so any number may run
    // at once.
    TByteBuffer ReadEntryFromFile(const std::filesystem::path& packPath, std::uint32_t index) const noexcept;
    TByteBuffer ReadEntryFromMemory(const TByteBuffer& pack, std::uint32_t index) const noexcept;
};

} // namespace NS_KVX
