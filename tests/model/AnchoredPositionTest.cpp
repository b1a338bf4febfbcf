/*
 * Checks an anchored screen coordinate, which is a value plus a Default, Center or Reverse anchor,
 * against a 640 by 480 screen. The tests cover the absolute x and y, moves by a pixel delta,
 * saturation at the int32 limits, the text form written to game files and the anchor names. In the
 * coordinate checks, anchor code 3 acts like Default.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/AnchoredPosition.h"

using namespace NS_KVX;

TEST(AnchoredPosition, AbsoluteCoordinates)
{
    struct Case {
        TAnchoredPosition p;
        int x, y;
    };
    // Center adds the value to half the screen size and Reverse subtracts it from the full size.
    // {-175, Center} gives x 320-175 = 145 and y 240-175 = 65, and {352, Reverse} gives 640-352 =
    // 288 and 480-352 = 128.
    const Case cases[] = {
        {{0, PosAnchors::Default}, 0, 0},   {{0, PosAnchors::Reverse}, 640, 480}, {{0, PosAnchors::Center}, 320, 240},
        {{-175, PosAnchors::Center}, 145, 65}, {{352, PosAnchors::Reverse}, 288, 128},
        {{208, PosAnchors::Reverse}, 432, 272}, {{17, 3}, 17, 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnchoredPositionToAbsX(c.p), c.x) << c.p.Value << "/" << c.p.Anchor;
        EXPECT_EQ(AnchoredPositionToAbsY(c.p), c.y) << c.p.Value << "/" << c.p.Anchor;
    }
}

// A move is in screen pixels, so on a Reverse anchor the stored distance shrinks. 100 plus 13
// becomes 87, which is x 640-87 = 553, that is 13 pixels right of the 540 that 100 gave.
TEST(AnchoredPosition, MovesFollowTheScreenWhateverTheAnchor)
{
    EXPECT_EQ(AnchoredPosition_Plus({100, PosAnchors::Reverse}, 13), (TAnchoredPosition{87, PosAnchors::Reverse}));
    EXPECT_EQ(AnchoredPositionToAbsX(AnchoredPosition_Plus({100, PosAnchors::Reverse}, 13)), 553);
    EXPECT_EQ(AnchoredPosition_Minus({100, PosAnchors::Default}, 13), (TAnchoredPosition{87, PosAnchors::Default}));
    EXPECT_EQ(AnchoredPosition_Plus({5, PosAnchors::Center}, -5), AnchoredPosition_Minus({5, PosAnchors::Center}, 5));
    EXPECT_EQ(AnchoredPosition_Plus({5, 3}, 2), (TAnchoredPosition{7, 3}));

    TAnchoredPosition p{10, PosAnchors::Reverse};
    // The in-place form returns the reference it was given. Subtracting 4 from a Reverse 10 moves
    // left, so the distance from the far edge grows to 14.
    TAnchoredPosition& same = AnchoredPosition_SubtractInPlace(p, 4);
    EXPECT_EQ(&same, &p);
    EXPECT_EQ(p, (TAnchoredPosition{14, PosAnchors::Reverse}));
}

TEST(AnchoredPosition, OutOfRangeArithmeticSaturates)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(AnchoredPositionToAbsX({max, PosAnchors::Center}), max);
    // 480 minus INT32_MIN does not fit in int32, so the result is clamped to INT32_MAX instead of
    // wrapping.
    EXPECT_EQ(AnchoredPositionToAbsY({min, PosAnchors::Reverse}), max);
    EXPECT_EQ(AnchoredPosition_Plus({max, PosAnchors::Default}, 1).Value, max);
    EXPECT_EQ(AnchoredPosition_Minus({min, PosAnchors::Default}, 1).Value, min);
    // On a Reverse anchor a plus move subtracts from the stored value, so min plus 1 clamps at
    // min.
    EXPECT_EQ(AnchoredPosition_Plus({min, PosAnchors::Reverse}, 1).Value, min);
}

// Default writes the bare number, Center adds a c prefix and Reverse an r prefix. A pair is joined
// with one space.
TEST(AnchoredPosition, GameFileText)
{
    EXPECT_EQ(AnchoredPositionToString({2, PosAnchors::Default}), "2");
    EXPECT_EQ(AnchoredPositionToString({-175, PosAnchors::Center}), "c-175");
    EXPECT_EQ(AnchoredPositionToString({208, PosAnchors::Reverse}), "r208");
    EXPECT_EQ(AnchoredPositionToString({0, PosAnchors::Reverse}), "r0");
    EXPECT_EQ(AnchoredPositionToString({5, 3}), "5");
    EXPECT_EQ(AnchoredPositionToString({std::numeric_limits<std::int32_t>::min(), PosAnchors::Center}),
              "c-2147483648");
    EXPECT_EQ(AnchoredPairToString({-64, PosAnchors::Center}, {10, PosAnchors::Reverse}), "c-64 r10");
    EXPECT_EQ(CharPlusString('x', "yz"), "xyz");
}

TEST(AnchoredPosition, AnchorNames)
{
    EXPECT_EQ(std::u16string(Hl2PosAnchorHorzName(0)), u"Default (Left)");
    EXPECT_EQ(std::u16string(Hl2PosAnchorHorzName(2)), u"Reverse (Right)");
    EXPECT_EQ(std::u16string(Hl2PosAnchorVertName(0)), u"Default (Top)");
    EXPECT_EQ(std::u16string(Hl2PosAnchorVertName(1)), u"Center");
    EXPECT_EQ(std::u16string(Hl2PosAnchorVertName(2)), u"Reverse (Bottom)");
    EXPECT_EQ(std::u16string(Hl2PosAnchorHorzName(3)), u"Error!");
    EXPECT_EQ(std::u16string(Hl2PosAnchorVertName(3)), u"Error!");
}
