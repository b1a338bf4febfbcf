// The chat position preview: the chat box at its anchored place for each
// aspect ratio, the scoreboard box behind it, and their pixels.

#include <gtest/gtest.h>

#include "preview/ChatPreview.h"

namespace {

using namespace NS_KVX;

struct ChatPreviewLayoutTest : ::testing::Test {
    TAppSettings Settings;
    TPreviewOptions Options;

    TChatPreviewLayout Layout(const QRect& bounds = QRect(0, 0, 640, 360))
    {
        return ChatPreviewLayout(bounds, Settings, Options);
    }
};

TEST_F(ChatPreviewLayoutTest, PresetsAtSixteenByNine)
{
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
    Settings.Installation.AspectRatio = 9;
    EXPECT_EQ(Layout().Scale, 0.0f);
    EXPECT_TRUE(Layout().Chat.isEmpty());
}

TEST_F(ChatPreviewLayoutTest, CustomPositionCountsFromItsAnchors)
{
    Settings.Installation.AspectRatio = 1;
    Settings.Chat.UseCustomPosition = true;
    Settings.Chat.CustomPosition = {{100, PosAnchors::Center}, {-40, PosAnchors::Center}, 100, 40};
    EXPECT_EQ(Layout().Chat, QRect(395, 150, 75, 30));
    EXPECT_EQ(Layout(QRect(10, 20, 640, 360)).Chat, QRect(405, 170, 75, 30));
}

TEST_F(ChatPreviewLayoutTest, ScoreboardOnlyOnRequestCentredOrAtTheTop)
{
    Settings.Installation.AspectRatio = 1;
    EXPECT_FALSE(Layout().ShowScoreboard);

    Options.ChatShowScoreboard = true;
    TChatPreviewLayout layout = Layout();
    ASSERT_TRUE(layout.ShowScoreboard);
    EXPECT_EQ(layout.Scoreboard, QRect(140, 38, 360, 285));
    EXPECT_FLOAT_EQ(layout.ScoreboardFontSize, 57.0f);

    Settings.Scoreboard.PositionPreset = ScoreboardPositions::TopBig;
    layout = Layout();
    EXPECT_EQ(layout.Scoreboard, QRect(140, 0, 360, 330));
}

} // namespace
