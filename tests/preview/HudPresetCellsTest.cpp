/*
 * Paints HUD preset cells and picture preset cells onto a white canvas and checks their pixels:
 * the cell margin, the preview frame's black light edge and (64, 64, 64) dark edge, where the
 * orange caption sits in its band, and how scale, empty captions, a missing picture and an
 * overlong caption behave. PaintCell sets the cell background brush before the draw call. Pixels
 * of that colour show where the cell was filled but not drawn over, and white shows where nothing
 * was painted.
 */
#include <gtest/gtest.h>

#include <QPixmap>

#include "PreviewTestSupport.h"
#include "model/HudBuild.h"
#include "model/AppSettings.h"
#include "preview/HudPresetCells.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

const QColor CellBackground(20, 40, 60);
const QColor Orange(255, 168, 0);

class HudPresetCellsTest : public ::testing::Test {
protected:
    // Caption ink is measured, so the built private fonts are loaded before each test.
    void SetUp() override { LoadBuiltPrivateFonts(); }

    // A 872 x 184 cell at (10, 10) of a larger canvas, on the cell background brush.
    static QImage PaintCell(const std::function<void(QPainter&, const QRect&)>& paint)
    {
        // The canvas is the 872 x 184 cell plus 10 pixels on every side, so anything drawn outside
        // the cell shows as non-white there.
        QImage image = Canvas(892, 204);
        PaintOn(image, [&](QPainter& p) {
            p.setBrush(CellBackground);
            paint(p, QRect(10, 10, 872, 184));
        });
        return image;
    }

    // Orange within a tolerance of 6 picks out caption pixels and nothing from the frame or the
    // preview.
    static QRect OrangeInk(const QImage& image) { return InkBounds(image, IsColor(Orange, 6)); }

    const TAppSettings Settings;
};

TEST_F(HudPresetCellsTest, HudCellHasItsMarginPreviewAndCaptionOverTheTopThird)
{
    const THudBuilderSettings build;
    const QImage image = PaintCell([&](QPainter& p, const QRect& cell) {
        DrawHudPresetCell(p, cell, 1.0f, u"Freeman", build, Settings, nullptr);
    });
    // At scale 1 the HUD cell's margin covers x 10 to 12, and the frame's black left edge starts
    // at 13; on the right, 878 is the dark edge and 880 is margin again.
    EXPECT_EQ(PixelAt(image, 11, 100), CellBackground);  // 3-pixel margin
    EXPECT_EQ(PixelAt(image, 13, 100), QColor(0, 0, 0)); // the preview's frame
    EXPECT_EQ(PixelAt(image, 878, 100), QColor(64, 64, 64));
    EXPECT_EQ(PixelAt(image, 880, 100), CellBackground);
    EXPECT_EQ(PixelAt(image, 5, 5), QColor(Qt::white)); // nothing outside the cell

    // The caption's middle is on the middle of the 60-pixel band, centred across the cell.
    const QRect caption = OrangeInk(image);
    ASSERT_FALSE(caption.isEmpty());
    // 436 is half of the 872-pixel cell width.
    EXPECT_NEAR(caption.center().x(), 10 + 436, 4);
    EXPECT_NEAR(caption.center().y(), 10 + 30, 5);
    EXPECT_LT(caption.height(), 30);
}

TEST_F(HudPresetCellsTest, ScaleGrowsTheMarginAndTheCaption)
{
    const THudBuilderSettings build;
    const QImage small = PaintCell(
        [&](QPainter& p, const QRect& cell) { DrawHudPresetCell(p, cell, 1.0f, u"HUD", build, Settings, nullptr); });
    const QImage large = PaintCell(
        [&](QPainter& p, const QRect& cell) { DrawHudPresetCell(p, cell, 1.5f, u"HUD", build, Settings, nullptr); });
    // The 3-pixel margin at scale 1 becomes 4 at scale 1.5, moving the frame's black edge from 13
    // to 14.
    EXPECT_EQ(PixelAt(large, 13, 100), CellBackground); // 4-pixel margin
    EXPECT_EQ(PixelAt(large, 14, 100), QColor(0, 0, 0));
    // The caption's ink height grows with the scale, within 0.15 of the 1.5 ratio.
    EXPECT_NEAR(double(OrangeInk(large).height()) / OrangeInk(small).height(), 1.5, 0.15);
}

TEST_F(HudPresetCellsTest, EmptyCaptionStillDrawsThePicture)
{
    const THudBuilderSettings build;
    const QImage image = PaintCell(
        [&](QPainter& p, const QRect& cell) { DrawHudPresetCell(p, cell, 1.0f, u"", build, Settings, nullptr); });
    // An empty caption leaves no orange, but the preview and its frame are still drawn.
    EXPECT_TRUE(OrangeInk(image).isEmpty());
    EXPECT_EQ(PixelAt(image, 13, 100), QColor(0, 0, 0));

    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    const QImage framed =
        PaintCell([&](QPainter& p, const QRect& cell) { DrawPresetImageCell(p, cell, 1.0f, u"", &picture); });
    EXPECT_TRUE(OrangeInk(framed).isEmpty());
    // The 16 x 16 picture fills the framed area, so its green reaches (100, 100).
    EXPECT_EQ(PixelAt(framed, 100, 100), QColor(Qt::green));
}

TEST_F(HudPresetCellsTest, ImageCellFramesThePictureAndWritesItsNameOnTop)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    const QImage image =
        PaintCell([&](QPainter& p, const QRect& cell) { DrawPresetImageCell(p, cell, 1.0f, u"Energy", &picture); });
    // 4-pixel margin; the frame is the ring just outside the picture.
    EXPECT_EQ(PixelAt(image, 12, 100), CellBackground);
    EXPECT_EQ(PixelAt(image, 13, 100), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 14, 100), QColor(Qt::green));
    EXPECT_EQ(PixelAt(image, 877, 100), QColor(Qt::green));
    EXPECT_EQ(PixelAt(image, 878, 100), QColor(64, 64, 64));
    // The top row of the frame is black where the caption does not cover it.
    EXPECT_EQ(PixelAt(image, 100, 13), QColor(0, 0, 0)); // left of the caption, which lies over the frame
    // The frame's dark bottom row is at 190: the cell ends at 193, less the 4-pixel margin.
    EXPECT_EQ(PixelAt(image, 400, 190), QColor(64, 64, 64));
    // Band of trunc(184 * 0.12) = 22 pixels: the caption's middle is 11 below the cell's top.
    const QRect caption = OrangeInk(image);
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_NEAR(caption.center().y(), 10 + 11, 5);
    EXPECT_NEAR(caption.center().x(), 10 + 436, 4);
}

TEST_F(HudPresetCellsTest, ImageCellWithoutAPictureLeavesTheCellUntouched)
{
    const QImage image =
        PaintCell([](QPainter& p, const QRect& cell) { DrawPresetImageCell(p, cell, 1.0f, u"Energy", nullptr); });
    // With no picture, the cell is not even filled with the background brush: every pixel stays
    // white.
    EXPECT_TRUE(InkBounds(image, [](QColor c) { return c != QColor(Qt::white); }).isEmpty());
}

TEST_F(HudPresetCellsTest, CaptionWiderThanTheCellIsCentredAndCutAtTheCell)
{
    const THudBuilderSettings build;
    // Sixty W's are far wider than the 872-pixel cell.
    const std::u16string caption(60, u'W');
    const QImage image = PaintCell(
        [&](QPainter& p, const QRect& cell) { DrawHudPresetCell(p, cell, 1.0f, caption, build, Settings, nullptr); });
    const QRect ink = OrangeInk(image);
    ASSERT_FALSE(ink.isEmpty());
    // The ink reaches into both margins, past the frame on each side.
    EXPECT_LE(ink.left(), 12);
    EXPECT_GE(ink.right(), 879);
    // Everything touched lies exactly within the cell rectangle, so the caption is cut at the
    // cell's edges.
    EXPECT_EQ(InkBounds(image, [](QColor c) { return c != QColor(Qt::white); }), QRect(10, 10, 872, 184));
}

} // namespace
