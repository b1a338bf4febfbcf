#include "hudbuilder/DamageAnimation.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace NS_KVX {

std::uint8_t DamageAnimationAlpha(float percent, std::uint8_t peakAlpha)
{
    const float a = float(peakAlpha) / 100.0f;
    const float value = percent <= 50.0f ? percent * a * 2.0f : (100.0f - (percent - 50.0f) * 2.0f) * a;
    return std::uint8_t(std::clamp(int(value), 0, 255));
}

void RunDamageAnimation(std::atomic<std::uint8_t>& alpha, std::atomic<bool>& animating, std::uint16_t timeMs,
                        std::uint8_t peakAlpha)
{
    using namespace std::chrono;
    constexpr auto Step = milliseconds(33);
    const auto start = steady_clock::now();
    animating = true;
    const auto total = microseconds(std::int64_t(timeMs) * 1000);
    for (microseconds elapsed{0}; timeMs > 0 && elapsed < total;) {
        const float percent = float(elapsed.count()) / (float(timeMs) * 10.0f);
        alpha = DamageAnimationAlpha(percent, peakAlpha);
        std::this_thread::sleep_until(steady_clock::now() + Step);
        elapsed = duration_cast<microseconds>(steady_clock::now() - start);
    }
    alpha = 0;
    animating = false;
}

} // namespace NS_KVX
