// Our copies of the game's files hold what the game reads below ours: the
// game's own values, never those of an addon the game mounts before ours
// (which hides ours only while it is there), nor those of an earlier install
// of ours that the player renamed, nor a Windows copy the Linux game never
// opens. Judged by what the game reads once the player has removed the addon.

#include "install/GameViewCheck.h"
#include "install/InstallMarker.h"
#include "install/InstallTargets.h"
#include "install/InstallTestSupport.h"
#include "install/InstallTransaction.h"
#include "install/PlayersAddons.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class AddonsBesideOurs : public InstallTest {
protected:
    fs::path Steam;

    void SetUp() override
    {
        InstallTest::SetUp();
        Steam = Scratch / "Steam/steamapps";
    }

    // Chooses the game as the player would and installs into it as the page does.
    void InstallInto(TGame game, const fs::path& chosen)
    {
        Settings().Installation.Game = game;
        Settings().Installation.UnpackPath = chosen.u16string();
        ASSERT_TRUE(InstallTest::InstallInto(InstallFolderOf(chosen.u16string(), game).Target));
    }
};

struct TAddonCase {
    const char* What;
    TGame Game;
    const char* Flags;
    const char* View;
    // The entries of the game's "custom" folder the player removes after the install.
    std::vector<std::string> Removed;
};

const TAddonCase AddonCases[] = {
    {"a folder before ours with its own pistol, Linux-native",
     Games::Hl2Update,
     "--layout=weapons-before",
     "native",
     {"aaa_weapons"}},
    {"a folder before ours with its own pistol, under Proton",
     Games::Hl2Rtx,
     "--layout=weapons-before",
     "proton",
     {"aaa_weapons"}},
    {"an outdated HUD's archive before ours with the engine's strings",
     Games::Hl2Deathmatch,
     "--layout=old-strings-before",
     "native+mod-weapons",
     {"aaa_oldhud.vpk"}},
    {"the classic games in place, a folder of their custom folder with its own pistol",
     Games::Hl2Classic,
     "--layout=weapons-before",
     "native",
     {"aaa_weapons"}},
    {"the SDK's 2025 launcher alone beside a stray hl2.exe: the Windows copies stay unread",
     Games::Hl2Update,
     "--linux64",
     "native",
     {}},
};

TEST_F(AddonsBesideOurs, RemovingAnAddonMountedBeforeOursLeavesTheGameItsOwnValues)
{
    for (const TAddonCase& c : AddonCases) {
        SCOPED_TRACE(c.What);
        const fs::path chosen = MakeFakeGame(Steam, c.Game, "intact", {}, c.Flags);
        const bool inPlace = InstallsIntoOwnFolder(c.Game);
        const fs::path gameFolder = inPlace ? chosen : chosen.parent_path();
        const fs::path custom = gameFolder / "custom";
        ASSERT_EQ(SnapshotWithout(gameFolder, c.View, Scratch / "before.json", custom, c.Removed), "");

        InstallInto(c.Game, chosen);
        for (const std::string& name : c.Removed)
            fs::remove_all(custom / name);
        EXPECT_EQ(GameView("compare", gameFolder, c.View, Scratch / "before.json"), "");
        fs::remove_all(Steam);
    }
}

// The player renamed an earlier install to keep it; the game is updated since.
// The new install merges with the updated game, not with the old copies.
TEST_F(AddonsBesideOurs, ARenamedEarlierInstallIsNeverTakenForTheGame)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Update);
    InstallInto(Games::Hl2Update, custom);
    WriteFile(custom / "kvx" / InstallMarkerFileName, MarkerText("KVX 2.4\n", {}));
    fs::rename(custom / "kvx", custom / "kvx_backup");
    MakeFakeGame(Steam, Games::Hl2Update, "intact", {}, "--updated");
    const fs::path gameFolder = custom.parent_path();
    ASSERT_EQ(SnapshotWithout(gameFolder, "native", Scratch / "before.json", custom, {"kvx_backup"}), "");

    InstallInto(Games::Hl2Update, custom);
    EXPECT_EQ(GameView("compare", gameFolder, "native", Scratch / "before.json"), "");
}

// An addon before ours is walked only where the install writes: one that
// holds such a file however deep is found, one full of its own models is
// not, by the list our marker keeps as by the names an install writes.
TEST_F(AddonsBesideOurs, AnAddonIsFoundByWhatItHoldsWhereTheInstallWrites)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    Settings().Installation.UnpackPath = custom.u16string();
    {
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        const TPlannedInstall planned = PlanAsThePageDoes(custom, Scratch / "home", install);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        ASSERT_TRUE(RunInstall(install, std::make_shared<const TInstallPlan>(planned.Plan), Packs(), Settings()));
    }
    ASSERT_TRUE(ListedFiles(custom / "kvx").contains("materials/vgui/gfx/vgui/crosshair.vtf"));
    for (const char* folder :
         {"aaa_models/materials/models/props", "aaa_models/scripts/weapons", "aab_crosshair/materials/vgui/gfx/vgui"})
        fs::create_directories(custom / folder);
    for (int i = 0; i < 300; ++i)
        WriteFile(custom / "aaa_models/materials/models/props" / ("prop" + std::to_string(i) + ".vtf"), "VTF");
    WriteFile(custom / "aaa_models/scripts/weapons/readme.txt", "the addon's own");
    WriteFile(custom / "aab_crosshair/materials/vgui/gfx/vgui/crosshair.vtf", "VTF");

    const TGameSearchPaths game = GameSearchPathsIn(custom.parent_path(), Games::Hl2Deathmatch, Scratch / "home");
    const std::vector<fs::path> expected{custom / "aab_crosshair"};
    EXPECT_EQ(AddonsUsedInsteadOfOurs(game, custom / "kvx"), expected) << "by our marker's list";
    EXPECT_EQ(AddonsUsedInsteadOfOurs(game, custom / "no_install"), expected) << "by the names an install writes";
}

} // namespace
