#include <gtest/gtest.h>

#include <chrono>

#include "hudbuilder/DamageAnimation.h"

namespace {

using namespace NS_KVX;

TEST(DamageAnimation, AlphaRisesToThePeakAtHalfTimeAndFallsBack)
{
    struct Case {
        float percent;
        std::uint8_t peak;
        std::uint8_t alpha;
    };
    const Case cases[] = {
        {0, 200, 0}, {25, 200, 100}, {50, 200, 200}, {75, 200, 100}, {100, 200, 0},
        {50, 255, 255}, {50, 0, 0}, {120, 200, 0}, // past the end: never below 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(DamageAnimationAlpha(c.percent, c.peak), c.alpha) << c.percent << " " << int(c.peak);
}

TEST(DamageAnimation, RunsForItsTimeAndEndsAtZero)
{
    std::atomic<std::uint8_t> alpha{77};
    std::atomic<bool> animating{false};
    const auto start = std::chrono::steady_clock::now();
    RunDamageAnimation(alpha, animating, 150, 200);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(150));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    EXPECT_EQ(alpha, 0);
    EXPECT_FALSE(animating);
}

TEST(DamageAnimation, ZeroTimeEndsAtOnce)
{
    std::atomic<std::uint8_t> alpha{5};
    std::atomic<bool> animating{true};
    RunDamageAnimation(alpha, animating, 0, 200);
    EXPECT_EQ(alpha, 0);
    EXPECT_FALSE(animating);
}

} // namespace
