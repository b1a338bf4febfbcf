/*
 * Tests ToggleSwitch in five ways: a focused switch shows a colour its unfocused picture lacks,
 * both off and on; a mouse click and the space key each flip it and emit toggled with the new
 * state; a disabled switch ignores the mouse but still takes setChecked from code; the orange on
 * colour appears only when checked; and state texts widen the size hint. Two pixel helpers compare
 * grabbed images. HasColorNear looks for one colour within a small tolerance, and ShowsANewColour
 * looks for any focused pixel far from every unfocused one.
 */
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "common/ShippedLook.h"
#include "platform/widgets/ToggleSwitch.h"

namespace {

// Returns at the first pixel whose red, green and blue each differ from color by less than 8, and
// ignores alpha. For example (250, 170, 5) counts as near orange (255, 168, 0), but (247, 168, 0)
// does not, because 8 is not under 8.
bool HasColorNear(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) < 8 && std::abs(c.green() - color.green()) < 8 &&
                std::abs(c.blue() - color.blue()) < 8)
                return true;
        }
    return false;
}

// Whether focused shows a colour unlike every colour of plain: a ring that
// only repaints the track's edge in the track's own colour is no mark.
bool ShowsANewColour(const QImage& plain, const QImage& focused)
{
    // A focused pixel counts as seen when some plain colour lies within 63 on its widest channel
    // gap. For example (255, 168, 0) matches a plain (200, 150, 0), since the largest gap, 55, is
    // under 64.
    constexpr int SeenStep = 64;
    // Distinct plain colours are kept as raw QRgb, so a large uniform area costs one entry.
    QSet<QRgb> plainColours;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            plainColours.insert(plain.pixel(x, y));
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            const QColor c = focused.pixelColor(x, y);
            const bool known = std::any_of(plainColours.begin(), plainColours.end(), [&](QRgb rgb) {
                const QColor p = QColor::fromRgb(rgb);
                return std::max({std::abs(c.red() - p.red()), std::abs(c.green() - p.green()),
                                 std::abs(c.blue() - p.blue())}) < SeenStep;
            });
            // The first focused pixel far from every plain colour settles the answer. Only the
            // focused image's pixels are walked.
            if (!known)
                return true;
        }
    return false;
}

} // namespace

// The skin's highlight is the on colour too: the focus must still show on a
// switch that is on.
TEST(ToggleSwitch, TheFocusShowsOnAndOff)
{
    // The check is only meaningful with the shipped skin's colours, so a failed load stops the
    // test here.
    TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    QWidget window;
    auto* toggle = new ToggleSwitch(&window);
    // The second switch gives focus somewhere to go, so toggle can be grabbed unfocused before it
    // takes focus back.
    auto* other = new ToggleSwitch(&window);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    // Focus changes are checked below, so the window must be active before any setFocus call.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const bool on : {false, true}) {
        toggle->setChecked(on);
        // Focus is moved away before each plain grab. Otherwise the second pass, where toggle
        // still holds focus from the first, would start focused.
        other->setFocus();
        const QImage plain = toggle->grab().toImage();
        toggle->setFocus();
        // Asserted so that a focus change that did not happen stops the test instead of comparing
        // two unfocused pictures.
        ASSERT_TRUE(toggle->hasFocus());
        EXPECT_TRUE(ShowsANewColour(plain, toggle->grab().toImage())) << (on ? "on" : "off");
    }
}

TEST(ToggleSwitch, MouseAndSpaceFlipItAndReportTheNewState)
{
    ToggleSwitch toggle;
    toggle.show();
    QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);

    // The first click on an unchecked switch must check it. The space key then unchecks it, so the
    // spy records true then false.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.rect().center());
    EXPECT_TRUE(toggle.isChecked());
    toggle.setFocus();
    QTest::keyClick(&toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle.isChecked());

    // The count must be exactly two, one per user action. The first entry of each argument list
    // carries the new checked state.
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_TRUE(toggled[0][0].toBool());
    EXPECT_FALSE(toggled[1][0].toBool());
}

TEST(ToggleSwitch, ADisabledSwitchIgnoresTheUserButNotTheCode)
{
    ToggleSwitch toggle;
    toggle.show();
    // Disabled after show, so the click reaches a shown but disabled widget.
    toggle.setEnabled(false);
    QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.rect().center());
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_EQ(toggled.count(), 0);

    // Pages set switches from code while they are disabled: the event still
    // comes, and the pages' handlers ignore it by the sender's state.
    toggle.setChecked(true);
    EXPECT_TRUE(toggle.isChecked());
    // The programmatic change gives one emission, while the ignored click added none.
    EXPECT_EQ(toggled.count(), 1);
}

TEST(ToggleSwitch, TheOnColourShowsOnlyWhenOn)
{
    ToggleSwitch toggle;
    // Sized to its hint so the grab covers the whole painted switch even though it is never shown.
    toggle.resize(toggle.sizeHint());
    // HasColorNear allows a gap under 8 per channel, so pixels need not match this colour exactly.
    const QColor orange(255, 168, 0);
    EXPECT_FALSE(HasColorNear(toggle.grab().toImage(), orange));
    toggle.setChecked(true);
    EXPECT_TRUE(HasColorNear(toggle.grab().toImage(), orange));
}

TEST(ToggleSwitch, StateTextsMakeRoomForTheLongerText)
{
    ToggleSwitch plain, texts;
    texts.setStateTexts("Color", "Image");
    // The texts must widen the hint beyond that of a plain switch. onText is expected to be the
    // second of the two texts given.
    EXPECT_GT(texts.sizeHint().width(), plain.sizeHint().width());
    EXPECT_EQ(texts.onText(), "Image");
}
