// The damage and zoom previews: the indicator bands and zoom widgets in
// proportion to their control, the animation's alpha rule, and their pixels.

#include <gtest/gtest.h>

#include <QPixmap>

#include "preview/DamageZoomPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

TEST(DamageIndicatorsLayoutTest, BandsSpanTheMiddleOfTheHeightAndGrowWithTheWidthSetting)
{
    const QRect bounds(0, 0, 402, 202); // 400 x 200 inside the frame
    // With 400 by 200 inside the frame, the outer points start at 15 % across (60) and 18 % down
    // (36). The inner points sit at (0.15 + 36 × 0.00111) × 400 ≈ 76 and 33 % down (66).
    const TDamageIndicatorsLayout layout = DamageIndicatorsLayout(bounds, 36);
    ASSERT_EQ(layout.Left.size(), 4);
    EXPECT_NEAR(layout.Left[0].x(), 1 + 60, 0.01);              // outer edge at 15 % of the width
    EXPECT_NEAR(layout.Left[0].y(), 1 + 36, 0.01);              // from 18 % of the height
    EXPECT_NEAR(layout.Left[1].x(), 1 + 400 * (36 * 0.00111 + 0.15), 0.01);
    EXPECT_NEAR(layout.Left[1].y(), 1 + 66, 0.01);              // inner edge from 33 %
    EXPECT_NEAR(layout.Left[3].y(), 202 - 1 - 36, 0.01);
    // Mirrored about the middle.
    for (int i = 0; i < 4; ++i) {
        // Right points mirror the left ones about x 201, the middle of 402, so each pair of x
        // values sums to 402.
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
    // Outside animated mode the colour passes through unchanged whether or not an animation runs.
    // In animated mode the animation's alpha 30 replaces 200, and with no animation running there
    // is no colour at all.
    EXPECT_EQ(DamageEffectColor(red, 30, false, false), red);
    EXPECT_EQ(DamageEffectColor(red, 30, false, true), red);
    EXPECT_EQ(DamageEffectColor(red, 30, true, true), (TRgbaColor{255, 0, 0, 30}));
    EXPECT_FALSE(DamageEffectColor(red, 30, true, false).has_value());
}

TEST(ZoomLayoutTest, DefaultSizesAtNinetySixDpi)
{
    const TZoomSettings sizes; // 66, 74, 4, 16
    // Each size becomes int(0.62 × zoom × setting). Radii 66 and 74 give 40 and 45, hence the
    // circles of 80 and 90. Height 4 gives 2 and gap 16 gives 9.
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
    // Gap 0 drops every line and radius 0 drops the first circle, leaving only the circle of
    // radius 45.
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
    // Radius 1 also truncates to 0, yet the circle stays with a radius of 2: (198, 98, 4, 4)
    // around the centre (200, 100).
    EXPECT_EQ(layout.Circles[0], QRect(198, 98, 4, 4));
}

TEST(ZoomLayoutTest, ScalesWithZoomNotWithTheControl)
{
    const TZoomSettings sizes;
    // The control's size does not matter, since 800 by 400 at zoom 1 still gives 80. Zoom 2 gives
    // 2 × int(81.84) = 162.
    EXPECT_EQ(ZoomLayout(QRect(0, 0, 800, 400), 1.0f, sizes).Circles[0].width(), 80);
    EXPECT_EQ(ZoomLayout(QRect(0, 0, 400, 200), 2.0f, sizes).Circles[0].width(), 2 * int(2 * 0.62f * 66));
}

using KvxTest::Canvas;
using KvxTest::InkBounds;
using KvxTest::IsColor;
using KvxTest::Near;
using KvxTest::PaintOn;

class DamagePreviewPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    void SetUp() override
    {
        // Fixed colours let the pixel checks look for pure red, and for blue blended over white.
        THudBuilderSettings& hud = ActiveHud();
        hud.Colors.Color_DamageIndicators = {255, 0, 0, 255};
        hud.Colors.Color_DamageScreenFill = {0, 0, 255, 200};
        hud.Damage.DamageIndicatorsWide = 36;
    }

    // alpha, animatedMode and animating pass straight to the painter and follow the
    // DamageEffectColor rule tested above.
    QImage Indicators(QSize size, std::uint8_t alpha, bool animatedMode, bool animating)
    {
        QImage image = Canvas(size.width(), size.height());
        PaintOn(image, [&](QPainter& p) {
            DrawDamageIndicatorsPreview(p, QRect(QPoint(0, 0), size), HudInUse(), alpha, animatedMode, animating);
        });
        return image;
    }
};

TEST_F(DamagePreviewPaintTest, IndicatorsStandInProportionToTheControl)
{
    for (const QSize size : {QSize(402, 202), QSize(802, 302)}) {
        // Alpha 0 with animated mode off draws the full red colour, so the red ink's bounds give
        // the bands' outer edges.
        const QImage image = Indicators(size, 0, false, false);
        const QRect red = InkBounds(image, IsColor(Qt::red, 10));
        const double w = size.width() - 2;
        const double h = size.height() - 2;
        // The edges are measured inside the 1-pixel frame: 15 % of the inner width in from each
        // side and 18 % of the inner height from top and bottom.
        EXPECT_NEAR(red.left(), 1 + 0.15 * w, 2) << size.width();
        EXPECT_NEAR(red.right(), size.width() - 2 - 0.15 * w, 2) << size.width();
        EXPECT_NEAR(red.top(), 1 + 0.18 * h, 2) << size.width();
        EXPECT_NEAR(red.bottom(), size.height() - 2 - 0.18 * h, 2) << size.width();
        EXPECT_TRUE(Near(image.pixelColor(size.width() / 2, size.height() / 2), Qt::white)); // the middle stays clear
        EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
        EXPECT_TRUE(Near(image.pixelColor(size.width() - 1, size.height() - 1), QColor(64, 64, 64)));
    }
}

TEST_F(DamagePreviewPaintTest, AnimatedModeDrawsAtTheAnimationAlphaOrOnlyTheFrame)
{
    const QPoint band(70, 101);
    // (70, 101) lies inside the left band at the middle row, between its outer edge at 61 and its
    // inner edge near 77.
    EXPECT_TRUE(Near(Indicators({402, 202}, 0, false, false).pixelColor(band), Qt::red));
    // Animated mode with no animation running draws no band, so the point stays white.
    EXPECT_TRUE(Near(Indicators({402, 202}, 0, true, false).pixelColor(band), Qt::white));
    // Alpha 128 over white gives about 255 × 127/255 = 127 for green and blue.
    EXPECT_TRUE(Near(Indicators({402, 202}, 128, true, true).pixelColor(band), QColor(255, 127, 127), 3));
}

TEST_F(DamagePreviewPaintTest, ScreenFillCoversTheInsideOfTheFrame)
{
    QImage image = Canvas(200, 100);
    PaintOn(image, [this](QPainter& p) {
        DrawDamageScreenFillPreview(p, QRect(0, 0, 200, 100), HudInUse(), 0, false, false);
    });
    const QColor blended(55, 55, 255); // 200 / 255 of blue over white
    // The fill reaches from (1, 1) to (198, 98), covering everything inside the 1-pixel frame.
    EXPECT_TRUE(Near(image.pixelColor(1, 1), blended, 3));
    EXPECT_TRUE(Near(image.pixelColor(198, 98), blended, 3));
    EXPECT_TRUE(Near(image.pixelColor(0, 50), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(199, 50), QColor(64, 64, 64)));
}

class ZoomPreviewPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    void SetUp() override
    {
        ActiveHud().Colors.Color_ZoomWidgets = {255, 220, 0, 255};
        // The grey background sets untouched pixels apart from both the yellow widgets and the
        // frame.
        Settings().HudBuilder.PreviewBackgroundColor = {128, 128, 128, 255};
    }

    void DrawZoomAt(QPainter& p, const QRect& bounds, float zoom, const QPixmap* background)
    {
        DrawZoomPreview(p, bounds, zoom, HudInUse(), Settings().HudBuilder.PreviewBackgroundColor, background);
    }

    QImage Zoom(QSize size, float zoom, const QPixmap* background = nullptr)
    {
        QImage image = Canvas(size.width(), size.height());
        PaintOn(image, [&](QPainter& p) { DrawZoomAt(p, QRect(QPoint(0, 0), size), zoom, background); });
        return image;
    }
};

TEST_F(ZoomPreviewPaintTest, CirclesAndLinesAroundTheCentre)
{
    const QImage image = Zoom({800, 400}, 3.0f); // s 1.86: radii 122 and 137, lines 7 high every 29
    const QColor yellow(255, 220, 0);
    EXPECT_TRUE(Near(image.pixelColor(400, 200 - 122), yellow, 30));
    EXPECT_TRUE(Near(image.pixelColor(400 + 137, 200), yellow, 30));
    // 400 − 58 is the second line, two gaps of 29 from the centre. The first slot, at 400 − 29,
    // stays empty, as the next checks show.
    EXPECT_TRUE(Near(image.pixelColor(400 - 58, 200), yellow, 30));
    EXPECT_TRUE(Near(image.pixelColor(400, 200), QColor(128, 128, 128)));
    EXPECT_TRUE(Near(image.pixelColor(400 - 29, 200), QColor(128, 128, 128)));
    EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(799, 399), QColor(64, 64, 64)));
}

TEST_F(ZoomPreviewPaintTest, VignetteOnlyWhenTheBuildUsesIt)
{
    QPixmap vignette(10, 10);
    vignette.fill(Qt::red);
    // With UseZoomVignette off, the pixmap is ignored and the grey background shows.
    EXPECT_TRUE(Near(Zoom({400, 200}, 1.0f, &vignette).pixelColor(20, 20), QColor(128, 128, 128)));
    ActiveHud().Zoom.UseZoomVignette = 1;
    EXPECT_TRUE(Near(Zoom({400, 200}, 1.0f, &vignette).pixelColor(20, 20), Qt::red));
    // With the vignette on but no pixmap given, the background still shows.
    EXPECT_TRUE(Near(Zoom({400, 200}, 1.0f, nullptr).pixelColor(20, 20), QColor(128, 128, 128)));
}

TEST_F(ZoomPreviewPaintTest, DrawsNothingOutsideItsBounds)
{
    QImage image = Canvas(300, 300);
    PaintOn(image, [this](QPainter& p) { DrawZoomAt(p, QRect(100, 100, 60, 40), 3.0f, nullptr); });
    // All non-white ink fits exactly inside the 60 by 40 box, even though at zoom 3 the circles
    // reach more than 122 pixels from the centre.
    EXPECT_EQ(InkBounds(image, [](QColor c) { return c != Qt::white; }), QRect(100, 100, 60, 40));
}

} // namespace
