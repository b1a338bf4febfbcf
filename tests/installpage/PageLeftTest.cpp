// The install page left while its work goes on: a plan left waiting on a
// disk that stopped answering ends without looking at the disk again and
// tells nothing, and an install whose page and program state are gone
// writes its whole tree from what its work holds.

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "install/InstallMarker.h"
#include "install/SystemFaults.h"
#include "installpage/InstallPageTestSupport.h"
#include "installpage/InstallRun.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
using namespace std::chrono_literals;

// The hooks given, every copy of which holds one token: once the page and
// each work it handed them to have let go of them, `watched` expires.
TInstallHooks HoldingToken(TInstallHooks hooks, std::weak_ptr<void>& watched)
{
    const auto token = std::make_shared<int>(0);
    watched = token;
    hooks.ProgressWritten = [token, written = std::move(hooks.ProgressWritten)](float value) {
        if (written)
            written(value);
    };
    return hooks;
}

class PageLeft : public InstallPageTest {
protected:
    fs::path Custom;
    // Expires once no work of the test's page holds its hooks any more.
    std::weak_ptr<void> HeldByWorks;

    void SetUp() override
    {
        InstallPageTest::SetUp();
        Custom = ChooseGame(Games::Hl2Deathmatch);
    }

    ::testing::AssertionResult WorksEnd(std::chrono::milliseconds limit = HangLimit())
    {
        return WaitFor([this] { return HeldByWorks.expired(); }, "the works of the page left ended", limit);
    }
};

// The plan waits in a listing of the custom folder when the page goes; the
// listing returns, and the rest of the disk still does not answer. The plan,
// abandoned, looks at nothing more there and ends at once.
TEST_F(PageLeft, APlanLeftOnADeadDiskEndsWithoutLookingAtItAgain)
{
    OpenPageAndLetItCheck();
    Page->Run->Testing.InstallHooks = HoldingToken(Hooks, HeldByWorks);
    TListingWaits listing(Custom);
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([&] { return listing.Waited(); }, "the plan reached the dead disk"));
    ASSERT_EQ(Page->Run->Stage(), TInstallRun::TStage::Planning);
    const std::size_t boxes = Dialogs->Calls().size();
    Page.reset();

    TDiskHangs deadDisk(Steam);
    listing.Answer();
    EXPECT_TRUE(WorksEnd(PageLeftAtOnce()));
    EXPECT_EQ(deadDisk.CallsHeld(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs->Calls().size(), boxes);
}

// The page and the program's state both go while the install writes: the
// work reads the packs and settings it holds, and writes the same tree as
// an install whose page stays.
TEST_F(PageLeft, AnInstallWritesWholeAfterThePageAndTheProgramsStateAreGone)
{
    auto data = std::make_unique<TStartedAppData>();
    data->Settings = Settings();
    const auto begun = std::make_shared<std::atomic<bool>>(false);
    const auto released = std::make_shared<std::atomic<bool>>(false);
    // A failed assertion that leaves the test lets the install go on.
    const std::shared_ptr<void> release(nullptr, [released](void*) { *released = true; });
    TInstallHooks waiting = Hooks;
    waiting.ProgressWritten = [begun, released](float) {
        *begun = true;
        while (!*released)
            std::this_thread::sleep_for(5ms);
    };
    Page = std::make_unique<TF_InstallToGame>(nullptr, *data);
    Page->Run->Testing.InstallHooks = HoldingToken(waiting, HeldByWorks);
    Page->show();
    WaitForTheFolderShown(*Page);
    ASSERT_TRUE(CheckEnds());
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([&] { return begun->load(); }, "the install began to write"));

    Page.reset();
    data.reset();
    *released = true;
    ASSERT_TRUE(WorksEnd());
    ASSERT_TRUE(HasInstallMarker(Custom / "kvx"));
    const auto written = TreeContents(Custom / "kvx");
    fs::remove_all(Custom / "kvx");
    Install();
    EXPECT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(TreeContents(Custom / "kvx"), written);
}

} // namespace
