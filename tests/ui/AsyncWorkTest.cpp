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

#include "ui/AsyncWork.h"

namespace {

using namespace std::chrono_literals;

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
    QTRY_VERIFY_WITH_TIMEOUT(called, 10000);
    ASSERT_TRUE(called);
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
    QTRY_VERIFY_WITH_TIMEOUT(value.has_value(), 10000);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 7);
    EXPECT_FALSE(failed);
}

TEST(AsyncWork, WorksOfALaneRunOneAfterAnother)
{
    TAsyncWork work;
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<int> reported;
    for (int i = 0; i < 4; ++i)
        work.RunThenCallback<int>(
            TestLane(),
            [&, i](QPromise<int>&) {
                mostAtOnce = std::max(mostAtOnce.load(), ++running);
                std::this_thread::sleep_for(30ms);
                {
                    const std::lock_guard lock(orderLock);
                    order.push_back(i);
                }
                --running;
                return i;
            },
            [&](std::optional<int> value, std::exception_ptr) { reported.push_back(value.value_or(-1)); });
    QTRY_VERIFY_WITH_TIMEOUT(reported.size() == 4, 10000);
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_EQ(mostAtOnce.load(), 1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3}));
    QTRY_VERIFY_WITH_TIMEOUT(LaneIsIdle(), 10000);
    EXPECT_TRUE(LaneIsIdle());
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
        QTRY_VERIFY_WITH_TIMEOUT(held.Started->load(), 10000);
        ASSERT_TRUE(held.Started->load());
        work.reset();
        if (!c.LooksAtItsPromise)
            *held.Release = true;
        QTRY_VERIFY_WITH_TIMEOUT(held.Ended->load(), 10000);
        ASSERT_TRUE(held.Ended->load());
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
    QTRY_VERIFY_WITH_TIMEOUT(running.Started->load(), 10000);
    ASSERT_TRUE(running.Started->load());

    auto left = std::make_unique<TAsyncWork>();
    const THeldWork waiting;
    left->RunThenCallback<int>(TestLane(), waiting.Work(), [](std::optional<int>, std::exception_ptr) {});
    left.reset();

    std::optional<int> next;
    first.RunThenCallback<int>(
        TestLane(), [](QPromise<int>&) { return 3; },
        [&next](std::optional<int> value, std::exception_ptr) { next = value; });
    *running.Release = true;
    QTRY_VERIFY_WITH_TIMEOUT(next.has_value(), 10000);
    ASSERT_EQ(next, 3);
    EXPECT_FALSE(waiting.Started->load());
    QTRY_VERIFY_WITH_TIMEOUT(LaneIsIdle(), 10000);
    EXPECT_TRUE(LaneIsIdle());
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
