// The interface images the build draws for "ImgResources.kelmsdata": every
// entry of the image table is a well-formed PNG of the size the table gives,
// and the pack's manifest lists them in table order.

#include "../../tools/imagemaker/ImageTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using NS_KVX::ImageMaker::ParseImageTableLine;
using NS_KVX::ImageMaker::ReadImageTable;
using NS_KVX::ImageMaker::TImageEntry;

namespace {

// The table is read from the source tree; the images and the manifest are read from the generated
// folder beside the data folder.
const std::string ImageTablePath = std::string(KVX_SOURCE_DIR) + "data/images/images.txt";
const std::string ImagesDir = std::string(KVX_DATA_DIR) + "../gen/images/";
const std::string ManifestPath = std::string(KVX_DATA_DIR) + "../gen/ImgResources.manifest";

// The forms ask for images 0 to 40.
constexpr std::size_t ImageCount = 41;

// Reads the whole file as bytes; a missing file gives an empty vector, which the callers treat as
// missing.
std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores lengths, CRCs and sizes big-endian: bytes 00 00 01 40 read as 320. The caller must
// keep at + 3 inside bytes.
std::uint32_t ReadBigEndian32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// Bitwise CRC-32 with the reflected polynomial that PNG uses; the mask 0u - (crc & 1u) is all ones
// when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const unsigned char* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Image size read from the IHDR chunk; it stays 0 by 0 when CheckPng fails before reaching IHDR.
struct TPngHeader {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};

// Walks the chunks of a PNG: signature, IHDR first, every CRC right, at
// least one IDAT, IEND last. Returns an empty text when all holds.
std::string CheckPng(const std::vector<unsigned char>& bytes, TPngHeader& header)
{
    static constexpr std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(signature.begin(), signature.end(), bytes.begin()))
        return "no PNG signature";
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC over type and data,
    // hence the 12 extra bytes per chunk.
    std::size_t at = 8;
    bool first = true, sawData = false;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = ReadBigEndian32(bytes, at);
        // Written as a subtraction so that a huge length cannot wrap the sum; the loop condition
        // keeps bytes.size() - at - 12 from going below zero.
        if (length > bytes.size() - at - 12)
            return "chunk runs past the end";
        const std::string type(bytes.begin() + long(at) + 4, bytes.begin() + long(at) + 8);
        if (Crc32(&bytes[at + 4], length + 4) != ReadBigEndian32(bytes, at + 8 + length))
            return "bad CRC in chunk " + type;
        if (first) {
            if (type != "IHDR" || length != 13)
                return "IHDR is not the first chunk";
            // IHDR data starts at at + 8 with the width, and the height follows four bytes on.
            header.Width = ReadBigEndian32(bytes, at + 8);
            header.Height = ReadBigEndian32(bytes, at + 12);
            first = false;
        }
        sawData = sawData || type == "IDAT";
        at += 12 + length;
        // Nothing may follow IEND, and a file that reaches IEND without any IDAT still fails.
        if (type == "IEND")
            return at == bytes.size() ? (sawData ? "" : "no image data") : "bytes after IEND";
    }
    // Reached when the bytes run out, or fewer than 12 remain, before any IEND.
    return "no IEND";
}

class ShippedImages : public ::testing::Test {
protected:
    // Every fixture test reads the table afresh and stops if it cannot be parsed.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ReadImageTable(ImageTablePath, Table, error)) << error;
    }

    std::vector<TImageEntry> Table;
};

TEST_F(ShippedImages, TableHasOneUniqueFileForEveryImageIndex)
{
    // One row per image index from 0 to 40; insert returns false as its second value for a file
    // name seen before.
    ASSERT_EQ(Table.size(), ImageCount);
    std::set<std::string> names;
    for (const TImageEntry& entry : Table)
        EXPECT_TRUE(names.insert(entry.File).second) << "listed twice: " << entry.File;
}

TEST_F(ShippedImages, EveryImageIsAWellFormedPngOfItsTableSize)
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        const TImageEntry& entry = Table[i];
        // The index and file name go into every message, so a failure names its image.
        SCOPED_TRACE("image " + std::to_string(i) + " " + entry.File);
        const auto bytes = ReadAll(ImagesDir + entry.File);
        ASSERT_FALSE(bytes.empty()) << "missing or empty";
        TPngHeader header;
        EXPECT_EQ(CheckPng(bytes, header), "");
        // The size read from IHDR must match the table's width and height.
        EXPECT_EQ(header.Width, std::uint32_t(entry.Width));
        EXPECT_EQ(header.Height, std::uint32_t(entry.Height));
    }
}

// The pages stretch these pictures into controls of fixed proportions; a
// picture of another shape would show distorted.
TEST_F(ShippedImages, StretchedPicturesKeepTheProportionsOfTheirControls)
{
    ASSERT_EQ(Table.size(), ImageCount);
    struct TGroup {
        std::size_t First, Last;
        double ControlWidth, ControlHeight;
        const char* Control;
    };
    const std::array<TGroup, 6> groups = {{
        {4, 13, 640, 130, "HUD preview strip (640 : 130)"},
        {14, 16, 1044, 544, "textured style cell"},
        {17, 30, 320, 212, "crosshair preview box"},
        {31, 31, 16, 9, "zoom preview (16 : 9)"},
        {32, 39, 1242, 304, "scoreboard style button"},
        {40, 40, 16, 9, "customised scoreboard preview (16 : 9)"},
    }};
    for (const TGroup& group : groups) {
        for (std::size_t i = group.First; i <= group.Last; ++i) {
            // Ratios are compared, not sizes: a 1280 by 260 picture against the 640 by 130 strip
            // gives about 4.92 over 4.92, a quotient of 1.0, and up to 5 percent off either way
            // passes.
            const double aspect = double(Table[i].Width) / Table[i].Height;
            const double wanted = group.ControlWidth / group.ControlHeight;
            EXPECT_NEAR(aspect / wanted, 1.0, 0.05) << "image " << i << " for the " << group.Control;
        }
    }
    // Images 0 and 1 must be square, and images 2 and 3 must share one size.
    for (std::size_t mark : {0u, 1u})
        EXPECT_EQ(Table[mark].Width, Table[mark].Height) << "the marks are square glyphs";
    EXPECT_EQ(Table[2].Width, Table[3].Width) << "the two install glyphs swap in one button";
    EXPECT_EQ(Table[2].Height, Table[3].Height);
}

TEST_F(ShippedImages, ManifestListsTheTableFilesInEntryOrder)
{
    std::ifstream in(ManifestPath);
    ASSERT_TRUE(in) << ManifestPath;
    std::vector<std::string> listed;
    // Blank lines and lines starting with # are skipped; every other line is one file name,
    // compared in order with the table.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            listed.push_back(line);
    std::vector<std::string> expected;
    for (const TImageEntry& entry : Table)
        expected.push_back(entry.File);
    EXPECT_EQ(listed, expected);
}

TEST(ImageTableLine, AcceptsEntriesAndSkipsCommentsButRejectsMalformedLines)
{
    struct TCase {
        const char* Line;
        bool Entry;
        bool Error;
    };
    const std::array<TCase, 8> cases = {{
        {"00_a.png 48 48 mark offered", true, false},
        {"  01_b.png\t1280  260 hud-bg concrete\r", true, false},
        {"# a comment", false, false},
        {"   ", false, false},
        {"02_c.png 48 mark offered", false, true},
        {"03_d.png 0 48 mark offered", false, true},
        {"04_e.png 48 48 mark offered extra", false, true},
        {"05_f.png wide 48 mark offered", false, true},
    }};
    // The cases expect true only for a file name with width, height and two words; comments and
    // blanks return false with no error, and a missing, zero or non-numeric size or an extra word
    // returns false with an error.
    for (const TCase& c : cases) {
        TImageEntry entry;
        std::string error;
        EXPECT_EQ(ParseImageTableLine(c.Line, entry, error), c.Entry) << c.Line;
        EXPECT_EQ(!error.empty(), c.Error) << c.Line << ": " << error;
    }
}

TEST(PngCheck, RejectsATruncatedOrCorruptedFile)
{
    std::string error;
    std::vector<TImageEntry> table;
    ASSERT_TRUE(ReadImageTable(ImageTablePath, table, error)) << error;
    // The first shipped image is the known good file, and it must pass before the damaged copies
    // prove anything.
    const auto good = ReadAll(ImagesDir + table.front().File);
    ASSERT_GT(good.size(), 64u);
    TPngHeader header;
    ASSERT_EQ(CheckPng(good, header), "");

    auto truncated = good;
    // Cutting 20 bytes removes the 12-byte IEND chunk and part of the chunk before it, so the walk
    // stops on a chunk that runs past the end.
    truncated.resize(good.size() - 20);
    EXPECT_NE(CheckPng(truncated, header), "");

    auto flipped = good;
    // Flipping one bit in the middle lands inside some chunk and breaks its CRC, or its length if
    // it hits a length field.
    flipped[good.size() / 2] ^= 0x40;
    EXPECT_NE(CheckPng(flipped, header), "");
}

} // namespace
