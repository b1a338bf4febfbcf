// The chat position preview: the chat box at its anchored place for each
// aspect ratio, the scoreboard box behind it, and their pixels.

#include <gtest/gtest.h>

#include "preview/ChatPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

// The fixture keeps settings and options between calls, so each test can edit them and recompute
// the layout.
struct ChatPreviewLayoutTest : ::testing::Test {
    TAppSettings Settings;
    TPreviewOptions Options;

    // The default bounds, 640 by 360, have the 16:9 shape.
    TChatPreviewLayout Layout(const QRect& bounds = QRect(0, 0, 640, 360))
    {
        return ChatPreviewLayout(bounds, Settings, Options);
    }
};

TEST_F(ChatPreviewLayoutTest, PresetsAtSixteenByNine)
{
    // Ratio index 1 is the 16:9 entry, matching the default bounds, so every preset lays out at
    // scale 0.75.
    Settings.Installation.AspectRatio = 1;
    const struct {
        TChatPositionPreset Preset;
        QRect Box;
    } cases[] = {
        {ChatPositions::Default, QRect(1, 176, 210, 120)},
        {ChatPositions::BottomRight, QRect(376, 204, 262, 120)},
        {ChatPositions::BottomCenter, QRect(188, 204, 262, 120)},
        {ChatPositions::TopLeft, QRect(1, 21, 262, 120)},
    };
    // Each preset is compared with its expected box, and the streamed preset names the failing
    // case.
    for (const auto& c : cases) {
        Settings.Chat.PositionPreset = c.Preset;
        const TChatPreviewLayout layout = Layout();
        EXPECT_FLOAT_EQ(layout.Scale, 0.75f);
        EXPECT_EQ(layout.Chat, c.Box) << c.Preset;
    }
    Settings.Chat.PositionPreset = ChatPositions::Default;
    EXPECT_FLOAT_EQ(Layout().ChatFontSize, 36.0f);
}

TEST_F(ChatPreviewLayoutTest, AspectRatioSetsTheScale)
{
    Settings.Chat.PositionPreset = ChatPositions::BottomRight;
    // At 4:3 and 16:10 the box stays 350 by 160 and only moves right by the 128 extra pixels of
    // width (288 to 416). At 21:9 it shrinks to 312 by 142.
    const struct {
        TAspectRatio Ratio;
        QRect Bounds;
        QRect Box;
    } cases[] = {
        {0, QRect(0, 0, 640, 480), QRect(288, 272, 350, 160)},  // 4:3: one pixel per unit
        {2, QRect(0, 0, 768, 480), QRect(416, 272, 350, 160)},  // 16:10
        {3, QRect(0, 0, 1000, 428), QRect(685, 242, 312, 142)}, // 21:9: b = 0.8929
    };
    for (const auto& c : cases) {
        Settings.Installation.AspectRatio = c.Ratio;
        EXPECT_EQ(Layout(c.Bounds).Chat, c.Box) << c.Ratio;
    }
    Settings.Installation.AspectRatio = 9; // past the table: the last ratio
    EXPECT_EQ(Layout(QRect(0, 0, 1000, 428)).Chat, QRect(685, 242, 312, 142));
}

TEST_F(ChatPreviewLayoutTest, CustomPositionCountsFromItsAnchors)
{
    Settings.Installation.AspectRatio = 1;
    Settings.Chat.UseCustomPosition = true;
    // Both offsets count from the centre and the size is 100 by 40. At scale 0.75 that gives a 75
    // by 30 box at x 320 + 75 = 395 and y 180 − 30 = 150.
    Settings.Chat.CustomPosition = {{100, PosAnchors::Center}, {-40, PosAnchors::Center}, 100, 40};
    EXPECT_EQ(Layout().Chat, QRect(395, 150, 75, 30));
    // Moving the bounds by (10, 20) moves the box by the same amount, so positions count from the
    // bounds' top-left corner.
    EXPECT_EQ(Layout(QRect(10, 20, 640, 360)).Chat, QRect(405, 170, 75, 30));
}

TEST_F(ChatPreviewLayoutTest, ScoreboardOnlyOnRequestCentredOrAtTheTop)
{
    Settings.Installation.AspectRatio = 1;
    // There is no scoreboard box unless the options ask for one.
    EXPECT_FALSE(Layout().ShowScoreboard);

    Options.ChatShowScoreboard = true;
    TChatPreviewLayout layout = Layout();
    ASSERT_TRUE(layout.ShowScoreboard);
    // The box is centred across: 140 + 360 / 2 = 320, half of 640.
    EXPECT_EQ(layout.Scoreboard, QRect(140, 38, 360, 285));
    EXPECT_FLOAT_EQ(layout.ScoreboardFontSize, 57.0f);

    Settings.Scoreboard.PositionPreset = ScoreboardPositions::TopBig;
    layout = Layout();
    // TopBig keeps the width and left edge but moves the top to 0 and grows the height from 285 to
    // 330.
    EXPECT_EQ(layout.Scoreboard, QRect(140, 0, 360, 330));
}

using KvxTest::Canvas;
using KvxTest::InkBounds;
using KvxTest::Near;
using KvxTest::PaintOn;

// These are the expected pixel colours. Screen is the area outside both boxes, and the other two
// are the insides of the chat box and the scoreboard box.
const QColor Screen(64, 64, 64);
const QColor ChatOnScreen(56, 85, 56);
const QColor ScoreboardOnScreen(61, 61, 71);

class ChatPreviewPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    // Paints the chat and scoreboard preview onto a fresh canvas sized exactly to the bounds.
    QImage Paint(QSize size, float zoom = 1.0f)
    {
        QImage image = Canvas(size.width(), size.height());
        PaintOn(image, [&](QPainter& p) {
            DrawChatAndScoreboardPreview(p, QRect(QPoint(0, 0), size), zoom, Settings(), Options());
        });
        return image;
    }
};

TEST_F(ChatPreviewPaintTest, ChatBoxAtItsAnchoredPlaceForFourByThreeAndTwentyOneByNine)
{
    Settings().Chat.PositionPreset = ChatPositions::BottomRight;
    const struct {
        TAspectRatio Ratio;
        QSize Size;
        QRect Box;
    } cases[] = {{0, {640, 480}, QRect(288, 272, 350, 160)}, {3, {1000, 428}, QRect(685, 242, 312, 142)}};
    for (const auto& c : cases) {
        Settings().Installation.AspectRatio = c.Ratio;
        const QImage image = Paint(c.Size);
        // The box's corner pixel is its black frame, 3 pixels in is the chat fill, and 2 pixels
        // outside is the bare screen.
        EXPECT_TRUE(Near(image.pixelColor(c.Box.topLeft()), Qt::black)) << c.Ratio;
        EXPECT_TRUE(Near(image.pixelColor(c.Box.topLeft() + QPoint(3, 3)), ChatOnScreen)) << c.Ratio;
        EXPECT_TRUE(Near(image.pixelColor(c.Box.topLeft() - QPoint(2, 2)), Screen)) << c.Ratio;
        EXPECT_TRUE(Near(image.pixelColor(c.Box.left() + 3, c.Box.bottom() - 2), ChatOnScreen)) << c.Ratio;
        EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
        EXPECT_TRUE(Near(image.pixelColor(c.Size.width() - 1, c.Size.height() - 1), QColor(80, 80, 80)));
    }
}

TEST_F(ChatPreviewPaintTest, CaptionCentredInTheChatBox)
{
    Settings().Installation.AspectRatio = 1;
    const QImage image = Paint({640, 360});
    const QRect box(1, 176, 210, 120);
    // Caption ink is any pixel that is neither the chat fill nor the frame. The search covers the
    // box with 2 pixels cut from each side so the frame is left out.
    const QRect caption = InkBounds(
        image, [](QColor c) { return !Near(c, ChatOnScreen, 3) && !Near(c, Qt::black, 3); }, box.adjusted(2, 2, -2, -2));
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_NEAR(caption.center().x(), box.center().x(), 4);
    EXPECT_NEAR(caption.center().y(), box.center().y(), 8);
    EXPECT_GT(caption.height(), 15); // a 36-pixel font
}

TEST_F(ChatPreviewPaintTest, ScoreboardBehindTheChatOnlyOnRequest)
{
    Settings().Installation.AspectRatio = 1;
    // Without the option, (145, 42), inside where the scoreboard would go, shows the bare screen.
    EXPECT_TRUE(Near(Paint({640, 360}).pixelColor(145, 42), Screen));

    Options().ChatShowScoreboard = true;
    const QImage image = Paint({640, 360});
    // (140, 38) is the scoreboard's top-left corner from the layout test, so its frame starts
    // there.
    EXPECT_TRUE(Near(image.pixelColor(140, 38), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(145, 42), ScoreboardOnScreen));
    EXPECT_TRUE(Near(image.pixelColor(150, 290), QColor(55, 84, 59), 3)); // the chat box covers it
    EXPECT_EQ(Paint({640, 360}, 3.0f), image);                              // zoom changes nothing
}

} // namespace
