// An earlier install of ours that the player keeps in "custom" in any form
// the game mounts (a folder, a link to one, a VPK, a "_dir.vpk" set) is ours,
// never the game's: the plan names it as such, the update check never takes
// it for an addon, and the install merges with the updated game's own files.
// Judged by what the game reads, as check_game_view.py reads it.

#include <functional>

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
        return PlanAsThePageDoes(Custom, Home, install);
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

    // Planned, each choice it offers answered Yes, and run; the plan as
    // answered. `shownInstead` gets the addons the keep-aside let in that
    // the install found the game shows instead of ours.
    TInstallPlan InstallAnsweringYes(std::vector<fs::path>* shownInstead = nullptr)
    {
        Settings().Installation.Game = Games::Hl2Deathmatch;
        Settings().Installation.UnpackPath = Custom.u16string();
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        TPlannedInstall planned = Plan(install);
        EXPECT_EQ(planned.Outcome, TPlanOutcome::Ready);
        for (const TAskedQuestion& question : QuestionsOf(planned.Plan))
            if (OffersChoice(question.Kind))
                ApplyAnswer(planned.Plan, question.Kind, true);
        EXPECT_TRUE(RunInstall(install, std::make_shared<const TInstallPlan>(planned.Plan), Packs(), Settings()));
        if (shownInstead)
            *shownInstead = install.LoadedOnceKeptAsideInsteadOfOurs();
        return planned.Plan;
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

// An earlier copy packed as "aaa_kvx_dir.vpk" beside the folder it was
// packed from: the engine drops the folder "aaa_kvx" for the set, and loads
// it once the set is kept aside, so it goes aside with the set. A player's
// addon the set hid is loaded then, and named so.
TEST_F(EarlierCopies, KeepingASetAsideTakesInWhatItDropped)
{
    struct TCase {
        const char* What;
        std::string Beside;
        std::function<void(const fs::path& custom)> Make;
        bool Ours;
    };
    const TCase cases[] = {
        {"our folder beside the set", "aaa_kvx",
         [](const fs::path& custom) { fs::copy(custom / "kvx", custom / "aaa_kvx", fs::copy_options::recursive); },
         true},
        {"a player's addon hidden by the set", "aaa_kvx_colors",
         [](const fs::path& custom) {
             fs::create_directories(custom / "aaa_kvx_colors/resource");
             WriteFile(custom / "aaa_kvx_colors/resource/ClientScheme.res", "Scheme\n{\n}\n");
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Scratch / "Steam");
        Custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
        ASSERT_NO_FATAL_FAILURE(InstallForReal());
        WriteVpk(Custom, "aaa_kvx", PackedFiles(Custom / "kvx", TVpkPlace::Archive));
        std::vector<std::string> set;
        for (const fs::directory_entry& entry : fs::directory_iterator(Custom))
            if (entry.path().filename().native().starts_with("aaa_kvx_"))
                set.push_back(entry.path().filename().native());
        ASSERT_GE(set.size(), 2u);
        c.Make(Custom);
        MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--updated");
        // What the game should read: the update, and the player's addon.
        std::vector<std::string> aside = set;
        aside.push_back("kvx");
        if (c.Ours)
            aside.push_back(c.Beside);
        ASSERT_EQ(SnapshotWithout(Custom.parent_path(), "native+mod-weapons", Scratch / "before.json", Custom, aside),
                  "");

        const fs::path beside = Custom / c.Beside;
        // No leaves the set, which goes on dropping what it dropped.
        TInstallPlan leftLoaded = PlanOnly();
        ApplyAnswer(leftLoaded, TInstallQuestion::EarlierCopiesBeforeOurs, false);
        EXPECT_EQ(leftLoaded.EarlierCopiesLeftBeforeOurs(), std::vector<fs::path>({Custom / "aaa_kvx_dir.vpk"}));
        EXPECT_TRUE(leftLoaded.AddonsLoadedOnceCopiesKeptAside().empty());
        EXPECT_FALSE(Contains(leftLoaded.LoadedBeside, beside));

        const TInstallPlan plan = InstallAnsweringYes();
        EXPECT_TRUE(Contains(plan.EarlierCopiesBeforeOurs, Custom / "aaa_kvx_dir.vpk"));
        EXPECT_EQ(Contains(plan.EarlierCopiesBeforeOurs, beside), c.Ours);
        EXPECT_EQ(plan.KeptNameOf(beside).empty(), !c.Ours);
        EXPECT_EQ(Contains(plan.AddonsLoadedOnceCopiesKeptAside(), beside), !c.Ours);
        EXPECT_EQ(Contains(plan.LoadedBeside, beside), !c.Ours);
        EXPECT_EQ(GameView("compare", Custom.parent_path(), "native+mod-weapons", Scratch / "before.json"), "");
        EXPECT_EQ(fs::exists(beside), !c.Ours);
        for (const std::string& entry : set)
            EXPECT_FALSE(fs::exists(Custom / entry)) << entry;
    }
}

// A player's outdated HUD archive "aaa_kvx_classic.vpk" holds the engine's
// strings, and a set packed from ours drops it. Once Yes keeps the set
// aside the game loads the archive before ours: the install reads it so, and
// writes what it writes beside any addon loaded before ours, and names it.
TEST_F(EarlierCopies, AnAddonASetKeptAsideLetsInIsTreatedAsLoadedBeforeOurs)
{
    Custom = MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--layout=old-strings-before");
    const fs::path addon = Custom / "aaa_kvx_classic.vpk";
    fs::rename(Custom / "aaa_oldhud.vpk", addon);
    // What the install writes with that archive plainly loaded before ours.
    ASSERT_NO_FATAL_FAILURE(InstallForReal());
    std::map<std::string, std::string> expected = TreeContents(Custom / "kvx");
    expected.erase(InstallMarkerFileName);

    WriteVpk(Custom, "aaa_kvx", PackedFiles(Custom / "kvx", TVpkPlace::Archive));
    const TInstallPlan dropped = PlanOnly();
    ASSERT_EQ(dropped.AddonsLoadedOnceCopiesKeptAside(), std::vector<fs::path>({addon}));
    std::vector<fs::path> shownInstead;
    InstallAnsweringYes(&shownInstead);
    ASSERT_FALSE(fs::exists(Custom / "aaa_kvx_dir.vpk"));

    std::map<std::string, std::string> written = TreeContents(Custom / "kvx");
    written.erase(InstallMarkerFileName);
    EXPECT_EQ(written.size(), expected.size());
    for (const auto& [file, bytes] : expected)
        EXPECT_TRUE(written.count(file) && written[file] == bytes) << file << " differs";
    EXPECT_EQ(CheckInstalledTree(Custom / "kvx"), "");
    EXPECT_EQ(shownInstead, std::vector<fs::path>({addon}));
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
