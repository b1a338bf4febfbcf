/*
 * Computes a triangular alpha curve that peaks at the midpoint of the effect's time.
 */
#include "hudbuilder/DamageAnimation.h"

#include <algorithm>

namespace NS_KVX {

std::uint8_t DamageAnimationAlpha(float percent, std::uint8_t peakAlpha)
{
    const float a = float(peakAlpha) / 100.0f;
    // With peak 200 at 25 percent, a is 2 and the value is 25 × 2 × 2 = 100; it reaches 200 at 50
    // percent and 0 at 100, and the result is clamped to 0..255.
    const float value = percent <= 50.0f ? percent * a * 2.0f : (100.0f - (percent - 50.0f) * 2.0f) * a;
    return std::uint8_t(std::clamp(int(value), 0, 255));
}

} // namespace NS_KVX
