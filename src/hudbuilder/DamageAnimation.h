#pragma once
// The animated damage preview's curve: the colour's alpha rises from 0 to its
// peak at half the effect's time and falls back to 0, as the game fades its
// damage indicators and screen fill.

#include <cstdint>

namespace NS_KVX {

// The alpha at `percent` (0..100) of the effect's time for a peak alpha.
std::uint8_t DamageAnimationAlpha(float percent, std::uint8_t peakAlpha);

} // namespace NS_KVX
