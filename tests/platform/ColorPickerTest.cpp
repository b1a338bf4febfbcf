#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/ColorPicker.h"

namespace {

class ColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        picker.resize(300, 240);
        picker.show();
        picker.setColor(QColor(255, 0, 0, 200));
        changes.clear();
    }

    void Click(const QPoint& pos) { QTest::mouseClick(&picker, Qt::LeftButton, {}, pos); }

    ColorPicker picker;
    QSignalSpy changes{&picker, &ColorPicker::colorChanged};
};

QPoint TopRight(const QRect& r) { return {r.right(), r.top()}; }
QPoint BottomLeft(const QRect& r) { return {r.left(), r.bottom()}; }

// The slider's middle falls between two pixels: a channel may be one off.
void ExpectNear(const QColor& actual, const QColor& expected)
{
    EXPECT_NEAR(actual.red(), expected.red(), 2);
    EXPECT_NEAR(actual.green(), expected.green(), 2);
    EXPECT_NEAR(actual.blue(), expected.blue(), 2);
    EXPECT_EQ(actual.alpha(), expected.alpha());
}

} // namespace

TEST_F(ColorPickerTest, CodeChangesAreReportedOnlyWhenTheColourDiffers)
{
    picker.setColor(QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);
    picker.setColor(QColor(255, 0, 0, 199));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QColor>(), QColor(255, 0, 0, 199));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 199));
}

TEST_F(ColorPickerTest, TheHueGamutGoesFromWhiteToTheHueAcrossAndToBlackDown)
{
    Click(TopRight(picker.gamutRect()));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);
    Click(picker.gamutRect().topLeft());
    EXPECT_EQ(picker.color(), QColor(255, 255, 255, 200));
    Click(BottomLeft(picker.gamutRect()));
    EXPECT_EQ(picker.color(), QColor(0, 0, 0, 200));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ColorPickerTest, TheHueSliderKeepsSaturationAndValue)
{
    const QRect slider = picker.sliderRect();
    Click(QPoint(slider.center().x(), slider.top() + (slider.height() - 1) / 3)); // 120 degrees
    const QColor green = picker.color();
    EXPECT_LE(green.red(), 8);
    EXPECT_GE(green.green(), 250);
    EXPECT_EQ(green.blue(), 0);
    EXPECT_EQ(green.alpha(), 200);

    // A grey keeps the chosen hue for the next pick in the gamut.
    Click(picker.gamutRect().topLeft());
    Click(TopRight(picker.gamutRect()));
    EXPECT_EQ(picker.color().rgba(), green.rgba());
}

TEST_F(ColorPickerTest, TheLightnessStyleKeepsTheColourAndPicksLightness)
{
    picker.setStyle(ColorPicker::Style::GamutAndLightnessSlider);
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 200));
    EXPECT_EQ(changes.count(), 0);

    const QRect slider = picker.sliderRect();
    Click(QPoint(slider.center().x(), slider.top()));
    EXPECT_EQ(picker.color(), QColor(255, 255, 255, 200));
    Click(QPoint(slider.center().x(), slider.top() + (slider.height() - 1) / 2));
    ExpectNear(picker.color(), QColor(255, 0, 0, 200)); // the saturation survived white
}

TEST_F(ColorPickerTest, TheAlphaBarPicksTheAlphaAndCanBeHidden)
{
    Click(picker.alphaRect().topLeft() + QPoint(0, 5));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 0));
    Click(TopRight(picker.alphaRect()) + QPoint(0, 5));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0, 255));

    picker.setAlphaVisible(false);
    EXPECT_TRUE(picker.alphaRect().isEmpty());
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
    const QImage image = picker.grab().toImage();
    const QRect gamut = picker.gamutRect();
    ExpectNear(image.pixelColor(TopRight(gamut) + QPoint(-1, 1)), QColor(0, 0, 255));
    ExpectNear(image.pixelColor(BottomLeft(gamut) + QPoint(1, -1)), QColor(0, 0, 0));
    ExpectNear(image.pixelColor(gamut.topLeft() + QPoint(1, 1)), QColor(255, 255, 255));
}
