/*
 * Checks TPackedFileReader against packs built by TPackLayout. Such a pack is a blob area of zlib
 * streams, then one 16-byte record per entry (packed size, unpacked size, 8-byte offset), then a
 * 4-byte little-endian entry count at the very end. Most cases go through Read, which decodes the
 * same bytes from memory and from a file and requires both to agree. Every rejected case here
 * reads as an empty buffer.
 */
#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

#include "PackTestSupport.h"
#include "packdata/PackedFileReader.h"

using namespace NS_KVX;
using namespace std::string_literals;
using namespace KvxTest;

namespace {

class PackedFileReaderTest : public ::testing::Test {
protected:
    TPackedFileReader Reader;
    TScratchFolder Folder;

    // Reads entry `index` from memory and from a file; both must agree.
    std::string Read(const Bytes& pack, std::uint32_t index)
    {
        const TByteBuffer fromMemory = Reader.ReadEntryFromMemory(ToBuffer(pack), index);
        // The same file is rewritten on each call, so the file read always sees the pack just
        // given.
        const auto path = Folder / "test.kelmsdata";
        WriteFile(path, pack);
        const TByteBuffer fromFile = Reader.ReadEntryFromFile(path, index);
        EXPECT_EQ(ToText(fromMemory), ToText(fromFile)) << "entry " << index;
        EXPECT_EQ(fromMemory.Size, fromFile.Size);
        return ToText(fromMemory);
    }
};

// The zlib stream of a one-byte text: 9 bytes.
Bytes OneByteStream()
{
    // 9 bytes is a 2-byte zlib header, 3 bytes of deflate data and a 4-byte check value. The size
    // check guards the arithmetic of the count test.
    Bytes stream = ZlibStream("A");
    EXPECT_EQ(stream.size(), 9u);
    return stream;
}

// `count` records that all describe one 9-byte stream at position 0.
Bytes SharedStreamPack(std::uint32_t count)
{
    TPackLayout layout;
    layout.Blob = OneByteStream();
    for (std::uint32_t i = 0; i < count; ++i)
        layout.Records.push_back({9, 1, 0});
    return layout.Build();
}

} // namespace

TEST_F(PackedFileReaderTest, ReadsEveryEntryInIndexOrder)
{
    const Bytes pack = PackOfTexts({"first entry", "zero\0bytes\0kept"s, "third"});
    EXPECT_EQ(Read(pack, 0), "first entry");
    EXPECT_EQ(Read(pack, 1), "zero\0bytes\0kept"s);
    EXPECT_EQ(Read(pack, 2), "third");
    EXPECT_EQ(Read(pack, 3), "");
    // Index 3 is one past the count of three, and the largest index also reads nothing.
    EXPECT_EQ(Read(pack, 0xFFFFFFFFu), "");
}

TEST_F(PackedFileReaderTest, StreamsMayLieAnywhereInTheBlobArea)
{
    TPackLayout layout;
    layout.Blob = ToBytes("free bytes before");
    layout.AddEntry("second stream first");
    layout.Blob.push_back(0xEE); // a gap
    layout.AddEntry("then the first");
    // The swap makes index order differ from blob order. The leading free bytes and the gap give
    // offsets that are neither 0 nor adjacent.
    std::swap(layout.Records[0], layout.Records[1]);
    const Bytes pack = layout.Build();
    EXPECT_EQ(Read(pack, 0), "then the first");
    EXPECT_EQ(Read(pack, 1), "second stream first");
}

TEST_F(PackedFileReaderTest, CountTestNeedsOneBlobBytePerEntry)
{
    // 9 records + one 9-byte stream = 157 bytes = 17 * 9 + 4: every entry reads.
    const Bytes nine = SharedStreamPack(9);
    // 9 blob bytes + 9 × 16 index bytes + 4 count bytes = 157. With ten records the size is 9 +
    // 160 + 4 = 173, one short of 174.
    ASSERT_EQ(nine.size(), 157u);
    for (std::uint32_t i = 0; i < 9; ++i)
        EXPECT_EQ(Read(nine, i), "A") << i;
    // 10 records: 173 bytes < 17 * 10 + 4, so nothing reads.
    const Bytes ten = SharedStreamPack(10);
    ASSERT_EQ(ten.size(), 173u);
    for (std::uint32_t i = 0; i < 10; ++i)
        EXPECT_EQ(Read(ten, i), "") << i;
}

TEST_F(PackedFileReaderTest, PacksTooSmallOrWithoutEntriesReadNothing)
{
    TPackLayout noEntries;
    // 20 blob bytes and a zero count make a 24-byte pack whose index is empty.
    noEntries.Blob = ToBytes("twenty bytes of blob");
    EXPECT_EQ(Read(noEntries.Build(), 0), "");

    // 21 bytes are refused before anything is read; 22 bytes are the smallest
    // pack that is looked into, but no zlib stream is as short as its 2 bytes.
    for (const std::uint32_t size : {21u, 22u}) {
        TPackLayout layout;
        // 1 or 2 blob bytes, plus a 16-byte record and the 4-byte count, give 21 or 22 bytes.
        layout.Blob = Bytes(size - 20, 0x78);
        layout.Records.push_back({size - 20, 1, 0});
        const Bytes pack = layout.Build();
        ASSERT_EQ(pack.size(), size);
        EXPECT_EQ(Read(pack, 0), "") << size;
    }
    EXPECT_EQ(Read(Bytes(3, 0), 0), "");
}

TEST_F(PackedFileReaderTest, StreamMustEndAtOrBeforeTheIndexTable)
{
    TPackLayout exact;
    exact.AddEntry("ends where the index begins");
    EXPECT_EQ(Read(exact.Build(), 0), "ends where the index begins");

    TPackLayout oneByteMore = exact;
    // The extra byte makes the stream's last byte the first byte of the index table.
    oneByteMore.Records[0].PackedSize += 1;
    EXPECT_EQ(Read(oneByteMore.Build(), 0), "");
}

TEST_F(PackedFileReaderTest, OffsetsBeyond32BitsNeverRead)
{
    for (const std::uint64_t high : {std::uint64_t(1) << 32, std::uint64_t(0xFFFFFFFF) << 32,
                                     ~std::uint64_t(0) - 3}) {
        TPackLayout layout;
        layout.Blob = ToBytes("pad");
        layout.AddEntry("low bits point here");
        // In the first two cases the offset is 3 plus a multiple of 2^32. In the last case the sum
        // is the largest 64-bit value.
        layout.Records[0].Offset += high; // the low 32 bits still point at the stream
        EXPECT_EQ(Read(layout.Build(), 0), "") << high;
    }
}

TEST_F(PackedFileReaderTest, DamagedEntriesReadNothing)
{
    struct Case {
        const char* what;
        void (*damage)(TPackLayout&);
    };
    const Case cases[] = {
        {"unpacked size one short", [](TPackLayout& p) { p.Records[0].UnpackedSize -= 1; }},
        {"unpacked size one long", [](TPackLayout& p) { p.Records[0].UnpackedSize += 1; }},
        {"packed size 0", [](TPackLayout& p) { p.Records[0].PackedSize = 0; }},
        {"stream cut short", [](TPackLayout& p) { p.Records[0].PackedSize -= 1; }},
        {"not a zlib stream", [](TPackLayout& p) { p.Blob[0] ^= 0xFF; }},
        {"check value wrong", [](TPackLayout& p) { p.Blob[p.Records[0].PackedSize - 1] ^= 1; }},
    };
    for (const Case& c : cases) {
        TPackLayout layout;
        layout.AddEntry("an entry that will be damaged");
        layout.Blob.insert(layout.Blob.end(), 8, 0); // room for a longer packed size
        c.damage(layout);
        EXPECT_EQ(Read(layout.Build(), 0), "") << c.what;
    }
}

TEST_F(PackedFileReaderTest, EntriesUpTo64MiBRead)
{
    // An entry of exactly MaxUnpackedEntrySize reads in full. One byte more yields nothing, even
    // though its stream is sound.
    const Bytes largest(MaxUnpackedEntrySize, 'z');
    TPackLayout layout;
    layout.AddStream(ZlibStream(largest), MaxUnpackedEntrySize);
    const Bytes tooLarge(MaxUnpackedEntrySize + 1, 'z');
    layout.AddStream(ZlibStream(tooLarge), MaxUnpackedEntrySize + 1);
    const TByteBuffer pack = ToBuffer(layout.Build());

    const TByteBuffer entry = Reader.ReadEntryFromMemory(pack, 0);
    ASSERT_EQ(entry.Size, MaxUnpackedEntrySize);
    EXPECT_TRUE(std::equal(entry.begin(), entry.end(), largest.begin()));
    EXPECT_TRUE(Reader.ReadEntryFromMemory(pack, 1).Empty());
}

TEST_F(PackedFileReaderTest, AnEmptyEntryReadsAsNothing)
{
    TPackLayout layout;
    // A zero unpacked size gives an empty buffer, and the following entry still reads normally.
    layout.AddStream(ZlibStream(""), 0);
    layout.AddEntry("after it");
    const Bytes pack = layout.Build();
    EXPECT_EQ(Read(pack, 0), "");
    EXPECT_EQ(Read(pack, 1), "after it");
}

TEST_F(PackedFileReaderTest, PathsThatAreNotPackFilesReadNothing)
{
    WriteFile(Folder / "empty.kelmsdata", Bytes{});
    std::filesystem::create_directories(Folder / "emptyfolder");
    std::filesystem::create_directories(Folder / "fullfolder" / "inside");
    // A named pipe that nobody writes to: opening it must not wait for a writer.
    ASSERT_EQ(::mkfifo((Folder / "pipe.kelmsdata").c_str(), 0600), 0);
    // Each path is either absent or something other than a pack file with content: an empty file,
    // folders with and without contents, or a FIFO.
    for (const char* name : {"missing.kelmsdata", "empty.kelmsdata", "emptyfolder", "fullfolder", "pipe.kelmsdata"})
        EXPECT_TRUE(Reader.ReadEntryFromFile(Folder / name, 0).Empty()) << name;
    EXPECT_TRUE(Reader.ReadEntryFromMemory(TByteBuffer(), 0).Empty());
}

TEST_F(PackedFileReaderTest, ReadsAreIndependent)
{
    const Bytes filePack = PackOfTexts({"from the file"});
    const Bytes memoryPack = PackOfTexts({"from memory"});
    WriteFile(Folder / "a.kelmsdata", filePack);
    const TByteBuffer memory = ToBuffer(memoryPack);

    TByteBuffer first = Reader.ReadEntryFromFile(Folder / "a.kelmsdata", 0);
    const TByteBuffer second = Reader.ReadEntryFromMemory(memory, 0);
    const TByteBuffer third = Reader.ReadEntryFromFile(Folder / "a.kelmsdata", 0);
    EXPECT_EQ(ToText(first), "from the file");
    EXPECT_EQ(ToText(second), "from memory");
    // Writing into the first result leaves the third untouched, so each read returns its own
    // storage.
    first.Data[0] = 'X';
    EXPECT_EQ(ToText(third), "from the file");
}

TEST_F(PackedFileReaderTest, ReadsFromManyThreadsAtOnce)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 16; ++i)
        texts.push_back("entry number " + std::to_string(i) + std::string(std::size_t(i) * 100, char('a' + i)));
    const Bytes pack = PackOfTexts(texts);
    WriteFile(Folder / "shared.kelmsdata", pack);
    const TByteBuffer memory = ToBuffer(pack);

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                // Worked: thread 1 in round 0 reads index 7 from memory, since 1 + 0 is odd.
                // Entries differ in length by 100 bytes each, so a swapped entry fails the
                // comparison.
                const std::uint32_t index = std::uint32_t((t * 7 + round) % 16);
                const bool fromFile = (t + round) % 2 == 0;
                const TByteBuffer entry = fromFile ? Reader.ReadEntryFromFile(Folder / "shared.kelmsdata", index)
                                                   : Reader.ReadEntryFromMemory(memory, index);
                if (ToText(entry) != texts[index])
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(PackedFileReaderTest, WithoutZlibNothingIsRead)
{
    TZlibDll missing;
    EXPECT_FALSE(missing.Load("libkvx-no-such-library.so"));
    // A reader bound to a zlib that failed to load refuses LoadZlib and reads nothing. The
    // fixture's default reader still loads afterwards.
    TPackedFileReader reader(&missing);
    EXPECT_FALSE(reader.LoadZlib());
    EXPECT_TRUE(reader.ReadEntryFromMemory(ToBuffer(PackOfTexts({"text"})), 0).Empty());
    EXPECT_TRUE(Reader.LoadZlib());
}
