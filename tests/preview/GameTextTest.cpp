/*
 * Exercises the preview's game-text rendering: font family resolution, MakeGameFont, GdiTextOut
 * with its outline types and alignments, the blended and path-drawn variants, multi-line text and
 * the spectator label. Each test draws on a 200 x 100 white canvas through the fixture's Draw and
 * finds ink by exact colour with InkBounds. For that reason most fonts are built with hard pixels
 * (HardFont) or with Antialias set to 0. Private fonts are loaded in SetUp before any resolver or
 * font call.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>

#include "PreviewTestSupport.h"
#include "platform/PrivateFonts.h"
#include "platform/QtText.h"
#include "preview/GameText.h"
#include "preview/PreviewFonts.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// Red as read back, and the same colour as the ARGB word the text functions take, with alpha in
// the top byte and then red.
const QColor Red(255, 0, 0);
constexpr std::uint32_t RedArgb = 0xFFFF0000u;

class GameTextTest : public ::testing::Test {
protected:
    void SetUp() override { LoadBuiltPrivateFonts(); }

    // Hard pixels, so colours can be compared exactly.
    static TGameFont HardFont(int cellHeight = 40) { return MakeGameFont(FallbackFaceName, cellHeight, 700, false); }

    static QImage Draw(const std::function<void(QPainter&)>& paint)
    {
        QImage image = Canvas(200, 100);
        PaintOn(image, paint);
        return image;
    }
};

TEST_F(GameTextTest, ResolverGivesPrivateFamiliesInstalledFacesAndOneFallback)
{
    // Private families resolve exactly as ResolveFontFamily does. An unknown face falls back to
    // FallbackFaceName, which must itself be installed. Common faces map to themselves only where
    // the font database has them, so the test holds whether or not a machine has those faces.
    EXPECT_EQ(PreviewFontFamily(u"KVX_HUD_R_MainIcons"), ResolveFontFamily(u"KVX_HUD_R_MainIcons"));
    EXPECT_EQ(PreviewFontFamily(u"No Such Face Anywhere"), ToQString(FallbackFaceName));
    EXPECT_TRUE(QFontDatabase::hasFamily(ToQString(FallbackFaceName)));
    for (const char16_t* face : {u"Tahoma", u"Verdana", u"Consolas", u"Arial"}) {
        const QString asked = ToQString(face);
        EXPECT_EQ(PreviewFontFamily(face), QFontDatabase::hasFamily(asked) ? asked : ToQString(FallbackFaceName));
    }
}

TEST_F(GameTextTest, GameFontCellIsTheAskedHeight)
{
    for (const char16_t* face : {u"KVX_HUD_R_MainIcons", u"KVX_Nmb_R_Hl2Original", u"Verdana"})
        for (int cell : {13, 27, 54}) {
            const TGameFont font = MakeGameFont(face, cell, 0, true);
            ASSERT_TRUE(font);
            const QFontMetrics metrics(*font);
            // The cell is ascent plus descent, allowed 2 pixels for rounding, for icon, number and
            // system faces at three sizes each.
            EXPECT_NEAR(metrics.ascent() + metrics.descent(), cell, 2) << ToQString(face).toStdString() << cell;
        }
    // Zero and negative heights give an empty font rather than a zero-height one.
    EXPECT_FALSE(MakeGameFont(u"Verdana", 0, 0, true));
    EXPECT_FALSE(MakeGameFont(u"Verdana", -3, 0, true));
}

TEST_F(GameTextTest, OutlineTypesDrawTheirBlackPassesUnderTheText)
{
    struct Case {
        TFontOutlineType Outline;
        bool BlackLeft;  // black left of the coloured text
        bool BlackRight; // black right of it
    };
    // Outline puts black on both sides of the glyph and Dropshadow only to the right of it. None
    // and the unknown value 3 draw no black at all.
    for (Case c : {Case{FontOutlines::Outline, true, true}, Case{FontOutlines::Dropshadow, false, true},
                   Case{FontOutlines::None, false, false}, Case{3, false, false}}) {
        const QImage image = Draw([&](QPainter& p) {
            GdiTextOut(p, {100, 20}, HardFont(), TextAligns::Center, TextAligns::Top, c.Outline, u"I", RedArgb);
        });
        const QRect red = InkBounds(image, IsColor(Red, 0));
        // Red ink must still be found, so the black passes do not cover the text.
        ASSERT_FALSE(red.isEmpty());
        const QRect black = InkBounds(image, IsColor(Qt::black, 0));
        EXPECT_EQ(!black.isEmpty() && black.left() < red.left(), c.BlackLeft) << c.Outline;
        EXPECT_EQ(!black.isEmpty() && black.right() > red.right(), c.BlackRight) << c.Outline;
    }
}

TEST_F(GameTextTest, AlignmentPlacesTheTextOnThePoint)
{
    const QImage centred = Draw([](QPainter& p) {
        GdiTextOut(p, {100, 20}, HardFont(), TextAligns::Center, TextAligns::Top, 0, u"HH", RedArgb);
    });
    const QRect ink = InkBounds(centred, IsColor(Red, 0));
    // Center puts the middle of the ink within 3 of x 100. Top keeps the ink between y 20 and 60,
    // the 40-pixel cell below the anchor.
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_GE(ink.top(), 20);
    EXPECT_LE(ink.bottom(), 60);

    const QImage bottomRight = Draw([](QPainter& p) {
        GdiTextOut(p, {150, 80}, HardFont(), TextAligns::Right, TextAligns::Bottom, 0, u"HH", RedArgb);
    });
    const QRect br = InkBounds(bottomRight, IsColor(Red, 0));
    // Right and Bottom place the ink left of and above (150,80). It ends within 4 of column 149
    // and inside the 20 rows above y 80.
    EXPECT_NEAR(br.right(), 149, 4);
    EXPECT_LT(br.bottom(), 80);
    EXPECT_GT(br.bottom(), 60);
}

TEST_F(GameTextTest, ZeroAlphaEmptyTextAndNoFontDrawNothing)
{
    const QRect box(0, 0, 200, 100);
    const auto untouched = [](const QImage& image) {
        return InkBounds(image, [](QColor c) { return c != QColor(Qt::white); }).isEmpty();
    };
    // Zero alpha, empty text, a missing font, a zero-width clip box and an empty path string must
    // each leave every pixel white.
    EXPECT_TRUE(untouched(Draw([](QPainter& p) { GdiTextOut(p, {50, 20}, HardFont(), 0, 0, 1, u"HH", 0x00FF0000u); })));
    EXPECT_TRUE(untouched(Draw([](QPainter& p) { GdiTextOut(p, {50, 20}, HardFont(), 0, 0, 1, u"", RedArgb); })));
    EXPECT_TRUE(untouched(Draw([](QPainter& p) { GdiTextOut(p, {50, 20}, std::nullopt, 0, 0, 1, u"HH", RedArgb); })));
    EXPECT_TRUE(untouched(Draw([&](QPainter& p) {
        DrawGdiTextBlended(p, box, {50, 20}, HardFont(), 0, 0, 1, u"HH", 0x00FF0000u);
    })));
    EXPECT_TRUE(untouched(Draw([](QPainter& p) {
        DrawGdiTextBlended(p, QRect(10, 10, 0, 50), {0, 0}, HardFont(), 0, 0, 1, u"HH", RedArgb);
    })));
    EXPECT_TRUE(untouched(Draw([](QPainter& p) { DrawOutlinedPathText(p, {10, 10}, QFont(), 1, u"", RedArgb); })));
}

TEST_F(GameTextTest, OpaqueBlendedTextEqualsPlainTextInsideItsBox)
{
    const QRect box(40, 10, 120, 80);
    const QImage plain =
        Draw([&](QPainter& p) { GdiTextOut(p, box.topLeft() + QPoint(10, 5), HardFont(), 0, 0, 1, u"H8", RedArgb); });
    const QImage blended = Draw([&](QPainter& p) {
        DrawGdiTextBlended(p, box, {10, 5}, HardFont(), 0, 0, 1, u"H8", RedArgb);
    });
    EXPECT_EQ(plain.copy(box), blended.copy(box));
}

TEST_F(GameTextTest, TranslucentTextMixesAtItsAlphaAndIsCutAtTheBox)
{
    const QRect box(40, 10, 60, 80);
    const QImage image = Draw([&](QPainter& p) {
        // Alpha 0x80 is 128, and six letters overflow the 60-pixel box so the clip can be seen.
        DrawGdiTextBlended(p, box, {10, 5}, HardFont(), 0, 0, 1, u"HHHHHH", 0x80FF0000u);
    });
    // Red at alpha 128 over white, and its black outline at the same alpha.
    EXPECT_FALSE(InkBounds(image, IsColor(QColor(255, 127, 127), 2)).isEmpty());
    EXPECT_FALSE(InkBounds(image, IsColor(QColor(127, 127, 127), 2)).isEmpty());
    // No near-opaque red appears anywhere: every text pixel is mixed.
    EXPECT_TRUE(InkBounds(image, IsColor(Red, 10)).isEmpty());
    const QRect ink = InkBounds(image, [](QColor c) { return c != QColor(Qt::white); });
    EXPECT_TRUE(box.contains(ink)) << ink.x() << " " << ink.width();
    // The ink ends on the box's last column, so the clip, not the text's length, sets the right
    // edge.
    EXPECT_EQ(ink.right(), box.right()); // the long text reaches the box's edge and stops
}

TEST_F(GameTextTest, PathTextIsOutlinedThenFilled)
{
    const QFont font = MakeFontByName(u"Consolas", 40, FontStyles::Bold);
    // Outline argument 0 draws no dark pixels and 1 adds them, with red still visible above.
    const QImage plain = Draw([&](QPainter& p) { DrawOutlinedPathText(p, {20, 20}, font, 0, u"HH", RedArgb); });
    const QImage outlined = Draw([&](QPainter& p) { DrawOutlinedPathText(p, {20, 20}, font, 1, u"HH", RedArgb); });
    EXPECT_TRUE(InkBounds(plain, IsDark).isEmpty());
    EXPECT_FALSE(InkBounds(outlined, IsDark).isEmpty());
    const QRect red = InkBounds(outlined, IsColor(Red, 0));
    ASSERT_FALSE(red.isEmpty());
    // The line box starts at the origin: the ink lies below and right of it.
    EXPECT_GE(red.top(), 20);
    EXPECT_GE(red.left(), 20);
}

TEST_F(GameTextTest, TextLinesAdvanceForEmptyLinesToo)
{
    THl2Font font;
    // Tall 20 times the 1.5 spacing gives the 30-pixel rows checked below, and Antialias 0 keeps
    // the red exact.
    font.Tall = 20;
    font.Antialias = 0;
    const QImage image = Draw([&](QPainter& p) {
        DrawGdiTextLines(p, QRect(10, 0, 190, 100), font, 1.5f, FallbackFaceName, {u"HH", u"", u"HH"}, RedArgb);
    });
    // Rows of 30 pixels from y = 5: text in the first and third, none in the second.
    EXPECT_FALSE(InkBounds(image, IsColor(Red, 0), QRect(0, 5, 200, 30)).isEmpty());
    EXPECT_TRUE(InkBounds(image, IsColor(Red, 0), QRect(0, 35, 200, 30)).isEmpty());
    EXPECT_FALSE(InkBounds(image, IsColor(Red, 0), QRect(0, 65, 200, 30)).isEmpty());
    // The first ink lies at least 5 pixels right of the box's left edge at x 10.
    EXPECT_GE(InkBounds(image, IsColor(Red, 0)).left(), 15);
}

TEST_F(GameTextTest, SpectatorLabelSitsOnItsRowAndAlignment)
{
    THl2FontExt font;
    font.Antialias = 0;
    struct Case {
        TFontHorzAlignment Align;
        int ExpectedLeft;  // -1: not checked
        int ExpectedRight; // -1: not checked
    };
    // s = 0.1: the box is 100 x 6 pixels; offset 100 puts the text's bottom 10.2 pixels above the bottom.
    for (Case c : {Case{FontAligns::Left, 0, -1}, Case{FontAligns::Right, -1, 199}}) {
        font.HorzAlignment = c.Align;
        const QImage image = Draw([&](QPainter& p) {
            DrawSpectatorLabelText({&p, 200, 100, 200, 0.1f}, font, 20.0f, u"HH", 100, RedArgb);
        });
        const QRect ink = InkBounds(image, IsColor(Red, 0));
        ASSERT_FALSE(ink.isEmpty());
        // The glyphs' side bearings keep the ink a few pixels inside the anchor.
        if (c.ExpectedLeft >= 0) {
            EXPECT_NEAR(ink.left(), c.ExpectedLeft, 6);
        }
        if (c.ExpectedRight >= 0) {
            EXPECT_NEAR(ink.right(), c.ExpectedRight, 6);
        }
        // The bottom of the ink must fall 10 to 16 pixels above the canvas bottom, around the 10.2
        // that the offset gives.
        EXPECT_LE(ink.bottom(), 100 - 10);
        EXPECT_GE(ink.bottom(), 100 - 16);
    }
}

} // namespace
