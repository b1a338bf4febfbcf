// The damage and zoom previews: the indicator bands and zoom widgets in
// proportion to their control, the animation's alpha rule, and their pixels.

#include <gtest/gtest.h>

#include "preview/DamageZoomPreview.h"

namespace {

using namespace NS_KVX;

TEST(DamageIndicatorsLayoutTest, BandsSpanTheMiddleOfTheHeightAndGrowWithTheWidthSetting)
{
    const QRect bounds(0, 0, 402, 202); // 400 x 200 inside the frame
    const TDamageIndicatorsLayout layout = DamageIndicatorsLayout(bounds, 36);
    ASSERT_EQ(layout.Left.size(), 4);
    EXPECT_NEAR(layout.Left[0].x(), 1 + 60, 0.01);              // outer edge at 15 % of the width
    EXPECT_NEAR(layout.Left[0].y(), 1 + 36, 0.01);              // from 18 % of the height
    EXPECT_NEAR(layout.Left[1].x(), 1 + 400 * (36 * 0.00111 + 0.15), 0.01);
    EXPECT_NEAR(layout.Left[1].y(), 1 + 66, 0.01);              // inner edge from 33 %
    EXPECT_NEAR(layout.Left[3].y(), 202 - 1 - 36, 0.01);
    // Mirrored about the middle.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(layout.Left[i].x() + layout.Right[i].x(), 402 - 1 + 1, 0.01) << i;
        EXPECT_NEAR(layout.Left[i].y(), layout.Right[i].y(), 0.01) << i;
    }

    const struct {
        std::uint16_t Wide;
        double Thickness; // share of the width
    } cases[] = {{10, 0.0111}, {36, 0.04}, {200, 0.222}};
    for (const auto& c : cases) {
        const TDamageIndicatorsLayout band = DamageIndicatorsLayout(bounds, c.Wide);
        EXPECT_NEAR((band.Left[1].x() - band.Left[0].x()) / 400.0, c.Thickness, 0.001) << c.Wide;
    }
}

TEST(DamageEffectColorTest, AnimatedModeUsesTheAnimationAlphaOrWaits)
{
    const TRgbaColor red{255, 0, 0, 200};
    EXPECT_EQ(DamageEffectColor(red, 30, false, false), red);
    EXPECT_EQ(DamageEffectColor(red, 30, false, true), red);
    EXPECT_EQ(DamageEffectColor(red, 30, true, true), (TRgbaColor{255, 0, 0, 30}));
    EXPECT_FALSE(DamageEffectColor(red, 30, true, false).has_value());
}

TEST(ZoomLayoutTest, DefaultSizesAtNinetySixDpi)
{
    const TZoomSettings sizes; // 66, 74, 4, 16
    const TZoomLayout layout = ZoomLayout(QRect(0, 0, 400, 200), 1.0f, sizes);
    EXPECT_EQ(layout.Center, QPoint(200, 100));
    ASSERT_EQ(layout.Circles.size(), 2u);
    EXPECT_EQ(layout.Circles[0], QRect(160, 60, 80, 80));
    EXPECT_EQ(layout.Circles[1], QRect(155, 55, 90, 90));
    ASSERT_FALSE(layout.Lines.empty());
    // Lines 2 px high, every 9 px, the centre and the first gap left empty.
    EXPECT_EQ(layout.Lines[0], QLine(182, 99, 182, 101));
    EXPECT_EQ(layout.Lines[1], QLine(173, 99, 173, 101));
    for (const QLine& line : layout.Lines) {
        EXPECT_GT(std::abs(line.x1() - 200), 9);
        EXPECT_GT(line.x1(), 9);
        EXPECT_LT(line.x1(), 400 - 9);
    }
}

TEST(ZoomLayoutTest, ZeroSizesDropTheirWidgetsAndTinyOnesStayVisible)
{
    TZoomSettings sizes;
    sizes.LinesGap = 0;
    sizes.Circle1Radius = 0;
    TZoomLayout layout = ZoomLayout(QRect(0, 0, 400, 200), 1.0f, sizes);
    EXPECT_TRUE(layout.Lines.empty());
    ASSERT_EQ(layout.Circles.size(), 1u);
    EXPECT_EQ(layout.Circles[0].width(), 2 * 45);

    sizes = TZoomSettings{};
    sizes.LinesHeight = 0;
    EXPECT_TRUE(ZoomLayout(QRect(0, 0, 400, 200), 1.0f, sizes).Lines.empty());

    sizes = TZoomSettings{};
    sizes.LinesGap = 1; // 0.62 truncates to 0: the gap becomes 2
    sizes.Circle1Radius = 1;
    layout = ZoomLayout(QRect(0, 0, 400, 200), 1.0f, sizes);
    ASSERT_GE(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[0].x1() - layout.Lines[1].x1(), 2);
    EXPECT_EQ(layout.Circles[0], QRect(198, 98, 4, 4));
}

TEST(ZoomLayoutTest, ScalesWithZoomNotWithTheControl)
{
    const TZoomSettings sizes;
    EXPECT_EQ(ZoomLayout(QRect(0, 0, 800, 400), 1.0f, sizes).Circles[0].width(), 80);
    EXPECT_EQ(ZoomLayout(QRect(0, 0, 400, 200), 2.0f, sizes).Circles[0].width(), 2 * int(2 * 0.62f * 66));
}

} // namespace
