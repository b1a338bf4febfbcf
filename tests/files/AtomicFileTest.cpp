#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "files/AtomicFile.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("kvx_atomic_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void Put(std::string_view name, std::string_view bytes) const
    {
        std::ofstream(folder_ / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::string Bytes(std::string_view name) const
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder_;
};

TEST_F(AtomicFileTest, AWriteRemovesOnlyTheTemporaryFilesOfKilledWrites)
{
    const std::string leftovers[] = {"Config.ini.tmp4242-0", "Config.ini.tmp" + std::to_string(::getpid()) + "-7"};
    const std::string running = "Config.ini.tmp77-3";
    const std::string kept[] = {
        running,
        "Config.ini.tmp4242",    // not our pattern
        "Config.ini.tmp4242-1x", // nor this
        "Other.ini.tmp4242-0",   // another file's
        "Config.ini.bak",
    };
    for (const std::string& name : leftovers)
        Put(name, "half a save");
    for (const std::string& name : kept)
        Put(name, "someone else's");
    // A write in progress holds its temporary file.
    const int held = ::open((folder_ / running).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder_ / "Config.ini", "[S]\r\n", &error)) << error;
    ::close(held);
    EXPECT_EQ(Bytes("Config.ini"), "[S]\r\n");
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("Config.ini");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
}

} // namespace
