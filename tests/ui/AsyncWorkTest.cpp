// Work off the window's thread: its result or the exception it ended with
// reaches the callback on the window's thread, works of one lane run one
// after another, and an owner that goes stops its works and hears nothing more.

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/WaitFor.h"
#include "ui/AsyncWork.h"

namespace {

using namespace std::chrono_literals;
using KvxTest::AtOnce;
using KvxTest::WaitFor;

// Held as the program holds its lanes: for the life of the process.
QThreadPool& TestLane()
{
    static QThreadPool& lane = MakeWorkPool(1);
    return lane;
}

bool LaneIsIdle()
{
    return TestLane().activeThreadCount() == 0;
}

// Ends when `Release` is set or, if it looks, once its promise is cancelled.
struct THeldWork {
    std::shared_ptr<std::atomic<bool>> Started = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> Release = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> StoppedByCancel = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> Ended = std::make_shared<std::atomic<bool>>(false);

    auto Work(bool looksAtItsPromise = true) const
    {
        return [*this, looksAtItsPromise](QPromise<int>& promise) {
            *Started = true;
            while (!*Release && !(looksAtItsPromise && promise.isCanceled()))
                std::this_thread::sleep_for(2ms);
            *StoppedByCancel = !*Release;
            *Ended = true;
            return 1;
        };
    }
};

TEST(AsyncWork, TheResultOrTheExceptionAWorkEndedWithReachesItsCallback)
{
    TAsyncWork work;
    bool called = false;
    std::optional<int> result = 1;
    std::string told;
    work.RunThenCallback<int>(
        OwnThreadWorks(),
        [](QPromise<int>&) -> int {
            throw std::filesystem::filesystem_error("cannot open", "/games/hl2mp/custom",
                                                    std::make_error_code(std::errc::permission_denied));
        },
        [&](std::optional<int> value, std::exception_ptr failure) {
            called = true;
            result = value;
            try {
                std::rethrow_exception(failure);
            } catch (const std::filesystem::filesystem_error& error) {
                told = error.path1().string();
            } catch (...) {
                told = "another exception";
            }
        });
    ASSERT_TRUE(WaitFor([&] { return called; }, "the failed work's callback was called"));
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(told, "/games/hl2mp/custom");

    // A work that returns gives its value and no exception.
    std::optional<int> value;
    bool failed = true;
    work.RunThenCallback<int>(
        OwnThreadWorks(), [](QPromise<int>&) { return 7; },
        [&](std::optional<int> v, std::exception_ptr failure) {
            value = v;
            failed = failure != nullptr;
        });
    ASSERT_TRUE(WaitFor([&] { return value.has_value(); }, "the work's value reached its callback"));
    EXPECT_EQ(*value, 7);
    EXPECT_FALSE(failed);
}

TEST(AsyncWork, WorksOfALaneRunOneAfterAnother)
{
    // Held by the works themselves: a failed assertion ends the test while
    // they may still run.
    struct TLaneRecord {
        std::atomic<int> Running = 0;
        std::atomic<int> MostAtOnce = 0;
        std::mutex OrderLock;
        std::vector<int> Order;
    };
    const auto record = std::make_shared<TLaneRecord>();
    TAsyncWork work;
    std::vector<int> reported;
    for (int i = 0; i < 4; ++i)
        work.RunThenCallback<int>(
            TestLane(),
            [record, i](QPromise<int>&) {
                record->MostAtOnce = std::max(record->MostAtOnce.load(), ++record->Running);
                std::this_thread::sleep_for(30ms);
                {
                    const std::lock_guard lock(record->OrderLock);
                    record->Order.push_back(i);
                }
                --record->Running;
                return i;
            },
            [&](std::optional<int> value, std::exception_ptr) { reported.push_back(value.value_or(-1)); });
    ASSERT_TRUE(WaitFor([&] { return reported.size() == 4; }, "the lane's four works reported"));
    EXPECT_EQ(record->MostAtOnce.load(), 1);
    const std::lock_guard lock(record->OrderLock);
    EXPECT_EQ(record->Order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(WaitFor(LaneIsIdle, "the lane went idle after its last work", AtOnce()));
}

// An owner that goes while its work runs: the work is told to stop and
// does, or runs out on its own when it never looks; no report arrives.
TEST(AsyncWork, AWorkWhoseOwnerWentStopsAndNoReportArrives)
{
    struct TCase {
        const char* Name;
        bool LooksAtItsPromise;
    };
    const TCase cases[] = {{"the work looks at its promise", true}, {"the work never looks", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto work = std::make_unique<TAsyncWork>();
        const THeldWork held;
        bool called = false;
        work->RunThenCallback<int>(OwnThreadWorks(), held.Work(c.LooksAtItsPromise),
                                   [&called](std::optional<int>, std::exception_ptr) { called = true; });
        ASSERT_TRUE(WaitFor([&] { return held.Started->load(); }, "the work started"));
        work.reset();
        if (!c.LooksAtItsPromise)
            *held.Release = true;
        ASSERT_TRUE(WaitFor([&] { return held.Ended->load(); }, "the work ended once its owner went", AtOnce()));
        EXPECT_EQ(held.StoppedByCancel->load(), c.LooksAtItsPromise);
        QTest::qWait(100);
        EXPECT_FALSE(called);
    }
}

// A work waiting in a lane when its owner goes never begins, and the lane
// goes on with the next owner's works.
TEST(AsyncWork, AWorkWaitingInALaneWhoseOwnerWentNeverBegins)
{
    TAsyncWork first;
    const THeldWork running;
    first.RunThenCallback<int>(TestLane(), running.Work(), [](std::optional<int>, std::exception_ptr) {});
    ASSERT_TRUE(WaitFor([&] { return running.Started->load(); }, "the lane's first work started"));

    auto left = std::make_unique<TAsyncWork>();
    const THeldWork waiting;
    left->RunThenCallback<int>(TestLane(), waiting.Work(), [](std::optional<int>, std::exception_ptr) {});
    left.reset();

    std::optional<int> next;
    first.RunThenCallback<int>(
        TestLane(), [](QPromise<int>&) { return 3; },
        [&next](std::optional<int> value, std::exception_ptr) { next = value; });
    *running.Release = true;
    ASSERT_TRUE(WaitFor([&] { return next.has_value(); }, "the next owner's work ran, past the gone owner's", AtOnce()));
    EXPECT_EQ(next, 3);
    EXPECT_FALSE(waiting.Started->load());
    EXPECT_TRUE(WaitFor(LaneIsIdle, "the lane went idle after its last work", AtOnce()));
}

// A page may end itself from a work's callback (the install's result closes
// the page that ran it): the owner goes while its own report is delivered.
TEST(AsyncWork, AnOwnerMayEndInsideItsOwnCallback)
{
    auto owner = std::make_unique<TAsyncWork>();
    int calls = 0;
    owner->RunThenCallback<int>(
        OwnThreadWorks(), [](QPromise<int>&) { return 5; },
        [&owner, &calls](std::optional<int> value, std::exception_ptr) {
            ++calls;
            EXPECT_EQ(value, 5);
            owner.reset();
        });
    ASSERT_TRUE(WaitFor([&] { return calls > 0; }, "the work's callback was called"));
    // Let what the callback left behind be deleted.
    QTest::qWait(50);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, 1);
}

// The owner goes while its work's result and progress are on their way, or
// while the work is still reporting them from its thread: nothing arrives,
// and nothing touches what is gone (the sanitizer build watches this).
TEST(AsyncWork, ReportsOnTheirWayWhenTheOwnerGoesAreDropped)
{
    bool called = false;
    for (int round = 0; round < 200; ++round) {
        auto work = std::make_unique<TAsyncWork>();
        const auto ended = std::make_shared<std::atomic<bool>>(false);
        const QFutureWatcher<int>& watcher = work->RunThenCallback<int>(
            OwnThreadWorks(),
            [ended](QPromise<int>& promise) {
                promise.setProgressRange(0, 100);
                for (int percent = 1; percent <= 100; ++percent)
                    promise.setProgressValue(percent);
                *ended = true;
                return 1;
            },
            [&called](std::optional<int>, std::exception_ptr) { called = true; });
        QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, [&called](int) { called = true; });
        // Every other round the work has ended and posted all it has to say.
        if (round % 2 == 0)
            while (!*ended)
                std::this_thread::sleep_for(1ms);
        work.reset();
    }
    QTest::qWait(100);
    EXPECT_FALSE(called);
}

} // namespace
