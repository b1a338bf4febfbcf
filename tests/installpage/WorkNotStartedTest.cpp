// The page's works when the system gives them no thread, as at a process's
// thread limit: a thread the system refuses holds its place in its pool for
// good, as the threads held here do. The page says what could not start,
// never stays locked, and the next work goes ahead without waiting behind it.

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "common/HeldPool.h"
#include "common/WaitFor.h"
#include "installpage/InstallPageFixtures.h"
#include "installpage/InstallPageTestSupport.h"
#include "installpage/InstallPageTexts.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
using namespace std::chrono_literals;

const QString Success = QStringLiteral("All files successfully unpacked.");
// Long past a thread's start on any machine, short for a test.
constexpr std::chrono::milliseconds ShortStartLimit = 1500ms;

class WorkNotStarted : public InstallPage {
protected:
    fs::path Custom;

    void SetUp() override
    {
        InstallPage::SetUp();
        Custom = ChooseGame(Games::Hl2Deathmatch);
    }

    // The page made as the tab makes it.
    void MakePage()
    {
        Page = std::make_unique<TF_InstallToGame>(nullptr, Data);
        Page->Run->Testing.InstallHooks = Hooks;
    }

    // The works begun from now on are told as not started soon.
    void TellSoon() { Page->Run->Testing.StartLimit = ShortStartLimit; }

    bool PageIsFree() const
    {
        return !Page->Run->IsRunning() && Page->isEnabled() && Page->Btn_InstallToGame->isEnabled() &&
               !Page->PB_Install->isVisible();
    }

    QString Line() const { return Page->Lbl_MainTip1->text(); }
};

// Opening: the search for the folder gets no thread. The saved folder is
// shown, the button takes a click, and the line says why nothing was looked at.
TEST_F(WorkNotStarted, OpeningWithoutAThreadShowsTheSavedFolder)
{
    {
        const THeldPool held(OwnThreadWorks().Pool());
        ASSERT_TRUE(held.WaitUntilHeld());
        MakePage();
        TellSoon();
        Page->show();
        ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsOpening(); }, "the opening ended"));
    }
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(Custom.string()));
    EXPECT_TRUE(Page->TE_Path->placeholderText().isEmpty());
    EXPECT_TRUE(PageIsFree());
    EXPECT_EQ(Line(), WorkNotStartedText(TUnstartedWork::FolderSearch));
    EXPECT_TRUE(Page->Lbl_MainTip1->isEnabled());

    // The next click finds a thread again.
    Page->Run->Testing.StartLimit = WorkStartLimit;
    Install();
    EXPECT_EQ(LastMessage(), Success) << LastMessage().toStdString();
}

// Install pressed: the check of the chosen folder gets no thread. The page
// says so and is free again; the next click installs.
TEST_F(WorkNotStarted, APlanWithoutAThreadIsToldAndThePageIsFree)
{
    MakePage();
    Page->show();
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsCheckingGame(); }, "the page's own check ended"));
    {
        const THeldPool held(OwnThreadWorks().Pool());
        ASSERT_TRUE(held.WaitUntilHeld());
        TellSoon();
        Page->Btn_InstallToGame->click();
        EXPECT_EQ(Page->Run->Stage(), TInstallRun::TStage::Planning);
        ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsRunning(); }, "the plan was given up"));
    }
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Caption, Dialogs::ErrorCaption);
    EXPECT_EQ(LastMessage(), WorkNotStartedText(TUnstartedWork::FolderCheck));
    EXPECT_TRUE(PageIsFree());
    EXPECT_FALSE(Data.Busy.IsBusy());
    EXPECT_FALSE(fs::exists(Custom / "kvx"));

    Page->Run->Testing.StartLimit = WorkStartLimit;
    Install();
    EXPECT_EQ(LastMessage(), Success) << LastMessage().toStdString();
}

// The player answered Yes, and the writing gets no thread: no file is
// written, the page is free, and the lock the plan took is let go, so the
// next install is not told that another one runs.
TEST_F(WorkNotStarted, AnInstallWithoutAThreadLetsGoOfItsLock)
{
    // Without the game's pack the install asks before it leaves its parts out.
    fs::remove(Custom.parent_path() / "hl2mp_pak_dir.vpk");
    MakePage();
    Page->show();
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsCheckingGame(); }, "the page's own check ended"));
    std::unique_ptr<THeldPool> held;
    Dialogs->WhileAsking = [&] {
        held = std::make_unique<THeldPool>(OwnThreadWorks().Pool());
        EXPECT_TRUE(held->WaitUntilHeld());
        TellSoon();
    };
    Dialogs->QueueYes();
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsRunning(); }, "the install was given up"));
    Dialogs->WhileAsking = nullptr;
    held.reset();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(LastMessage(), WorkNotStartedText(TUnstartedWork::Install));
    EXPECT_TRUE(PageIsFree());
    EXPECT_FALSE(Data.Busy.IsBusy());
    EXPECT_FALSE(fs::exists(Custom / "kvx"));

    Page->Run->Testing.StartLimit = WorkStartLimit;
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 4u);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The files were unpacked without ")))
        << LastMessage().toStdString();
    EXPECT_TRUE(fs::is_directory(Custom / "kvx"));
}

// The check of the game's files gets no thread, its lane held: the line
// says so, and the next page's check runs at once in a lane of its own.
TEST_F(WorkNotStarted, ACheckWithoutAThreadIsToldAndTheNextDoesNotWaitBehindIt)
{
    Install();
    ASSERT_EQ(LastMessage(), Success) << LastMessage().toStdString();
    Page.reset();
    Dialogs->Clear();

    const THeldPool held(TInstallRun::GameCheckLane());
    ASSERT_TRUE(held.WaitUntilHeld());
    MakePage();
    TellSoon();
    Page->show();
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsCheckingGame(); }, "the check was given up"));
    EXPECT_EQ(Line(), WorkNotStartedText(TUnstartedWork::GameCheck));
    EXPECT_TRUE(PageIsFree());

    const auto checked = std::make_shared<std::atomic<bool>>(false);
    Page = std::make_unique<TF_InstallToGame>(nullptr, Data);
    Page->Run->Testing.CheckBounds.Testing.BeforeEachFile = [checked] { *checked = true; };
    Page->show();
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsCheckingGame(); }, "the next check ended"));
    EXPECT_TRUE(checked->load());
    EXPECT_NE(Line(), WorkNotStartedText(TUnstartedWork::GameCheck));
    EXPECT_TRUE(Dialogs->Calls().empty());
}

// A check that waits in its lane behind an earlier one stuck on a slow disk
// is told as waiting behind it, never as refused a thread.
TEST_F(WorkNotStarted, ACheckBehindAStuckOneIsToldAsWaitingBehindIt)
{
    Install();
    ASSERT_EQ(LastMessage(), Success) << LastMessage().toStdString();
    Page.reset();
    Dialogs->Clear();

    // The first page's check reads a disk that stopped answering, and the page goes.
    const auto reading = std::make_shared<std::atomic<bool>>(false);
    const auto answers = std::make_shared<std::atomic<bool>>(false);
    MakePage();
    Page->Run->Testing.CheckBounds.Testing.BeforeEachFile = [reading, answers] {
        *reading = true;
        while (!*answers)
            std::this_thread::sleep_for(2ms);
    };
    Page->show();
    ASSERT_TRUE(WaitFor([&] { return reading->load(); }, "the first check is stuck reading"));
    Page.reset();

    MakePage();
    TellSoon();
    Page->show();
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsCheckingGame(); }, "the check behind was given up"));
    *answers = true;
    EXPECT_EQ(Line(), WorkNotStartedText(TUnstartedWork::GameCheck, TNotBegun::BehindRunningWorks));
    EXPECT_NE(Line(), WorkNotStartedText(TUnstartedWork::GameCheck));
    EXPECT_TRUE(PageIsFree());
    EXPECT_TRUE(Dialogs->Calls().empty());
}

// What the check could not tell is out of date once an install has ended.
TEST_F(WorkNotStarted, TheCheckLineGoesOnceAnInstallEnds)
{
    Install();
    ASSERT_EQ(LastMessage(), Success) << LastMessage().toStdString();
    Page.reset();
    Dialogs->Clear();

    TGameCheckBounds noTime;
    noTime.MaxTime = 0ms;
    OpenWith(noTime);
    ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsCheckingGame(); }, "the check ended"));
    ASSERT_EQ(Line(), GameCheckEndedText(TReadBound::Time));
    const QString tip = QStringLiteral("The install creates the \"custom\" folder if it is missing.");

    Install();
    EXPECT_EQ(LastMessage(), Success) << LastMessage().toStdString();
    EXPECT_EQ(Line(), tip);
    EXPECT_FALSE(Page->Lbl_MainTip1->isEnabled());
}

} // namespace
