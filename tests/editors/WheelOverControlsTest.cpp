// The mouse wheel over a settings column: it scrolls the column past every
// control that has no keyboard focus and changes only the focused one.

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QWheelEvent>

#include "MenuPageTestSupport.h"
#include "ScoreboardTestSupport.h"

namespace {



// Reads a control's value as an int whatever kind of control it is, testing combo box, then spin
// box, then any slider; any other kind records a test failure and returns -1.
int ValueOf(const QWidget* control)
{
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentIndex();
    if (auto* spin = qobject_cast<const QSpinBox*>(control))
        return spin->value();
    if (auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return slider->value();
    ADD_FAILURE() << "no value control";
    return -1;
}

// Three notches down over the middle of the control, as the mouse sends them.
void TurnWheelDown(QWidget* control)
{
    const QPointF centre = QRectF(control->rect()).center();
    for (int notch = 0; notch < 3; ++notch) {
        // An angle delta of (0,-120) is one standard notch downward, with no pixel delta, buttons
        // or modifiers, so three events move -360 in total.
        QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
    }
}

class WheelOverControls : public MenuPageFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The Fonts tab, scrolled to the top, with the focus outside its column.
    QWidget* OpenFontsColumnAt(const char* name)
    {
        TF_MenuCommandsAndFonts& page = Open();
        page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
        page.CB_FontPreviewType->setFocus();
        // Lets the tab switch and the focus change take effect before the control is looked up and
        // scrolled to.
        QApplication::processEvents();
        // The control is found by its object name under the scroll area's content widget, and it
        // must be enabled so that, once focused, it can take the wheel.
        auto* control = page.SB_FontsSettings->widget()->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        if (control) {
            EXPECT_TRUE(control->isEnabled()) << name;
            page.SB_FontsSettings->ensureWidgetVisible(control);
            QApplication::processEvents();
        }
        // Moves the bar 40 back up after ensureWidgetVisible so the wheel has room to move it
        // down: 300 becomes 260, while 0 stays 0 and a value between 1 and 39 is clamped to the
        // bar's minimum.
        Bar()->setValue(Bar()->value() > 0 ? Bar()->value() - 40 : 0);
        return control;
    }

    QScrollBar* Bar() const { return Page->SB_FontsSettings->verticalScrollBar(); }
};

TEST_P(WheelOverControls, ScrollsTheColumnPastAnUnfocusedControlAndChangesAFocusedOne)
{
    QWidget* control = OpenFontsColumnAt(GetParam());
    ASSERT_NE(control, nullptr);
    // A maximum of 0 means the column cannot scroll, so the test would show nothing.
    ASSERT_GT(Bar()->maximum(), 0) << "the column must be taller than the tab to show the scrolling";
    ASSERT_FALSE(control->hasFocus());

    const int value = ValueOf(control);
    const int scrolled = Bar()->value();
    TurnWheelDown(control);
    EXPECT_EQ(ValueOf(control), value) << "an unfocused control changed with the wheel";
    EXPECT_GT(Bar()->value(), scrolled) << "the column did not scroll";

    // Once focused, the same three notches must change the value and must leave the bar where it
    // was.
    control->setFocus();
    QApplication::processEvents();
    const int scrolledNow = Bar()->value();
    TurnWheelDown(control);
    EXPECT_NE(ValueOf(control), value) << "the focused control ignored the wheel";
    EXPECT_EQ(Bar()->value(), scrolledNow);
}

// The generator turns each object name into the test's name, so a failure says which control it
// came from.
INSTANTIATE_TEST_SUITE_P(FontsColumn, WheelOverControls,
                         ::testing::Values("CB_CmdFontSettings_Weight", "TB_CmdFontSettings_Tall",
                                           "SE_CmdFontSettings_Tall", "CB_CmdBuiltInFont"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

namespace {

class WheelOverLockedColumn : public ScoreboardFixture {};

// Without the style override the customisation tab is locked; its column
// still scrolls under the wheel and none of its values changes.
TEST_F(WheelOverLockedColumn, ScrollsWhileTheControlsAreLocked)
{
    TF_Scoreboard& page = Open();
    page.PC_Main->setCurrentWidget(page.Tab_StyleCustomization);
    QApplication::processEvents();
    // The whole tab is disabled, and yet its bar must still move under the wheel.
    ASSERT_FALSE(page.Tab_StyleCustomization->isEnabled());
    QScrollBar* bar = page.SB_StyleCstm->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    auto* combo = page.SB_StyleCstm->widget()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    const int index = combo->currentIndex();

    // The wheel goes first over the content widget and then over a disabled combo inside it; both
    // must scroll the bar, and the combo must keep its index.
    TurnWheelDown(page.SB_StyleCstm->widget());
    EXPECT_GT(bar->value(), 0);
    const int scrolled = bar->value();
    TurnWheelDown(combo);
    EXPECT_GT(bar->value(), scrolled);
    EXPECT_EQ(combo->currentIndex(), index);
}

} // namespace
