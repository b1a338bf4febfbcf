/*
 * Checks the global AppData before any start-up code has changed it, and how LoadImageResources
 * finds the image pack in DataFolder. Only the first test reads the global instance. The second
 * test works on a local TAppData, so it leaves the global defaults untouched.
 */
#include <gtest/gtest.h>

#include "PackTestSupport.h"
#include "packdata/AppData.h"

using namespace NS_KVX;

TEST(AppData, BeforeTheStartUpHoldsOnlyDefaults)
{
    EXPECT_TRUE(AppData.DataFolder.empty());
    EXPECT_EQ(AppData.Reader.Zlib, TZlibDll::Instance());
    EXPECT_TRUE(AppData.ImgResources.empty());
    EXPECT_EQ(AppData.PreviewOptions.HudSelectionPreviewBg, 1);
    EXPECT_EQ(AppData.PreviewOptions.CrosshairPreviewBg, 1);
    EXPECT_FALSE(AppData.PreviewOptions.ChatShowScoreboard);
    EXPECT_TRUE(AppData.PreviewOptions.ImportColorsFromGuiThemeType);
    EXPECT_TRUE(AppData.PreviewOptions.ScoreboardPreviewType);
    EXPECT_FALSE(AppData.PreviewOptions.ShowRenderInfo);
    EXPECT_FALSE(AppData.Busy);
}

TEST(AppData, LoadImageResourcesTakesAReadablePackOrNothing)
{
    KvxTest::TScratchFolder folder;
    TAppData data;
    data.DataFolder = folder.Path.string() + "/";
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.empty());

    // sizeof raw - 1 drops only the literal's terminating zero, so the embedded zero byte is
    // written. These bytes form no pack index, yet the load succeeds and records the file's path.
    constexpr char raw[] = "\x78\x9c pack bytes\0 with a zero";
    KvxTest::WriteFile(folder / "ImgResources.kelmsdata", std::string(raw, sizeof raw - 1));
    ASSERT_TRUE(data.LoadImageResources());
    EXPECT_EQ(data.ImgResources, folder / "ImgResources.kelmsdata");

    // A pack of no bytes, or a folder of its name, replaces what was held.
    KvxTest::WriteFile(folder / "ImgResources.kelmsdata", std::string());
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.empty());
    std::filesystem::remove(folder / "ImgResources.kelmsdata");
    std::filesystem::create_directory(folder / "ImgResources.kelmsdata");
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.empty());
}
