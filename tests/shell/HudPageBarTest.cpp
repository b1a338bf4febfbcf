/*
 * Tests reaching the HUD pages through the main window's bar on a ShellFixture. The builder page
 * must draw its preview in the configured background colour. The selection page's edit button for
 * a custom build must hand over to the builder with that build made active, and the window is
 * disabled until the handover completes.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QToolButton>

#include "hudbuilder/U_HudBuilder.h"
#include "hudbuilder/U_HudSelection.h"
#include "model/HudPresets.h"
#include "ShellTestSupport.h"

namespace {

using namespace NS_KVX;

using HudPagesFromTheBar = ShellFixture;

TEST_F(HudPagesFromTheBar, TheBuilderOpensAndShowsItsPreview)
{
    TF_Main& window = Start();
    window.BarBtn_Click(window.BarBtn_HudBuilder);
    auto* builder = qobject_cast<TF_HudBuilder*>(window.Page());
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(builder->Btn_HudPreview->isVisible());
    EXPECT_GT(builder->Btn_HudPreview->width(), 0);
    const QImage preview = builder->Btn_HudPreview->grab().toImage();
    const TRgbaColor bg = Data.Settings.HudBuilder.PreviewBackgroundColor;
    // Only R, G and B are compared; a pixel in the middle column, 10 pixels down, must match the
    // preview background.
    EXPECT_EQ(preview.pixelColor(preview.width() / 2, 10), QColor(bg.R, bg.G, bg.B));
}

TEST_F(HudPagesFromTheBar, TheSelectionPagesEditButtonHandsOverToTheBuilder)
{
    TF_Main& window = Start();
    window.BarBtn_Click(window.BarBtn_HudSelection);
    auto* selection = qobject_cast<TF_HudSelection*>(window.Page());
    ASSERT_NE(selection, nullptr);
    selection->GTV_UserBuilds_Col_EditPropertiesButtonClick(7);
    // The handover is asynchronous. The window is disabled at once, and WaitFor polls until the
    // page becomes the builder, after which the window is enabled again and the tab-switch timer
    // has stopped.
    EXPECT_FALSE(window.isEnabled());
    ASSERT_TRUE(KvxTest::WaitFor([&window] { return qobject_cast<TF_HudBuilder*>(window.Page()) != nullptr; },
                                 "the HUD builder opened"));
    auto* builder = qobject_cast<TF_HudBuilder*>(window.Page());
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.Timer_TabSwitcher.isActive());
    // Index 7 must reach the settings, the builder's combo box and the active-HUD pointer alike.
    EXPECT_EQ(Data.Settings.HudBuilder.CustomHudIndex, 7);
    EXPECT_EQ(builder->CB_HudCustom->currentIndex(), 7);
    EXPECT_EQ(GetActiveHud(Data.Settings), &Data.Settings.HudBuilder.CustomVeze[7]);
}

} // namespace
