#include "packdata/PackedFileReader.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "files/RegularFile.h"

namespace NS_KVX {

namespace {

// Where the bytes of one read come from: an open pack file or a pack in memory.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    virtual std::uint32_t Size() const = 0;
    // Exactly `length` bytes at `position`, or false.
    virtual bool ReadAt(std::uint64_t position, std::uint32_t length, std::uint8_t* out) = 0;
};

class TFileSource final : public TByteSource {
public:
    TFileSource(const TRegularFile& file, std::uint32_t size) : File(file), PackSize(size) {}
    std::uint32_t Size() const override { return PackSize; }
    bool ReadAt(std::uint64_t position, std::uint32_t length, std::uint8_t* out) override
    {
        return File.ReadAt(position, length, out);
    }

private:
    const TRegularFile& File;
    std::uint32_t PackSize;
};

class TMemorySource final : public TByteSource {
public:
    explicit TMemorySource(const TByteBuffer& pack) : Pack(pack) {}
    std::uint32_t Size() const override { return Pack.Size; }
    bool ReadAt(std::uint64_t position, std::uint32_t length, std::uint8_t* out) override
    {
        if (position > Pack.Size || length > Pack.Size - position)
            return false;
        std::copy_n(Pack.Data.get() + position, length, out);
        return true;
    }

private:
    const TByteBuffer& Pack;
};

std::uint32_t LittleEndian32(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

std::uint64_t LittleEndian64(const std::uint8_t* bytes)
{
    return std::uint64_t(LittleEndian32(bytes)) | std::uint64_t(LittleEndian32(bytes + 4)) << 32;
}

bool ReadEntryCount(TByteSource& source, std::uint32_t& count)
{
    std::uint8_t bytes[4];
    if (!source.ReadAt(source.Size() - 4, 4, bytes))
        return false;
    count = LittleEndian32(bytes);
    return true;
}

bool ReadIndexEntry(TByteSource& source, std::uint64_t indexTableStart, std::uint32_t index,
                    TPackedIndexEntry& entry)
{
    std::uint8_t bytes[PackedIndexEntrySize];
    if (!source.ReadAt(indexTableStart + std::uint64_t(index) * PackedIndexEntrySize, PackedIndexEntrySize, bytes))
        return false;
    entry.PackedSize = LittleEndian32(bytes);
    entry.UnpackedSize = LittleEndian32(bytes + 4);
    entry.Offset = LittleEndian64(bytes + 8);
    return true;
}

TByteBuffer Inflate(const TZlibDll& zlib, const std::vector<std::uint8_t>& packed, std::uint32_t unpackedSize)
{
    TByteBuffer result(unpackedSize);
    // zlib wants somewhere to write even when nothing is expected, so that it
    // can tell an empty stream from one that holds more.
    std::uint8_t spare = 0;
    unsigned char* dest = unpackedSize ? result.Data.get() : &spare;
    unsigned long length = unpackedSize;
    const int code = zlib.Uncompress(dest, &length, packed.data(), packed.size());
    if (code != ZlibOk || length != unpackedSize)
        return {};
    return result;
}

// The checks and the read that both public reads share.
TByteBuffer ReadEntry(const TZlibDll& zlib, TByteSource& source, std::uint32_t index)
{
    const std::uint32_t size = source.Size();
    if (size < MinPackSize)
        return {};
    std::uint32_t count = 0;
    if (!ReadEntryCount(source, count) || count <= index)
        return {};
    // Sixteen index bytes and at least one stream byte per entry, and the count.
    if (17 * std::uint64_t(count) + 4 > size)
        return {};
    const std::uint64_t indexTableStart = size - std::uint64_t(PackedIndexEntrySize) * count - 4;
    TPackedIndexEntry entry;
    if (!ReadIndexEntry(source, indexTableStart, index, entry))
        return {};
    // The stream must end at or before the index table; written so that no sum
    // can wrap around.
    if (entry.Offset > indexTableStart || entry.PackedSize > indexTableStart - entry.Offset)
        return {};
    if (entry.PackedSize == 0 || entry.UnpackedSize > MaxUnpackedEntrySize)
        return {};
    std::vector<std::uint8_t> packed(entry.PackedSize);
    if (!source.ReadAt(entry.Offset, entry.PackedSize, packed.data()))
        return {};
    return Inflate(zlib, packed, entry.UnpackedSize);
}

// True for a regular file (or a link to one) whose size fits the format.
bool IsReadablePackFile(const TRegularFile& file)
{
    return file.IsOpen() && file.Size() != 0 && file.Size() <= std::numeric_limits<std::uint32_t>::max();
}

} // namespace

TPackedFileReader::TPackedFileReader() : Zlib(TZlibDll::Instance()) {}

TPackedFileReader::TPackedFileReader(TZlibDll* zlib) : Zlib(zlib) {}

bool TPackedFileReader::LoadZlib()
{
    return Zlib != nullptr && Zlib->Load();
}

TByteBuffer TPackedFileReader::ReadEntryFromFile(const std::filesystem::path& packPath,
                                                 std::uint32_t index) const noexcept
{
    try {
        if (Zlib == nullptr || !Zlib->Load())
            return {};
        const TRegularFile file(packPath);
        if (!IsReadablePackFile(file))
            return {};
        TFileSource source(file, static_cast<std::uint32_t>(file.Size()));
        return ReadEntry(*Zlib, source, index);
    } catch (...) {
        return {};
    }
}

TByteBuffer TPackedFileReader::ReadEntryFromMemory(const TByteBuffer& pack, std::uint32_t index) const noexcept
{
    try {
        if (Zlib == nullptr || !Zlib->Load() || pack.Data == nullptr)
            return {};
        TMemorySource source(pack);
        return ReadEntry(*Zlib, source, index);
    } catch (...) {
        return {};
    }
}

} // namespace NS_KVX
