/*
 * Paints the preview's drawing primitives onto white test canvases and checks single pixels and
 * ink bounds. The primitives covered are bevel frames, hot and plain button frames, antialiased
 * rounded rectangles, the framed preview box and the crosshair glyph. Most tests build a new image
 * with Canvas, draw through PaintOn, then read back with PixelAt or InkBounds, so a result depends
 * only on the primitive under test. The crosshair fixture loads the private fonts in SetUp before
 * anything is drawn.
 */
#include <gtest/gtest.h>

#include <QBrush>
#include <QPixmap>

#include "PreviewTestSupport.h"
#include "model/Crosshair.h"
#include "preview/DrawingPrimitives.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// Expected edge colours as read back from the canvas. White is the untouched background, which
// probes away from the drawn edges must still show.
const QColor Light(0, 0, 0);
const QColor Dark(64, 64, 64);
const QColor White(255, 255, 255);

// One probe: draw a frame around Box, then expect the colour Expected at Pixel.
struct FrameProbe {
    QRect Box;
    QPoint Pixel;
    QColor Expected;
};

TEST(BevelFrameTest, LightTopAndLeftDarkBottomAndRightInDrawingOrder)
{
    // Box (10,10,20,10) spans x 10..29 and y 10..19, so rows 10 and 19 and columns 10 and 29 are
    // its edges. The corner probes show which edge was drawn last. The degenerate widths put the
    // right edge at x + width - 1: width 1 gives column 10 and width 0 gives column 9, both dark.
    const FrameProbe probes[] = {
        {{10, 10, 20, 10}, {15, 10}, Light}, // top
        {{10, 10, 20, 10}, {15, 19}, Dark},  // bottom
        {{10, 10, 20, 10}, {10, 15}, Light}, // left
        {{10, 10, 20, 10}, {29, 15}, Dark},  // right
        {{10, 10, 20, 10}, {10, 19}, Light}, // left drawn over bottom
        {{10, 10, 20, 10}, {29, 10}, Dark},  // right drawn over top
        {{10, 10, 20, 10}, {15, 15}, White}, // inside untouched
        {{10, 10, 20, 10}, {30, 15}, White}, // nothing outside
        {{10, 10, 1, 10}, {10, 14}, Dark},   // width 1: one column, right edge last
        {{10, 10, 0, 10}, {9, 14}, Dark},    // width 0: right edge left of x
    };
    for (const FrameProbe& probe : probes) {
        // A new canvas per probe keeps one probe's drawing from showing up in the next.
        QImage image = Canvas(40, 30);
        PaintOn(image, [&](QPainter& p) { DrawBevelFrame(p, probe.Box, FrameLightColor, FrameDarkColor); });
        EXPECT_EQ(PixelAt(image, probe.Pixel.x(), probe.Pixel.y()), probe.Expected)
            << probe.Pixel.x() << "," << probe.Pixel.y();
    }
}

TEST(BevelFrameTest, ButtonFrameUsesTheLighterDarkEdgeWhenHot)
{
    QImage image = Canvas(20, 20);
    PaintOn(image, [](QPainter& p) { PaintButtonWithFrame(p, QRect(0, 0, 20, 20), true); });
    // The hot frame's right edge reads (80, 80, 80), lighter than Dark, while its left edge stays
    // Light.
    EXPECT_EQ(PixelAt(image, 19, 10), QColor(80, 80, 80));
    EXPECT_EQ(PixelAt(image, 0, 10), Light);
    // The same image is reused, which works because the second frame overwrites column 19.
    PaintOn(image, [](QPainter& p) { PaintButtonWithFrame(p, QRect(0, 0, 20, 20), false); });
    EXPECT_EQ(PixelAt(image, 19, 10), Dark);
}

// Fills box in red with antialiasing on a 60 x 60 canvas, so corner pixels and ink bounds show how
// the radius shapes the outline.
QImage RoundedRectImage(QRect box, int radius)
{
    QImage image = Canvas(60, 60);
    PaintOn(image, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        DrawRoundedRect(p, QBrush(Qt::red), box, 0xFFFF0000u, radius);
    });
    return image;
}

TEST(RoundedRectTest, CornersAreCutAndSidesFilled)
{
    const QImage image = RoundedRectImage(QRect(10, 10, 40, 40), 10);
    // Corner pixels lie outside the radius 10 arcs and stay white. Side midpoints may be softened
    // by antialiasing, so they are allowed 20 per channel.
    EXPECT_EQ(PixelAt(image, 10, 10), White);
    EXPECT_EQ(PixelAt(image, 49, 49), White);
    EXPECT_EQ(PixelAt(image, 49, 10), White);
    EXPECT_TRUE(Near(PixelAt(image, 10, 30), Qt::red, 20));
    EXPECT_TRUE(Near(PixelAt(image, 49, 30), Qt::red, 20));
    EXPECT_TRUE(Near(PixelAt(image, 30, 10), Qt::red, 20));
    EXPECT_EQ(PixelAt(image, 30, 30), QColor(Qt::red));
    // Nothing past the box.
    EXPECT_EQ(InkBounds(image, [](QColor c) { return c != QColor(Qt::white); }), QRect(10, 10, 40, 40));
}

TEST(RoundedRectTest, RadiusZeroIsAPlainRectangle)
{
    const QImage image = RoundedRectImage(QRect(10, 10, 40, 30), 0);
    // With radius 0 even the corner pixels (10,10) and (49,39) are solid red.
    EXPECT_EQ(PixelAt(image, 10, 10), QColor(Qt::red));
    EXPECT_EQ(PixelAt(image, 49, 39), QColor(Qt::red));
    EXPECT_EQ(InkBounds(image, [](QColor c) { return c != QColor(Qt::white); }), QRect(10, 10, 40, 30));
}

TEST(RoundedRectTest, DiameterIsLimitedByTheBoxAndEmptyBoxesDrawNothing)
{
    // A box 8 high with radius 10: the corners are half circles of 8, not arcs past the box.
    const QImage low = RoundedRectImage(QRect(10, 10, 40, 8), 10);
    // Ink still matches the 40 x 8 box exactly, the corner pixel is cut, and the middle row at y
    // 14 is pure red.
    EXPECT_EQ(InkBounds(low, [](QColor c) { return c != QColor(Qt::white); }), QRect(10, 10, 40, 8));
    EXPECT_EQ(PixelAt(low, 10, 10), White);
    EXPECT_TRUE(Near(PixelAt(low, 30, 14), Qt::red, 0));

    // Zero width, zero height and negative width all leave the canvas white.
    for (QRect empty : {QRect(10, 10, 0, 20), QRect(10, 10, 20, 0), QRect(10, 10, -5, 20)})
        EXPECT_TRUE(InkBounds(RoundedRectImage(empty, 10), [](QColor c) { return c != QColor(Qt::white); }).isEmpty());
}

TEST(PreviewBoxTest, ReturnsTheInnerBoxEvenWithoutAPainter)
{
    // The inner box is the bounds shrunk by the margin on each side: (10,20,100,50) with 4 gives
    // (14,24,92,42). A null painter still gets this result.
    EXPECT_EQ(PaintPreviewBox(nullptr, QRect(10, 20, 100, 50), nullptr, 4), QRect(14, 24, 92, 42));
}

TEST(PreviewBoxTest, FillsBoundsFramesTheBoxAndShowsGreyOrThePicture)
{
    QImage image = Canvas(120, 80);
    QRect inner;
    PaintOn(image, [&](QPainter& p) {
        p.setBrush(QColor(0, 0, 200));
        // The brush is set before the call because the margin between the bounds and the frame is
        // filled with it.
        inner = PaintPreviewBox(&p, QRect(10, 10, 100, 60), nullptr, 5);
    });
    EXPECT_EQ(inner, QRect(15, 15, 90, 50));
    EXPECT_EQ(PixelAt(image, 12, 12), QColor(0, 0, 200)); // the margin takes the painter's brush
    EXPECT_EQ(PixelAt(image, 5, 5), White);               // outside bounds untouched
    // The frame edges lie on columns 15 and 104 of the inner box 15..104. With no picture, its
    // centre shows grey 128.
    EXPECT_EQ(PixelAt(image, 15, 40), Light);
    EXPECT_EQ(PixelAt(image, 104, 40), Dark);
    EXPECT_EQ(PixelAt(image, 60, 40), QColor(128, 128, 128));

    QPixmap picture(4, 4);
    picture.fill(Qt::green);
    // A 4 x 4 green pixmap is painted onto the same image. Its colour reaching (103,63), just
    // inside the frame, shows it is scaled to the inner area rather than drawn at its own size.
    PaintOn(image, [&](QPainter& p) { PaintPreviewBox(&p, QRect(10, 10, 100, 60), &picture, 5); });
    EXPECT_EQ(PixelAt(image, 60, 40), QColor(Qt::green));
    EXPECT_EQ(PixelAt(image, 103, 63), QColor(Qt::green)); // stretched to the frame
}

class CrosshairSymbolTest : public ::testing::Test {
protected:
    // Loads the built private fonts before each test, as the symbol drawing uses them.
    void SetUp() override { LoadBuiltPrivateFonts(); }

    static QImage Paint(const TCrosshairElement& element)
    {
        QImage image = Canvas(100, 100);
        PaintOn(image, [&](QPainter& p) { DrawCrosshairSymbol(p, QRect(0, 0, 100, 100), element); });
        return image;
    }

    // Base element: symbol 0, colour (0,200,0) and Tall 40. Tests switch Outline and Transparency
    // on it.
    static TCrosshairElement Element()
    {
        TCrosshairElement element;
        element.Symbol = 0;
        element.Color = {0, 200, 0};
        element.Tall = 40;
        return element;
    }
};

TEST_F(CrosshairSymbolTest, OutlineShowsOnlyOnOpaqueElements)
{
    TCrosshairElement element = Element();
    // Without Outline no dark ink appears, only the element colour.
    EXPECT_TRUE(InkBounds(Paint(element), IsDark).isEmpty());
    EXPECT_FALSE(InkBounds(Paint(element), IsColor(QColor(0, 200, 0))).isEmpty());

    element.Outline = true;
    EXPECT_FALSE(InkBounds(Paint(element), IsDark).isEmpty());

    // Transparency suppresses the dark outline even with Outline still set.
    element.Transparency = true;
    const QImage transparent = Paint(element);
    EXPECT_TRUE(InkBounds(transparent, IsDark).isEmpty());
    // Alpha 140 over white.
    const QColor mixed(255 - 140 * 255 / 255, 255 - 140 * 55 / 255, 255 - 140 * 255 / 255);
    EXPECT_FALSE(InkBounds(transparent, IsColor(mixed, 3)).isEmpty());
}

TEST_F(CrosshairSymbolTest, GlyphSitsNearTheBoxCentre)
{
    // A tolerance of 60 per channel lets antialiased glyph edges count as ink before the centre of
    // the 100 x 100 box is compared.
    const QRect ink = InkBounds(Paint(Element()), IsColor(QColor(0, 200, 0), 60));
    ASSERT_FALSE(ink.isEmpty());
    const QPoint centre = ink.center();
    EXPECT_NEAR(centre.x(), 52, 8);
    EXPECT_NEAR(centre.y(), 53, 10);
}

} // namespace
