// The renames of the install where the file system refuses renameat2's flags,
// as ntfs-3g and exFAT through FUSE do: done with plain renames, they still
// never replace what stands in the way, and a replacement that fails halfway
// puts the old entry back.

#include "gamefiles/VpkWriter.h"
#include "install/InstallTestSupport.h"
#include "install/SystemFaults.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class RenameFallback : public ::testing::Test {
protected:
    TScratchFolder Scratch;
    TRenameFlagsRefused Refused;
    TInstallContext Context;
};

// A folder or a file moved where another entry stands: refused, both kept.
TEST_F(RenameFallback, AMoveNeverReplacesWhatStandsInTheWay)
{
    struct TCase {
        const char* Name;
        std::function<void(const fs::path& from, const fs::path& to)> Make;
    };
    const TCase cases[] = {
        {"a folder onto an empty folder",
         [](const fs::path& from, const fs::path& to) {
             WriteBytes(from / "hudlayout.res", "new");
             fs::create_directories(to);
         }},
        {"a file onto a file",
         [](const fs::path& from, const fs::path& to) {
             WriteBytes(from, "new");
             WriteBytes(to, "the player's");
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path folder = Scratch / c.Name;
        const fs::path from = folder / "incoming", to = folder / "kvx";
        c.Make(from, to);
        const std::map<std::string, std::string> before = TreeContents(folder);
        TInstallContext context;
        EXPECT_FALSE(InstallFiles::RenameWithoutReplacing(from, to, context));
        EXPECT_EQ(TreeContents(folder), before);
        ASSERT_TRUE(context.FirstFailure().has_value());
        EXPECT_EQ(context.FirstFailure()->Error, EEXIST);
        EXPECT_EQ(context.FirstFailure()->Action, TFileAction::Rename);
    }
    EXPECT_GT(Refused.Refused(), 0);
}

// The swap done as two renames: when the new entry cannot come in, the old
// one goes back where it stood, whole, and the failure is told.
TEST_F(RenameFallback, AReplacementThatFailsHalfwayPutsTheOldFolderBack)
{
    const fs::path custom = Scratch / "custom";
    WriteBytes(custom / "kvx/scripts/hudlayout.res", "the installed one");
    const std::map<std::string, std::string> before = TreeContents(custom);
    // The new folder is gone when its turn comes, as when another program took it.
    const fs::path incoming = custom / ".kvx-new";
    EXPECT_TRUE(InstallFiles::ReplaceEntry(incoming, custom / "kvx", custom / ".kvx-old", Context).empty());
    EXPECT_EQ(TreeContents(custom), before);
    ASSERT_TRUE(Context.FirstFailure().has_value());
    EXPECT_EQ(Context.FirstFailure()->Action, TFileAction::Rename);
    EXPECT_GT(Refused.Refused(), 0);
}

} // namespace
