// An earlier install of ours that the player keeps in "custom" in any form
// the game mounts (a folder, a link to one, a VPK, a "_dir.vpk" set) is ours,
// never the game's: the plan names it as such, the update check never takes
// it for an addon, and the install merges with the updated game's own files.
// Judged by what the game reads, as check_game_view.py reads it.

#include "install/EarlierCopyForms.h"
#include "install/GameUpdateCheck.h"
#include "install/GameViewCheck.h"
#include "install/InstallMarker.h"
#include "install/InstallPlan.h"
#include "install/InstallTestSupport.h"
#include "install/InstallTransaction.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class EarlierCopies : public InstallTest {
protected:
    fs::path Steam = Scratch / "Steam/steamapps";
    fs::path Home = Scratch / "home";
    fs::path Custom;

    TPlannedInstall Plan(TInstallTransaction& install)
    {
        TPlannedInstall planned = PlanInstall(Games::Hl2Deathmatch, Custom.u16string(), Home, install);
        return PrepareMadeCustomFolder(std::move(planned), install);
    }

    // The install as the page runs it with every question answered Yes.
    void InstallForReal()
    {
        Settings().Installation.Game = Games::Hl2Deathmatch;
        Settings().Installation.UnpackPath = Custom.u16string();
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        const TPlannedInstall planned = Plan(install);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        ASSERT_TRUE(RunInstall(install, std::make_shared<const TInstallPlan>(planned.Plan), Packs(), Settings()));
    }

    TInstallPlan PlanOnly()
    {
        TInstallContext context;
        TInstallTransaction install(context);
        return Plan(install).Plan;
    }
};

bool Contains(const std::vector<fs::path>& paths, const fs::path& path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

TEST_F(EarlierCopies, EveryFormOfAnEarlierCopyIsOursAndNeverTheGames)
{
    for (const TCopyForm& c : EarlierCopyForms()) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Scratch / "Steam");
        fs::remove_all(Scratch / "elsewhere");
        Custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
        ASSERT_NO_FATAL_FAILURE(InstallForReal());
        c.Make(Custom, Scratch / "elsewhere");
        MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--updated");
        std::vector<std::string> aside = c.Entries;
        aside.push_back("kvx");
        ASSERT_EQ(SnapshotWithout(Custom.parent_path(), "native+mod-weapons", Scratch / "before.json", Custom, aside), "");
        const fs::path copy = Custom / c.Mounted;
        EXPECT_TRUE(IsEarlierCopyOfOurs(copy));

        // The check names the game's update, never the copy as an addon.
        const TGameCheck check = CheckGameFiles(Custom.u16string(), Games::Hl2Deathmatch, Home);
        ASSERT_TRUE(check.Finished);
        EXPECT_TRUE(std::any_of(check.Changes.begin(), check.Changes.end(),
                                [](const TGameFileChange& change) { return change.Kind == TGameChange::GameUpdated; }));
        for (const TGameFileChange& change : check.Changes) {
            EXPECT_NE(change.Kind, TGameChange::AddonAfterOurs) << change.Addon;
            EXPECT_NE(change.Kind, TGameChange::AddonBeforeOurs) << change.Addon;
        }

        const TInstallPlan plan = PlanOnly();
        EXPECT_EQ(Contains(plan.EarlierCopiesBeforeOurs, copy), c.BeforeOurs);
        EXPECT_EQ(Contains(plan.EarlierCopies, copy), !c.BeforeOurs);
        EXPECT_EQ(plan.KeptNameOf(copy).empty(), !c.BeforeOurs);
        EXPECT_TRUE(plan.Mount.AddonsUsedInsteadOfOurs.empty());

        ASSERT_NO_FATAL_FAILURE(InstallForReal());
        EXPECT_EQ(GameView("compare", Custom.parent_path(), "native+mod-weapons", Scratch / "before.json"), "");
        if (c.BeforeOurs) {
            // Moved, never followed into: a linked copy stays whole where it leads.
            EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
            EXPECT_TRUE(fs::exists(fs::symlink_status(Custom / ".kvx-old-1")));
            if (fs::exists(Scratch / "elsewhere/aaa_kvx")) {
                EXPECT_TRUE(HasInstallMarker(Scratch / "elsewhere/aaa_kvx"));
            }
        }
    }
}

// An archive packed from ours named "kvx_dir.vpk" makes the engine leave our
// "kvx" out: the check says so first, and says nothing else untrue.
TEST_F(EarlierCopies, AnArchiveThatDropsOursIsNamedFirstAndNothingElseChanged)
{
    Custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    ASSERT_NO_FATAL_FAILURE(InstallForReal());
    WriteVpk(Custom, "kvx", PackedFiles(Custom / "kvx", TVpkPlace::Archive));
    const TGameCheck check = CheckGameFiles(Custom.u16string(), Games::Hl2Deathmatch, Home);
    ASSERT_TRUE(check.Finished);
    ASSERT_EQ(check.Changes.size(), 1u) << int(check.Changes.back().Kind) << " " << check.Changes.back().Addon;
    EXPECT_EQ(check.Changes[0].Kind, TGameChange::OursDropped);
    EXPECT_EQ(check.Changes[0].Addon, "kvx_dir.vpk");
    const TInstallPlan plan = PlanOnly();
    EXPECT_EQ(plan.DropsOurs, Custom / "kvx_dir.vpk");
    EXPECT_EQ(NamedEntry(plan), Custom / "kvx_dir.vpk");
}

// A record an earlier version made while it took a copy of ours for an
// addon is named for what it is, so that installing again takes the game's.
TEST_F(EarlierCopies, ARecordMergedWithAnEarlierCopyIsNamedAsSuch)
{
    Custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    ASSERT_NO_FATAL_FAILURE(InstallForReal());
    PackSingle(Custom, "kvx_backup.vpk");
    TMarkerContents recorded = RecordedContents(Custom / "kvx");
    ASSERT_FALSE(recorded.GameReads.empty());
    recorded.GameReads.front().Addon = "kvx_backup.vpk";
    recorded.GameReads.front().Source = "|gameinfo_path|custom/kvx_backup.vpk";
    recorded.GameReads.front().Sha256 = std::string(64, '0');
    WriteFile(Custom / "kvx" / InstallMarkerFileName, MarkerText("KVX 2.5\n", recorded));
    const TGameCheck check = CheckGameFiles(Custom.u16string(), Games::Hl2Deathmatch, Home);
    ASSERT_EQ(check.Changes.size(), 1u);
    EXPECT_EQ(check.Changes[0].Kind, TGameChange::MergedWithEarlierCopy);
    EXPECT_EQ(check.Changes[0].Addon, "kvx_backup.vpk");
}

} // namespace
