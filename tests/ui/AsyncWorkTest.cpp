// Work off the window's thread: its result or the exception it ended with
// reaches the callback on the window's thread, and works of one lane run one
// after another.

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/AsyncWork.h"

namespace {

using namespace std::chrono_literals;

TEST(AsyncWork, TheExceptionAWorkEndedWithReachesItsCallback)
{
    QObject owner;
    TAsyncWork work(&owner);
    bool called = false;
    std::optional<int> result = 1;
    std::string told;
    work.RunThenCallback(
        []() -> int {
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
            }
        });
    QTRY_VERIFY_WITH_TIMEOUT(called, 10000);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(told, "/games/hl2mp/custom");

    // A work that returns gives its value and no exception; a callback that
    // takes no exception is still given nothing when the work failed.
    std::optional<int> value;
    bool failed = true;
    work.RunThenCallback([] { return 7; }, [&](std::optional<int> v, std::exception_ptr failure) {
        value = v;
        failed = failure != nullptr;
    });
    QTRY_VERIFY_WITH_TIMEOUT(value.has_value(), 10000);
    EXPECT_EQ(*value, 7);
    EXPECT_FALSE(failed);
    bool plainCalled = false;
    work.RunThenCallback([]() -> int { throw std::runtime_error("gone"); }, [&](std::optional<int> v) {
        plainCalled = true;
        EXPECT_FALSE(v.has_value());
    });
    QTRY_VERIFY_WITH_TIMEOUT(plainCalled, 10000);
}

TEST(AsyncWork, WorksOfALaneRunOneAfterAnother)
{
    QObject owner;
    TAsyncWork work(&owner);
    // Held as the program holds its lanes: for the life of the process.
    static TWorkLane& lane = TWorkLane::Make();
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<int> reported;
    for (int i = 0; i < 4; ++i)
        work.RunThenCallback(
            lane,
            [&, i] {
                mostAtOnce = std::max(mostAtOnce.load(), ++running);
                std::this_thread::sleep_for(30ms);
                {
                    const std::lock_guard lock(orderLock);
                    order.push_back(i);
                }
                --running;
                return i;
            },
            [&](std::optional<int> value) { reported.push_back(value.value_or(-1)); });
    QTRY_VERIFY_WITH_TIMEOUT(reported.size() == 4, 10000);
    EXPECT_EQ(mostAtOnce.load(), 1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3}));
    QTRY_VERIFY_WITH_TIMEOUT(!lane.IsBusy(), 10000);
}

// Once its owner is gone no report arrives, though the work ends after.
TEST(AsyncWork, NoReportReachesAnOwnerThatIsGone)
{
    auto owner = std::make_unique<QObject>();
    auto work = std::make_unique<TAsyncWork>(owner.get());
    const auto release = std::make_shared<std::atomic<bool>>(false);
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    bool called = false;
    work->RunThenCallback(
        [release, ended] {
            while (!*release)
                std::this_thread::sleep_for(5ms);
            *ended = true;
            return 1;
        },
        [&called](std::optional<int>) { called = true; });
    work.reset();
    owner.reset();
    *release = true;
    QTRY_VERIFY_WITH_TIMEOUT(ended->load(), 10000);
    QTest::qWait(100);
    EXPECT_FALSE(called);
}

// A report posted while its owner lived, still on its way when the owner
// goes: the mailbox drops it, whichever of the two went.
TEST(AsyncWork, AReportOnItsWayWhenTheOwnerGoesIsDropped)
{
    struct TCase {
        const char* Name;
        bool WorkGoes;    // the page's work, which abandons its reports
        bool ContextGoes; // the object the reports are for
    };
    const TCase cases[] = {{"the work goes", true, false}, {"the object goes", false, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto owner = std::make_unique<QObject>();
        auto work = std::make_unique<TAsyncWork>(owner.get());
        bool called = false;
        std::thread([report = work->Reporter(), &called] { report([&called] { called = true; }); }).join();
        if (c.WorkGoes)
            work.reset();
        if (c.ContextGoes)
            owner.reset();
        QTest::qWait(100);
        EXPECT_FALSE(called);
    }
}

} // namespace
