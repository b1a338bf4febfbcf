#pragma once
// The two ways a check of the game's files ends from outside, each set at a
// look the test chooses: nobody waits for it any more, or its time is up.
// Its clock is moved on rather than waited for, so a busy machine never ends
// a check before that look, nor a quick one after it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "install/GameUpdateCheck.h"

namespace KvxTest {

struct TCheckEnders {
    std::shared_ptr<std::atomic<bool>> Abandoned = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> Late = std::make_shared<std::atomic<bool>>(false);

    // An hour on the check's clock, which jumps a day ahead once it is late;
    // no bound on bytes.
    NS_KVX::TGameCheckBounds Bounds() const
    {
        NS_KVX::TGameCheckBounds bounds;
        bounds.MaxBytes = UINT64_MAX;
        bounds.MaxTime = std::chrono::hours(1);
        bounds.Abandoned = [abandoned = Abandoned] { return abandoned->load(); };
        bounds.Testing.Clock = [late = Late] {
            return std::chrono::steady_clock::now() + (late->load() ? std::chrono::hours(24) : std::chrono::hours(0));
        };
        return bounds;
    }
};

} // namespace KvxTest
