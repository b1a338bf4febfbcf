#include <gtest/gtest.h>

#include "gamefiles/GameFilesTestSupport.h"
#include "gamefiles/VpkArchive.h"
#include "gamefiles/VpkWriter.h"

using namespace NS_KVX;
using namespace std::string_literals;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

using VpkArchiveTest = GameFilesTest;

const std::vector<TVpkFile> Files = {
    {"scripts/hud_textures.txt", "\"sprites/640_hud\" { }", TVpkPlace::Inline},
    {"scripts/weapon_ar2.txt", "WeaponData\0{}"s, TVpkPlace::Archive},
    {"resource/valve_english.txt", "\xFF\xFEl\0a\0n\0g\0", TVpkPlace::Preload},
    {"readme", "no folder, no extension", TVpkPlace::Inline},
    {"scripts/empty.txt", "", TVpkPlace::Inline},
};

} // namespace

TEST_F(VpkArchiveTest, EveryEntryReadsBackInBothVersionsWhereverItsBytesLie)
{
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        const fs::path folder = Scratch / std::to_string(version);
        const std::optional<TVpkArchive> archive = TVpkArchive::Open(WriteVpk(folder, "pak01", Files, version));
        ASSERT_TRUE(archive.has_value());
        EXPECT_EQ(archive->EntryCount(), Files.size());
        for (const TVpkFile& file : Files)
            EXPECT_EQ(archive->Read(file.Path), file.Bytes) << file.Path;
        // Names in the archive are lower case; the game asks in any case.
        EXPECT_EQ(archive->Read("Scripts/HUD_Textures.TXT"), Files[0].Bytes);
        EXPECT_FALSE(archive->Read("scripts/missing.txt").has_value());
        EXPECT_FALSE(archive->Read("scripts").has_value());
    }
}

TEST_F(VpkArchiveTest, DamagedArchivesReadAsUnreadable)
{
    std::string archiveData;
    const std::string good = VpkDirectoryBytes(Files, 2, archiveData);
    const std::size_t treeStart = 28;
    // The first entry's fields follow its extension, folder and name strings.
    const std::size_t firstEntry = good.find("hud_textures\0"s) + 13;
    struct TCase {
        const char* Name;
        std::string Directory;
    };
    std::vector<TCase> cases = {
        {"empty", ""},
        {"header cut", good.substr(0, 10)},
        {"wrong signature", "\x35" + good.substr(1)},
        {"version 3", good.substr(0, 4) + '\x03' + good.substr(5)},
        {"tree past the file", good.substr(0, 8) + "\xff\xff\x00\x00"s + good.substr(12)},
        {"tree size past the limit", good.substr(0, 8) + "\x00\x00\x00\x7f"s + good.substr(12)},
    };
    std::string cutTree = good.substr(0, 8);
    PutNumber(cutTree, firstEntry - treeStart + 6, 4);
    cases.push_back({"tree cut in an entry", cutTree + good.substr(12)});
    std::string badTerminator = good;
    badTerminator[firstEntry + 16] = 0;
    cases.push_back({"entry without its terminator", badTerminator});
    std::string longPreload = good;
    longPreload[firstEntry + 4] = '\xff';
    longPreload[firstEntry + 5] = '\xff';
    cases.push_back({"preload past the tree", longPreload});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path file = Scratch / "pak01_dir.vpk";
        WriteBytes(file, c.Directory);
        EXPECT_FALSE(TVpkArchive::Open(file).has_value());
    }
    EXPECT_FALSE(TVpkArchive::Open(Scratch / "missing_dir.vpk").has_value());
    fs::create_directory(Scratch / "folder_dir.vpk");
    EXPECT_FALSE(TVpkArchive::Open(Scratch / "folder_dir.vpk").has_value());

    // Every cut of a good directory file is refused or reads, never crashes.
    for (std::size_t size = 0; size < good.size(); ++size) {
        WriteBytes(Scratch / "cut_dir.vpk", good.substr(0, size));
        const std::optional<TVpkArchive> archive = TVpkArchive::Open(Scratch / "cut_dir.vpk");
        for (const TVpkFile& entry : Files) {
            const std::optional<std::string> bytes = archive ? archive->Read(entry.Path) : std::nullopt;
            EXPECT_TRUE(!bytes || *bytes == entry.Bytes) << size;
        }
    }
}

TEST_F(VpkArchiveTest, DamagedEntriesReadAsMissing)
{
    const fs::path directory = WriteVpk(Scratch, "pak01", Files, 2);
    const fs::path numbered = Scratch / "pak01_000.vpk";
    ASSERT_TRUE(TVpkArchive::Open(directory)->Read("scripts/weapon_ar2.txt").has_value());

    // The numbered archive cut short, changed, or gone.
    const std::string data = ReadBytes(numbered);
    WriteBytes(numbered, data.substr(0, data.size() - 1));
    EXPECT_FALSE(TVpkArchive::Open(directory)->Read("scripts/weapon_ar2.txt").has_value());
    WriteBytes(numbered, "X" + data.substr(1));
    EXPECT_FALSE(TVpkArchive::Open(directory)->Read("scripts/weapon_ar2.txt").has_value());
    fs::remove(numbered);
    const std::optional<TVpkArchive> archive = TVpkArchive::Open(directory);
    EXPECT_FALSE(archive->Read("scripts/weapon_ar2.txt").has_value());
    // The other entries still read.
    EXPECT_EQ(archive->Read("scripts/hud_textures.txt"), Files[0].Bytes);

    // Inline bytes past the end of the directory file.
    std::string ignored;
    std::string directoryBytes = VpkDirectoryBytes({{"a.txt", "abc", TVpkPlace::Inline}}, 2, ignored);
    WriteBytes(directory, directoryBytes.substr(0, directoryBytes.size() - 1));
    EXPECT_FALSE(TVpkArchive::Open(directory)->Read("a.txt").has_value());
}

TEST_F(VpkArchiveTest, Crc32IsTheOneZlibAndTheArchivesUse)
{
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}
