// The staged files written and hashed beside the install's work: what is on
// the disk and what the marker lists agree, a file written twice is the last
// one, and a write that fails stops the writing and is told for that file.

#include "install/InstallTestSupport.h"
#include "install/StagedWriter.h"
#include "model/Sha256.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class StagedWriter : public ::testing::Test {
protected:
    TScratchFolder Scratch;
};

TEST_F(StagedWriter, TheListAndTheDiskAgreeAndTheLastWriteStands)
{
    TInstallContext notes;
    TFileList written;
    {
        TStagedWriter writer(notes);
        // More than the writer holds queued at once, so the install waits on it too.
        const std::string large(12u << 20, 'x');
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(writer.Write(Scratch / ("large" + std::to_string(i)), "large" + std::to_string(i), large));
        TByteBuffer kept(3);
        std::copy_n("VTF", 3, kept.Data.get());
        ASSERT_TRUE(writer.Write(Scratch / "crosshair.vtf", "materials/crosshair.vtf", std::move(kept)));
        ASSERT_TRUE(writer.Write(Scratch / "hudlayout.res", "scripts/hudlayout.res", "first"));
        ASSERT_TRUE(writer.Write(Scratch / "hudlayout.res", "scripts/hudlayout.res", "second"));
        ASSERT_TRUE(writer.Finish(written));
    }
    EXPECT_EQ(ReadFile(Scratch / "hudlayout.res"), "second");
    EXPECT_EQ(written.at("scripts/hudlayout.res"), (TListedFile{6, Sha256Hex("second")}));
    EXPECT_EQ(ReadFile(Scratch / "crosshair.vtf"), "VTF");
    EXPECT_EQ(written.at("materials/crosshair.vtf"), (TListedFile{3, Sha256Hex("VTF")}));
    EXPECT_EQ(written.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fs::file_size(Scratch / ("large" + std::to_string(i))), 12u << 20);
    EXPECT_FALSE(notes.FirstFailure());
}

TEST_F(StagedWriter, AFailedWriteStopsTheWritingAndIsToldForItsFile)
{
    TInstallHooks hooks;
    hooks.Testing.FailWrite = [](const fs::path& path) { return path.filename() == "clientscheme.res"; };
    TInstallContext notes(hooks);
    TStagedWriter writer(notes);
    for (const char* name : {"sourcescheme.res", "clientscheme.res", "chatscheme.res", "hudlayout.res"})
        writer.Write(Scratch / name, name, std::string(100000, 'x'));
    TFileList written;
    EXPECT_FALSE(writer.Finish(written));
    EXPECT_TRUE(written.empty());
    ASSERT_TRUE(notes.FirstFailure());
    EXPECT_EQ(notes.FirstFailure()->Path, Scratch / "clientscheme.res");
    EXPECT_EQ(notes.FirstFailure()->Error, ENOSPC);
    // Whole or not at all, and nothing after it.
    EXPECT_FALSE(fs::exists(Scratch / "clientscheme.res"));
    EXPECT_FALSE(fs::exists(Scratch / "hudlayout.res"));
    // Once told, a write is refused at once.
    EXPECT_FALSE(writer.Write(Scratch / "more.res", "more.res", "x"));
    EXPECT_FALSE(fs::exists(Scratch / "more.res"));
}

} // namespace
