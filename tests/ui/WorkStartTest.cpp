// Works that get no thread: a thread the system refuses holds its place in
// its pool for good, as a thread held here does. Such a work is told as not
// started once its start limit passes, never runs after, lets go of what it
// holds at once, and the works after it go to another pool.

#include <gtest/gtest.h>

#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "common/HeldPool.h"
#include "common/WaitFor.h"
#include "ui/AsyncWork.h"

namespace {

using namespace std::chrono_literals;
using KvxTest::THeldPool;
using KvxTest::WaitFor;

// Pools of a test's own, held as the program holds its own: for the life of the process.
TWorkPool& NewWorkPool(int threads)
{
    static auto* const made = new std::vector<TWorkPool*>();
    made->push_back(new TWorkPool(threads));
    return *made->back();
}

// What a test's work holds, as the install holds its lock.
struct THeld {};

struct TOutcome {
    bool Called = false;
    bool NotStarted = false;
    TNotBegun Why = TNotBegun::NoThread;
    std::optional<int> Value;
};

// Runs a work that notes that it ran and holds `held`.
void RunNoting(TAsyncWork& work, TWorkPool& pools, std::shared_ptr<THeld> held, std::shared_ptr<std::atomic<bool>> ran,
               TOutcome& outcome, std::chrono::milliseconds startLimit)
{
    work.RunThenCallback<int>(
        pools,
        [held = std::move(held), ran = std::move(ran)](QPromise<int>&) {
            *ran = true;
            return 5;
        },
        [&outcome](std::optional<int> value, std::exception_ptr) {
            outcome.Called = true;
            outcome.Value = value;
        },
        [&outcome](TNotBegun why) {
            outcome.NotStarted = true;
            outcome.Why = why;
        },
        startLimit);
}

TEST(WorkStart, AWorkWithoutAThreadIsToldAndTheNextGoesElsewhere)
{
    TWorkPool& lanes = NewWorkPool(1);
    QThreadPool& stuck = lanes.Pool();
    THeldPool threads(stuck);
    ASSERT_TRUE(threads.WaitUntilHeld());

    TAsyncWork work;
    auto held = std::make_shared<THeld>();
    const std::weak_ptr<THeld> holds = held;
    const auto ran = std::make_shared<std::atomic<bool>>(false);
    TOutcome waiting;
    RunNoting(work, lanes, std::move(held), ran, waiting, 200ms);
    ASSERT_TRUE(WaitFor([&] { return waiting.NotStarted; }, "the work was told as not started"));
    EXPECT_EQ(waiting.Why, TNotBegun::NoThread);
    EXPECT_FALSE(waiting.Called);
    // What it held is let go at once: a lock it holds is free for the next install.
    EXPECT_TRUE(holds.expired());
    EXPECT_NE(&lanes.Pool(), &stuck);

    // The next work runs at once in a pool of its own, though the stuck one is still held.
    TOutcome next;
    const auto nextRan = std::make_shared<std::atomic<bool>>(false);
    RunNoting(work, lanes, std::make_shared<THeld>(), nextRan, next, WorkStartLimit);
    ASSERT_TRUE(WaitFor([&] { return next.Called; }, "the next work reported"));
    EXPECT_EQ(next.Value, 5);
    EXPECT_FALSE(next.NotStarted);

    // Its thread freed at last, the stuck pool runs nothing of the work given up.
    threads.Release();
    ASSERT_TRUE(WaitFor([&] { return stuck.activeThreadCount() == 0; }, "the stuck pool emptied"));
    EXPECT_FALSE(ran->load());
    EXPECT_FALSE(waiting.Called);
}

// A work that began in time runs to its end and reports, though its start
// limit passes while it runs.
TEST(WorkStart, AWorkThatBeganInTimeIsNeverToldAsNotStarted)
{
    TWorkPool& pools = NewWorkPool(2);
    TAsyncWork work;
    const auto began = std::make_shared<std::atomic<bool>>(false);
    const auto release = std::make_shared<std::atomic<bool>>(false);
    TOutcome outcome;
    constexpr auto limit = 300ms;
    work.RunThenCallback<int>(
        pools,
        [began, release](QPromise<int>&) {
            *began = true;
            while (!*release)
                std::this_thread::sleep_for(2ms);
            return 8;
        },
        [&outcome](std::optional<int> value, std::exception_ptr) {
            outcome.Called = true;
            outcome.Value = value;
        },
        [&outcome](TNotBegun) { outcome.NotStarted = true; }, limit);
    ASSERT_TRUE(WaitFor([&] { return began->load(); }, "the work began"));
    bool limitPassed = false;
    QTimer::singleShot(2 * limit, [&limitPassed] { limitPassed = true; });
    ASSERT_TRUE(WaitFor([&] { return limitPassed; }, "the start limit passed"));
    *release = true;
    ASSERT_TRUE(WaitFor([&] { return outcome.Called; }, "the work reported"));
    EXPECT_EQ(outcome.Value, 8);
    EXPECT_FALSE(outcome.NotStarted);
}

// A work that waits in a lane behind an earlier work of ours still running
// (one stuck on a slow disk) is told as waiting behind it, not as refused a
// thread, and the next goes to another lane.
TEST(WorkStart, AWorkBehindARunningOneIsToldAsWaitingBehindIt)
{
    TWorkPool& lanes = NewWorkPool(1);
    QThreadPool& busy = lanes.Pool();
    TAsyncWork work;
    const auto began = std::make_shared<std::atomic<bool>>(false);
    const auto release = std::make_shared<std::atomic<bool>>(false);
    TOutcome first;
    work.RunThenCallback<int>(
        lanes,
        [began, release](QPromise<int>&) {
            *began = true;
            while (!*release)
                std::this_thread::sleep_for(2ms);
            return 1;
        },
        [&first](std::optional<int> value, std::exception_ptr) {
            first.Called = true;
            first.Value = value;
        },
        [&first](TNotBegun) { first.NotStarted = true; }, WorkStartLimit);
    ASSERT_TRUE(WaitFor([&] { return began->load(); }, "the first work began"));

    const auto ran = std::make_shared<std::atomic<bool>>(false);
    TOutcome behind;
    RunNoting(work, lanes, std::make_shared<THeld>(), ran, behind, 200ms);
    ASSERT_TRUE(WaitFor([&] { return behind.NotStarted; }, "the work behind was told as not started"));
    EXPECT_EQ(behind.Why, TNotBegun::BehindRunningWorks);
    EXPECT_NE(&lanes.Pool(), &busy);

    *release = true;
    ASSERT_TRUE(WaitFor([&] { return first.Called; }, "the first work reported"));
    EXPECT_EQ(first.Value, 1);
    ASSERT_TRUE(WaitFor([&] { return busy.activeThreadCount() == 0; }, "the busy lane emptied"));
    EXPECT_FALSE(ran->load());
}

// An owner that goes while its work waits for a thread: the work never
// begins, lets go of what it holds, and nothing is told.
TEST(WorkStart, AWorkWaitingForAThreadWhoseOwnerWentLetsGoOfWhatItHolds)
{
    TWorkPool& lanes = NewWorkPool(1);
    QThreadPool& lane = lanes.Pool();
    THeldPool threads(lane);
    ASSERT_TRUE(threads.WaitUntilHeld());

    auto work = std::make_unique<TAsyncWork>();
    auto held = std::make_shared<THeld>();
    const std::weak_ptr<THeld> holds = held;
    const auto ran = std::make_shared<std::atomic<bool>>(false);
    TOutcome outcome;
    RunNoting(*work, lanes, std::move(held), ran, outcome, WorkStartLimit);
    EXPECT_FALSE(holds.expired());
    work.reset();
    EXPECT_TRUE(holds.expired());

    threads.Release();
    ASSERT_TRUE(WaitFor([&] { return lane.activeThreadCount() == 0; }, "the lane emptied"));
    EXPECT_FALSE(ran->load());
    EXPECT_FALSE(outcome.Called);
    EXPECT_FALSE(outcome.NotStarted);
    // Only a work not begun in time leaves its pool.
    EXPECT_EQ(&lanes.Pool(), &lane);
}

} // namespace
