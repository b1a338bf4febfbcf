// The plan's and the install's reading of the game's files, on games a
// downloaded addon or a copied folder can make: they end within bounds of
// their own and say which, a folder reached under many names is read once,
// and large archives of the player's neither starve the game's own nor keep
// their files from the install.

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "install/GameReadingTestSupport.h"
#include "install/InstallTask.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const std::string HudTextures = "scripts/hud_textures.txt";

// A single-file addon archive listing `fillers` empty entries in `folder`
// ("materials/big", as an addon lists its textures), then the files given.
std::string AddonArchive(std::size_t fillers, const std::vector<TVpkFile>& files,
                         const std::string& folder = "materials/big")
{
    return FillerVpkDirectory(fillers, folder, "txt", files);
}

class GameReadingBounds : public FakeGameInstallTest {
protected:
    // The install task straight into a folder of its own, and what it asked of the game.
    bool Install(TGameFilesUsed& used)
    {
        TInstallContext context(Hooks);
        TDirectFileWriter out(context);
        const TInstallFolder folder = InstallFolderOf(Custom.u16string(), Games::Hl2Deathmatch);
        const bool installed = InstallToGame(Packs(), Settings(), folder, folder.Target, out, context, &used);
        Failure = context.FirstFailure();
        return installed;
    }

    std::optional<TInstallFailure> Failure;

    std::string Said() const
    {
        return Failure ? std::to_string(int(Failure->Action)) + " " + Failure->Path.string() + " " +
                             std::to_string(Failure->Error) + " bound " + std::to_string(int(Failure->Bound))
                       : "no failure noted";
    }
};

// Fifty wildcard entries, each a link to one folder of thousands of addons:
// the folder is listed once, and the plan and the install finish within
// their bounds, taking nothing for left out. Listed under each name, the
// addons took minutes and gigabytes.
TEST_F(GameReadingBounds, ManyNamesOfOneLargeFolderAreReadOnce)
{
    const fs::path many = Scratch / "many";
    ASSERT_EQ(::mkdir(many.c_str(), 0755), 0);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(::mkdir((many / ("a" + std::to_string(i))).c_str(), 0755), 0);
    const fs::path game = Custom.parent_path();
    fs::create_directory(game / "wild");
    std::string entries;
    for (int i = 0; i < 50; ++i) {
        const std::string link = "wild/l" + std::to_string(i);
        fs::create_directory_symlink(many, game / link);
        entries += "game+mod |gameinfo_path|" + link + "/*\n";
    }
    ASSERT_NO_FATAL_FAILURE(PutSearchPathsFirst(entries));

    const TPlannedInstall planned = Plan();
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready)
        << (planned.Failure ? int(planned.Failure->Bound) : -1);
    EXPECT_TRUE(planned.Plan.PartsLeftOut.empty());
    TGameFilesUsed used;
    EXPECT_TRUE(Install(used)) << Said();
    EXPECT_TRUE(used.Unreadable.empty());
}

// A bound of ours passed, or the player gone, ends the plan with that bound
// and nothing planned; the install fails naming it, and writes nothing of
// what it read.
TEST_F(GameReadingBounds, ABoundPassedEndsThePlanAndTheInstallNamingIt)
{
    struct TCase {
        const char* What;
        TGameReadBounds Bounds;
        TReadBound EndedBy;
    };
    const TCase cases[] = {
        {"a byte bound", {.MaxBytes = 64}, TReadBound::Bytes},
        {"the player gone", {.Abandoned = [] { return true; }}, TReadBound::Abandoned},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TPlannedInstall planned = Plan(c.Bounds);
        EXPECT_EQ(planned.Outcome, TPlanOutcome::ReadingBound);
        ASSERT_TRUE(planned.Failure.has_value());
        EXPECT_EQ(planned.Failure->Action, TFileAction::ReadGameFiles);
        EXPECT_EQ(planned.Failure->Bound, c.EndedBy);
        EXPECT_TRUE(planned.Plan.PartsLeftOut.empty()) << "nothing is said of a game not read";
    }
    Hooks.Testing.GameReading.MaxBytes = 64;
    TGameFilesUsed used;
    EXPECT_FALSE(Install(used));
    ASSERT_TRUE(Failure.has_value());
    EXPECT_EQ(Failure->Action, TFileAction::ReadGameFiles);
    EXPECT_EQ(Failure->Bound, TReadBound::Bytes);
}

// An addon archive of 400,001 entries, mounted after ours, holds the icon
// list the game reads: the install merges with the addon's list, whichever
// folder its other entries lie in, for our reader keeps only the entries it
// looks up.
TEST_F(GameReadingBounds, ALargeAddonArchiveGivesItsFiles)
{
    const std::vector<TVpkFile> icons{{HudTextures, "TextureData { }"}};
    for (const char* folder : {"materials/big", "scripts"}) {
        SCOPED_TRACE(folder);
        WriteFile(Custom / "zzz_big.vpk", AddonArchive(MaxVpkEntries, icons, folder));
        TGameFilesUsed used;
        ASSERT_TRUE(Install(used)) << Said();
        EXPECT_TRUE(used.Unreadable.empty());
        EXPECT_TRUE(std::any_of(used.Reads.begin(), used.Reads.end(), [](const TGameFileRead& read) {
            return read.Path == HudTextures && read.Addon == "zzz_big.vpk";
        }));
    }
}

// Twenty addon archives of twenty thousand entries each, in a folder the
// install reads but holding none of its files: the game's own are all read.
TEST_F(GameReadingBounds, ManyLargeAddonArchivesLeaveNoPartOut)
{
    const std::string archive = AddonArchive(20001, {});
    for (int i = 0; i < 20; ++i)
        WriteFile(Custom / ("addon" + std::to_string(i) + ".vpk"), archive);
    const TPlannedInstall planned = Plan();
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
    EXPECT_TRUE(planned.Plan.PartsLeftOut.empty());
    TGameFilesUsed used;
    ASSERT_TRUE(Install(used)) << Said();
    EXPECT_TRUE(used.Unreadable.empty());
    EXPECT_TRUE(std::any_of(used.Reads.begin(), used.Reads.end(),
                            [](const TGameFileRead& read) { return read.Path == HudTextures; }));
}

} // namespace
