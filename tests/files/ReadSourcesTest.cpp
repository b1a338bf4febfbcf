// What a kept reading was made from is told unchanged only while every file
// and folder is as it was when noted, by identity alone: same size and a
// time moved, another file renamed in, an entry come, a file come where
// there was none, one written too recently to tell.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/FileTimes.h"
#include "files/ReadSources.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;
using std::chrono::seconds;

class ReadSourcesTest : public ::testing::Test {
protected:
    fs::path Dir = fs::temp_directory_path() /
                   ("kvx_read_sources_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path File = Dir / "gameinfo.txt";
    fs::path Folder = Dir / "custom";

    void SetUp() override
    {
        fs::remove_all(Dir);
        fs::create_directories(Folder);
        Put(File, "GameInfo { }");
    }
    void TearDown() override { fs::remove_all(Dir); }

    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(ReadSourcesTest, AChangeToAnythingNotedIsTold)
{
    struct TCase {
        const char* What;
        fs::path Noted;
        TSourceUse Use;
        std::function<void(const fs::path&)> Change;
        bool Unchanged;
    };
    const auto timeOf = [](const fs::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mtim;
    };
    const TCase cases[] = {
        {"nothing changed", File, TSourceUse::Contents, [](const fs::path&) {}, true},
        {"rewritten, same size, an older time", File, TSourceUse::Contents,
         [](const fs::path& path) {
             Put(path, "GameInfo { X");
             ASSERT_NO_FATAL_FAILURE(MoveModifiedTime(path, seconds(-120)));
         },
         false},
        {"another file of the same size and time renamed over it", File, TSourceUse::Contents,
         [&timeOf](const fs::path& path) {
             const timespec time = timeOf(path);
             const fs::path other = path.parent_path() / "other";
             Put(other, "GameInfo { }");
             const timespec times[2] = {time, time};
             ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
             fs::rename(other, path);
             // The folder's own time is not what tells it here.
             ASSERT_NO_FATAL_FAILURE(MoveModifiedTime(path.parent_path(), seconds(-60)));
         },
         false},
        {"an entry added to a folder listed", Folder, TSourceUse::Contents,
         [](const fs::path& path) { fs::create_directory(path / "addon"); }, false},
        {"an entry added to a folder only searched", Folder, TSourceUse::Presence,
         [](const fs::path& path) { fs::create_directory(path / "addon"); }, true},
        {"a folder searched gone", Folder, TSourceUse::Presence,
         [](const fs::path& path) { fs::remove_all(path); }, false},
        {"none there, still none", Dir / "absent.vdf", TSourceUse::Contents, [](const fs::path&) {}, true},
        {"one there where there was none", Dir / "absent.vdf", TSourceUse::Contents,
         [](const fs::path& path) {
             Put(path, "\"libraryfolders\" { }");
             ASSERT_NO_FATAL_FAILURE(MoveModifiedTime(path, seconds(-120)));
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(AgeTree(Dir));
        TReadSources sources;
        sources.Note(c.Noted, c.Use);
        ASSERT_NO_FATAL_FAILURE(c.Change(c.Noted));
        EXPECT_EQ(sources.Unchanged(), c.Unchanged);
    }
}

// A file written a moment ago may be written again within the same file
// time: it is never taken as unchanged, nor is a reading spoiled.
TEST_F(ReadSourcesTest, WhatCannotBeToldIsNeverUnchanged)
{
    TReadSources recent;
    recent.Note(File);
    EXPECT_FALSE(recent.Unchanged());

    ASSERT_NO_FATAL_FAILURE(AgeTree(Dir));
    TReadSources spoiled;
    spoiled.Note(File);
    EXPECT_TRUE(spoiled.Unchanged());
    spoiled.Spoil();
    EXPECT_FALSE(spoiled.Unchanged());
}

} // namespace
