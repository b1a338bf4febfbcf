/*
 * Tests the atomic file writer inside a temporary folder that is private to this process.
 * WriteFileAtomically is checked for how it clears the temporary files of killed writes.
 * TPendingFile is checked in its two steps: Prepare writes the new bytes aside, and Commit puts
 * them at the path, either through a link or in place of it. The tests set up files with Put, run
 * the writer, then compare contents with Bytes and the full folder listing with Entries, so any
 * stray temporary file fails the test. Prepare comes before Commit, and the failure cases read the
 * failed step and the errno back through Failure().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "files/AtomicFile.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart, and the folder is emptied first in case a
        // crashed run left one behind.
        folder_ = fs::temp_directory_path() / ("kvx_atomic_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(folder_, ec);
    }
    void Put(std::string_view name, std::string_view bytes) const
    {
        std::ofstream(folder_ / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::string Bytes(std::string_view name) const
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        // Reads the whole file as raw bytes; a missing file gives an empty string.
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        // Sorted, so comparing with an expected list does not depend on the order the directory
        // lists entries in.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder_;
};

TEST_F(AtomicFileTest, AWriteRemovesOnlyTheTemporaryFilesOfKilledWrites)
{
    // Each of these ends in a number, a dash and a number, and that includes one carrying this
    // process's own id; the write must remove every one of them.
    const std::string leftovers[] = {"Config.ini.kvx-new-4242-0",
                                     "Config.ini.kvx-new-" + std::to_string(::getpid()) + "-7",
                                     "Config.ini.tmp4242-0"}; // as earlier versions named them
    const std::string running = "Config.ini.kvx-new-77-3";
    // Every one of these must survive: the locked one, names that only look like the pattern,
    // another file's temporary and the backup.
    const std::string kept[] = {
        running,
        "Config.ini.kvx-new-4242-1x", // not our pattern
        "Config.ini.kvx-new-",        // nor this
        "Config.ini.tmp4242",         // nor this
        "Config.ini.tmp4242-1x",      // nor this
        "Other.ini.kvx-new-4242-0",   // another file's
        "Config.ini.bak",
    };
    for (const std::string& name : leftovers)
        Put(name, "half a save");
    for (const std::string& name : kept)
        Put(name, "someone else's");
    // A write in progress holds its temporary file.
    const int held = ::open((folder_ / running).c_str(), O_RDONLY);
    // An exclusive flock stands for a writer that is still running; the descriptor is closed only
    // after the write, so the lock holds the whole time.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder_ / "Config.ini", "[S]\r\n", &error)) << error;
    ::close(held);
    EXPECT_EQ(Bytes("Config.ini"), "[S]\r\n");
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("Config.ini");
    std::sort(expected.begin(), expected.end());
    // The listing must hold the kept names plus the written file and none of the leftovers.
    EXPECT_EQ(Entries(), expected);
}

// What a link at the path comes to: the settings write through it to the file
// it names, an install replaces the link and leaves that file alone.
TEST_F(AtomicFileTest, ALinkAtThePathIsWrittenThroughOrReplacedAsAsked)
{
    // Each case pairs a link mode and a hold mode with whether the path is still a symlink
    // afterwards and what the named file then holds.
    struct TCase {
        TLinkAtPath Link;
        TTempFileHold Hold;
        bool StaysLink;
        const char* NamedFileAfter;
    };
    const TCase cases[] = {
        {TLinkAtPath::WriteThrough, TTempFileHold::Locked, true, "new"},
        {TLinkAtPath::Replace, TTempFileHold::Closed, false, "old"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.StaysLink ? "written through" : "replaced");
        // The folder is rebuilt for each case, so each link and target starts fresh.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "elsewhere");
        Put("elsewhere/named.res", "old");
        fs::create_symlink(folder_ / "elsewhere/named.res", folder_ / "link.res");

        TPendingFile file(c.Link, c.Hold);
        std::string error;
        ASSERT_TRUE(file.Prepare(folder_ / "link.res", "new", &error)) << error;
        EXPECT_EQ(Bytes("elsewhere/named.res"), "old"); // untouched until the commit
        ASSERT_TRUE(file.Commit(&error)) << error;

        EXPECT_EQ(fs::is_symlink(folder_ / "link.res"), c.StaysLink);
        // Reading the path gives "new" in both modes: through the link when it stays, or from the
        // new regular file when the link was replaced.
        EXPECT_EQ(Bytes("link.res"), "new");
        EXPECT_EQ(Bytes("elsewhere/named.res"), c.NamedFileAfter);
        // Only the link and the folder remain, so no temporary file is left in either folder.
        EXPECT_EQ(Entries(), (std::vector<std::string>{"elsewhere", "link.res"}));
        const std::vector<std::string> namedFolder{"named.res"};
        std::vector<std::string> elsewhere;
        for (const auto& entry : fs::directory_iterator(folder_ / "elsewhere"))
            elsewhere.push_back(entry.path().filename().string());
        EXPECT_EQ(elsewhere, namedFolder);
    }
}

// Each failing step is told with the system's reason, and the old file and
// its folder are left as they were.
TEST_F(AtomicFileTest, AFailureTellsItsStepAndReasonAndLeavesTheOldFile)
{
    // Writes half of the bytes and then reports ENOSPC, as a disk that fills part way would; it
    // reaches the writer through the write parameter of Prepare.
    const auto fullDisk = [](int fd, std::string_view bytes) {
        WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return false;
    };
    struct TCase {
        const char* Name;
        const char* Path;
        TWriteBytes Write;
        bool FolderAppearsBeforeCommit;
        TReplaceStep Step;
        int Error;
    };
    // A missing parent fails at Create with ENOENT, the full disk fails at Write, and the existing
    // folder named "folder" fails at Write with EISDIR. "late" becomes a directory only after
    // Prepare, so it fails at Rename.
    const TCase cases[] = {
        {"no folder to create in", "missing/a.res", WriteAllBytes, false, TReplaceStep::Create, ENOENT},
        {"a full disk", "a.res", fullDisk, false, TReplaceStep::Write, ENOSPC},
        {"a folder at the path", "folder", WriteAllBytes, false, TReplaceStep::Write, EISDIR},
        {"a folder that appears before the rename", "late", WriteAllBytes, true, TReplaceStep::Rename, EISDIR},
    };
    // Both link modes must report the same step and errno for every case.
    for (const TLinkAtPath link : {TLinkAtPath::WriteThrough, TLinkAtPath::Replace})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (link == TLinkAtPath::Replace ? ", replacing" : ", writing through"));
            fs::remove_all(folder_);
            fs::create_directories(folder_ / "folder");
            Put("a.res", "old");
            TPendingFile file(link, TTempFileHold::Closed);
            std::string error;
            bool done = file.Prepare(folder_ / c.Path, "new bytes", &error, c.Write);
            // The directory is created only once Prepare has succeeded, so this failure has to
            // come from the rename inside Commit.
            if (done && c.FolderAppearsBeforeCommit) {
                fs::create_directories(folder_ / c.Path / "inside");
                done = file.Commit(&error);
            }
            EXPECT_FALSE(done);
            ASSERT_TRUE(file.Failure().has_value());
            EXPECT_EQ(file.Failure()->Step, c.Step);
            EXPECT_EQ(file.Failure()->Error, c.Error);
            // The message must carry the system's text for the errno and also the full target
            // path.
            EXPECT_NE(error.find(std::strerror(c.Error)), std::string::npos) << error;
            EXPECT_NE(error.find((folder_ / c.Path).string()), std::string::npos) << error;
            EXPECT_EQ(Bytes("a.res"), "old");
            std::vector<std::string> expected{"a.res", "folder"};
            // The late folder was made by the test itself, so it is the only extra entry allowed
            // to remain.
            if (c.FolderAppearsBeforeCommit)
                expected.push_back(c.Path);
            EXPECT_EQ(Entries(), expected);
        }
}

// An install replaces a few hundred files at once: waiting ones hold no
// descriptor, so more of them than the process may open still go in.
TEST_F(AtomicFileTest, ClosedPendingFilesOutnumberTheDescriptorLimit)
{
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // Counts the descriptors already open by listing /proc/self/fd; a limit of that count plus 16
    // leaves no room for 200 held descriptors.
    const auto open = std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    rlimit low = saved;
    low.rlim_cur = rlim_t(open) + 16;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    constexpr int Count = 200;
    std::vector<TPendingFile> files;
    bool prepared = true;
    // Stops at the first Prepare that fails, so the loop ends and the limit is restored before
    // anything is asserted.
    for (int i = 0; i < Count && prepared; ++i) {
        files.emplace_back(TLinkAtPath::Replace, TTempFileHold::Closed);
        prepared = files.back().Prepare(folder_ / ("f" + std::to_string(i)), std::to_string(i));
    }
    bool committed = prepared;
    // The && short-circuits, so after one failed commit the remaining files are not committed.
    for (TPendingFile& file : files)
        committed = committed && file.Commit();
    ::setrlimit(RLIMIT_NOFILE, &saved);
    // The assertions come after the limit is restored, so a failure cannot leave the low limit in
    // place for later tests.
    ASSERT_TRUE(prepared);
    ASSERT_TRUE(committed);
    EXPECT_EQ(Entries().size(), std::size_t(Count));
    // "f199" holding "199" shows that the last file committed with its own bytes.
    EXPECT_EQ(Bytes("f199"), "199");
}

} // namespace
