// The chat page: the box placed by preset and by anchored custom values, the
// aspect ratio and the scoreboard switch, through the preview's pixels.

#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "EditorPageTestSupport.h"
#include "editors/U_ChatPositionAndSize.h"
#include "model/Chat.h"
#include "preview/ChatPreview.h"
#include "ui/HudPageControls.h"

namespace {

using namespace NS_KVX;
using ChatPage = EditorPageFixture<TF_ChatPositionAndSize>;

// The colour the preview draws for bare screen, which tells box pixels apart from the background.
const QColor Screen(64, 64, 64);

// The preview's pixel at a point of the game's virtual screen.
QColor PixelAtUnits(const QImage& preview, TAspectRatio ratio, double x, double y)
{
    // The scale makes 480 units of the virtual screen span preview.width() ×
    // ChatPreviewHeightFactor(ratio) pixels; positions are truncated to whole pixels.
    const double scale = preview.width() * ChatPreviewHeightFactor(ratio) / 480.0;
    return preview.pixelColor(int(x * scale), int(y * scale));
}

// The box's top-left corner lies at (x, y) units: a little inside it is the
// box, a little before it the bare screen.
void ExpectBoxCornerAt(const QImage& preview, TAspectRatio ratio, double x, double y)
{
    // The probes lie 6 units from the corner. The one inside must differ from Screen, and the ones
    // to the left and above must equal it.
    EXPECT_NE(PixelAtUnits(preview, ratio, x + 6, y + 6), Screen) << "inside at " << x << "," << y;
    // The left probe is skipped at x ≤ 6, where x − 6 would reach the screen's left edge or pass
    // it; the Default preset's x of 2 is such a case.
    if (x > 6) {
        EXPECT_EQ(PixelAtUnits(preview, ratio, x - 6, y + 6), Screen) << "left of " << x;
    }
    EXPECT_EQ(PixelAtUnits(preview, ratio, x + 6, y - 6), Screen) << "above " << y;
}

TEST_F(ChatPage, OpensOnTheDefaultsWithTheCustomValuesGreyed)
{
    // The defaults are the Default preset at 16:9 with custom values off, so the custom controls
    // show that preset's numbers (2, 235, 280 × 160) greyed out; positions range from −1000 to
    // 1000.
    TF_ChatPositionAndSize& page = Open();
    EXPECT_EQ(page.CB_AspectRatio->currentText(), "16:9");
    EXPECT_FALSE(page.TS_Scoreboard->isChecked());
    EXPECT_EQ(page.CB_PositionPreset->currentText(), "Default");
    EXPECT_FALSE(page.TS_UseCustomPosition->isChecked());
    EXPECT_EQ(page.CB_HorzAnchor->currentText(), "Default (Left)");
    EXPECT_EQ(page.CB_VertAnchor->currentText(), "Default (Top)");
    EXPECT_EQ(page.SE_HorzPosition->value(), 2);
    EXPECT_EQ(page.SE_VertPosition->value(), 235);
    EXPECT_EQ(page.SE_Width->value(), 280);
    EXPECT_EQ(page.SE_Height->value(), 160);
    for (QWidget* control :
         {static_cast<QWidget*>(page.Btn_CopyValuesFromPreset), static_cast<QWidget*>(page.CB_HorzAnchor),
          static_cast<QWidget*>(page.TB_Width), static_cast<QWidget*>(page.SE_Height)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(page.TB_HorzPosition->minimum(), -1000);
    EXPECT_EQ(page.SE_HorzPosition->maximum(), 1000);
    EXPECT_EQ(Settings().Chat.PositionPreset, 0);
}

TEST_F(ChatPage, PresetsLandWhereTheGameDrawsThemAtFourThirdsAndTwentyOneNinths)
{
    struct TCase {
        TAspectRatio Ratio;
        TChatPositionPreset Preset;
        double X, Y;
    };
    // Corners follow a screen 480 units tall, 640 wide at 4:3 and 1120 wide at 21:9. BottomRight's
    // right-anchored 352 gives 640 − 352 = 288 and 1120 − 352 = 768, and its bottom-anchored 208
    // gives 480 − 208 = 272. BottomCenter moves by half the 480-unit difference in width, from 145
    // to 385.
    const TCase cases[] = {
        {0, ChatPositions::Default, 2, 235},       {0, ChatPositions::BottomCenter, 145, 272},
        {0, ChatPositions::BottomRight, 288, 272}, {3, ChatPositions::BottomCenter, 385, 272},
        {3, ChatPositions::BottomRight, 768, 272},
    };
    TF_ChatPositionAndSize& page = Open();
    for (const TCase& c : cases) {
        // Both choices are stored at once, and the preview is grabbed after each pair.
        Choose(page.CB_AspectRatio, c.Ratio);
        Choose(page.CB_PositionPreset, c.Preset);
        EXPECT_EQ(Settings().Installation.AspectRatio, c.Ratio);
        EXPECT_EQ(Settings().Chat.PositionPreset, c.Preset);
        ExpectBoxCornerAt(Grab(page.Btn_Preview), c.Ratio, c.X, c.Y);
    }
    // While custom values are off, the greyed controls follow the chosen preset, here BottomRight
    // with both anchors reversed.
    Choose(page.CB_PositionPreset, ChatPositions::BottomRight);
    EXPECT_EQ(page.CB_HorzAnchor->currentText(), "Reverse (Right)");
    EXPECT_EQ(page.CB_VertAnchor->currentText(), "Reverse (Bottom)");
    EXPECT_EQ(page.SE_HorzPosition->value(), 352);
    EXPECT_EQ(page.SE_VertPosition->value(), 208);
    EXPECT_EQ(page.SE_Width->value(), 350);
}

TEST_F(ChatPage, CustomValuesAreMeasuredFromTheirAnchors)
{
    TF_ChatPositionAndSize& page = Open();
    Choose(page.CB_AspectRatio, 0);
    // Only switching custom values on enables the sliders and spin edits.
    Click(page.TS_UseCustomPosition);
    EXPECT_TRUE(Settings().Chat.UseCustomPosition);
    EXPECT_TRUE(page.TB_HorzPosition->isEnabled());

    // The slider and the spin edit mirror each other in both directions, and either one writes the
    // stored value.
    page.TB_HorzPosition->setValue(-175);
    EXPECT_EQ(Settings().Chat.CustomPosition.X.Value, -175);
    EXPECT_EQ(page.SE_HorzPosition->value(), -175);
    // A centre anchor measures from the middle: 320 − 175 = 145 at 4:3 and 560 − 175 = 385 at
    // 21:9.
    Choose(page.CB_HorzAnchor, PosAnchors::Center);
    page.SE_VertPosition->setValue(100);
    EXPECT_EQ(page.TB_VertPosition->value(), 100);
    EXPECT_EQ(Settings().Chat.CustomPosition.Y, (TAnchoredPosition{100, PosAnchors::Default}));
    ExpectBoxCornerAt(Grab(page.Btn_Preview), 0, 145, 100);

    Choose(page.CB_AspectRatio, 3);
    ExpectBoxCornerAt(Grab(page.Btn_Preview), 3, 385, 100);

    // The same number measured from the other edge.
    Choose(page.CB_VertAnchor, PosAnchors::Reverse);
    // Reverse keeps the stored 100 but measures it from the bottom: 480 − 100 = 380.
    EXPECT_EQ(Settings().Chat.CustomPosition.Y.Value, 100);
    ExpectBoxCornerAt(Grab(page.Btn_Preview), 3, 385, 380);
}

TEST_F(ChatPage, CopyingTakesThePresetAndOtherPresetsWaitWhileCustomValuesAreUsed)
{
    TF_ChatPositionAndSize& page = Open();
    Choose(page.CB_PositionPreset, ChatPositions::BottomRight);
    // Switching custom values on keeps the earlier custom numbers, here the defaults; only the
    // copy button writes the chosen preset's position, size and anchors into them.
    Click(page.TS_UseCustomPosition);
    EXPECT_EQ(page.SE_HorzPosition->value(), 2) << "switching on copies nothing";
    page.Btn_CopyValuesFromPreset->click();
    EXPECT_EQ(Settings().Chat.CustomPosition, ChatPositionPresets[ChatPositions::BottomRight]);
    EXPECT_EQ(page.CB_HorzAnchor->currentText(), "Reverse (Right)");

    // With custom values on, choosing TopLeft leaves the copied 352 in place; switching them off
    // shows TopLeft's own values greyed out, with a vertical position of 28.
    Choose(page.CB_PositionPreset, ChatPositions::TopLeft);
    EXPECT_EQ(page.SE_HorzPosition->value(), 352);
    Click(page.TS_UseCustomPosition);
    EXPECT_EQ(page.SE_VertPosition->value(), 28);
    EXPECT_FALSE(page.SE_VertPosition->isEnabled());
}

TEST_F(ChatPage, SpinEditTextsAreCheckedBeforeTheyAreStored)
{
    TF_ChatPositionAndSize& page = Open();
    Click(page.TS_UseCustomPosition);
    struct TCase {
        QSpinBox* Edit;
        QSlider* Bar;
        const char* Typed;
        int Expected;
    };
    // Positions may be negative, so a minus is accepted there, but it is dropped from the height,
    // so typing "-300" gives 300.
    const TCase cases[] = {
        {page.SE_Width, page.TB_Width, "450", 450},
        {page.SE_HorzPosition, page.TB_HorzPosition, "-12", -12},
        {page.SE_Height, page.TB_Height, "-300", 300},
    };
    for (const TCase& c : cases) {
        // selectAll makes the typed text replace the current value instead of being added to it.
        c.Edit->selectAll();
        QTest::keyClicks(c.Edit, c.Typed);
        EXPECT_EQ(c.Bar->value(), c.Expected) << c.Typed;
        EXPECT_EQ(c.Edit->value(), c.Expected) << c.Typed;
    }
    EXPECT_EQ(Settings().Chat.CustomPosition.Wide, 450);
    EXPECT_EQ(Settings().Chat.CustomPosition.X.Value, -12);
    EXPECT_EQ(Settings().Chat.CustomPosition.Tall, 300) << "no minus in the height";

    // An emptied edit changes nothing.
    page.SE_Width->selectAll();
    // Backspace over the whole selection leaves the edit empty, which stores nothing and leaves
    // the slider at 450.
    QTest::keyClick(page.SE_Width, Qt::Key_Backspace);
    EXPECT_EQ(Settings().Chat.CustomPosition.Wide, 450);
    EXPECT_EQ(page.TB_Width->value(), 450);
}

TEST_F(ChatPage, TheScoreboardSwitchShowsTheScoreboardForTheRunOnly)
{
    TF_ChatPositionAndSize& page = Open();
    const QImage without = Grab(page.Btn_Preview);
    Click(page.TS_Scoreboard);
    // The flag lives in the run's preview options, not the settings, so it survives reopening the
    // page but not a restart.
    EXPECT_TRUE(Data.PreviewOptions.ChatShowScoreboard);
    EXPECT_NE(Grab(page.Btn_Preview), without);
    EXPECT_TRUE(Open().TS_Scoreboard->isChecked());
    EXPECT_FALSE(Restart().TS_Scoreboard->isChecked());
}

TEST_F(ChatPage, ThePreviewKeepsTheAspectRatioInItsPanel)
{
    TF_ChatPositionAndSize& page = Open();
    // Inside the 687 × 720 panel the preview keeps a 10-pixel side margin, is 667 wide and is
    // centred vertically at the ratio's height: 667 × 9/16 ≈ 375 with top (720 − 375)/2 ≈ 172, and
    // 667 × 3/4 ≈ 500 with top 110.
    page.Pnl_Preview->resize(687, 720);
    EXPECT_EQ(page.Btn_Preview->geometry(), QRect(10, 172, 667, 375));
    Choose(page.CB_AspectRatio, 0);
    EXPECT_EQ(page.Btn_Preview->geometry(), QRect(10, 110, 667, 500));
}

TEST_F(ChatPage, EverythingSurvivesARestartAndBadStoredIndexesAreClamped)
{
    TF_ChatPositionAndSize& page = Open();
    Choose(page.CB_AspectRatio, 3);
    Choose(page.CB_PositionPreset, ChatPositions::BottomCenter);
    Click(page.TS_UseCustomPosition);
    page.TB_Width->setValue(400);
    // The ratio, preset, custom switch and custom width are all changed before Restart, and each
    // must come back.
    TF_ChatPositionAndSize& again = Restart();
    EXPECT_EQ(again.CB_AspectRatio->currentText(), "21:9");
    EXPECT_EQ(again.CB_PositionPreset->currentText(), "Bottom Center");
    EXPECT_TRUE(again.TS_UseCustomPosition->isChecked());
    EXPECT_EQ(again.SE_Width->value(), 400);

    // Preset index 77 is clamped to the last preset, BottomRight, and with custom values off the
    // spin edits show that preset's 352.
    Settings().Chat.PositionPreset = 77;
    Settings().Chat.UseCustomPosition = false;
    TF_ChatPositionAndSize& clamped = Open();
    EXPECT_EQ(clamped.CB_PositionPreset->currentIndex(), ChatPositions::BottomRight);
    EXPECT_EQ(clamped.SE_HorzPosition->value(), 352);
}

} // namespace
