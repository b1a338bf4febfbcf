/*
 * Pins the exact values of shared text constants and geometry tables, so an accidental edit to any
 * of them fails a test. Chat preset rectangles are also converted from anchored to absolute
 * coordinates, which checks the conversion and the table together.
 */
#include <gtest/gtest.h>

#include "model/ProgramTexts.h"
#include "model/SharedConstants.h"

using namespace NS_KVX;

TEST(SharedConstants, TextsKeepTheirExactLengths)
{
    EXPECT_EQ(EnglishLabelPrefix, u"[EN] ");
    // Only the length is fixed here, not the content.
    EXPECT_EQ(EmptyRowLabel.size(), 9u);
    EXPECT_EQ(BuiltInUiFontName, u"KVX_GorDIN");
    EXPECT_EQ(DefaultCustomUiFontName, u"Tahoma");
    EXPECT_EQ(ScoreboardFragsLabelRu, "01234");
    EXPECT_EQ(ScoreboardDeathsLabelRu, "567184");
    EXPECT_EQ(ScoreboardPingLabelRu, "94?3");
    EXPECT_EQ(ProgramCaption.size(), 20u);
    EXPECT_EQ(SpectatorSamplePlayerName.size(), 31u);
    // Checks three characters by code point, starting at offset 22 of the sample name.
    EXPECT_EQ(SpectatorSamplePlayerName.substr(22, 3), u"\u042A\u0401\u0419");
    EXPECT_EQ(SpectatorSampleMapName, u"Map: dm_overwatch_sf");
}

TEST(SharedConstants, ChatPresetsOnTheVirtualScreen)
{
    // The bottom-right preset spans x 288 to 638 and y 272 to 432 once converted from its anchored
    // coordinates.
    const TChatPositionRect& bottomRight = ChatPositionPresets[4];
    EXPECT_EQ(AnchoredPositionToAbsX(bottomRight.X), 288);
    EXPECT_EQ(AnchoredPositionToAbsX(bottomRight.X) + bottomRight.Wide, 638);
    EXPECT_EQ(AnchoredPositionToAbsY(bottomRight.Y), 272);
    EXPECT_EQ(AnchoredPositionToAbsY(bottomRight.Y) + bottomRight.Tall, 432);
    const TChatPositionRect& bottomCenter = ChatPositionPresets[3];
    EXPECT_EQ(AnchoredPositionToAbsX(bottomCenter.X), 145);
    EXPECT_EQ(AnchoredPositionToAbsX(bottomCenter.X) + bottomCenter.Wide, 495);
}

TEST(SharedConstants, BarGeometryRows)
{
    EXPECT_EQ(AuxBarMetrics[0], (TAuxBarMetrics{6, 105, 11, 4}));
    // AuxBarFaceViewRowOffset names the row where the face-view metrics start.
    EXPECT_EQ(AuxBarMetrics[AuxBarFaceViewRowOffset], (TAuxBarMetrics{8, 65, 11, 4}));
    EXPECT_EQ(AuxBarMetrics[7], (TAuxBarMetrics{4, 64, 1, 0}));
    EXPECT_EQ(FlashlightBarMetrics[3], (TFlashlightBarMetrics{4, 18, 28, 3, 1, 0}));
    EXPECT_EQ(ScoreboardSizePresets[5], (TScoreboardSize{true, 380}));
    EXPECT_EQ(ScoreboardSizePresets[0], (TScoreboardSize{false, 480}));
}
