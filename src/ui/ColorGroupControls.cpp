/*
 * Builds the ten-control row for one colour: a row panel, a swatch, a caption, and two halves
 * holding the R, G and B, A spin edits. Each control is named after the colour, and the swatch
 * paints itself. A filter object can be installed on every control, the spin edits' text fields
 * included, and ColorGroupControlOf maps a watched object back to a control the set tests know.
 * The set tests only compare pointers, so a null control or a null entry never matches.
 */
#include "ui/ColorGroupControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>

#include "ui/ControlHelpers.h"

namespace {

// The swatch is a fixed 32-pixel square, and its colour fills it inset by 2 pixels on each side,
// which leaves 28 x 28 inside a frame.
constexpr int SwatchSize = 32;
constexpr int SwatchInset = 2;
constexpr int ColorEditWidth = 52;

QSpinBox* MakeColorEdit(QWidget* parent, QChar component, const QString& name)
{
    auto* edit = new QSpinBox(parent);
    // Component 'R' and name X give SE_ColorR_X.
    edit->setObjectName(QStringLiteral("SE_Color%1_%2").arg(component, name));
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setFixedWidth(ColorEditWidth);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

// One half of the values panel: a row of two spin edits with no margins, handed back through first
// and second so the caller's group fields point at them.
QWidget* MakeValuesHalf(QWidget* parent, const QString& objectName, QSpinBox*& first, QSpinBox*& second,
                        QChar firstComponent, QChar secondComponent, const QString& name)
{
    auto* half = new QWidget(parent);
    half->setObjectName(objectName);
    auto* layout = new QHBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    first = MakeColorEdit(half, firstComponent, name);
    second = MakeColorEdit(half, secondComponent, name);
    layout->addWidget(first);
    layout->addWidget(second);
    return half;
}

} // namespace

TColorSwatch::TColorSwatch(QWidget* parent) : QFrame(parent)
{
    setFixedSize(SwatchSize, SwatchSize);
}

void TColorSwatch::SetColor(const NS_KVX::TRgbaColor& color)
{
    // Alpha is dropped, and an unchanged colour skips the repaint.
    const QColor next(color.R, color.G, color.B);
    if (next == SwatchColor)
        return;
    SwatchColor = next;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black first, so the 2-pixel frame stays black unless the style sheet's highlight border is
    // drawn over it.
    painter.fillRect(rect(), Qt::black);
    // The style sheet's border, when the swatch is highlighted.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // Drawn last, so the colour covers everything but the 2-pixel frame.
    painter.fillRect(rect().adjusted(SwatchInset, SwatchInset, -SwatchInset, -SwatchInset), SwatchColor);
}

TColorGroupControls MakeColorGroupControls(QWidget* parent, const QString& name, const QString& caption)
{
    TColorGroupControls group;
    group.Pnl_Color = new QFrame(parent);
    group.Pnl_Color->setObjectName("Pnl_Color_" + name);
    auto* line = new QHBoxLayout(group.Pnl_Color);
    line->setContentsMargins(2, 2, 2, 2);
    group.Img_Color = new TColorSwatch(group.Pnl_Color);
    group.Img_Color->setObjectName("Img_Color_" + name);
    group.Lbl_Color = new QLabel(caption, group.Pnl_Color);
    group.Lbl_Color->setObjectName("Lbl_Color_" + name);
    group.Pnl_ColorValues = new QWidget(group.Pnl_Color);
    group.Pnl_ColorValues->setObjectName("Pnl_ColorValues_" + name);
    auto* values = new QHBoxLayout(group.Pnl_ColorValues);
    values->setContentsMargins(0, 0, 0, 0);
    // R and G go in the left half, B and A in the right.
    group.Pnl_ColorValues_Left = MakeValuesHalf(group.Pnl_ColorValues, "Pnl_ColorValues_" + name + "_Left",
                                                group.SE_ColorR, group.SE_ColorG, 'R', 'G', name);
    group.Pnl_ColorValues_Right = MakeValuesHalf(group.Pnl_ColorValues, "Pnl_ColorValues_" + name + "_Right",
                                                 group.SE_ColorB, group.SE_ColorA, 'B', 'A', name);
    values->addWidget(group.Pnl_ColorValues_Left);
    values->addWidget(group.Pnl_ColorValues_Right);
    line->addWidget(group.Img_Color);
    // Only the caption stretches, so the swatch and the values keep their width.
    line->addWidget(group.Lbl_Color, 1);
    line->addWidget(group.Pnl_ColorValues);
    // Gives the four edits their 0..255 range.
    SetupSpinEdits(group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
    return group;
}

void WatchColorGroupClicks(const TColorGroupControls& group, QObject* filter)
{
    // The casts give the initializer list a single element type.
    for (QWidget* control : {static_cast<QWidget*>(group.Pnl_Color), static_cast<QWidget*>(group.Img_Color),
                             static_cast<QWidget*>(group.Lbl_Color), group.Pnl_ColorValues,
                             group.Pnl_ColorValues_Left, group.Pnl_ColorValues_Right})
        control->installEventFilter(filter);
    for (QSpinBox* edit : {group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA}) {
        edit->installEventFilter(filter);
        // Presses inside a spin edit land on its text field, so the field needs the filter too;
        // ColorGroupControlOf maps it back to the spin edit.
        if (QLineEdit* text = edit->findChild<QLineEdit*>())
            text->installEventFilter(filter);
    }
}

QWidget* ColorGroupControlOf(QObject* watched)
{
    // An object that is not a widget gives null, which no set test matches.
    auto* control = qobject_cast<QWidget*>(watched);
    // A spin edit's text field stands for the spin edit.
    if (qobject_cast<QLineEdit*>(control) && qobject_cast<QSpinBox*>(control->parentWidget()))
        control = control->parentWidget();
    return control;
}

bool IsControlOneOf4(const QWidget* control, const QWidget* a, const QWidget* b, const QWidget* c, const QWidget* d)
{
    // A null control fails before any comparison.
    return control && (control == a || control == b || control == c || control == d);
}

bool IsControlInColorGroup(const QWidget* control, const QWidget* panel, const QWidget* swatch, const QWidget* label,
                           const QWidget* values, const QWidget* valuesLeft, const QWidget* valuesRight,
                           const QWidget* r, const QWidget* g, const QWidget* b, const QWidget* a)
{
    // The ten controls are checked four at a time; the two null padding slots never match, since a
    // null control has already failed.
    return IsControlOneOf4(control, panel, swatch, label, values) ||
           IsControlOneOf4(control, valuesLeft, valuesRight, nullptr, nullptr) || IsControlOneOf4(control, r, g, b, a);
}

bool IsControlInColorGroup(const QWidget* control, const TColorGroupControls& group)
{
    return IsControlInColorGroup(control, group.Pnl_Color, group.Img_Color, group.Lbl_Color, group.Pnl_ColorValues,
                                 group.Pnl_ColorValues_Left, group.Pnl_ColorValues_Right, group.SE_ColorR,
                                 group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
}

bool IsColorGroupSpinEdit(const QWidget* control, const TColorGroupControls& group)
{
    return IsControlOneOf4(control, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
}
