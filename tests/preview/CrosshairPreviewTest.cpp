// The crosshair previews: which layers each box stacks, the property cell's
// texts and colours, the icon cells' places, and the pixels of the glyphs.

#include <gtest/gtest.h>

#include <QPixmap>

#include "preview/CrosshairPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

TEST(CrosshairLayersTest, SingleLayersOnlyWhenEnabled)
{
    TCrosshairSettings crosshair;
    crosshair.SingleEnabled = {false, false, false, false};
    EXPECT_TRUE(SingleCrosshairLayers(crosshair).empty());
    crosshair.SingleEnabled = {true, false, true, false};
    // Layers come back as pointers into the settings' own Single array, in index order, with
    // disabled ones skipped.
    EXPECT_EQ(SingleCrosshairLayers(crosshair),
              (std::vector<const TCrosshairElement*>{&crosshair.Single[0], &crosshair.Single[2]}));
}

TEST(CrosshairLayersTest, WeaponPreviewPutsTheHitMarkerOnTop)
{
    TCrosshairSettings crosshair;
    crosshair.SingleEnabled = {true, true, false, false};
    const TCrosshairElement& weapon = crosshair.MultiCrosshairs[CrosshairWeapons::Smg];
    const TCrosshairElement& marker = crosshair.HitMarkers[HitMarkerKinds::Common];

    crosshair.DifferentCrosshairs = false; // the shared single crosshair, whatever the weapon holds
    // With shared crosshairs the enabled single layers come first and the hit marker comes last,
    // so the marker is drawn on top.
    EXPECT_EQ(WeaponCrosshairLayers(crosshair, weapon, marker),
              (std::vector<const TCrosshairElement*>{&crosshair.Single[0], &crosshair.Single[1], &marker}));
    crosshair.DifferentCrosshairs = true;
    // With different crosshairs only the weapon's element remains, followed by the marker.
    EXPECT_EQ(WeaponCrosshairLayers(crosshair, weapon, marker),
              (std::vector<const TCrosshairElement*>{&weapon, &marker}));
}

TEST(CrosshairPreviewMarginTest, FollowsTheScaleAndVanishesBelowAThird)
{
    // The expected margins fit 3 × scale truncated: 1.5 gives 4.5 and so 4, while 0.33 gives 0.99
    // and so 0.
    EXPECT_EQ(CrosshairPreviewMargin(1.0f), 3);
    EXPECT_EQ(CrosshairPreviewMargin(1.5f), 4);
    EXPECT_EQ(CrosshairPreviewMargin(0.33f), 0);
    // At 0.3 the margin is 0 and the box is unchanged. At 2.0 a margin of 6 insets each side,
    // turning (10, 10, 50, 40) into (16, 16, 38, 28).
    EXPECT_EQ(WeaponIconCellBox(QRect(10, 10, 50, 40), 0.3f), QRect(10, 10, 50, 40));
    EXPECT_EQ(WeaponIconCellBox(QRect(10, 10, 50, 40), 2.0f), QRect(16, 16, 38, 28));
}

// at() is used so an index past the layout's texts throws instead of reading past the vector.
const TPropertyCellText& TextAt(const TCrosshairPropertyCellLayout& layout, int index)
{
    return layout.Texts.at(std::size_t(index));
}

TEST(CrosshairPropertyCellTest, CaptionsAndValuesInTwoColumns)
{
    TCrosshairElement element;
    element.Tall = 40;
    const TCrosshairPropertyCellLayout layout = CrosshairPropertyCellLayout(QRect(0, 0, 220, 220), element, true);
    EXPECT_FLOAT_EQ(layout.FontSize, 18.0f);
    // The 13 texts are seven captions (indices 0 to 6) followed by six values (7 to 12).
    ASSERT_EQ(layout.Texts.size(), 13u);
    EXPECT_EQ(TextAt(layout, 0).Text, "Color:");
    EXPECT_EQ(TextAt(layout, 0).Origin, QPointF(16, 10));
    EXPECT_EQ(TextAt(layout, 6).Text, "Scanlines:");
    // Captions sit 30 pixels apart from y 10, so row 6 is at 190.
    EXPECT_EQ(TextAt(layout, 6).Origin, QPointF(16, 10 + 6 * 30));
    // Values start on the second row, beside "Font height:".
    EXPECT_EQ(TextAt(layout, 7).Text, "40");
    EXPECT_EQ(TextAt(layout, 7).Brush, TPropertyBrush::Normal);
    // The value column starts at 10 + 0.73 × 200 = 156, the swatch's x, on row 1 at y 40.
    EXPECT_EQ(TextAt(layout, 7).Origin, QPointF(10 + 0.73 * 200, 40));
    // The swatch sits in the value column on row 0, beside "Color:", where no text value is
    // placed.
    EXPECT_EQ(layout.Swatch, QRect(156, 10, 21, 21));
}

TEST(CrosshairPropertyCellTest, ValuesShowTheEffectiveFlags)
{
    TCrosshairElement element;
    element.Tall = 48;
    element.Outline = true;
    element.OutlineAntialias = true;
    element.Transparency = true; // a transparent element has no outline
    element.Antialias = true;
    TCrosshairPropertyCellLayout layout = CrosshairPropertyCellLayout(QRect(0, 0, 220, 220), element, false);
    // Outline is set but reads No at index 8 because the element is transparent. Its antialiasing
    // caption and value are both greyed out. The set Yes flags and the height 48 take the
    // Highlight brush.
    const struct {
        int Index;
        const char* Text;
        TPropertyBrush Brush;
    } cases[] = {
        {3, "Outline Antialiasing:", TPropertyBrush::Disabled},
        {7, "48", TPropertyBrush::Highlight},
        {8, "No", TPropertyBrush::Normal},
        {9, "No", TPropertyBrush::Disabled},
        {10, "Yes", TPropertyBrush::Highlight},
        {11, "Yes", TPropertyBrush::Highlight},
        {12, "No", TPropertyBrush::Normal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextAt(layout, c.Index).Text, c.Text) << c.Index;
        EXPECT_EQ(TextAt(layout, c.Index).Brush, c.Brush) << c.Index;
    }
    // Dropping transparency brings the outline back. Index 8 reads Yes, and the outline
    // antialiasing value turns from disabled to highlighted.
    element.Transparency = false;
    layout = CrosshairPropertyCellLayout(QRect(0, 0, 220, 220), element, false);
    EXPECT_EQ(TextAt(layout, 8).Text, "Yes");
    EXPECT_EQ(TextAt(layout, 9).Brush, TPropertyBrush::Highlight);
}

TEST(WeaponIconGroupLayoutTest, TwoSmallIconsAboveOneLarge)
{
    // The 101-pixel width splits into two 50-wide small areas, and the odd column at x 110 lies
    // only in the full-width large area below. The height of 60 splits into two rows of 30.
    const TWeaponIconGroupLayout layout = WeaponIconGroupLayout(QRect(10, 20, 101, 60));
    EXPECT_EQ(layout.Areas[0], QRect(10, 20, 50, 30));
    EXPECT_EQ(layout.Areas[1], QRect(60, 20, 50, 30));
    EXPECT_EQ(layout.Areas[2], QRect(10, 50, 101, 30));
    EXPECT_FLOAT_EQ(layout.SmallFontSize, 36.0f);
    EXPECT_FLOAT_EQ(layout.LargeFontSize, 45.0f);
}

using KvxTest::Canvas;
using KvxTest::InkBounds;
using KvxTest::IsColor;
using KvxTest::Near;
using KvxTest::PaintOn;

// The preview box's fill, read inside the box wherever nothing is drawn.
const QColor BoxGrey(128, 128, 128);

// Builds an element with symbol 0 and antialiasing on, so tests vary only colour, height and
// outline.
TCrosshairElement Element(TRgbColor color, std::uint16_t tall = 40, bool outline = false)
{
    TCrosshairElement element;
    element.Symbol = 0;
    element.Color = color;
    element.Tall = tall;
    element.Outline = outline;
    element.Antialias = true;
    return element;
}

class CrosshairPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    // Glyphs come from the built fonts, so the fonts are loaded before each paint test.
    void SetUp() override { KvxTest::LoadBuiltPrivateFonts(); }

    static QImage ElementPreview(const TCrosshairElement& element, float zoom = 1.0f)
    {
        QImage image = Canvas(120, 120);
        PaintOn(image, [&](QPainter& p) {
            p.setBrush(Qt::white);
            DrawCrosshairElementPreview(p, QRect(0, 0, 120, 120), zoom, element, nullptr);
        });
        return image;
    }
    // The box's inside, its frame left out.
    const QRect Inside = QRect(4, 4, 112, 112);
};

TEST_F(CrosshairPaintTest, ElementAtItsHeightAndColourCentredInTheBox)
{
    // At zoom 1 the margin is 3, so the frame starts at (3, 3), and Inside, from 4 to 115, leaves
    // it out.
    const QImage image = ElementPreview(Element({255, 0, 0}));
    EXPECT_TRUE(Near(image.pixelColor(1, 1), Qt::white)); // the margin
    EXPECT_TRUE(Near(image.pixelColor(3, 3), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(116, 116), QColor(64, 64, 64)));
    const QRect glyph = InkBounds(image, IsColor(Qt::red, 10), Inside);
    ASSERT_FALSE(glyph.isEmpty());
    EXPECT_LE(glyph.height(), 41);
    EXPECT_NEAR(glyph.center().x(), 60 + 2.5, 8);
    EXPECT_NEAR(glyph.center().y(), 60 + 3, 12);
    // IsDark finds no pixel, so an element with its outline off gets no dark edge.
    EXPECT_TRUE(InkBounds(image, KvxTest::IsDark, Inside).isEmpty()); // no outline

    const QRect larger = InkBounds(ElementPreview(Element({255, 0, 0}, 60)), IsColor(Qt::red, 10), Inside);
    EXPECT_NEAR(double(larger.height()) / glyph.height(), 1.5, 0.2);
}

TEST_F(CrosshairPaintTest, OutlineUnlessTransparent)
{
    TCrosshairElement element = Element({255, 0, 0}, 40, true);
    EXPECT_FALSE(InkBounds(ElementPreview(element), KvxTest::IsDark, Inside).isEmpty());

    element.Transparency = true; // drawn at alpha 140 over the grey box, never outlined
    const QImage image = ElementPreview(element);
    EXPECT_TRUE(InkBounds(image, KvxTest::IsDark, Inside).isEmpty());
    // Red at alpha 140 over the box grey gives about 128 + 140/255 × 127 ≈ 198 for red and 128 ×
    // 115/255 ≈ 58 for green and blue.
    EXPECT_FALSE(InkBounds(image, IsColor(QColor(198, 58, 58), 4), Inside).isEmpty());
    // No pure red is left, so the whole glyph is blended.
    EXPECT_TRUE(InkBounds(image, IsColor(Qt::red, 10), Inside).isEmpty());
}

TEST_F(CrosshairPaintTest, SmallScaleLeavesNoMargin)
{
    // At 0.3 the margin is 0, so the frame begins at (0, 0) and (2, 2) is already inside the grey
    // box.
    const QImage image = ElementPreview(Element({255, 0, 0}), 0.3f);
    EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(2, 2), BoxGrey));
}

TEST_F(CrosshairPaintTest, CompositionShowsEnabledLayersAndWeaponsShowTheirHitMarkerOnTop)
{
    TCrosshairSettings& crosshair = Settings().Crosshair;
    crosshair.Single[0] = Element({255, 0, 0}, 72);
    crosshair.SingleEnabled = {false, false, false, false};
    QImage image = Canvas(120, 120);
    PaintOn(image,
            [&](QPainter& p) { DrawSingleCrosshairPreview(p, QRect(0, 0, 120, 120), 1.0f, crosshair, nullptr); });
    // With every layer disabled, box-grey ink fills exactly Inside, so nothing is drawn over the
    // box.
    EXPECT_EQ(InkBounds(image, IsColor(BoxGrey, 1), Inside), Inside); // only the box

    crosshair.SingleEnabled[0] = true;
    crosshair.DifferentCrosshairs = false;
    const TCrosshairElement weapon = Element({0, 0, 255}, 72);
    const TCrosshairElement marker = Element({0, 255, 0}, 40);
    PaintOn(image, [&](QPainter& p) {
        DrawWeaponCrosshairPreview(p, QRect(0, 0, 120, 120), 1.0f, crosshair, weapon, marker, nullptr);
    });
    // With shared crosshairs the enabled red single layer and the green marker show, while the
    // blue weapon element does not.
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::red, 10), Inside).isEmpty());
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::green, 10), Inside).isEmpty());
    EXPECT_TRUE(InkBounds(image, IsColor(Qt::blue, 10), Inside).isEmpty());

    // The same image is painted over without a fresh canvas, so the absence of red requires the
    // new paint to cover the earlier drawing.
    crosshair.DifferentCrosshairs = true;
    PaintOn(image, [&](QPainter& p) {
        DrawWeaponCrosshairPreview(p, QRect(0, 0, 120, 120), 1.0f, crosshair, weapon, marker, nullptr);
    });
    EXPECT_TRUE(InkBounds(image, IsColor(Qt::red, 10), Inside).isEmpty());
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::blue, 10), Inside).isEmpty());
}

TEST_F(CrosshairPaintTest, EditBoxFillsItsBoundsWithThePicture)
{
    QPixmap background(8, 8);
    background.fill(Qt::darkGreen);
    QImage image = Canvas(100, 100);
    PaintOn(image, [&](QPainter& p) {
        DrawCrosshairElementBox(p, QRect(0, 0, 100, 100), Element({255, 0, 0}), &background);
    });
    // Only the frame pixel at (0, 0) stays black, and by (5, 5) the 8 by 8 picture already shows
    // inside the box.
    EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(5, 5), QColor(Qt::darkGreen)));
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::red, 10)).isEmpty());
}

// The cell's client and edit bounds are the same. Base and AlternateBase differ so tests can tell
// which row colour a record index picks. Text is white when active and grey when disabled.
TPreviewCell Cell(QRect bounds, int recordIndex = 0)
{
    TPreviewCell cell;
    cell.ClientBounds = bounds;
    cell.EditBounds = bounds;
    cell.RecordIndex = recordIndex;
    cell.Palette.setColor(QPalette::Base, QColor(20, 20, 20));
    cell.Palette.setColor(QPalette::AlternateBase, QColor(30, 30, 30));
    cell.Palette.setColor(QPalette::Active, QPalette::Text, Qt::white);
    cell.Palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    return cell;
}

TEST_F(CrosshairPaintTest, PropertyCellShowsTheSwatchAndHighlightsChangedValues)
{
    TCrosshairElement element = Element({0, 0, 255}, 48);
    QImage image = Canvas(220, 220);
    PaintOn(image, [&](QPainter& p) {
        p.setBrush(Qt::black);
        DrawCrosshairPropertyCell(p, Cell(QRect(0, 0, 220, 220)), element, true);
    });
    // (166, 20) lies in the swatch (156, 10, 21, 21) from the layout test of the same 220-pixel
    // cell, so the blue element colour fills it.
    EXPECT_TRUE(Near(image.pixelColor(166, 20), Qt::blue));
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::white, 40), QRect(0, 0, 150, 220)).isEmpty()); // captions
    // "48" beside "Font height:" in orange, "No" beside "Outline:" in the normal colour.
    EXPECT_FALSE(InkBounds(image, IsColor(QColor(255, 168, 0), 40), QRect(150, 40, 70, 30)).isEmpty());
    // Value rows are 30 high from y 40, and the value column starts near x 150. This strip is
    // therefore the outline row, just below the height row checked above.
    EXPECT_TRUE(InkBounds(image, IsColor(QColor(255, 168, 0), 40), QRect(150, 70, 70, 30)).isEmpty());
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::white, 40), QRect(150, 70, 70, 30)).isEmpty());
}

TEST_F(CrosshairPaintTest, WeaponIconCellCentresTheIconOnTheRowColour)
{
    QImage image = Canvas(80, 60);
    PaintOn(image, [&](QPainter& p) {
        p.setBrush(Qt::white);
        // Record index 1 makes an odd row, which shows AlternateBase (30, 30, 30). u'D' is the
        // glyph, drawn in the given orange.
        DrawWeaponIconCell(p, Cell(QRect(0, 0, 80, 60), 1), 1.0f, u'D', {255, 168, 0, 255});
    });
    EXPECT_TRUE(Near(image.pixelColor(1, 1), Qt::white));
    EXPECT_TRUE(Near(image.pixelColor(4, 4), QColor(30, 30, 30))); // odd row
    const QRect icon = InkBounds(image, IsColor(QColor(255, 168, 0), 30));
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_NEAR(icon.center().x(), 40, 8);
    EXPECT_NEAR(icon.center().y(), 30, 10);
}

TEST_F(CrosshairPaintTest, WeaponIconGroupCellPutsTwoSmallIconsAboveALargeOne)
{
    QImage image = Canvas(120, 80);
    PaintOn(image, [&](QPainter& p) {
        p.setBrush(Qt::white);
        // Three glyphs fill the two small areas and the large one. The checks inset the cell by 3
        // and split it at y 40, its middle, and at x 60.
        DrawWeaponIconGroupCell(p, Cell(QRect(0, 0, 120, 80)), 1.0f, u'D', u'F', u'Z', {255, 168, 0, 255});
    });
    const auto orange = IsColor(QColor(255, 168, 0), 30);
    EXPECT_FALSE(InkBounds(image, orange, QRect(3, 3, 57, 37)).isEmpty());
    EXPECT_FALSE(InkBounds(image, orange, QRect(60, 3, 57, 37)).isEmpty());
    EXPECT_FALSE(InkBounds(image, orange, QRect(3, 40, 114, 37)).isEmpty());
    // The record index defaults to 0, an even row, so the Base colour (20, 20, 20) shows.
    EXPECT_TRUE(Near(image.pixelColor(4, 4), QColor(20, 20, 20))); // even row
}

} // namespace
