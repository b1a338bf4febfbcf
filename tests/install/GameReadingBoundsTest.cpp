// The plan's and the install's reading of the game's files, on games a
// downloaded addon or a copied folder can make: they end within bounds of
// their own and say which, and a folder reached under many names is read
// once. Large addon archives: LargeAddonArchivesTest.cpp.

#include <string>
#include <vector>

#include <sys/stat.h>

#include "install/GameReadingTestSupport.h"
#include "install/InstallTask.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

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
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready) << (planned.Failure ? int(planned.Failure->Bound) : -1);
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

} // namespace
