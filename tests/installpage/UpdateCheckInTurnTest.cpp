// The page's opening and its check of the game's files as the player meets
// them on a slow or dead disk: the window never waits on the disk, a check
// left behind ends soon and the next one waits for it, and a result that
// comes after an install started is not asked about.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "install/InstallMarker.h"
#include "install/SystemFaults.h"
#include "installpage/InstallPageTestSupport.h"
#include "installpage/InstallPageTexts.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
using namespace std::chrono_literals;

const QString Success = QStringLiteral("All files successfully unpacked.");

// Whether a check of the game's files, of any page, runs or waits.
bool GameCheckLaneBusy()
{
    return TInstallRun::GameCheckLane().activeThreadCount() > 0;
}

// A flag a test's check waits on, as on a disk that answers when it is set.
struct THold {
    std::shared_ptr<std::atomic<bool>> Started = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> Released = std::make_shared<std::atomic<bool>>(false);

    TGameCheckBounds Bounds() const
    {
        TGameCheckBounds bounds;
        bounds.Testing.BeforeEachFile = [started = Started, released = Released] {
            *started = true;
            while (!*released)
                std::this_thread::sleep_for(5ms);
        };
        return bounds;
    }
};

class UpdateCheckInTurn : public InstallPageTest {
protected:
    fs::path Custom;

    void TearDown() override
    {
        Page.reset();
        // No check of this test holds the next one up.
        EXPECT_TRUE(WaitFor([] { return !GameCheckLaneBusy(); }, "the checks of the test's pages ended"));
        InstallPageTest::TearDown();
    }

    void InstallDeathmatchOnce()
    {
        Custom = ChooseGame(Games::Hl2Deathmatch);
        Install();
        ASSERT_EQ(LastMessage(), Success) << LastMessage().toStdString();
        Page.reset();
        Dialogs->Clear();
    }
};

// The saved folder on a disk that stopped answering: the page opens at once,
// says it is checking, looks at the disk only away from the window's thread,
// and can be left; once the disk answers, it shows the folder.
TEST_F(UpdateCheckInTurn, OpeningThePageNeverWaitsOnTheDisk)
{
    const fs::path dead = Scratch / "dead disk";
    const fs::path custom = dead / "steamapps/common/Half-Life 2 Deathmatch/hl2mp/custom";
    fs::create_directories(custom);
    Choose(Games::Hl2Deathmatch, custom);
    {
        TDiskHangs hangs(dead);
        QElapsedTimer opening;
        opening.start();
        Page = std::make_unique<TF_InstallToGame>(nullptr, Data);
        Page->show();
        ASSERT_TRUE(WaitFor([&] { return hangs.CallsHeld() > 0; }, "the page looked at the dead disk"));
        QTest::qWait(100);
        EXPECT_LT(opening.elapsed(), Promised(5s).count());
        EXPECT_EQ(Page->TE_Path->placeholderText(), QStringLiteral("Checking…"));
        EXPECT_TRUE(Page->TE_Path->text().isEmpty());
        EXPECT_FALSE(Page->Btn_InstallToGame->isEnabled());
        EXPECT_TRUE(Page->Run->IsOpening());
        QElapsedTimer leaving;
        leaving.start();
        Page.reset();
        EXPECT_LT(leaving.elapsed(), PageLeftAtOnce().count());
        EXPECT_EQ(hangs.CallsOfOwnThread(), 0);
    }
    OpenPage();
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(custom.string()));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());
}

// Install pressed while the disk stopped answering: the window's thread
// looks at nothing there, the plan waits away from it, and once the disk
// answers the install runs to its end.
TEST_F(UpdateCheckInTurn, PressingInstallNeverWaitsOnTheDisk)
{
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    OpenPage();
    ASSERT_TRUE(CheckEnds());
    {
        TDiskHangs hangs(Steam);
        Page->Btn_InstallToGame->click();
        ASSERT_TRUE(WaitFor([&] { return hangs.CallsHeld() > 0; }, "the plan looked at the dead disk"));
        QTest::qWait(100);
        EXPECT_EQ(Page->Run->Stage(), TInstallRun::TStage::Planning);
        EXPECT_EQ(hangs.CallsOfOwnThread(), 0);
    }
    ASSERT_TRUE(InstallEnds());
    EXPECT_EQ(LastMessage(), Success) << LastMessage().toStdString();
}

// The game's "custom" folder is made only once the player has answered: the
// disk stops answering then, and the window still looks at nothing there.
TEST_F(UpdateCheckInTurn, MakingTheMissingCustomFolderNeverWaitsOnTheDisk)
{
    // A damaged archive leaves parts of ours out: a question.
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Deathmatch, "damaged-archive");
    Choose(Games::Hl2Deathmatch, custom);
    fs::remove_all(custom);
    OpenPage();
    ASSERT_TRUE(CheckEnds());
    std::optional<TDiskHangs> hangs;
    Dialogs->WhileAsking = [&] {
        hangs.emplace(Steam);
        Dialogs->QueueYes();
    };
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsRunning() || (hangs && hangs->CallsHeld() > 0); },
                        "the answered install looked at the dead disk"));
    ASSERT_TRUE(hangs) << "no question was asked: " << LastMessage().toStdString();
    Dialogs->WhileAsking = nullptr;
    QTest::qWait(100);
    EXPECT_EQ(Page->Run->Stage(), TInstallRun::TStage::Planning);
    EXPECT_EQ(hangs->CallsOfOwnThread(), 0);
    hangs.reset();
    ASSERT_TRUE(InstallEnds());
    EXPECT_TRUE(fs::is_directory(custom / "kvx"));
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning")) << LastMessage().toStdString();
}

// A check of a record naming many files on a slow disk, so that it would
// run for long: leaving the page ends it within a second.
TEST_F(UpdateCheckInTurn, LeavingThePageDuringALargeCheckEndsIt)
{
    InstallDeathmatchOnce();
    TMarkerContents recorded = RecordedContents(Custom / "kvx");
    for (int i = 0; i < 5000; ++i)
        recorded.GameMisses.push_back({"materials/vgui/missing_" + std::to_string(i) + ".vmt", TSearchPathId::Game});
    WriteFile(Custom / "kvx" / InstallMarkerFileName, MarkerText("KVX 9\n", recorded));
    const auto started = std::make_shared<std::atomic<bool>>(false);
    TGameCheckBounds large;
    large.MaxBytes = UINT64_MAX;
    large.MaxTime = std::chrono::hours(1);
    large.Testing.BeforeEachFile = [started] {
        *started = true;
        std::this_thread::sleep_for(2ms);
    };
    OpenWith(large);
    ASSERT_TRUE(WaitFor([&] { return started->load(); }, "the large check started"));
    ASSERT_TRUE(GameCheckLaneBusy());
    Page.reset();
    EXPECT_TRUE(WaitFor([] { return !GameCheckLaneBusy(); }, "the check ended with its page", PageLeftAtOnce()));
}

// Pages opened one after another: the check of the second waits for the one
// the first left behind, and then runs and asks as it would alone.
TEST_F(UpdateCheckInTurn, TheNextChecksWaitForTheOneLeftBehind)
{
    InstallDeathmatchOnce();
    fs::remove(Custom.parent_path() / "hl2mp_pak_dir.vpk");
    THold first;
    OpenWith(first.Bounds());
    ASSERT_TRUE(WaitFor([&] { return first.Started->load(); }, "the first page's check started"));
    Page.reset();

    THold second;
    *second.Released = true;
    OpenWith(second.Bounds());
    QTest::qWait(200);
    EXPECT_FALSE(second.Started->load());
    EXPECT_TRUE(Page->Run->IsCheckingGame());

    *first.Released = true;
    Dialogs->QueueNo();
    ASSERT_TRUE(CheckEnds());
    EXPECT_TRUE(second.Started->load());
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("Steam may be updating or verifying the game")))
        << LastMessage().toStdString();
}

// The check ends after the player installed: what it found is out of date
// and is not asked about, though the game's files changed.
TEST_F(UpdateCheckInTurn, AResultAfterAnInstallStartedIsDropped)
{
    InstallDeathmatchOnce();
    fs::remove(Custom.parent_path() / "hl2mp_pak_dir.vpk");
    THold held;
    OpenWith(held.Bounds());
    ASSERT_TRUE(WaitFor([&] { return held.Started->load(); }, "the held check started"));
    // Without the game's pack the install asks before it leaves its parts out.
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The files were unpacked without ")))
        << LastMessage().toStdString();

    *held.Released = true;
    ASSERT_TRUE(CheckEnds());
    QTest::qWait(100);
    EXPECT_EQ(Dialogs->Calls().size(), 2u) << LastMessage().toStdString();
}

// What a failed work says of its cause reaches the player's message.
TEST(WorkFailureReason, TheSystemsReasonAndThePathAreTold)
{
    const auto failure = [](auto exception) { return std::make_exception_ptr(exception); };
    const QString text = QStringLiteral("An unknown error has occurred.");
    struct TCase {
        const char* Name;
        std::exception_ptr Failure;
        QString Told;
    };
    const TCase cases[] = {
        {"a file system error",
         failure(fs::filesystem_error("cannot open", "/games/hl2mp/custom",
                                      std::make_error_code(std::errc::permission_denied))),
         text + QStringLiteral("\n\nWhat went wrong: ") + QString::fromStdString(SystemReasonText(EACCES)) +
             QStringLiteral(" (\"/games/hl2mp/custom\").")},
        {"no memory", failure(std::bad_alloc()),
         text + QStringLiteral("\n\nWhat went wrong: there was not enough memory.")},
        {"nothing said", failure(42), text},
        {"no failure", nullptr, text},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WithReasonOf(text, c.Failure), c.Told);
    }
}

} // namespace
