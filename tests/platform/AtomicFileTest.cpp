/*
 * Checks that an atomic write clears only the temporary files of writes that can no longer finish.
 * Each test gets an empty folder named after its process and fills it with stray files. It then
 * writes Config.ini and compares the sorted listing of the folder. By the names the test sets up,
 * a temporary file is "<name>.tmp<pid>-<n>". It is expected to go only when its pid is an ended
 * process or this one. Names off that pattern, names of another file, and names of a running
 * process must stay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/AtomicFile.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart; remove_all first clears
        // anything an earlier run with the same id left.
        folder_ = fs::temp_directory_path() / ("kvx_atomic_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(folder_, ec);
    }
    void Put(std::string_view name, std::string_view bytes) const
    {
        // Binary mode writes the bytes, "\r\n" included, unchanged; the temporary stream is closed
        // at the end of the statement.
        std::ofstream(folder_ / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::string Bytes(std::string_view name) const
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        // Reads the whole file as raw bytes; the braces give the end-of-stream iterator.
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to compare with a sorted list.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder_;
};

// The id of a process that has ended.
pid_t EndedProcess()
{
    // The child leaves at once through _exit, which skips exit handlers and stdio flushes copied
    // from the parent; waitpid reaps it before its id is returned.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(AtomicFileTest, AWriteRemovesOnlyTheTemporaryFilesOfEndedWrites)
{
    const std::string ended = std::to_string(EndedProcess());
    // The test's parent lives as long as the test does, so its id stands for a save still running.
    const std::string running = std::to_string(::getppid());
    // One leftover belongs to an ended process, the other to this process under another counter;
    // both must be gone after the write.
    const std::string leftovers[] = {"Config.ini.tmp" + ended + "-0", "Config.ini.tmp" + std::to_string(::getpid()) + "-7"};
    const std::string kept[] = {
        "Config.ini.tmp" + running + "-3", // a save still running elsewhere
        "Config.ini.tmp" + ended,          // not our pattern
        "Config.ini.tmp" + ended + "-1x",  // nor this
        "Other.ini.tmp" + ended + "-0",    // another file's
        "Config.ini.bak",
    };
    for (const std::string& name : leftovers)
        Put(name, "half a save");
    for (const std::string& name : kept)
        Put(name, "someone else's");

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder_ / "Config.ini", "[S]\r\n", &error)) << error;
    EXPECT_EQ(Bytes("Config.ini"), "[S]\r\n");
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("Config.ini");
    std::sort(expected.begin(), expected.end());
    // The listing must be exactly the kept names plus the written file.
    EXPECT_EQ(Entries(), expected);
}

} // namespace
