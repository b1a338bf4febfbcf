// The crosshair element dialog on its own: the rows each kind of element
// offers, the hints of the chosen symbol, Apply and Cancel, and the height range.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "common/ShippedLook.h"
#include "CrosshairPageTestSupport.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/ColorGroupControls.h"

namespace {

using namespace NS_KVX;

// Single and Weapon each set one of the dialog's two constructor flags; HitMarker sets neither.
enum class TKind { Single, Weapon, HitMarker };

class CrosshairDialog : public ::testing::Test {
public:
    void SetUp() override { KvxTest::LoadBuiltPrivateFonts(); }

    // Each call builds a new dialog, and assigning it to the unique_ptr deletes the previous one.
    // Apply writes back into Element, which the tests read afterwards. The wait for exposure
    // ensures grabs and key events reach a shown window.
    TF_CrosshairSettings& Open(TKind kind)
    {
        Dialog = std::make_unique<TF_CrosshairSettings>(nullptr, &Backgrounds, 1, &Element, kind == TKind::Single,
                                                        kind == TKind::Weapon);
        Dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
        return *Dialog;
    }

    // Usable: the switch and its caption are enabled.
    static bool Usable(const ToggleSwitch* toggle, const QLabel* caption)
    {
        EXPECT_EQ(toggle->isEnabled(), caption->isEnabled());
        return toggle->isEnabled();
    }

    TCrosshairPreviewBackgrounds Backgrounds;
    // The element every dialog opens on: symbol 12, colour (10, 20, 30) and height 48, with
    // outline and outline antialias on, as the first test shows.
    TCrosshairElement Element{12, TRgbColor{10, 20, 30}, 48, true, true, false, false, false};
    std::unique_ptr<TF_CrosshairSettings> Dialog;
};

TEST_F(CrosshairDialog, ShowsTheElement)
{
    TF_CrosshairSettings& dialog = Open(TKind::Single);
    EXPECT_EQ(dialog.windowTitle(), "Crosshair Settings");
    // There are 130 symbols, numbered 0 to 129, each shown by its display character. The height
    // runs from 40 to 72, and the picker hides alpha.
    EXPECT_EQ(dialog.CB_Crosshair->count(), 130);
    EXPECT_EQ(dialog.CB_Crosshair->itemText(5), QString(QChar(CrosshairSymbolDisplayChar(5))));
    EXPECT_EQ(dialog.CB_Crosshair->currentIndex(), 12);
    EXPECT_EQ(dialog.TB_Tall->value(), 48);
    EXPECT_EQ(dialog.SE_Tall->value(), 48);
    EXPECT_EQ(dialog.TB_Tall->minimum(), 40);
    EXPECT_EQ(dialog.TB_Tall->maximum(), 72);
    EXPECT_EQ(dialog.ColorPicker->color(), QColor(10, 20, 30));
    EXPECT_FALSE(dialog.ColorPicker->isAlphaVisible());
    EXPECT_TRUE(dialog.TS_Outline->isChecked());
    EXPECT_TRUE(dialog.TS_OutlineAntialias->isChecked());
    EXPECT_TRUE(dialog.Lbl_Scanlines_NoPreview->isVisible());
    // Edited() returns the dialog's working copy; opening the dialog must leave it equal to
    // Element.
    EXPECT_EQ(dialog.Edited(), Element) << "showing changes nothing";
}

// The swatch beside the symbol shows the element's colour under the skin,
// and follows the picker.
TEST_F(CrosshairDialog, SwatchShowsTheElementsColour)
{
    TF_CrosshairSettings& dialog = Open(TKind::Single);
    // Grabs the swatch and samples its centre; processEvents lets the picker's change repaint
    // before the second grab.
    const auto centre = [&dialog] {
        const QImage shown = dialog.Img_Color->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    EXPECT_EQ(centre(), QColor(10, 20, 30));
    dialog.ColorPicker->setColor(QColor(200, 100, 50));
    QApplication::processEvents();
    EXPECT_EQ(centre(), QColor(200, 100, 50));
}

TEST_F(CrosshairDialog, EachKindOffersTheRowsTheGameHonours)
{
    struct TCase {
        TKind Kind;
        const char* Hint;
        bool OutlineAntialias;   // with outline on and transparency off
        bool ScanlinesOpaque;    // with transparency off
    };
    // Outline antialias is usable only on single crosshairs, and opaque scanlines are usable on
    // single crosshairs and hit markers but not on weapons. Turning transparency on makes
    // scanlines usable for every kind and outline antialias unusable.
    const TCase cases[] = {
        {TKind::Single, "recom. for this crosshair", true, true},
        {TKind::Weapon, "only for single crosshairs", false, false},
        {TKind::HitMarker, "only for single crosshairs", false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Hint);
        TF_CrosshairSettings& dialog = Open(c.Kind);
        EXPECT_EQ(dialog.Lbl_OutlineAntialias_Recom->text(), c.Hint);
        EXPECT_EQ(Usable(dialog.TS_OutlineAntialias, dialog.Lbl_OutlineAntialias), c.OutlineAntialias);
        // An unusable switch shows off, yet Edited still carries the flag as true, so hiding a row
        // never loses its value.
        EXPECT_EQ(dialog.TS_OutlineAntialias->isChecked(), c.OutlineAntialias) << "an unusable row shows off";
        EXPECT_EQ(Usable(dialog.TS_Scanlines, dialog.Lbl_Scanlines), c.ScanlinesOpaque);
        dialog.TS_Transparency->click();
        EXPECT_TRUE(Usable(dialog.TS_Scanlines, dialog.Lbl_Scanlines)) << "scanlines need transparency on weapons";
        EXPECT_FALSE(Usable(dialog.TS_OutlineAntialias, dialog.Lbl_OutlineAntialias));
        if (c.Kind != TKind::Single) {
            EXPECT_TRUE(dialog.Lbl_OutlineAntialias_Recom->isVisible());
        }
        EXPECT_TRUE(dialog.Edited().OutlineAntialias) << "hidden flags are kept";
    }
}

TEST_F(CrosshairDialog, TransparencyHidesTheOutlineWithoutClearingIt)
{
    TF_CrosshairSettings& dialog = Open(TKind::Single);
    // Transparency disables and unticks the outline switch without clearing the flag, and turning
    // it off shows the kept value again. Only a direct click on the outline switch clears the
    // flag, and that also disables outline antialias.
    dialog.TS_Transparency->click();
    EXPECT_FALSE(Usable(dialog.TS_Outline, dialog.Lbl_Outline));
    EXPECT_FALSE(dialog.TS_Outline->isChecked());
    EXPECT_FALSE(Usable(dialog.TS_OutlineAntialias, dialog.Lbl_OutlineAntialias));
    EXPECT_TRUE(dialog.Edited().Outline);
    dialog.TS_Transparency->click();
    EXPECT_TRUE(Usable(dialog.TS_Outline, dialog.Lbl_Outline));
    EXPECT_TRUE(dialog.TS_Outline->isChecked());
    EXPECT_TRUE(dialog.TS_OutlineAntialias->isChecked());
    dialog.TS_Outline->click();
    EXPECT_FALSE(dialog.Edited().Outline);
    EXPECT_FALSE(Usable(dialog.TS_OutlineAntialias, dialog.Lbl_OutlineAntialias));
}

TEST_F(CrosshairDialog, TheSymbolsHintsFollowTheChoice)
{
    TF_CrosshairSettings& dialog = Open(TKind::Single);
    // ASSERT stops at the first symbol whose hints disagree with its flags and names it; the one
    // AntialiasRecommended flag drives both antialias hints.
    for (TCrosshairSymbol symbol = 0; symbol < CrosshairSymbolCount; ++symbol) {
        dialog.CB_Crosshair->setCurrentIndex(symbol);
        const TCrosshairSymbolFlags flags = CrosshairSymbolFlags(symbol);
        ASSERT_EQ(dialog.Edited().Symbol, symbol);
        ASSERT_EQ(dialog.Lbl_Tall_Recom->isVisible(), flags.OnePixelThick) << symbol;
        ASSERT_EQ(dialog.Lbl_Outline_Recom->isVisible(), flags.OutlineRecommended) << symbol;
        ASSERT_EQ(dialog.Lbl_Antialias_Recom->isVisible(), flags.AntialiasRecommended) << symbol;
        ASSERT_EQ(dialog.Lbl_OutlineAntialias_Recom->isVisible(), flags.AntialiasRecommended) << symbol;
    }
}

TEST_F(CrosshairDialog, CancelKeepsTheElementAndApplyWritesTheCopy)
{
    const TCrosshairElement original = Element;
    {
        TF_CrosshairSettings& dialog = Open(TKind::HitMarker);
        // Every control is changed on a hit-marker dialog before Cancel, and Element must still
        // hold all its original values.
        dialog.CB_Crosshair->setCurrentIndex(3);
        dialog.TB_Tall->setValue(64);
        dialog.ColorPicker->setColor(QColor(250, 0, 0));
        for (ToggleSwitch* toggle : {dialog.TS_Outline, dialog.TS_Antialias, dialog.TS_Scanlines, dialog.TS_Transparency})
            toggle->click();
        EXPECT_NE(dialog.Edited(), original);
        QTest::mouseClick(dialog.Btn_Cancel, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(Element, original);
    }
    {
        TF_CrosshairSettings& dialog = Open(TKind::Single);
        // Closing from the title bar acts as a cancel.
        dialog.close(); // the title bar's button
        EXPECT_EQ(Element, original);
    }
    {
        TF_CrosshairSettings& dialog = Open(TKind::Single);
        QTest::mouseClick(dialog.Btn_Ok, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Element, original) << "nothing changed, the same values";
    }
    {
        TF_CrosshairSettings& dialog = Open(TKind::Single);
        // Only the symbol, colour and scanlines change; the untouched height is written back
        // unchanged and the colour's alpha of 40 is dropped.
        dialog.CB_Crosshair->setCurrentIndex(129);
        dialog.ColorPicker->setColor(QColor(1, 2, 3, 40));
        dialog.TS_Scanlines->click();
        QTest::mouseClick(dialog.Btn_Ok, Qt::LeftButton);
        EXPECT_EQ(Element.Symbol, 129);
        EXPECT_EQ(Element.Color, (TRgbColor{1, 2, 3})) << "crosshair colours have no alpha";
        EXPECT_TRUE(Element.Scanlines);
        EXPECT_EQ(Element.Tall, original.Tall);
    }
}

// As on the desktop: Return applies wherever the focus is but on Cancel,
// where it cancels; Escape cancels.
TEST_F(CrosshairDialog, ReturnAppliesAndEscapeCancels)
{
    struct Case {
        const char* name;
        std::function<QWidget*(TF_CrosshairSettings&)> control;
        Qt::Key key;
        bool applied;
    };
    // Each case names a focus target, a key and whether the dialog should apply; keypad Enter must
    // behave like Return.
    const Case cases[] = {
        {"Return on the symbol", [](TF_CrosshairSettings& d) -> QWidget* { return d.CB_Crosshair; },
         Qt::Key_Return, true},
        {"Enter on the height", [](TF_CrosshairSettings& d) -> QWidget* { return d.SE_Tall; },
         Qt::Key_Enter, true},
        {"Return on the colour picker",
         [](TF_CrosshairSettings& d) -> QWidget* { return d.ColorPicker; }, Qt::Key_Return, true},
        {"Return on a switch", [](TF_CrosshairSettings& d) -> QWidget* { return d.TS_Outline; },
         Qt::Key_Return, true},
        {"Return on Apply", [](TF_CrosshairSettings& d) -> QWidget* { return d.Btn_Ok; },
         Qt::Key_Return, true},
        {"Return on Cancel", [](TF_CrosshairSettings& d) -> QWidget* { return d.Btn_Cancel; },
         Qt::Key_Return, false},
        {"Escape on the picker",
         [](TF_CrosshairSettings& d) -> QWidget* { return d.ColorPicker; }, Qt::Key_Escape, false},
    };
    const TCrosshairElement original = Element;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Element is reset and a new dialog opened for each case, so an Apply in one case cannot
        // carry into the next.
        Element = original;
        TF_CrosshairSettings& dialog = Open(TKind::Single);
        // Focus and key events reach a control only in an active window.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The height is set to 60, so an applied dialog leaves Element.Tall at 60 and a cancelled
        // one leaves 48.
        dialog.TB_Tall->setValue(60);
        QWidget* control = c.control(dialog);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        // The key goes to whichever widget holds focus, which may be a child of the control, and
        // keypad Enter carries KeypadModifier.
        QTest::keyClick(QApplication::focusWidget(), c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.applied ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Element.Tall, c.applied ? 60 : original.Tall);
    }
}

TEST_F(CrosshairDialog, TypedHeightsStayInRange)
{
    TF_CrosshairSettings& dialog = Open(TKind::Single);
    // Typing goes to the spin box's inner line edit, found as its QLineEdit child.
    QLineEdit* edit = dialog.SE_Tall->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    // Anything but digits is refused, so "6-6x" leaves 66, which is inside 40 to 72 and reaches
    // the slider and the working copy.
    QTest::keyClicks(edit, "6-6x");
    EXPECT_EQ(dialog.SE_Tall->value(), 66) << "only digits are taken";
    EXPECT_EQ(dialog.TB_Tall->value(), 66);
    EXPECT_EQ(dialog.Edited().Tall, 66);
    edit->selectAll();
    // 99 lies past the maximum of 72; after Tab leaves the edit and Apply is pressed, the stored
    // height must still lie within the bounds, whatever the edit made of the text.
    QTest::keyClicks(edit, "99");
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::mouseClick(dialog.Btn_Ok, Qt::LeftButton);
    EXPECT_GE(Element.Tall, CrosshairTallMin);
    EXPECT_LE(Element.Tall, CrosshairTallMax);
}

TEST_F(CrosshairDialog, PaletteButtonAlternatesThePickersLayout)
{
    TF_CrosshairSettings& dialog = Open(TKind::Weapon);
    EXPECT_EQ(dialog.ColorPicker->style(), ColorPicker::Style::GamutAndHueSlider);
    // Each press swaps the picker between the hue and lightness slider layouts without touching
    // any element value.
    dialog.Btn_ChangePalette->click();
    EXPECT_EQ(dialog.ColorPicker->style(), ColorPicker::Style::GamutAndLightnessSlider);
    dialog.Btn_ChangePalette->click();
    EXPECT_EQ(dialog.ColorPicker->style(), ColorPicker::Style::GamutAndHueSlider);
    EXPECT_EQ(dialog.Edited(), Element);
}

TEST_F(CrosshairDialog, PreviewShowsTheEditedElementOnTheChosenBackground)
{
    // Slot 3 holds a plain blue picture, and choosing it through TB_PreviewBg makes the preview
    // draw on it.
    Backgrounds[3] = QPixmap(100, 100);
    Backgrounds[3].fill(QColor(0, 0, 255));
    Element = TCrosshairElement{4, TRgbColor{255, 255, 255}, 72, false, false, false, false, false};
    TF_CrosshairSettings& dialog = Open(TKind::Single);
    dialog.TB_PreviewBg->setValue(3);
    const auto paint = [&] {
        QImage image = KvxTest::Canvas(300, 300, Qt::magenta);
        // The preview's custom draw is called directly on a magenta canvas, so pixel (5, 5) being
        // blue within 8 shows the background covers that corner.
        KvxTest::PaintOn(image, [&](QPainter& painter) { dialog.Btn_PreviewCustomDraw(painter, image.rect()); });
        return image;
    };
    const QImage white = paint();
    EXPECT_TRUE(KvxTest::Near(white.pixelColor(5, 5), QColor(0, 0, 255), 8));
    // The white element leaves white ink. After the picker turns red, no white remains and red
    // appears, so the preview draws the working copy, not Element.
    EXPECT_FALSE(KvxTest::InkBounds(white, KvxTest::IsColor(Qt::white, 8)).isEmpty());
    dialog.ColorPicker->setColor(QColor(255, 0, 0));
    const QImage red = paint();
    EXPECT_TRUE(KvxTest::InkBounds(red, KvxTest::IsColor(Qt::white, 8)).isEmpty());
    EXPECT_FALSE(KvxTest::InkBounds(red, KvxTest::IsColor(Qt::red, 8)).isEmpty());
}

} // namespace

namespace {

// Under the shipped skin, which clears the backgrounds of labels.
TEST_F(CrosshairDialog, TheSwatchShowsTheElementsColour)
{
    const TShippedSkinScope skin;
    // The test stops unless the shipped skin loaded.
    ASSERT_TRUE(skin.Loaded);
    TF_CrosshairSettings& dialog = Open(TKind::Single);
    const QImage swatch = dialog.Img_Color->grab().toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.rect().center()), QColor(10, 20, 30));
    dialog.ColorPicker->setColor(QColor(200, 100, 50));
    QApplication::processEvents();
    const QImage changed = dialog.Img_Color->grab().toImage();
    EXPECT_EQ(changed.pixelColor(changed.rect().center()), QColor(200, 100, 50));
}

// The visible widgets that show or take something: not the plain panels that
// hold them, nor the parts Qt builds inside a control.
std::vector<const QWidget*> VisibleControls(const QWidget& dialog)
{
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        // A plain panel is a widget whose exact class is QWidget; subclasses such as labels and
        // buttons count as controls.
        const bool panel = widget->metaObject() == &QWidget::staticMetaObject;
        // Qt's internal children carry a qt_ prefix, and any child of a spin box is treated as one
        // of its inner parts.
        const bool qtPart = widget->objectName().startsWith(QLatin1String("qt_")) ||
                            qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) != nullptr;
        // Visibility is judged relative to the dialog, and separate windows such as popups are
        // skipped.
        if (widget->isVisibleTo(&dialog) && !widget->isWindow() && !panel && !qtPart)
            controls.push_back(widget);
    }
    return controls;
}

QRect RectInDialog(const QWidget& widget, const QWidget& dialog)
{
    // Maps the widget's origin into dialog coordinates and keeps its size.
    return QRect(widget.mapTo(&dialog, QPoint(0, 0)), widget.size());
}

// With the shipped skin and font, at the dialog's own size, for each kind of
// element: no control lies over another, and none comes nearer an edge than
// the dialog's margin.
TEST_F(CrosshairDialog, ControlsKeepTheMarginAndNoneLiesOverAnother)
{
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    constexpr int Margin = 10;
    for (TKind kind : {TKind::Single, TKind::Weapon, TKind::HitMarker}) {
        SCOPED_TRACE("kind " + std::to_string(int(kind)));
        const TF_CrosshairSettings& dialog = Open(kind);
        // The allowed area is the dialog's rectangle with 10 pixels trimmed from every side.
        const QRect inside = dialog.rect().adjusted(Margin, Margin, -Margin, -Margin);
        const std::vector<const QWidget*> controls = VisibleControls(dialog);
        // Requiring more than 20 controls keeps a filter that removed nearly everything from
        // passing trivially.
        ASSERT_GT(controls.size(), 20u);
        for (const QWidget* control : controls) {
            const QRect rect = RectInDialog(*control, dialog);
            EXPECT_TRUE(inside.contains(rect)) << control->objectName().toStdString() << " at "
                                               << QDebug::toString(rect).toStdString();
            for (const QWidget* other : controls) {
                // Comparing addresses takes each unordered pair once and skips the control itself;
                // a widget and its ancestor are skipped because nesting is not overlap.
                if (other <= control || other->isAncestorOf(control) || control->isAncestorOf(other))
                    continue;
                EXPECT_FALSE(rect.intersects(RectInDialog(*other, dialog)))
                    << control->objectName().toStdString() << " and " << other->objectName().toStdString();
            }
        }
    }
}

} // namespace
