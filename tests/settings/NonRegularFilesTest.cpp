/*
 * Checks that a pipe, a device or a folder standing where a settings file is expected is refused
 * as not regular, and that no load blocks on a pipe nobody writes to. WithoutHanging runs each
 * read on its own thread. If the read is still waiting after KvxTest::AtOnce(), it records a
 * failure and opens the pipe so the read can finish. Regular files are read whole, and a bounded
 * ReadAll stops one byte past its bound.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SettingsTestSupport.h"
#include "common/TimeLimits.h"
#include "files/RegularFile.h"
#include "files/WholeFiles.h"
#include "settings/ExportFiles.h"
#include "settings/SettingsLoad.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

class NonRegularFilesTest : public SettingsFolderTest {
protected:
    // A named pipe at path; nobody ever writes to it.
    void MakePipe(const std::filesystem::path& path) const { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

    // Runs read and gives its result; a read still waiting after a few seconds
    // fails the test, and the pipe is then opened for writing to set it free.
    template <typename TRead> static auto WithoutHanging(const std::filesystem::path& pipe, TRead read)
    {
        // std::launch::async forces a separate thread, so wait_for can time out while the read
        // blocks.
        auto result = std::async(std::launch::async, read);
        if (result.wait_for(KvxTest::AtOnce()) == std::future_status::timeout) {
            ADD_FAILURE() << "the read waits on the pipe " << pipe;
            // A writer end is opened on the pipe so the waiting read can be released.
            const int writer = ::open(pipe.c_str(), O_RDWR);
            result.wait();
            ::close(writer);
        }
        // get rethrows any exception from the read, which the EXPECT_THROW on TIniFile depends on.
        return result.get();
    }
};

TEST_F(NonRegularFilesTest, APipeInPlaceOfASettingsFileFailsTheLoadAtOnce)
{
    for (const char* name : {"Config.ini", "Config_MainMenuCommands.bin"}) {
        SCOPED_TRACE(name);
        // Each name gets a fresh folder that holds only the pipe.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        MakePipe(File(name));
        TAppSettings settings;
        EXPECT_FALSE(WithoutHanging(File(name), [&] { return LoadSettings(settings, folder_); }));
    }
}

TEST_F(NonRegularFilesTest, PipesDevicesAndFoldersAreFilesThatCannotBeRead)
{
    MakePipe(File("pipe.ini"));
    std::filesystem::create_directories(File("folder.ini"));
    for (const std::filesystem::path& path :
         {File("pipe.ini"), File("folder.ini"), std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        const TRegularFile file(path);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.Error(), TFileOpenError::NotRegular);
        EXPECT_EQ(file.ErrorText(), "it is not a regular file");
        // All three paths give an empty byte read, an exception from the ini file, and a failed
        // crosshair import.
        EXPECT_TRUE(WithoutHanging(path, [&] { return ReadFileBytes(path); }).Empty());
        EXPECT_THROW(WithoutHanging(path, [&] { return TIniFile(path).SectionExists(u"S"); }), EIniFileException);
        TCrosshairSettings crosshair;
        EXPECT_FALSE(WithoutHanging(path, [&] { return ImportCrosshairFromFile(crosshair, path); }));
    }
    // A missing file and a path below a missing folder both report Missing, not NotRegular.
    EXPECT_EQ(TRegularFile(File("missing")).Error(), TFileOpenError::Missing);
    EXPECT_EQ(TRegularFile(File("missing") / "below").Error(), TFileOpenError::Missing);
}

TEST_F(NonRegularFilesTest, RegularFilesAreReadWhole)
{
    const std::string bytes(200000, 'x');
    Put(File("big.bin"), bytes);
    const TRegularFile file(File("big.bin"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), bytes.size());
    std::string read;
    EXPECT_TRUE(file.ReadAll(read));
    EXPECT_EQ(read, bytes);
    char tail[4] = {};
    EXPECT_TRUE(file.ReadAt(bytes.size() - 4, 4, tail));
    // An offset of size minus 3 with 4 bytes runs one byte past the end.
    EXPECT_FALSE(file.ReadAt(bytes.size() - 3, 4, tail)) << "past the end";
    EXPECT_EQ(ReadFileBytes(File("big.bin")).Size, bytes.size());
}

// A bounded read takes one byte past its bound at most, so a file that grew
// after its size was checked reads as too large and costs no more memory.
TEST_F(NonRegularFilesTest, BoundedReadsStopOneBytePastTheBound)
{
    Put(File("big.bin"), std::string(200000, 'x'));
    const TRegularFile file(File("big.bin"));
    struct Case {
        std::uint64_t bound;
        std::size_t read;
    };
    // Each bound reads bound plus one byte (0 reads 1, 65535 reads 65536), capped at the file's
    // 200000 bytes, and ReadAll still returns true.
    for (const Case& c : {Case{0, 1}, Case{10, 11}, Case{65535, 65536}, Case{65536, 65537}, Case{199999, 200000},
                          Case{200000, 200000}, Case{UINT64_MAX, 200000}}) {
        std::string read;
        EXPECT_TRUE(file.ReadAll(read, c.bound));
        EXPECT_EQ(read.size(), c.read) << c.bound;
    }
}

} // namespace
