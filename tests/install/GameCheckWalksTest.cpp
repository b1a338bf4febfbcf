// The check of the game's files since the last install, after a real install
// into a fake game whose "custom" folder holds a great many of the player's
// addons: its bounds hold from its first listing on, it says which bound
// ended it, and a long list of search paths is never taken for files gone.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include "install/CheckEnders.h"
#include "install/GameReadingTestSupport.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallMarker.h"
#include "install/SystemFaults.h"
#include "common/BytesRead.h"
#include "common/TimeLimits.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

// As many addons as a player could never gather, but a disk may hold.
constexpr int ManyAddons = 20000;

class GameCheckWalks : public FakeGameInstallTest {
protected:
    void SetUp() override
    {
        FakeGameInstallTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(InstallForReal());
    }

    // The install as the page runs it, its record of the game's files included.
    void InstallForReal()
    {
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        const TPlannedInstall planned = PlanAsThePageDoes(Custom, Home, install);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        ASSERT_TRUE(planned.Plan.PartsLeftOut.empty());
        ASSERT_TRUE(RunInstall(install, std::make_shared<const TInstallPlan>(planned.Plan), Packs(), Settings()));
        ASSERT_FALSE(RecordedContents(Custom / "kvx").GameReads.empty());
    }

    void AddAddonFolders(int count)
    {
        char name[16];
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "addon%05d", i);
            fs::create_directory(Custom / name);
        }
    }

    TGameCheck Check(const TGameCheckBounds& bounds = {})
    {
        return CheckGameFiles(Custom.u16string(), Games::Hl2Deathmatch, Home, bounds);
    }

    // The check, and the most the heap grew by while it looked at the disk
    // and once it had ended.
    std::pair<TGameCheck, std::size_t> CheckWatchingTheHeap(const TGameCheckBounds& bounds)
    {
        const std::size_t before = HeapInUse();
        std::size_t most = before;
        int looks = 0;
        TGameCheck check;
        {
            TDiskCallsWatched calls(Custom, [&] {
                if (++looks % 64 == 0)
                    most = std::max(most, HeapInUse());
            });
            check = Check(bounds);
            most = std::max(most, HeapInUse());
        }
        EXPECT_GT(looks, 0);
        return {std::move(check), most - before};
    }
};

// Nothing changed but the addons beside ours: however many there are, the
// page's check finishes within its bounds and never tells of a change.
TEST_F(GameCheckWalks, ManyAddonsAreNeverTakenForAChange)
{
    AddAddonFolders(ManyAddons);
    TGameCheckBounds bounds;
    bounds.MaxTime = GameCheckBound();
    const TGameCheck check = Check(bounds);
    EXPECT_TRUE(check.Finished) << "ended by bound " << int(check.EndedBy);
    EXPECT_TRUE(check.Changes.empty());
}

// The bounds hold while the addons are listed and looked at, before any
// recorded file is: a check that runs late or is left behind a thousand
// looks in ends there and says so, however fast the disk.
TEST_F(GameCheckWalks, ABoundPassedWhileTheAddonsAreListedEndsTheCheck)
{
    AddAddonFolders(ManyAddons);
    struct TCase {
        const char* Name;
        std::function<void(const TCheckEnders&)> AtTheThousandthLook;
        TReadBound EndedBy;
    };
    const TCase cases[] = {
        {"late", [](const TCheckEnders& enders) { *enders.Late = true; }, TReadBound::Time},
        {"left behind", [](const TCheckEnders& enders) { *enders.Abandoned = true; }, TReadBound::Abandoned},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCheckEnders enders;
        int calls = 0;
        {
            TDiskCallsWatched watched(Custom, [&] {
                if (++calls == 1000)
                    c.AtTheThousandthLook(enders);
            });
            const TGameCheck check = Check(enders.Bounds());
            EXPECT_FALSE(check.Finished);
            EXPECT_EQ(check.EndedBy, c.EndedBy);
            EXPECT_TRUE(check.Changes.empty());
        }
        ASSERT_GE(calls, 1000) << "the check ended before it was well inside the addons' walk";
        // Not one addon more is looked at once the bound has passed.
        EXPECT_LT(calls - 1000, 10);
    }
}

// What the check holds of many addons stays under its byte bound, which ends it.
TEST_F(GameCheckWalks, ManyAddonsHoldNoMoreThanTheByteBound)
{
    AddAddonFolders(ManyAddons);
    TGameCheckBounds small;
    small.MaxBytes = 4u << 20;
    small.MaxTime = std::chrono::hours(1);
    const auto [check, grown] = CheckWatchingTheHeap(small);
    EXPECT_FALSE(check.Finished);
    EXPECT_EQ(check.EndedBy, TReadBound::Bytes);
    EXPECT_LT(grown, small.MaxBytes);
}

// What the check counts of many empty addons is what it holds, and far from
// its bound: a player with many addons never meets a false "too much to
// read", and a count far above the memory would make one.
TEST_F(GameCheckWalks, ManyAddonsAreCountedAsTheyAreHeld)
{
    AddAddonFolders(ManyAddons);
    TReadTally tally;
    TGameCheckBounds bounds;
    bounds.MaxTime = std::chrono::hours(1);
    bounds.Testing.Tally = &tally;
    const auto [check, grown] = CheckWatchingTheHeap(bounds);
    ASSERT_TRUE(check.Finished) << "ended by bound " << int(check.EndedBy);
    const std::uint64_t counted = tally.Of(TReadCost::Files) + tally.Of(TReadCost::ArchiveDirectories) +
                                  tally.Of(TReadCost::Memory);
    EXPECT_LT(counted, bounds.MaxBytes / 2);
    // The game's own files and the record, read beside the addons, are small.
    constexpr std::size_t Margin = 1u << 20;
    EXPECT_LE(grown, counted + Margin);
}

// Addons holding a large file named like our marker: each is known as the
// player's by the few bytes the marker begins with, never read whole.
TEST_F(GameCheckWalks, AFileNamedLikeOurMarkerIsReadOnlyAsFarAsItsHead)
{
    constexpr int Addons = 300;
    constexpr off_t MarkerSize = 4 << 20;
    for (int i = 0; i < Addons; ++i) {
        const fs::path addon = Custom / ("addon" + std::to_string(i));
        fs::create_directory(addon);
        const int fd = ::open((addon / InstallMarkerFileName).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "PK\3\4", 4), 4);
        ASSERT_EQ(::ftruncate(fd, MarkerSize), 0);
        ::close(fd);
    }
    const std::uint64_t before = BytesReadByProcess();
    const TGameCheck check = Check();
    const std::uint64_t read = BytesReadByProcess() - before;
    EXPECT_TRUE(check.Finished) << int(check.EndedBy);
    EXPECT_TRUE(check.Changes.empty());
    EXPECT_LT(read, std::uint64_t(MarkerSize));
    // Nor is one taken for a copy of ours.
    EXPECT_TRUE(Plan().Plan.EarlierCopies.empty());
}

// Many entries of the game's SearchPaths ahead of its own: the game's files
// are found past them as the engine finds them; past the number read, the
// check and the plan say the list was cut, never that the files are gone.
TEST_F(GameCheckWalks, ALongListOfSearchPathsIsReadWholeOrKnownAsCut)
{
    std::string extra;
    for (int i = 0; i < 256; ++i)
        extra += i % 2 == 0 ? "\t\t\t\"game+mod\" \"hl2mp/custom/*\"\n"
                            : "\t\t\t\"game+mod\" \"|gameinfo_path|extra" + std::to_string(i) + "\"\n";
    ASSERT_NO_FATAL_FAILURE(PutSearchPathsFirst(extra));
    const TGameCheck check = Check();
    EXPECT_TRUE(check.Finished) << int(check.EndedBy);
    EXPECT_TRUE(check.Changes.empty()) << check.Changes.front().Path;
    TInstallPlan plan = Plan().Plan;
    EXPECT_TRUE(plan.PartsLeftOut.empty());
    EXPECT_FALSE(plan.GameSearchPathsCut);

    extra.clear();
    for (std::size_t i = 0; i < MaxGameInfoSearchPaths; ++i)
        extra += "\t\t\t\"game+mod\" \"|gameinfo_path|more" + std::to_string(i) + "\"\n";
    ASSERT_NO_FATAL_FAILURE(PutSearchPathsFirst(extra));
    const TGameCheck cut = Check();
    EXPECT_FALSE(cut.Finished);
    EXPECT_EQ(cut.EndedBy, TReadBound::Entries);
    plan = Plan().Plan;
    EXPECT_TRUE(plan.GameSearchPathsCut);
    EXPECT_FALSE(plan.PartsLeftOut.empty());
}

} // namespace

