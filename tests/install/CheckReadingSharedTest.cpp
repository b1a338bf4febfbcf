// The update check's reading of the game, handed to the install's plan: on
// a game unchanged since the check, the plan uses it and no archive
// directory is read twice; after a change to anything it was made from, the
// plan reads the game afresh and sees the change.

#include <algorithm>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "common/FileTimes.h"
#include "install/GameReadingTestSupport.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallGameFolders.h"
#include "install/InstallMarker.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class CheckReadingShared : public FakeGameInstallTest {
protected:
    void SetUp() override
    {
        FakeGameInstallTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(InstallForReal());
        // As a game and an install left a while ago: a file written this
        // moment is never taken as unchanged.
        ASSERT_NO_FATAL_FAILURE(AgeTree(Scratch.Path));
    }

    // The install as the page runs it, so that the check has a record to read the game for.
    void InstallForReal()
    {
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        const TPlannedInstall planned = PlanAsThePageDoes(Custom, Home, install);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        ASSERT_TRUE(RunInstall(install, std::make_shared<const TInstallPlan>(planned.Plan), Packs(), Settings()));
        ASSERT_FALSE(RecordedContents(Custom / "kvx").GameReads.empty());
    }

    TGameCheck Check()
    {
        TGameCheckBounds bounds;
        bounds.Testing.Tally = &Tally;
        return CheckGameFiles(Custom.u16string(), Games::Hl2Deathmatch, Home, bounds);
    }

    // The plan, handed the check's reading, as the page hands it.
    TPlannedInstall PlanWith(std::shared_ptr<const TGameReading> kept)
    {
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        return PlanInstall(Games::Hl2Deathmatch, Custom.u16string(), Home, install, {.Tally = &Tally},
                           std::move(kept));
    }

    std::uint64_t DirectoryBytes() const { return Tally.Of(TReadCost::ArchiveDirectories); }

    // The bytes of archive directories the plan alone reads.
    std::uint64_t PlanAlone()
    {
        const std::uint64_t before = DirectoryBytes();
        EXPECT_EQ(PlanWith(nullptr).Outcome, TPlanOutcome::Ready);
        return DirectoryBytes() - before;
    }

    TReadTally Tally;
};

// A check, then a plan on the game as the check found it: the plan uses the
// check's reading, and the two read no more archive directory bytes than
// the plan reads alone, each directory once.
TEST_F(CheckReadingShared, APlanAfterTheCheckReadsNoArchiveDirectoryAgain)
{
    const TGameCheck check = Check();
    ASSERT_TRUE(check.Finished);
    EXPECT_TRUE(check.Changes.empty());
    ASSERT_NE(check.Reading, nullptr);
    const TPlannedInstall planned = PlanWith(check.Reading);
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
    EXPECT_TRUE(planned.Plan.GameRead == check.Reading) << "the plan used the check's reading";
    const std::uint64_t together = DirectoryBytes();

    const std::uint64_t alone = PlanAlone();
    ASSERT_GT(alone, 0u) << "the fake game has archives";
    EXPECT_EQ(together, alone) << "check and plan together read what the plan reads alone";
}

// Whether the game's places, as read, hold that folder.
bool Searches(const TGameReading& reading, const fs::path& folder)
{
    const std::vector<TSearchPath>& places = reading.Paths().Places();
    return std::any_of(places.begin(), places.end(), [&folder](const TSearchPath& place) {
        return fs::equivalent(place.Location, folder);
    });
}

// Anything the reading was made from changed between the check and the
// plan: the plan reads the game afresh, counting its archives again, and
// finds the game as it is now. The archive rewritten is no newer than it
// was: only the identity the check noted tells it changed.
TEST_F(CheckReadingShared, AChangeSinceTheCheckMakesThePlanReadAfresh)
{
    const fs::path game = Custom.parent_path();
    const fs::path archive = game / "hl2mp_pak_dir.vpk";
    ASSERT_TRUE(fs::is_regular_file(archive));
    struct TCase {
        const char* What;
        std::function<void()> Change;
        // The place the reading made now searches; none for an archive
        // rewritten with the same bytes.
        fs::path LoadedFolder;
    };
    const TCase cases[] = {
        {"an archive rewritten, same size, another time",
         [&archive] {
             const std::string bytes = ReadFile(archive);
             struct stat before {};
             ASSERT_EQ(::stat(archive.c_str(), &before), 0);
             WriteFile(archive, bytes);
             // Older still: no newer than it was, but not the same.
             const timespec times[2] = {before.st_atim, {before.st_mtim.tv_sec - 7, before.st_mtim.tv_nsec}};
             ASSERT_EQ(::utimensat(AT_FDCWD, archive.c_str(), times, 0), 0);
         },
         {}},
        {"an addon folder added in custom",
         [this] { fs::create_directories(Custom / "zzz_addon/scripts"); },
         Custom / "zzz_addon"},
        {"gameinfo.txt names another folder",
         [this, &game] {
             fs::create_directories(game / "extra");
             PutSearchPathsFirst("game+mod |gameinfo_path|extra\n");
         },
         game / "extra"},
    };
    const std::uint64_t alone = PlanAlone();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The plans before took the install's lock in custom a moment ago.
        ASSERT_NO_FATAL_FAILURE(AgeTree(Scratch.Path));
        const TGameCheck check = Check();
        ASSERT_TRUE(check.Finished);
        ASSERT_NE(check.Reading, nullptr);
        if (!c.LoadedFolder.empty()) {
            EXPECT_FALSE(Searches(*check.Reading, c.LoadedFolder));
        }
        ASSERT_NO_FATAL_FAILURE(c.Change());
        const std::uint64_t before = DirectoryBytes();
        const TPlannedInstall planned = PlanWith(check.Reading);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        EXPECT_TRUE(planned.Plan.GameRead != check.Reading) << "the plan read the game afresh";
        EXPECT_GE(DirectoryBytes() - before, alone) << "the archives read again";
        if (!c.LoadedFolder.empty()) {
            EXPECT_TRUE(Searches(*planned.Plan.GameRead, c.LoadedFolder));
        }
    }
}

// A reading made for another game folder, home or install is never used.
TEST_F(CheckReadingShared, AReadingMadeForOtherFoldersIsNotUsed)
{
    const TGameCheck check = Check();
    ASSERT_NE(check.Reading, nullptr);
    const fs::path game = Custom.parent_path();
    const fs::path target = Custom / "kvx";
    EXPECT_TRUE(check.Reading->CurrentFor(game, Games::Hl2Deathmatch, Home, target));
    EXPECT_FALSE(check.Reading->CurrentFor(game, Games::Hl2Update, Home, target));
    EXPECT_FALSE(check.Reading->CurrentFor(game, Games::Hl2Deathmatch, Scratch / "other", target));
    EXPECT_FALSE(check.Reading->CurrentFor(game, Games::Hl2Deathmatch, Home, Custom / "other"));
    EXPECT_FALSE(check.Reading->CurrentFor(Scratch / "other", Games::Hl2Deathmatch, Home, target));
}

} // namespace
