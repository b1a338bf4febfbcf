// An install made while Steam updates the game finds the pack's directory
// but not its data: it leaves out the parts merged with those files and
// records them. The later check says whether they read now, so that
// installing again brings those parts, are still unreadable, or are found
// nowhere now, the game's own or an addon's.

#include <algorithm>
#include <functional>
#include <set>

#include "install/GameReadingTestSupport.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallMarker.h"
#include "install/MergedParts.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class UnreadableAtInstall : public FakeGameInstallTest {
protected:
    fs::path PackData() const { return Custom.parent_path() / "hl2mp_pak_000.vpk"; }
    fs::path PackDataAway() const { return Scratch / "hl2mp_pak_000.vpk"; }

    // The install as the page runs it, Yes answered to leaving out what cannot be read.
    void InstallWhileTheDataIsAway()
    {
        fs::rename(PackData(), PackDataAway());
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        const TPlannedInstall planned = PlanAsThePageDoes(Custom, Home, install);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        const std::vector<TAskedQuestion> asked = QuestionsOf(planned.Plan);
        ASSERT_TRUE(std::any_of(asked.begin(), asked.end(), [](const TAskedQuestion& question) {
            return question.Kind == TInstallQuestion::GameFilesUnreadable;
        }));
        ASSERT_TRUE(RunInstall(install, std::make_shared<const TInstallPlan>(planned.Plan), Packs(), Settings()));
    }

    TGameCheck Check() { return CheckGameFiles(Custom.u16string(), Games::Hl2Deathmatch, Home); }

    // The game's pack as an update leaves it, its data in place and those files no longer listed.
    void PackWithout(const std::set<std::string>& dropped)
    {
        RewriteVpkWithout(Custom.parent_path(), "hl2mp_pak", GameFilesMerged(), dropped);
    }

    // The install as the page runs it, every question answered Yes.
    void InstallAgain()
    {
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        const TPlannedInstall planned = PlanAsThePageDoes(Custom, Home, install);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        ASSERT_TRUE(RunInstall(install, std::make_shared<const TInstallPlan>(planned.Plan), Packs(), Settings()));
    }
};

std::set<std::string> PathsOf(const std::vector<TGameFileAsked>& files)
{
    std::set<std::string> paths;
    for (const TGameFileAsked& file : files)
        paths.insert(file.Path);
    return paths;
}

// The check tells each file left out for want of reading it: still
// unreadable while the data is away, readable once it is back, where
// installing again adds what was left out. The record never changes what the
// install counts as its own files.
TEST_F(UnreadableAtInstall, TheCheckTellsWhetherWhatWasLeftOutReadsNow)
{
    ASSERT_NO_FATAL_FAILURE(InstallWhileTheDataIsAway());
    const TMarkerContents recorded = RecordedContents(Custom / "kvx");
    const std::set<std::string> unreadable = PathsOf(recorded.GameUnreadables);
    for (const char* path : {"scripts/hud_textures.txt", "scripts/mod_textures.txt"})
        EXPECT_TRUE(unreadable.contains(path)) << path;
    EXPECT_TRUE(std::any_of(unreadable.begin(), unreadable.end(),
                            [](const std::string& path) { return path.starts_with("scripts/weapon_"); }));
    EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);

    struct TCase {
        const char* What;
        std::function<void()> Steam;
        TGameChange Told;
    };
    const TCase cases[] = {
        {"the data still away", [] {}, TGameChange::FilesUnreadable},
        {"the data back", [this] { fs::rename(PackDataAway(), PackData()); }, TGameChange::FilesReadableNow},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Steam();
        const TGameCheck check = Check();
        ASSERT_TRUE(check.Finished);
        std::set<std::string> told;
        for (const TGameFileChange& change : check.Changes) {
            EXPECT_EQ(change.Kind, c.Told) << change.Path;
            EXPECT_EQ(change.Addon, "") << change.Path;
            told.insert(change.Path);
        }
        EXPECT_EQ(told, unreadable);
    }
}

// Left out unreadable, then no longer listed anywhere: the check tells
// those files apart from the ones that read now, with the addon that listed
// them and whether it is gone; installing again writes the HUD's icon list
// of ours alone and leaves the weapon without a script out again.
TEST_F(UnreadableAtInstall, TheCheckTellsWhatWasLeftOutUnreadableAndIsFoundNowhereNow)
{
    const std::set<std::string> gone = {"scripts/hud_textures.txt", "scripts/weapon_pistol.ctx"};
    ASSERT_NO_FATAL_FAILURE(InstallWhileTheDataIsAway());
    const std::set<std::string> unreadable = PathsOf(RecordedContents(Custom / "kvx").GameUnreadables);
    for (const std::string& path : gone)
        ASSERT_TRUE(unreadable.contains(path)) << path;
    fs::rename(PackDataAway(), PackData());
    PackWithout(gone);

    const TGameCheck check = Check();
    ASSERT_TRUE(check.Finished);
    std::set<std::string> told;
    for (const TGameFileChange& change : check.Changes) {
        const bool isGone = gone.contains(change.Path);
        EXPECT_EQ(change.Kind, isGone ? TGameChange::UnreadableGone : TGameChange::FilesReadableNow) << change.Path;
        EXPECT_EQ(change.Addon, "") << change.Path;
        EXPECT_FALSE(change.Copied) << change.Path;
        told.insert(change.Path);
    }
    EXPECT_EQ(told, unreadable);

    ASSERT_NO_FATAL_FAILURE(InstallAgain());
    EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));
    EXPECT_FALSE(fs::exists(Custom / "kvx/scripts/weapon_pistol.txt"));
    EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/weapon_smg1.txt"));
    EXPECT_EQ(CheckInstalledTree(Custom / "kvx"), "");
}

// An addon after ours lists the HUD's icon list, but its data file is gone:
// the install leaves the list out and records the addon with it. Once the
// addon is removed, or lists the file no more, the check names the addon and
// whether it is gone, and whether the game has a list of its own to merge
// with now; installing again writes the list, and the next check finds
// nothing changed.
TEST_F(UnreadableAtInstall, AnAddonsFileLeftOutUnreadableIsToldByTheAddonOnceItGivesItNoMore)
{
    const std::string list = "sprites/zzz\n{\n\tTextureData\n\t{\n\t\tzzz_addon_icon\n\t\t{\n\t\t\tfile "
                             "sprites/zzz\n\t\t\tx 0\n\t\t\ty 0\n\t\t\twidth 8\n\t\t\theight 8\n\t\t}\n\t}\n}\n";
    struct TCase {
        const char* What;
        std::function<void()> Addon;
        bool AddonGone;
        bool GameListGone;
        TGameChange Told;
    };
    const auto removed = [this] {
        fs::remove(Custom / "zzz_addon_dir.vpk");
        fs::remove(Custom / "zzz_addon_000.vpk");
    };
    const auto withoutTheList = [this] {
        WriteVpk(Custom, "zzz_addon", {{"materials/zzz/readme.txt", "zzz", TVpkPlace::Archive}});
    };
    const TCase cases[] = {
        {"the addon removed, the game's list gone", removed, true, true, TGameChange::UnreadableGone},
        {"the addon without the list, the game's list gone", withoutTheList, false, true, TGameChange::UnreadableGone},
        {"the addon removed, the game's list there", removed, true, false, TGameChange::UnreadableAddonLeft},
        {"the addon without the list, the game's list there", withoutTheList, false, false,
         TGameChange::UnreadableAddonLeft},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.What);
        Custom = MakeFakeGame(Scratch / ("library" + std::to_string(i)) / "steamapps", Games::Hl2Deathmatch);
        Settings().Installation.UnpackPath = Custom.u16string();
        WriteVpk(Custom, "zzz_addon", {{"scripts/hud_textures.txt", list, TVpkPlace::Archive}});
        fs::remove(Custom / "zzz_addon_000.vpk");
        ASSERT_NO_FATAL_FAILURE(InstallAgain());
        const std::vector<TGameFileAsked> recorded = RecordedContents(Custom / "kvx").GameUnreadables;
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded.front().Path, "scripts/hud_textures.txt");
        EXPECT_EQ(recorded.front().Addon, "zzz_addon_dir.vpk");
        ASSERT_FALSE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));

        c.Addon();
        if (c.GameListGone)
            PackWithout({"scripts/hud_textures.txt"});
        const TGameCheck check = Check();
        ASSERT_TRUE(check.Finished);
        const TGameFileChange expected{.Kind = c.Told,
                                       .Path = "scripts/hud_textures.txt",
                                       .Addon = "zzz_addon_dir.vpk",
                                       .AddonGone = c.AddonGone};
        EXPECT_EQ(check.Changes, std::vector<TGameFileChange>{expected});

        ASSERT_NO_FATAL_FAILURE(InstallAgain());
        EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));
        const TGameCheck after = Check();
        ASSERT_TRUE(after.Finished);
        EXPECT_TRUE(after.Changes.empty());
    }
}

} // namespace
