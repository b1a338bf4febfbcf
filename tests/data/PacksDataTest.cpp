/*
 * Opens each .kelmsdata pack in the data folder and takes its entry count from the last four
 * bytes. It checks that every entry below that count reads non-empty and that the index equal to
 * the count reads empty. Three packs also have their counts pinned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "packdata/PackedFileReader.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

TPackedFileReader PackReader;

// The entry count stored in the pack's last four bytes.
std::uint32_t StoredEntryCount(const fs::path& pack)
{
    std::ifstream file(pack, std::ios::binary);
    file.seekg(-4, std::ios::end);
    std::uint8_t bytes[4] = {};
    file.read(reinterpret_cast<char*>(bytes), 4);
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

} // namespace

TEST(PacksData, EveryShippedPackReadsEntryByEntry)
{
    // The reader needs zlib loaded before any entry can be read.
    ASSERT_TRUE(PackReader.LoadZlib());
    std::map<std::string, std::uint32_t> counts;
    for (const auto& item : fs::directory_iterator(KVX_DATA_DIR)) {
        if (item.path().extension() != ".kelmsdata")
            continue;
        const std::string name = item.path().filename().string();
        const std::uint32_t count = StoredEntryCount(item.path());
        counts[name] = count;
        EXPECT_GT(count, 0u) << name;
        for (std::uint32_t i = 0; i < count; ++i)
            EXPECT_FALSE(PackReader.ReadEntryFromFile(item.path(), i).Empty()) << name << " entry " << i;
        // One past the last entry must read empty.
        EXPECT_TRUE(PackReader.ReadEntryFromFile(item.path(), count).Empty()) << name;
    }
    EXPECT_EQ(counts["HudConfigsParts.kelmsdata"], 1u);
    EXPECT_EQ(counts["HudScripts.kelmsdata"], 42u);
    EXPECT_EQ(counts["HudResource.kelmsdata"], 71u);
}
