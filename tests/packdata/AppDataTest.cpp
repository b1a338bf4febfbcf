#include <gtest/gtest.h>

#include "PackTestSupport.h"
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

TEST(AppData, LoadImageResourcesReadsTheWholePackOrNothing)
{
    KvxTest::TScratchFolder folder;
    TAppData data;
    data.DataFolder = folder.Path.string() + "/";
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.Empty());

    constexpr char raw[] = "\x78\x9c pack bytes\0 with a zero";
    const std::string pack(raw, sizeof raw - 1);
    KvxTest::WriteFile(folder / "ImgResources.kelmsdata", pack);
    ASSERT_TRUE(data.LoadImageResources());
    EXPECT_EQ(KvxTest::ToText(data.ImgResources), pack);

    // A pack of no bytes replaces what was held.
    KvxTest::WriteFile(folder / "ImgResources.kelmsdata", std::string());
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.Empty());
}
