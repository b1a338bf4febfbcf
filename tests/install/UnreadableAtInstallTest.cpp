// An install made while Steam updates the game finds the pack's directory
// but not its data: it leaves out the parts merged with those files and
// records them. The later check says whether they read now, so that
// installing again brings those parts, or are still unreadable.

#include <algorithm>
#include <functional>
#include <set>

#include "install/GameReadingTestSupport.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallMarker.h"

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

} // namespace
