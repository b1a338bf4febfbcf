/*
 * Tests ReadFileBytes on a missing file, an empty file, a three-byte binary file, a folder, and a
 * sparse file just over four gibibytes. Each test gets its own fresh temporary folder, so cases
 * never see each other's files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "files/WholeFiles.h"

using namespace NS_KVX;
using namespace std::string_literals;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // The folder name carries the test's name, so every test writes to a folder of its own.
        dir = fs::temp_directory_path() /
              ("kvx_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Put(const fs::path& p, const std::string& bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Get(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(FilesTest, ReadFileBytes)
{
    EXPECT_TRUE(ReadFileBytes(dir / "missing").Empty());
    Put(dir / "empty", "");
    const TByteBuffer empty = ReadFileBytes(dir / "empty");
    // An empty file gives no storage at all, a null Data with Size zero, not a zero-length
    // allocation.
    EXPECT_EQ(empty.Data, nullptr);
    EXPECT_EQ(empty.Size, 0u);
    // The std::string literal keeps the embedded zero byte; a plain char pointer would stop there
    // and write one byte.
    Put(dir / "three", "\x01\x00\xFF"s);
    const TByteBuffer three = ReadFileBytes(dir / "three");
    ASSERT_EQ(three.Size, 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(three.begin(), three.end()), (std::vector<std::uint8_t>{1, 0, 255}));
    // A folder reads as nothing, like a missing file.
    EXPECT_TRUE(ReadFileBytes(dir).Empty());
}

TEST_F(FilesTest, FilesOfFourGibibytesAreRefused)
{
    const fs::path big = dir / "big";
    {
        std::ofstream f(big, std::ios::binary);
    }
    std::error_code ec;
    // The size is 2^32 + 5 = 4294967301 bytes, just past what a 32-bit count holds.
    fs::resize_file(big, (std::uintmax_t(1) << 32) + 5, ec); // sparse: takes no disk space
    // Filesystems that cannot make the file skip the test rather than fail it.
    if (ec)
        GTEST_SKIP() << "cannot make a sparse file here";
    EXPECT_TRUE(ReadFileBytes(big).Empty());
}
