// The spectator preview: the scale and label talls, the render information
// overlay, and the labels' pixels at their scaled size.

#include <gtest/gtest.h>

#include "preview/SpectatorPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

TEST(SpectatorPreviewTest, RenderInfoAtNineSixty)
{
    // Worked numbers at 960: scale 1.125, 18 * 1.125 = 20.25, shown as 20, and 8 * 1.125 = 9.
    const TSpectatorSettings spectator; // player tall 18, map tall 8
    const QStringList lines = SpectatorRenderInfoLines(960, spectator);
    const QStringList expected = {
        "render aspect ratio: 16:9",     "render res: 960x540",       "render scale: 1.125000",
        "hl2dm hud font max tall: 126",  "plr_name picked tall: 18",  "plr_name scaled tall: 20",
        "map_name picked tall: 8",       "map_name scaled tall: 9",
    };
    EXPECT_EQ(lines, expected);
}

TEST(SpectatorPreviewTest, ScaledTallIsCappedAtTheGamesLargestFont)
{
    EXPECT_FLOAT_EQ(SpectatorPreviewScale(960), 1.125f);
    EXPECT_FLOAT_EQ(SpectatorScaledTall(1.125f, 18), 20.25f);
    // 120 at the 1920 scale is 270, which is held at the largest font's 126.
    EXPECT_FLOAT_EQ(SpectatorScaledTall(SpectatorPreviewScale(1920), 120), 126.0f);

    TSpectatorSettings spectator;
    spectator.PlayerName.Tall = 120;
    // Index 5 is the plr_name scaled line, and it reports the capped value.
    EXPECT_EQ(SpectatorRenderInfoLines(1920, spectator)[5], "plr_name scaled tall: 126");
}

using KvxTest::Canvas;
using KvxTest::InkBounds;
using KvxTest::IsColor;
using KvxTest::Near;
using KvxTest::PaintOn;

// The label and overlay colours are found by ink within a tolerance of 12 per channel.
const QColor PlayerOrange(255, 144, 0);
const QColor MapGrey(192, 192, 192);
const QColor RenderInfoGreen(96, 168, 96);

class SpectatorPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    // The height is 9/16 of the width: 960 gives 540 and 1920 gives 1080. The long nickname mixes
    // ASCII symbols and Cyrillic letters to exercise the loaded fonts.
    QImage Paint(int width, float zoom = 1.0f)
    {
        const int height = int(width * 0.5625);
        QImage image = Canvas(width, height);
        PaintOn(image, [&](QPainter& p) {
            DrawSpectatorPreview(p, QRect(0, 0, width, height), zoom, Settings().SpectatorMode, Options(),
                                 u"Map: dm_overwatch_sf", u"Nickname1337_-+@#$%^&*ЪЁЙ (100)");
        });
        return image;
    }
    static QRect Ink(const QImage& image, QColor color) { return InkBounds(image, IsColor(color, 12)); }
};

TEST_F(SpectatorPaintTest, LabelsSitAboveTheBottomEdgeAtTheirScaledSize)
{
    const QImage image = Paint(960); // s = 1.125
    EXPECT_TRUE(Near(image.pixelColor(480, 100), QColor(64, 64, 64)));
    EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(959, 539), QColor(80, 80, 80)));

    const QRect player = Ink(image, PlayerOrange); // tall 18: 20 px, 14 units up
    ASSERT_FALSE(player.isEmpty());
    // Example: a player label 14 units up at scale 1.125 puts its bottom about 16 px above 540.
    // The bounds allow 15 to 22.
    EXPECT_NEAR(player.left(), 2, 3);
    EXPECT_LE(player.bottom(), 540 - 15);
    EXPECT_GE(player.bottom(), 540 - 22);
    EXPECT_LE(player.height(), 21);
    const QRect map = Ink(image, MapGrey); // tall 8: 9 px, 2 units up
    ASSERT_FALSE(map.isEmpty());
    EXPECT_LT(map.bottom(), 540 - 2);
    // The map label lies entirely below the player label.
    EXPECT_GT(map.top(), player.bottom());
    EXPECT_LE(map.height(), 10);
}

TEST_F(SpectatorPaintTest, LabelsScaleWithTheControlUpToTheLargestFont)
{
    const int small = Ink(Paint(960), PlayerOrange).height();
    const int large = Ink(Paint(1920), PlayerOrange).height();
    // Twice the width doubles the scale, so the label height roughly doubles.
    EXPECT_NEAR(double(large) / small, 2.0, 0.25);

    Settings().SpectatorMode.PlayerName.Tall = 120; // 270 px capped at 126
    const QRect capped = Ink(Paint(1920), PlayerOrange);
    EXPECT_GT(capped.height(), 80);
    // The capped label stays within the 126 px font, plus one pixel of slack.
    EXPECT_LE(capped.height(), 127);
}

TEST_F(SpectatorPaintTest, OffsetRaisesAndHideRemovesALabel)
{
    Settings().SpectatorMode.PlayerName_Offset = 0;
    const int low = Ink(Paint(960), PlayerOrange).bottom();
    Settings().SpectatorMode.PlayerName_Offset = 12;
    // A 12 unit offset at scale 1.125 raises the label by 13.5 px.
    EXPECT_NEAR(low - Ink(Paint(960), PlayerOrange).bottom(), 13.5, 1.0);

    Settings().SpectatorMode.PlayerName_Hide = true;
    const QImage image = Paint(960);
    EXPECT_TRUE(Ink(image, PlayerOrange).isEmpty());
    // Hiding the player label leaves the map label drawn.
    EXPECT_FALSE(Ink(image, MapGrey).isEmpty());
}

TEST_F(SpectatorPaintTest, RightAlignedLabelEndsTwoUnitsFromTheRightEdge)
{
    Settings().SpectatorMode.PlayerName.HorzAlignment = FontAligns::Right;
    // Two units at scale 1.125 are 2.25 px, so the right edge lies near 960 - 1 - 2.25 = 956.75.
    EXPECT_NEAR(Ink(Paint(960), PlayerOrange).right(), 960 - 1 - 2.25, 3);
}

TEST_F(SpectatorPaintTest, RenderInfoOverlayFollowsZoomAndKeepsTheFrame)
{
    // The overlay is off by default.
    EXPECT_TRUE(Ink(Paint(960), RenderInfoGreen).isEmpty());
    Options().ShowRenderInfo = true;
    const QRect overlay = Ink(Paint(960), RenderInfoGreen);
    ASSERT_FALSE(overlay.isEmpty());
    EXPECT_NEAR(overlay.left(), 5, 3);
    EXPECT_NEAR(overlay.bottom(), 3 + 7 * 15 + 14, 6);
    // Zoom 2 doubles the expected bottom to 244, so the overlay scales with zoom and not with the
    // control's width.
    EXPECT_NEAR(Ink(Paint(960, 2.0f), RenderInfoGreen).bottom(), 2 * (3 + 7 * 15 + 14), 10);
    // The frame's top-left corner is still black with the overlay on.
    EXPECT_TRUE(Near(Paint(960).pixelColor(0, 0), Qt::black));
}

} // namespace
