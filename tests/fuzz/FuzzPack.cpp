// The pack reader takes any bytes, from memory and from a file, and both
// agree on every entry.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "packdata/PackedFileReader.h"

using namespace NS_KVX;

namespace {

// Sizes are compared first, and two empty buffers match without calling memcmp, so the data
// pointers of empty buffers are never read.
bool SameBytes(const TByteBuffer& a, const TByteBuffer& b)
{
    return a.Size == b.Size && (a.Size == 0 || std::memcmp(a.Data.get(), b.Data.get(), a.Size) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the reader and its zlib binding are made once per process and shared by every
    // input; the check below still runs on each input.
    static const TPackedFileReader reader;
    KvxFuzz::Require(reader.Zlib != nullptr && reader.Zlib->Load(), "the system zlib binds");
    TByteBuffer pack{static_cast<std::uint32_t>(size)};
    std::copy_n(data, size, pack.Data.get());
    // The same bytes also go to a file, so ReadEntryFromFile sees exactly the pack that
    // ReadEntryFromMemory gets.
    const std::filesystem::path path = KvxFuzz::EmptyFolder("pack") / "Fuzz.kelmsdata";
    KvxFuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    // The first three indices reach early entries, and the largest uint32 is an index past any
    // entry count.
    for (const std::uint32_t index : {0u, 1u, 2u, 0xFFFFFFFFu}) {
        const TByteBuffer fromMemory = reader.ReadEntryFromMemory(pack, index);
        KvxFuzz::Require(SameBytes(fromMemory, reader.ReadEntryFromFile(path, index)),
                         "a pack reads the same from memory and from its file");
        KvxFuzz::Require(fromMemory.Size <= MaxUnpackedEntrySize, "no entry is larger than the limit");
    }
    return 0;
}
