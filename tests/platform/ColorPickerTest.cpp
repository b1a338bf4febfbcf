/*
 * Drives a ColorPicker through mouse clicks, key presses and direct calls, then checks the colour
 * it holds and the colorChanged signals a spy records. Each test starts with a shown 300 by 240
 * picker set to translucent red (255, 0, 0, 200) and an empty spy. The picker's own gamutRect,
 * sliderRect and alphaRect give the points to click. By the tests, the gamut runs from white to
 * the hue across and down to black, and the slider holds either hue or lightness. Alpha changes
 * only through the alpha bar or setColor.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "platform/widgets/ColorPicker.h"

namespace {

class ColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        picker.resize(300, 240);
        picker.show();
        picker.setColor(QColor(255, 0, 0, 200));
        // Cleared after setColor so the set-up change never counts toward a test's expected number
        // of signals.
        changes.clear();
    }

    void Click(const QPoint& pos) { QTest::mouseClick(&picker, Qt::LeftButton, {}, pos); }

    ColorPicker picker;
    // Declared after picker because members are built in declaration order, so the picker exists
    // when the spy connects to it.
    QSignalSpy changes{&picker, &ColorPicker::colorChanged};
};

// QRect::right and bottom are the last pixels inside, so these corners lie within the rectangle.
QPoint TopRight(const QRect& r) { return {r.right(), r.top()}; }
QPoint BottomLeft(const QRect& r) { return {r.left(), r.bottom()}; }

// The slider's middle falls between two pixels: a channel may be one off.
void ExpectNear(const QColor& actual, const QColor& expected)
{
    // Only the colour channels get slack; no test picks alpha through a slider's middle, so it
    // must match exactly.
    EXPECT_NEAR(actual.red(), expected.red(), 2);
    EXPECT_NEAR(actual.green(), expected.green(), 2);
    EXPECT_NEAR(actual.blue(), expected.blue(), 2);
    EXPECT_EQ(actual.alpha(), expected.alpha());
}

} // namespace

TEST_F(ColorPickerTest, CodeChangesAreReportedOnlyWhenTheColourDiffers)
{
    // The same colour as SetUp raises nothing; one alpha step less raises exactly one signal.
    picker.setColor(QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);
    picker.setColor(QColor(255, 0, 0, 199));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QColor>(), QColor(255, 0, 0, 199));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 199));
}

TEST_F(ColorPickerTest, TheHueGamutGoesFromWhiteToTheHueAcrossAndToBlackDown)
{
    // Top right is full saturation and value, the hue itself, so red stays red and no signal
    // comes.
    Click(TopRight(picker.gamutRect()));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);
    Click(picker.gamutRect().topLeft());
    EXPECT_EQ(picker.color(), QColor(255, 255, 255, 200));
    Click(BottomLeft(picker.gamutRect()));
    EXPECT_EQ(picker.color(), QColor(0, 0, 0, 200));
    // One signal for white and one for black; the first click changed nothing.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ColorPickerTest, TheHueSliderKeepsSaturationAndValue)
{
    const QRect slider = picker.sliderRect();
    // The hue spans the slider's height minus one pixel, so a third of the way down is 120
    // degrees: with 181 pixels the point is 60 below the top.
    Click(QPoint(slider.center().x(), slider.top() + (slider.height() - 1) / 3)); // 120 degrees
    const QColor green = picker.color();
    EXPECT_LE(green.red(), 8);
    EXPECT_GE(green.green(), 250);
    EXPECT_EQ(green.blue(), 0);
    EXPECT_EQ(green.alpha(), 200);

    // A grey keeps the chosen hue for the next pick in the gamut.
    Click(picker.gamutRect().topLeft());
    Click(TopRight(picker.gamutRect()));
    // White holds no hue of its own, yet going back to full saturation must bring back the green
    // chosen on the slider.
    EXPECT_EQ(picker.color().rgba(), green.rgba());
}

TEST_F(ColorPickerTest, TheLightnessStyleKeepsTheColourAndPicksLightness)
{
    // Switching style keeps the colour and emits nothing.
    picker.setStyle(ColorPicker::Style::GamutAndLightnessSlider);
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);

    const QRect slider = picker.sliderRect();
    Click(QPoint(slider.center().x(), slider.top()));
    EXPECT_EQ(picker.color(), QColor(255, 255, 255, 200));
    // Half way down the lightness slider is 50%, which gives red back only if the saturation was
    // kept while the colour was white.
    Click(QPoint(slider.center().x(), slider.top() + (slider.height() - 1) / 2));
    ExpectNear(picker.color(), QColor(255, 0, 0, 200)); // the saturation survived white
}

TEST_F(ColorPickerTest, TheAlphaBarPicksTheAlphaAndCanBeHidden)
{
    // Five pixels down keeps the click inside the bar; its left end is alpha 0, its right end 255.
    Click(picker.alphaRect().topLeft() + QPoint(0, 5));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 0));
    Click(TopRight(picker.alphaRect()) + QPoint(0, 5));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 255));

    picker.setAlphaVisible(false);
    EXPECT_TRUE(picker.alphaRect().isEmpty());
    // With the bar hidden, the gamut takes its room and reaches within 10 pixels of the bottom.
    EXPECT_GT(picker.gamutRect().bottom(), picker.height() - 10);
}

TEST_F(ColorPickerTest, ADisabledPickerTakesNoClicks)
{
    picker.setEnabled(false);
    Click(picker.gamutRect().topLeft());
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ColorPickerTest, TheGamutShowsTheHueInItsTopRightCorner)
{
    picker.setColor(QColor(0, 0, 255));
    // grab renders the widget; points one pixel inside each corner keep clear of anything drawn on
    // the gamut's edge.
    const QImage image = picker.grab().toImage();
    const QRect gamut = picker.gamutRect();
    ExpectNear(image.pixelColor(TopRight(gamut) + QPoint(-1, 1)), QColor(0, 0, 255));
    ExpectNear(image.pixelColor(BottomLeft(gamut) + QPoint(1, -1)), QColor(0, 0, 0));
    ExpectNear(image.pixelColor(gamut.topLeft() + QPoint(1, 1)), QColor(255, 255, 255));
}

namespace {

// A key pressed a number of times.
struct TKeyPresses {
    Qt::Key Key;
    int Times = 1;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

} // namespace

// Every colour can be reached without a mouse: the arrows move the gamut's
// point, Shift with Up or Down and the page keys the slider, Home and End
// put the slider at its ends; each step is reported as a pick is.
TEST_F(ColorPickerTest, TheKeysReachEveryColourStepByStep)
{
    using TStyle = ColorPicker::Style;
    struct Case {
        const char* name;
        TStyle style;
        std::vector<TKeyPresses> keys;
        QColor expected;
    };
    // Every case starts from red. By these cases a page step is 30 degrees of hue, so four give
    // green. A Shift step is a hundredth of the slider: twenty give 72 degrees, red 204. A plain
    // arrow is a hundredth of the gamut, which in the lightness style holds hue across (fifty
    // steps give cyan) and saturation down.
    const Case cases[] = {
        {"four pages down the hue: green", TStyle::GamutAndHueSlider, {{Qt::Key_PageDown, 4}}, QColor(0, 255, 0, 200)},
        {"eight pages, then half way down: dark blue",
         TStyle::GamutAndHueSlider,
         {{Qt::Key_PageDown, 8}, {Qt::Key_Down, 50}},
         QColor(0, 0, 128, 200)},
        {"left to white and back keeps the hue",
         TStyle::GamutAndHueSlider,
         {{Qt::Key_PageDown, 2}, {Qt::Key_Left, 100}, {Qt::Key_Right, 100}},
         QColor(255, 255, 0, 200)},
        {"half way left: pink", TStyle::GamutAndHueSlider, {{Qt::Key_Left, 50}}, QColor(255, 128, 128, 200)},
        {"the ends of the hue", TStyle::GamutAndHueSlider, {{Qt::Key_End}}, QColor(255, 0, 4, 200)},
        {"back to the top", TStyle::GamutAndHueSlider, {{Qt::Key_PageDown, 3}, {Qt::Key_Home}},
         QColor(255, 0, 0, 200)},
        {"Shift+Down: the hue by hundredths", TStyle::GamutAndHueSlider,
         {{Qt::Key_Down, 20, Qt::ShiftModifier}}, QColor(204, 255, 0, 200)},
        {"lightness down a quarter", TStyle::GamutAndLightnessSlider,
         {{Qt::Key_Down, 25, Qt::ShiftModifier}}, QColor(128, 0, 0, 200)},
        {"lightness to the top: white", TStyle::GamutAndLightnessSlider, {{Qt::Key_Home}},
         QColor(255, 255, 255, 200)},
        {"hue across the lightness gamut", TStyle::GamutAndLightnessSlider, {{Qt::Key_Right, 50}},
         QColor(0, 255, 255, 200)},
        {"down to grey in the lightness gamut", TStyle::GamutAndLightnessSlider, {{Qt::Key_Down, 100}},
         QColor(128, 128, 128, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picker.setStyle(c.style);
        // Reset for each case, so no case depends on the colour or signals the last one left.
        picker.setColor(QColor(255, 0, 0, 200));
        changes.clear();
        int presses = 0;
        for (const TKeyPresses& press : c.keys)
            for (int i = 0; i < press.Times; ++i, ++presses)
                QTest::keyClick(&picker, press.Key, press.Modifiers);
        ExpectNear(picker.color(), c.expected);
        EXPECT_GT(changes.count(), 0);
        // At most one signal per press; a press that changes nothing may report nothing.
        EXPECT_LE(changes.count(), presses);
        // Guards changes.last() below, which needs at least one recorded signal.
        ASSERT_GT(changes.count(), 0);
        EXPECT_EQ(changes.last()[0].value<QColor>(), picker.color());
    }
}

// Keys that are not the picker's go on to its window: Return still presses
// a dialog's default button.
TEST_F(ColorPickerTest, OtherKeysChangeNothingAndGoOn)
{
    for (const TKeyPresses& press : std::vector<TKeyPresses>{{Qt::Key_Return},
                                                             {Qt::Key_Escape},
                                                             {Qt::Key_Left, 1, Qt::ControlModifier},
                                                             {Qt::Key_Up, 1, Qt::AltModifier},
                                                             {Qt::Key_A}}) {
        // Sent directly rather than through QTest so the accepted flag can be read; an ignored key
        // is what Qt passes on to the parent widget.
        QKeyEvent key(QEvent::KeyPress, press.Key, press.Modifiers);
        QApplication::sendEvent(&picker, &key);
        EXPECT_FALSE(key.isAccepted()) << press.Key;
    }
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);
}
