#pragma once
// The animated damage preview: the colour's alpha rises from 0 to its peak
// at half the effect's time and falls back to 0, as the game fades its
// damage indicators and screen fill. It runs on a worker thread and shares
// only atomics with the user-interface thread that paints it.

#include <atomic>
#include <cstdint>

namespace NS_KVX {

// The alpha at `percent` (0..100) of the effect's time for a peak alpha.
std::uint8_t DamageAnimationAlpha(float percent, std::uint8_t peakAlpha);

// Steps `alpha` every 33 ms for timeMs milliseconds with `animating` set,
// then leaves alpha 0 and animating clear. Blocks its thread meanwhile.
void RunDamageAnimation(std::atomic<std::uint8_t>& alpha, std::atomic<bool>& animating, std::uint16_t timeMs,
                        std::uint8_t peakAlpha);

} // namespace NS_KVX
