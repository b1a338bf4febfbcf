#pragma once
// Every thread of a pool busy until released, as threads the system refused
// to start are: what the program hands that pool waits in it. Used as
//   const KvxTest::THeldPool held(pool);
//   ASSERT_TRUE(held.WaitUntilHeld());

#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "common/WaitFor.h"

namespace KvxTest {

class THeldPool {
public:
    explicit THeldPool(QThreadPool& pool) : Threads(pool.maxThreadCount())
    {
        for (int i = 0; i < Threads; ++i)
            pool.start([state = State] {
                ++state->Holding;
                while (!state->Released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            });
    }
    ~THeldPool() { Release(); }
    THeldPool(const THeldPool&) = delete;
    THeldPool& operator=(const THeldPool&) = delete;

    ::testing::AssertionResult WaitUntilHeld() const
    {
        return WaitFor([this] { return State->Holding == Threads; }, "every thread of the pool held");
    }
    void Release() { State->Released = true; }

private:
    struct TState {
        std::atomic<int> Holding = 0;
        std::atomic<bool> Released = false;
    };
    const int Threads;
    // Shared with the threads, which may look at it after this has gone.
    std::shared_ptr<TState> State = std::make_shared<TState>();
};

} // namespace KvxTest
