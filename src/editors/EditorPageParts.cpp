/*
 * Builders for the rows, headings, buttons and previews that the editor pages assemble into a
 * settings column. Form rows are tagged with a dynamic property as they are added, and
 * AlignFormLabels later collects every tagged label to give them one width. So it must run after
 * the last row is added. Controls are created in the column's parent widget, and the column's
 * layout places them. Preview buttons are left free of size limits so that their page can size
 * them.
 */
#include "editors/EditorPageParts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <algorithm>

#include "platform/widgets/ToggleSwitch.h"
#include "ui/ControlHelpers.h"

QLabel* MakeNamedLabel(QWidget* parent, const char* name, QStringView text, bool bold)
{
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(QLatin1String(name));
    // Bold labels also wrap, so a long heading breaks into lines instead of widening the column.
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setWordWrap(true);
    }
    return label;
}

ToggleSwitch* MakeNamedSwitch(QWidget* parent, const char* name, bool checked)
{
    auto* toggle = new ToggleSwitch(parent);
    toggle->setObjectName(QLatin1String(name));
    toggle->setChecked(checked);
    return toggle;
}

QLabel* MakeRowLabel(QWidget* parent, const char* name, const char16_t* caption, int width)
{
    // The label is widened through SetWidthAtLeast, so a longer caption may still make it wider
    // than width.
    QLabel* label = MakePageLabel(parent, name, QString::fromUtf16(caption));
    SetWidthAtLeast(label, width);
    return label;
}

namespace {

// Marks the labels AddFormRow places, for AlignFormLabels.
constexpr const char* FormLabelProperty = "kvxFormLabel";

} // namespace

QWidget* AddFormRow(QBoxLayout* column, QLabel* label, std::initializer_list<QWidget*> controls, int height)
{
    // AddPageRow builds the row, and the cast takes its layout to be a box layout, which the
    // stretch calls below need.
    QWidget* row = AddPageRow(column, label, controls, height);
    auto* line = static_cast<QBoxLayout*>(row->layout());
    // Stretch 0 keeps the label at its own width; any spare room goes to the controls or to the
    // trailing stretch.
    line->setStretchFactor(label, 0);
    label->setProperty(FormLabelProperty, true);
    // A control counts as growing only when its horizontal policy has the grow flag and its
    // maximum width is unlimited. A spin edit with a capped width therefore does not count.
    const bool grows = std::any_of(controls.begin(), controls.end(), [](const QWidget* control) {
        return (control->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag) != 0 &&
               control->maximumWidth() == QWIDGETSIZE_MAX;
    });
    // Without a growing control, this stretch takes the spare width at the right, so the controls
    // stay packed against the label.
    if (!grows)
        line->addStretch(1);
    return row;
}

void AlignFormLabels(QWidget* column, int width)
{
    QList<QLabel*> labels;
    // findChildren searches recursively, so tagged labels inside nested row widgets are found too.
    // The width is only raised here, never lowered. For example, with width 230 and label hints of
    // 180 and 260, every label gets at least 260.
    for (QLabel* label : column->findChildren<QLabel*>())
        if (label->property(FormLabelProperty).toBool()) {
            labels << label;
            width = std::max(width, label->sizeHint().width());
        }
    // This second pass is needed because the final width is known only after every label has been
    // measured.
    for (QLabel* label : labels)
        SetWidthAtLeast(label, width);
}

TTrackRow AddTrackPairRow(QBoxLayout* column, const char* labelName, const char16_t* caption, int labelWidth,
                          const char* barName, const char* editName, int tick, bool allowMinus)
{
    QWidget* parent = column->parentWidget();
    TTrackRow row;
    row.Label = MakeRowLabel(parent, labelName, caption, labelWidth);
    // The bar and the edit come from MakeTrackPair. The tick interval is set afterwards, and the
    // row is always 48 pixels high.
    const TTrackPair pair = MakeTrackPair(parent, barName, editName, allowMinus);
    row.Bar = pair.Bar;
    row.Edit = pair.Edit;
    row.Bar->setTickInterval(tick);
    AddFormRow(column, row.Label, {row.Bar, row.Edit}, 48);
    return row;
}

QLabel* AddSectionHeading(QBoxLayout* column, const char* name, const QString& caption, int height)
{
    QLabel* label = MakePageLabel(column->parentWidget(), name, caption, true);
    label->setWordWrap(true);
    label->setMinimumHeight(height);
    column->addWidget(label);
    return label;
}

void AddSectionLine(QBoxLayout* column, const char* name)
{
    auto* line = new QFrame(column->parentWidget());
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(4);
    column->addWidget(line);
}

QPushButton* MakeGlyphButton(QWidget* parent, const char* name, const QString& hint, int standardIcon)
{
    // The int is cast to a QStyle::StandardPixmap, and the icon comes from the application's
    // current style.
    return MakeGlyphButton(parent, name, hint, QApplication::style()->standardIcon(QStyle::StandardPixmap(standardIcon)));
}

QPushButton* MakeGlyphButton(QWidget* parent, const char* name, const QString& hint, const QIcon& glyph)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(40, 40);
    button->setIcon(glyph);
    button->setIconSize(QSize(28, 28));
    button->setToolTip(hint);
    return button;
}

TPaintedButton* MakePreviewButton(QWidget* parent, const char* name, TPaintedButton::TPaint paint)
{
    // The 1 x 1 size given at construction is only a start; the limits are reset to their widest
    // below, so the page decides the real size.
    auto* button = new TPaintedButton(parent, name, QSize(1, 1), std::move(paint));
    button->setMinimumSize(0, 0);
    button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // NoFocus keeps the preview out of the tab order.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
