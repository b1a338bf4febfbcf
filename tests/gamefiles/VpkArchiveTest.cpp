#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <malloc.h>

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
        const TVpkOpenResult archive = TVpkArchive::Open(WriteVpk(folder, "pak01", Files, version));
        ASSERT_TRUE(archive);
        EXPECT_EQ(archive.Error(), TVpkOpenError::None);
        EXPECT_EQ(archive->EntryCount(), Files.size());
        for (const TVpkFile& file : Files)
            EXPECT_EQ(archive->Read(file.Path), file.Bytes) << file.Path;
        // Names in the archive are lower case; the game asks in any case.
        EXPECT_EQ(archive->Read("Scripts/HUD_Textures.TXT"), Files[0].Bytes);
        EXPECT_FALSE(archive->Read("scripts/missing.txt").has_value());
        EXPECT_FALSE(archive->Read("scripts").has_value());
    }
}

// An archive packed on Windows may list its names in any case; the engine
// finds them whatever the case it is asked in, and so do we.
TEST_F(VpkArchiveTest, EntriesListedInAnyCaseAreFoundInAnyCase)
{
    const std::vector<TVpkFile> mixed = {
        {"Scripts/HUD_Textures.TXT", "\"sprites/640_hud\" { }", TVpkPlace::Inline},
        {"Resource/Valve_English.txt", "\xFF\xFEl\0"s, TVpkPlace::Preload},
        {"ReadMe", "no folder, no extension", TVpkPlace::Inline},
    };
    const TVpkOpenResult archive = TVpkArchive::Open(WriteVpk(Scratch, "pak01", mixed, 2));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Read("scripts/hud_textures.txt"), mixed[0].Bytes);
    EXPECT_EQ(archive->Read("SCRIPTS/hud_textures.Txt"), mixed[0].Bytes);
    EXPECT_EQ(archive->Read("resource/valve_english.txt"), mixed[1].Bytes);
    EXPECT_EQ(archive->Read("readme"), mixed[2].Bytes);
    EXPECT_TRUE(archive->Lists("Scripts/HUD_Textures.TXT"));
}

// Each refused directory says why: the reader of the game's files takes one
// the engine cannot open either as holding nothing of the game's, but one
// past our bounds as holding files that are not known.
TEST_F(VpkArchiveTest, DamagedArchivesAreRefusedWithTheirReason)
{
    std::string archiveData;
    const std::string good = VpkDirectoryBytes(Files, 2, archiveData);
    const std::size_t treeStart = 28;
    // The first entry's fields follow its extension, folder and name strings.
    const std::size_t firstEntry = good.find("hud_textures\0"s) + 13;
    struct TCase {
        const char* Name;
        std::string Directory;
        TVpkOpenError Error;
    };
    std::vector<TCase> cases = {
        {"empty", "", TVpkOpenError::NotVpk},
        {"header cut", good.substr(0, 10), TVpkOpenError::NotVpk},
        {"wrong signature", "\x35" + good.substr(1), TVpkOpenError::NotVpk},
        {"version 3", good.substr(0, 4) + '\x03' + good.substr(5), TVpkOpenError::NotVpk},
        {"tree past the file", good.substr(0, 8) + "\xff\xff\x00\x00"s + good.substr(12), TVpkOpenError::Damaged},
        {"tree size past the limit and the file", good.substr(0, 8) + "\x00\x00\x00\x7f"s + good.substr(12),
         TVpkOpenError::Damaged},
    };
    std::string cutTree = good.substr(0, 8);
    PutNumber(cutTree, firstEntry - treeStart + 6, 4);
    cases.push_back({"tree cut in an entry", cutTree + good.substr(12), TVpkOpenError::Damaged});
    std::string badTerminator = good;
    badTerminator[firstEntry + 16] = 0;
    cases.push_back({"entry without its terminator", badTerminator, TVpkOpenError::Damaged});
    std::string longPreload = good;
    longPreload[firstEntry + 4] = '\xff';
    longPreload[firstEntry + 5] = '\xff';
    cases.push_back({"preload past the tree", longPreload, TVpkOpenError::Damaged});
    std::string inlineData, ignoredData;
    std::string lastStringCut = good.substr(0, 8);
    PutNumber(lastStringCut, VpkTree(Files, inlineData, ignoredData).size() - 1, 4);
    cases.push_back({"tree without its closing string", lastStringCut + good.substr(12), TVpkOpenError::Damaged});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path file = Scratch / "pak01_dir.vpk";
        WriteBytes(file, c.Directory);
        const TVpkOpenResult archive = TVpkArchive::Open(file);
        EXPECT_FALSE(archive);
        EXPECT_EQ(archive.Error(), c.Error);
        EXPECT_TRUE(GameLoadsNothingFrom(archive.Error()));
    }
    EXPECT_EQ(TVpkArchive::Open(Scratch / "missing_dir.vpk").Error(), TVpkOpenError::Missing);
    fs::create_directory(Scratch / "folder_dir.vpk");
    EXPECT_EQ(TVpkArchive::Open(Scratch / "folder_dir.vpk").Error(), TVpkOpenError::Missing);

    // Every cut of a good directory file is refused or reads, never crashes.
    for (std::size_t size = 0; size < good.size(); ++size) {
        WriteBytes(Scratch / "cut_dir.vpk", good.substr(0, size));
        const TVpkOpenResult archive = TVpkArchive::Open(Scratch / "cut_dir.vpk");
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
    const TVpkOpenResult archive = TVpkArchive::Open(directory);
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

// Past our own bounds, or the budget of a read, an archive is refused as
// such, never as damage: the game may well mount it, and have files there
// that are not known.
TEST_F(VpkArchiveTest, ArchivesPastTheBoundsOrTheBudgetAreToldApartFromDamage)
{
    std::vector<TVpkFile> many(MaxVpkEntries + 1);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i].Path = "materials/f" + std::to_string(i) + ".vtf";
    EXPECT_EQ(TVpkArchive::Open(WriteVpk(Scratch, "many", many, 1)).Error(), TVpkOpenError::TooLarge);

    const fs::path good = WriteVpk(Scratch / "good", "pak01", Files, 2);
    TReadBudget fewBytes(16, std::chrono::hours(1));
    EXPECT_EQ(TVpkArchive::Open(good, {}, &fewBytes).Error(), TVpkOpenError::BudgetPassed);
    TReadBudget leftBehind(UINT64_MAX, std::chrono::hours(1), [] { return true; });
    EXPECT_EQ(TVpkArchive::Open(good, {}, &leftBehind).Error(), TVpkOpenError::BudgetPassed);
    TReadBudget roomy(UINT64_MAX, std::chrono::hours(1));
    EXPECT_TRUE(TVpkArchive::Open(good, {}, &roomy));

    for (const TVpkOpenError error : {TVpkOpenError::TooLarge, TVpkOpenError::BudgetPassed})
        EXPECT_FALSE(GameLoadsNothingFrom(error));
}

// However large its directory, an archive costs the memory of the entries
// kept: a directory of 400,001 entries and names longer than any the game
// opens is read piece by piece, keeping the one entry asked for.
TEST_F(VpkArchiveTest, ADirectoryOfAnySizeHoldsOnlyTheEntriesKept)
{
    const std::string longName = "materials/" + std::string(5000, 'n') + ".vtf";
    const std::vector<TVpkFile> files{{longName, "long"}, {"scripts/hud_textures.txt", "icons"}};
    const fs::path directory = Scratch / "big_dir.vpk";
    WriteBytes(directory, FillerVpkDirectory(MaxVpkEntries + 1, "scripts", "txt", files));

    const auto heapInUse = [] {
        const struct mallinfo2 heap = ::mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const std::size_t before = heapInUse();
    std::size_t most = before;
    // Asked at every look at the budget while the directory is parsed.
    TReadBudget watched(UINT64_MAX, std::chrono::hours(1), [&] {
        most = std::max(most, heapInUse());
        return false;
    });
    const TVpkOpenResult one = TVpkArchive::Open(
        directory, [](std::string_view path) { return path == "scripts/hud_textures.txt"; }, &watched);
    ASSERT_TRUE(one) << int(one.Error());
    EXPECT_EQ(one->EntryCount(), 1u);
    EXPECT_EQ(one->Read("scripts/hud_textures.txt"), "icons");
    EXPECT_LT(most - before, std::size_t(1) << 20) << "of a directory of " << fs::file_size(directory) << " bytes";

    // Kept whole, it passes our bound; the name no file of the game's has is never kept.
    EXPECT_EQ(TVpkArchive::Open(directory).Error(), TVpkOpenError::TooLarge);
    const TVpkOpenResult all =
        TVpkArchive::Open(directory, [](std::string_view path) { return !path.starts_with("scripts/f"); });
    ASSERT_TRUE(all);
    EXPECT_EQ(all->EntryCount(), 1u);
    EXPECT_FALSE(all->Lists(longName));
}
