// The spectator preview: the scale and label talls, the render information
// overlay, and the labels' pixels at their scaled size.

#include <gtest/gtest.h>

#include "preview/SpectatorPreview.h"

namespace {

using namespace NS_KVX;

TEST(SpectatorPreviewTest, RenderInfoAtNineSixty)
{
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
    EXPECT_FLOAT_EQ(SpectatorScaledTall(SpectatorPreviewScale(1920), 120), 126.0f);

    TSpectatorSettings spectator;
    spectator.PlayerName.Tall = 120;
    EXPECT_EQ(SpectatorRenderInfoLines(1920, spectator)[5], "plr_name scaled tall: 126");
}

} // namespace
