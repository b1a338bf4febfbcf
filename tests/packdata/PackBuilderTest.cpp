/*
 * Runs the pack builder program as a child process on a scratch manifest. It then checks the pack
 * written, through TPackedFileReader, and the Make-style dependency file emitted. Each build
 * passes, in this order, the manifest, the output pack, the base folder that entry paths are
 * relative to, and the dependency file path.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "PackTestSupport.h"
#include "packdata/PackedFileReader.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

class PackBuilderTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    TPackedFileReader Reader;

    fs::path Manifest() const { return Folder / "pack.manifest"; }
    fs::path Output() const { return Folder / "out" / "Test.kelmsdata"; }

    fs::path Depfile() const { return Folder / "deps" / "Test.d"; }

    int Build()
    {
        fs::create_directories(Output().parent_path());
        fs::create_directories(Depfile().parent_path());
        // Every argument is quoted so that paths with blanks reach the builder whole. stderr is
        // discarded so that expected failures print nothing. The shell's status is returned, which
        // is zero when the builder exits with zero.
        const std::string command = std::string("\"") + KVX_PACKBUILDER + "\" \"" + Manifest().string() + "\" \"" +
                                    Output().string() + "\" \"" + (Folder / "base").string() + "\" \"" +
                                    Depfile().string() + "\" 2>/dev/null";
        return std::system(command.c_str());
    }

    void WriteEntry(const std::string& name, std::string_view bytes)
    {
        fs::create_directories((Folder / "base" / name).parent_path());
        WriteFile(Folder / "base" / name, bytes);
    }
};

} // namespace

TEST_F(PackBuilderTest, PacksTheManifestEntriesInOrder)
{
    const std::string binary("\x00\xff\x00VTF", 6);
    WriteEntry("one.txt", "first");
    WriteEntry("sub dir/two.bin", binary);
    WriteEntry("three.vmt", "\"UnlitGeneric\"\r\n{\r\n}");
    // The manifest mixes CR LF and LF line ends, skips blank lines and lines starting with '#',
    // and trims leading blanks, so exactly three entries are packed.
    WriteFile(Manifest(), std::string("# a comment\r\none.txt\r\n\r\n  sub dir/two.bin\n#three.vmt\nthree.vmt"));

    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(ToText(Reader.ReadEntryFromFile(Output(), 0)), "first");
    EXPECT_EQ(ToText(Reader.ReadEntryFromFile(Output(), 1)), binary);
    EXPECT_EQ(ToText(Reader.ReadEntryFromFile(Output(), 2)), "\"UnlitGeneric\"\r\n{\r\n}");
    EXPECT_TRUE(Reader.ReadEntryFromFile(Output(), 3).Empty());

    // The build system learns every input from the dependency file.
    const std::string depfile = ReadFile(Depfile());
    EXPECT_NE(depfile.find("one.txt"), std::string::npos);
    // A blank in a path is escaped with a backslash, as Make dependency syntax requires.
    EXPECT_NE(depfile.find("sub\\ dir/two.bin"), std::string::npos);
    EXPECT_NE(depfile.find("pack.manifest"), std::string::npos);
}

TEST_F(PackBuilderTest, RefusesBadEntriesAndKeepsThePreviousPack)
{
    WriteEntry("good.txt", "good");
    WriteEntry("empty.txt", "");
    fs::create_directories(Folder / "base" / "folder");
    WriteFile(Manifest(), std::string("good.txt\n"));
    ASSERT_EQ(Build(), 0);
    const std::string previous = ReadFile(Output());

    // The manifests name, in turn, a missing file, an empty file, a folder, and no entry at all.
    // Each build must fail and leave the last good pack byte for byte as it was.
    for (const char* manifest : {"good.txt\nmissing.txt\n", "good.txt\nempty.txt\n", "folder\n", "# nothing\n"}) {
        WriteFile(Manifest(), std::string(manifest));
        EXPECT_NE(Build(), 0) << manifest;
        EXPECT_EQ(ReadFile(Output()), previous) << manifest;
    }
    fs::remove(Manifest());
    EXPECT_NE(Build(), 0);
}
