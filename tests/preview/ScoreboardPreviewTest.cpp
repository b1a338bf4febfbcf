// The scoreboard schematic: body, header and rows for each style and size,
// the colours that follow the style in force, and the pixels.

#include <gtest/gtest.h>

#include <QPixmap>

#include "preview/ScoreboardPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

// One 960 x 540 button shared by the layout and paint tests, so every coordinate below is
// absolute.
const QRect Button(0, 0, 960, 540);

TEST(ScoreboardPreviewLayoutTest, DefaultSizeOnANineSixtyButton)
{
    const TScoreboardSettings scoreboard;
    // Default settings with HUD style 0.
    const TScoreboardPreviewLayout layout = ScoreboardPreviewLayout(Button, scoreboard, 0);
    EXPECT_FLOAT_EQ(layout.Scale, 1.125f);
    // The body is centred horizontally: 210 + 540 + 210 = 960.
    EXPECT_EQ(layout.Body, QRect(210, 57, 540, 427));
    EXPECT_TRUE(layout.Outlined);
    // The outlined body keeps the body's x and width but starts 2 px lower (59) and ends at 483
    // instead of 484.
    EXPECT_EQ(layout.OutlinedBody, QRect(210, 59, 540, 424));
    EXPECT_EQ(layout.CornerRadius, 8);
    EXPECT_FALSE(layout.HeaderBand);
    // The accent bar sits 5 px inside the body's left and top edges. It is half the body's width
    // (270 of 540) and 11 px tall.
    EXPECT_EQ(layout.AccentBar, QRect(215, 62, 270, 11));
    // Columns of 54 with gaps of 13, the last ending 13 before the body's right edge.
    EXPECT_EQ(layout.ColumnHeaders[2], QRect(210 + 540 - 67, 62, 54, 11));
    EXPECT_EQ(layout.ColumnHeaders[1], QRect(210 + 540 - 134, 62, 54, 11));
    EXPECT_EQ(layout.ColumnHeaders[0], QRect(210 + 540 - 201, 62, 54, 11));

    // 29 rows of 13 px, that is 377 px of rows.
    ASSERT_EQ(layout.Rows.size(), 29u);
    const TScoreboardRowLayout& first = layout.Rows[0];
    // The first row is inset 4 px from each side of the body, 532 = 540 - 8, and starts at y 102.
    EXPECT_EQ(first.Row, QRect(214, 102, 532, 13));
    // The name bar starts 4 px into the row and 3 px below its top.
    EXPECT_EQ(first.NameBar, QRect(218, 105, 212, 6)); // bold adds one pixel to the bar
    // A value bar is right-aligned to its column: it ends at the column's left + 54.
    EXPECT_EQ(first.ValueBars[2], QRect(layout.ColumnHeaders[2].left() + 54 - 10, 105, 10, 6));
    // Rows are stacked with no gap. The last one starts at 102 + 364 = 466 and ends at 479, inside
    // the body, which ends at 484.
    EXPECT_EQ(layout.Rows[28].Row.top(), 102 + 28 * 13);
    // Exactly one row is the player line, the third (index 2).
    for (std::size_t i = 0; i < layout.Rows.size(); ++i)
        EXPECT_EQ(layout.Rows[i].PlayerLine, i == 2) << i;
}

TEST(ScoreboardPreviewLayoutTest, FontAndLineSizesShapeTheRows)
{
    TScoreboardSettings scoreboard;
    // Without bold the name bar loses the extra pixel: 5 instead of 6.
    scoreboard.FontBold = false;
    EXPECT_EQ(ScoreboardPreviewLayout(Button, scoreboard, 0).Rows[0].NameBar.height(), 5);
    scoreboard.LineHeight = ScoreboardSizes::Large; // 16 units: 18 px rows
    const TScoreboardPreviewLayout layout = ScoreboardPreviewLayout(Button, scoreboard, 0);
    // Worked numbers: 378 / 18 = 21 rows here, and 378 / 13 = 29 in the default case.
    EXPECT_EQ(layout.Rows.size(), 378u / 18u);
}

// TopMedium pins the body to the button's top and drops the outline. Maxed also reaches full
// height but keeps the outline.
TEST(ScoreboardPreviewLayoutTest, TopSizesStartAtTheTopEdgeWithoutOutline)
{
    TScoreboardSettings scoreboard;
    scoreboard.PositionPreset = ScoreboardPositions::TopMedium;
    TScoreboardPreviewLayout layout = ScoreboardPreviewLayout(Button, scoreboard, 0);
    EXPECT_EQ(layout.Body.top(), 0);
    EXPECT_FALSE(layout.Outlined);
    scoreboard.PositionPreset = ScoreboardPositions::Maxed; // full height keeps the outline
    EXPECT_TRUE(ScoreboardPreviewLayout(Button, scoreboard, 0).Outlined);
}

TEST(ScoreboardPreviewLayoutTest, NoRowsWhenTheyHaveNoHeight)
{
    TScoreboardSettings scoreboard;
    scoreboard.LineHeight = 7; // past the table: no height
    EXPECT_TRUE(ScoreboardPreviewLayout(Button, scoreboard, 0).Rows.empty());
    scoreboard.LineHeight = ScoreboardSizes::Small; // 8 units under one pixel on a narrow button
    EXPECT_TRUE(ScoreboardPreviewLayout(QRect(0, 0, 100, 56), scoreboard, 0).Rows.empty());
    // A zero-size button with default settings also gives no rows.
    EXPECT_TRUE(ScoreboardPreviewLayout(QRect(0, 0, 0, 0), TScoreboardSettings{}, 0).Rows.empty());
}

// The player line is the third row, so with only two rows no row is marked and the highlight does
// not move to another row.
TEST(ScoreboardPreviewLayoutTest, FewerThanThreeRowsHighlightNone)
{
    TScoreboardSettings scoreboard;
    scoreboard.UseCustomPosition = true;
    scoreboard.CustomPosition = {true, 70}; // room for two rows
    const TScoreboardPreviewLayout layout = ScoreboardPreviewLayout(Button, scoreboard, 0);
    ASSERT_EQ(layout.Rows.size(), 2u);
    EXPECT_FALSE(layout.Rows[0].PlayerLine || layout.Rows[1].PlayerLine);
}

// The stored style counts only when OverrideStyleFromHud is set. Otherwise the third argument, the
// HUD style, decides: 0 gives no band and 2 gives one.
TEST(ScoreboardPreviewLayoutTest, HeaderFollowsTheStyleInForce)
{
    TScoreboardSettings scoreboard;
    scoreboard.CustomStyle = ScoreboardStyles::Energy; // stored, but not in force
    EXPECT_FALSE(ScoreboardPreviewLayout(Button, scoreboard, 0).HeaderBand);
    EXPECT_TRUE(ScoreboardPreviewLayout(Button, scoreboard, 2).HeaderBand); // the textured HUD's style
    scoreboard.OverrideStyleFromHud = true;
    const TScoreboardPreviewLayout layout = ScoreboardPreviewLayout(Button, scoreboard, 0);
    EXPECT_TRUE(layout.HeaderBand);
    EXPECT_FALSE(layout.Outlined);
    // The header band spans the body's top and width. Its 21 px height is the accent bar's 11 px
    // plus 5 px above and 5 px below.
    EXPECT_EQ(layout.Header, QRect(210, 57, 540, 11 + 2 * 5));
    scoreboard.CustomStyle = ScoreboardStyles::Classic;
    // With the override on, the stored Classic style wins over HUD style 3.
    EXPECT_FALSE(ScoreboardPreviewLayout(Button, scoreboard, 3).HeaderBand);
}

TEST(ScoreboardPreviewColorsTest, ColoursFollowTheStyleInForce)
{
    TScoreboardSettings scoreboard;
    scoreboard.Colors.Color_Frags = {1, 2, 3, 255};
    scoreboard.Colors.Color_GeneralBg = {9, 9, 9, 9};
    // Not overriding: the stored colours wait, the defaults show.
    TScoreboardPreviewColors colors = ScoreboardPreviewColors(scoreboard, 0);
    EXPECT_EQ(colors.ColumnHeaders[0], DefaultScoreboardColors.Color_Frags);
    EXPECT_EQ(colors.Body, DefaultScoreboardColors.Color_GeneralBg);
    // The default accent is the same orange the paint tests look for in the name bars.
    EXPECT_EQ(colors.Accent, (TRgbaColor{255, 180, 0, 255}));

    scoreboard.OverrideStyleFromHud = true;
    colors = ScoreboardPreviewColors(scoreboard, 0);
    EXPECT_EQ(colors.ColumnHeaders[0], (TRgbaColor{1, 2, 3, 255}));
    EXPECT_EQ(colors.Body, (TRgbaColor{9, 9, 9, 9}));

    // A textured style still uses the user's body colour but switches the column headers back to
    // the defaults and uses its own accent.
    scoreboard.CustomStyle = ScoreboardStyles::DavizovIriro; // textured: fixed header blocks
    colors = ScoreboardPreviewColors(scoreboard, 0);
    EXPECT_EQ(colors.ColumnHeaders[0], DefaultScoreboardColors.Color_Frags);
    EXPECT_EQ(colors.Body, (TRgbaColor{9, 9, 9, 9}));
    EXPECT_EQ(colors.Accent, (TRgbaColor{255, 235, 225, 255}));
}

using KvxTest::Canvas;
using KvxTest::Near;
using KvxTest::Over;
using KvxTest::PaintOn;

class ScoreboardPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    // Paints the scoreboard on a white 960 x 540 canvas over a grey background. The style source
    // is the fixture's HudBuilder.HudStyle, which tests may change first.
    QImage Paint(const QPixmap* backdrop = nullptr)
    {
        const TRgbaColor grey{128, 128, 128, 255};
        QImage image = Canvas(960, 540);
        PaintOn(image, [&](QPainter& p) {
            DrawScoreboardPreview(p, Button, Settings().Scoreboard, Settings().HudBuilder.HudStyle, &grey, backdrop);
        });
        return image;
    }
    const QColor Grey{128, 128, 128};
    // Over mixes each channel as (top * A + under * (255 - A) + 127) / 255. Example: top 0 with A
    // 128 over 128 gives (0 + 16256 + 127) / 255 = 64.
    const QColor Body = Over(DefaultScoreboardColors.Color_GeneralBg, Grey);
    const QColor Bar{255, 180, 0};
};

TEST_F(ScoreboardPaintTest, ClassicStyleRowsAndHeader)
{
    const QImage image = Paint();
    // (100, 100) lies left of the body (x 210), so it shows the plain background.
    EXPECT_TRUE(Near(image.pixelColor(100, 100), Grey));
    EXPECT_TRUE(Near(image.pixelColor(300, 90), Body));
    EXPECT_TRUE(Near(image.pixelColor(300, 60), Body)); // no header band
    // The smoothed outline straddles the body's top edge in the outline's red.
    const QColor outline = image.pixelColor(480, 59);
    EXPECT_GT(outline.red() - outline.green(), 10);
    EXPECT_TRUE(Near(image.pixelColor(250, 65), Bar)); // the accent bar
    // The sample points 551, 618 and 685 fall inside columns 0, 1 and 2, which start at 549, 616
    // and 683.
    EXPECT_TRUE(Near(image.pixelColor(551, 65), QColor(213, 180, 42)));
    EXPECT_TRUE(Near(image.pixelColor(618, 65), QColor(180, 0, 0)));
    EXPECT_TRUE(Near(image.pixelColor(685, 65), QColor(221, 221, 221)));
    // Rows of 13 from y 102: bars on every row, the third one highlighted.
    EXPECT_TRUE(Near(image.pixelColor(215, 103), Body));
    // y 129 lies in the third row (128 to 140). Its player-line tint is mixed over the body, hence
    // the tolerance of 3.
    EXPECT_TRUE(Near(image.pixelColor(215, 129), Over(DefaultScoreboardColors.Color_PlayerLineBg, Body), 3));
    // (223, 107) is inside the first row's name bar. Adding 28 * 13 reaches the same point in the
    // last row.
    EXPECT_TRUE(Near(image.pixelColor(223, 107), Bar));
    EXPECT_TRUE(Near(image.pixelColor(223, 107 + 28 * 13), Bar));
    // The button's frame: black at the top-left corner and dark grey at the bottom-right.
    EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(959, 539), QColor(64, 64, 64)));
}

TEST_F(ScoreboardPaintTest, TexturedStylesHaveADarkHeaderAndTheirAccent)
{
    Settings().Scoreboard.OverrideStyleFromHud = true;
    Settings().Scoreboard.Colors.Color_Frags = {0, 0, 255, 255};
    // Styles 1 to 3 with the override on. The user's blue Frags colour must not reach the fixed
    // header blocks.
    const struct {
        TScoreboardStyle Style;
        QColor Accent;
    } cases[] = {{1, QColor(255, 180, 0)}, {2, QColor(225, 230, 250)}, {3, QColor(255, 235, 225)}};
    for (const auto& c : cases) {
        Settings().Scoreboard.CustomStyle = c.Style;
        const QImage image = Paint();
        // (300, 60) lies inside the header band, which is dark for every textured style.
        EXPECT_TRUE(Near(image.pixelColor(300, 60), QColor(40, 40, 40))) << c.Style;
        EXPECT_TRUE(Near(image.pixelColor(250, 65), c.Accent)) << c.Style;
        EXPECT_TRUE(Near(image.pixelColor(551, 65), QColor(213, 180, 42))) << c.Style; // fixed, not the user's
        EXPECT_TRUE(Near(image.pixelColor(223, 107), Bar)) << c.Style;
    }
    Settings().Scoreboard.CustomStyle = ScoreboardStyles::Classic;
    // Under Classic, the first column header takes the user's blue.
    EXPECT_TRUE(Near(Paint().pixelColor(551, 65), Qt::blue)); // the classic header takes the user's colours
}

TEST_F(ScoreboardPaintTest, TexturedHudStyleGivesItsHeaderWhileNotOverridden)
{
    // No override here, so HUD style 2 brings its own dark header and accent even though the
    // stored style is Classic.
    Settings().HudBuilder.HudStyle = 2;
    Settings().Scoreboard.CustomStyle = ScoreboardStyles::Classic;
    const QImage image = Paint();
    EXPECT_TRUE(Near(image.pixelColor(300, 60), QColor(40, 40, 40)));
    EXPECT_TRUE(Near(image.pixelColor(250, 65), QColor(225, 230, 250)));
}

TEST_F(ScoreboardPaintTest, RowsWithoutHeightAreLeftOut)
{
    // A line height of 7 yields no rows, so the first name bar's spot shows the body colour.
    Settings().Scoreboard.LineHeight = 7;
    EXPECT_TRUE(Near(Paint().pixelColor(223, 107), Body));
}

TEST_F(ScoreboardPaintTest, BackdropReplacesTheFlatBackground)
{
    QPixmap backdrop(16, 9);
    backdrop.fill(Qt::darkCyan);
    EXPECT_TRUE(Near(Paint(&backdrop).pixelColor(100, 100), QColor(Qt::darkCyan)));
}

// A null picture leaves the canvas identical to a fresh one.
TEST_F(ScoreboardPaintTest, StylePictureIsStretchedAndFramedOrNothingAtAll)
{
    QImage image = Canvas(400, 100);
    PaintOn(image, [](QPainter& p) { DrawScoreboardBackground(p, QRect(0, 0, 400, 100), nullptr); });
    EXPECT_EQ(image, Canvas(400, 100));

    // A 4 x 1 picture is stretched across the whole 400 x 100 rectangle. Its edges are still
    // covered by the black and dark grey frame.
    QPixmap picture(4, 1);
    picture.fill(Qt::red);
    PaintOn(image, [&](QPainter& p) { DrawScoreboardBackground(p, QRect(0, 0, 400, 100), &picture); });
    EXPECT_TRUE(Near(image.pixelColor(200, 50), Qt::red));
    EXPECT_TRUE(Near(image.pixelColor(0, 50), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(399, 50), QColor(64, 64, 64)));
}

} // namespace
