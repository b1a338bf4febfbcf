#include <gtest/gtest.h>

#include "packdata/AppData.h"

using namespace NS_KVX;

TEST(AppData, BeforeTheStartUpHoldsOnlyDefaults)
{
    EXPECT_EQ(AppData.PageSwitchRequest, PageSwitchRequests::None);
    EXPECT_TRUE(AppData.DataFolder.empty());
    EXPECT_EQ(AppData.Reader.Zlib, TZlibDll::Instance());
    EXPECT_TRUE(AppData.ImgResources.Empty());
    EXPECT_EQ(AppData.ImgResources.Data, nullptr);
    EXPECT_EQ(AppData.PreviewOptions.HudSelectionPreviewBg, 1);
    EXPECT_EQ(AppData.PreviewOptions.CrosshairPreviewBg, 1);
    EXPECT_FALSE(AppData.PreviewOptions.ChatShowScoreboard);
    EXPECT_TRUE(AppData.PreviewOptions.ImportColorsFromGuiThemeType);
    EXPECT_TRUE(AppData.PreviewOptions.ScoreboardPreviewType);
    EXPECT_FALSE(AppData.PreviewOptions.ShowRenderInfo);
    EXPECT_FALSE(AppData.Busy);
}
