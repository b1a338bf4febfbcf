// The plan's own listings of the custom folder, made once it holds the
// install lock, look at the budget its reading of the game looks at: a
// folder of a great many entries, or a disk that answers slowly, ends the
// plan with the bound that passed instead of running on.

#include <atomic>
#include <cstdio>
#include <string_view>

#include "install/InstallLock.h"
#include "install/InstallPlan.h"
#include "install/InstallTestSupport.h"
#include "install/InstallTransaction.h"
#include "install/SystemFaults.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class PlanListingBounds : public InstallTest {
protected:
    fs::path Custom;

    void SetUp() override
    {
        InstallTest::SetUp();
        Custom = MakeFakeGame(Scratch / "Steam/steamapps", Games::Hl2Deathmatch);
    }

    // Addons sorted before ours: the reading of the game's files passes
    // them over, the plan's own walk of the folder looks at each.
    void AddAddonFolders(int count)
    {
        char name[16];
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "addon%05d", i);
            fs::create_directory(Custom / name);
        }
    }

    TPlannedInstall Plan(const TGameReadBounds& bounds)
    {
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        return PlanInstall(Games::Hl2Deathmatch, Custom.u16string(), Scratch / "home", install, bounds);
    }
};

// A plan left behind a thousand looks into its own walk of the custom
// folder ends there, saying so; the clock and the byte count are looked at
// in the same look (TReadBudget::Holds).
TEST_F(PlanListingBounds, ABoundPassedWhileThePlanListsTheCustomFolderEndsIt)
{
    AddAddonFolders(3000);
    std::atomic<bool> abandoned = false;
    TGameReadBounds bounds;
    bounds.Abandoned = [&abandoned] { return abandoned.load(); };
    // Counted from the lock on: taken, it looks for an earlier version's lock file.
    bool locked = false;
    int looks = 0;
    TPlannedInstall planned;
    {
        TDiskCallsWatched watched(Custom, [&](const char* path) {
            if (std::string_view(path).ends_with(OldInstallLockFileName))
                locked = true;
            else if (locked && ++looks == 1000)
                abandoned = true;
        });
        planned = Plan(bounds);
    }
    EXPECT_EQ(planned.Outcome, TPlanOutcome::ReadingBound);
    ASSERT_TRUE(planned.Failure.has_value());
    EXPECT_EQ(planned.Failure->Action, TFileAction::ReadGameFiles);
    EXPECT_EQ(planned.Failure->Bound, TReadBound::Abandoned);
    ASSERT_GE(looks, 1000) << "the plan ended before it was well inside its own walk";
    // Not one addon more is looked at once the bound has passed.
    EXPECT_LT(looks - 1000, 10);
}

} // namespace
