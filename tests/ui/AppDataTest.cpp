/*
 * Checks the program's shared data before and after start-up: the defaults a fresh TAppData holds,
 * how LoadImageResources takes or refuses a pack file in DataFolder, and when TBusyState sends
 * busyChanged. LoadImageResources is called again on one TAppData after the file changes, so each
 * call is checked to replace what the previous call left in ImgResources.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "packdata/PackTestSupport.h"
#include "ui/AppData.h"

using namespace NS_KVX;

TEST(AppData, BeforeTheStartUpHoldsOnlyDefaults)
{
    const TAppData data;
    EXPECT_TRUE(data.DataFolder.empty());
    // Reader starts out pointing at the one shared zlib instance.
    EXPECT_EQ(data.Reader.Zlib, TZlibDll::Instance());
    EXPECT_TRUE(data.ImgResources.empty());
    EXPECT_EQ(data.PreviewOptions.HudSelectionPreviewBg, 1);
    EXPECT_EQ(data.PreviewOptions.CrosshairPreviewBg, 1);
    EXPECT_FALSE(data.PreviewOptions.ChatShowScoreboard);
    EXPECT_TRUE(data.PreviewOptions.ImportColorsFromGuiThemeType);
    EXPECT_TRUE(data.PreviewOptions.ScoreboardPreviewType);
    EXPECT_FALSE(data.PreviewOptions.ShowRenderInfo);
    EXPECT_FALSE(data.Busy.IsBusy());
}

TEST(AppData, LoadImageResourcesTakesAReadablePackOrNothing)
{
    KvxTest::TScratchFolder folder;
    TAppData data;
    // DataFolder is joined to the file name, so it ends in a slash; the scratch folder starts
    // empty, so the first load finds no pack.
    data.DataFolder = folder.Path.string() + "/";
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.empty());

    // sizeof raw - 1 drops only the literal's final terminator, keeping the inner zero byte; a
    // std::string built from raw alone would stop at that byte.
    constexpr char raw[] = "\x78\x9c pack bytes\0 with a zero";
    KvxTest::WriteFile(folder / "ImgResources.kelmsdata", std::string(raw, sizeof raw - 1));
    ASSERT_TRUE(data.LoadImageResources());
    // A readable, non-empty pack leaves its full path in ImgResources.
    EXPECT_EQ(data.ImgResources, folder / "ImgResources.kelmsdata");

    // A pack of no bytes, or a folder of its name, replaces what was held.
    KvxTest::WriteFile(folder / "ImgResources.kelmsdata", std::string());
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.empty());
    std::filesystem::remove(folder / "ImgResources.kelmsdata");
    // A directory with the pack's name is refused the same way as an empty file.
    std::filesystem::create_directory(folder / "ImgResources.kelmsdata");
    EXPECT_FALSE(data.LoadImageResources());
    EXPECT_TRUE(data.ImgResources.empty());
}

// The bar follows one signal, sent when the program becomes busy or idle,
// not for every change of what it is busy with.
TEST(AppData, TheBusyStateSignalsOnlyItsTurns)
{
    TBusyState busy;
    QSignalSpy turns(&busy, &TBusyState::busyChanged);
    struct Step {
        TBusyWith with;
        bool writing;
        QList<QVariant> signal;
    };
    // The signal column is the argument busyChanged should carry after that step; an empty list
    // means no signal. Work to Writing stays busy, so it sends nothing, and the second Nothing
    // changes nothing.
    const Step steps[] = {
        {TBusyWith::Work, false, {true}},
        {TBusyWith::Writing, true, {}},
        {TBusyWith::Writing, true, {}},
        {TBusyWith::Nothing, false, {false}},
        {TBusyWith::Nothing, false, {}},
    };
    for (const Step& step : steps) {
        busy.Set(step.with);
        EXPECT_EQ(busy.IsBusy(), step.with != TBusyWith::Nothing);
        EXPECT_EQ(busy.IsWriting(), step.writing);
        if (step.signal.isEmpty()) {
            EXPECT_TRUE(turns.isEmpty());
        } else {
            ASSERT_EQ(turns.size(), 1);
            // takeFirst removes the signal, so the next step's isEmpty check sees only what that
            // step sent.
            EXPECT_EQ(turns.takeFirst(), step.signal);
        }
    }
}
