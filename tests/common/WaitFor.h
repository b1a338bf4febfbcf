#pragma once
// The one wait of the tests: handles the window's events until a condition
// holds, and says whether it did. Used as
//   ASSERT_TRUE(KvxTest::WaitFor([&] { return !page.Run->IsRunning(); }, "the install ended"));
// so that a wait that runs out fails the test, naming what never happened.
// (Qt's QTRY_ and QVERIFY macros report to QTest's runner: in a GoogleTest
// body a failed one returns from the test, which then passes.)

#include <QTest>
#include <gtest/gtest.h>
#include <string_view>

#include "common/TimeLimits.h"

namespace KvxTest {

template <typename TCondition>
::testing::AssertionResult WaitFor(TCondition done, std::string_view what,
                                   std::chrono::milliseconds limit = HangLimit())
{
    if (QTest::qWaitFor(done, static_cast<int>(limit.count())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never happened within " << limit.count() << " ms: " << what;
}

} // namespace KvxTest
