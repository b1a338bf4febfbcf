/*
 * Builds the element pages' widgets with fixed object names and sizes and lays them out as
 * fixed-height rows in two columns. Code-driven writes go through the Silently and Mirror helpers,
 * which disable and block the control. Reads go through ChosenItem, TrackBarValue and
 * TakeSpinEditValue, which give nothing for a disabled control and range-check or clamp the rest.
 */
#include "ui/HudPageControls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "platform/ComboFiller.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/ControlHelpers.h"

namespace {

constexpr int IconComboWidth = 122;
constexpr int IconComboFontPixels = 40;
constexpr int TrackEditWidth = 59;

} // namespace

QLabel* MakePageLabel(QWidget* parent, const char* name, const QString& caption, bool bold)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

ToggleSwitch* MakePageSwitch(QWidget* parent, const char* name)
{
    auto* toggle = new ToggleSwitch(parent);
    toggle->setObjectName(QLatin1String(name));
    return toggle;
}

QComboBox* MakePageCombo(QWidget* parent, const char* name, int width)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    SetWidthAtLeast(box, width);
    box->setMaxVisibleItems(10);
    return box;
}

QComboBox* MakeIconCombo(QWidget* parent, const char* name, const QString& fontFamily)
{
    QComboBox* box = MakePageCombo(parent, name, IconComboWidth);
    QFont font(fontFamily);
    font.setPixelSize(IconComboFontPixels);
    box->setFont(font);
    return box;
}

void FillGlyphComboBox(QComboBox& box, std::uint16_t count, char16_t (*glyph)(std::uint16_t))
{
    // The second element stays zero, so the lambda returns a one-glyph, zero-terminated string;
    // each call overwrites the glyph the previous call returned.
    char16_t text[2] = {};
    FillImageComboBox(box, count, [&](std::uint16_t value) {
        text[0] = glyph(value);
        return static_cast<const char16_t*>(text);
    });
}

TTrackPair MakeTrackPair(QWidget* parent, const char* barName, const char* editName, bool allowMinus)
{
    TTrackPair pair;
    pair.Bar = new QSlider(Qt::Horizontal, parent);
    pair.Bar->setObjectName(QLatin1String(barName));
    pair.Bar->setTickPosition(QSlider::TicksAbove);
    pair.Edit = new QSpinBox(parent);
    pair.Edit->setObjectName(QLatin1String(editName));
    // The edit has no arrow buttons and a fixed width of 59 pixels; no range or value is set here,
    // that is left to the caller.
    pair.Edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pair.Edit->setAlignment(Qt::AlignCenter);
    pair.Edit->setFixedWidth(TrackEditWidth);
    RestrictToNumericInput(pair.Edit, allowMinus);
    return pair;
}

THudPageColumns::THudPageColumns(QWidget* page)
{
    auto* columns = new QHBoxLayout(page);
    // The columns keep their own side margins; the page adds none, so the
    // widest rows (a combo's longest item) have room.
    const QMargins margins = columns->contentsMargins();
    columns->setContentsMargins(0, margins.top(), 0, margins.bottom());
    Pnl_First = new QWidget(page);
    Pnl_First->setObjectName("Pnl_First");
    First = new QVBoxLayout(Pnl_First);
    First->setContentsMargins(10, 0, 0, 0);
    First->setSpacing(0);
    auto* line = new QFrame(page);
    line->setObjectName("Bvl_Main");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    Pnl_Second = new QWidget(page);
    Pnl_Second->setObjectName("Pnl_Second");
    Second = new QVBoxLayout(Pnl_Second);
    Second->setContentsMargins(0, 0, 10, 0);
    Second->setSpacing(0);
    columns->addWidget(Pnl_First, 1);
    columns->addWidget(line);
    columns->addWidget(Pnl_Second, 1);
}

namespace {

// The track bars of a column start at one x: the labels before them take
// the widest one's width (with the skin's font).
void AlignTrackBars(QVBoxLayout* column)
{
    std::vector<QWidget*> labels;
    int widest = 0;
    // A row counts only when it is a widget whose horizontal layout has a slider as its second
    // item, the shape AddPageRow builds when a track bar is the first editor.
    for (int i = 0; i < column->count(); ++i) {
        QWidget* row = column->itemAt(i)->widget();
        const auto* line = row ? qobject_cast<QHBoxLayout*>(row->layout()) : nullptr;
        if (!line || line->count() < 2 || !qobject_cast<QSlider*>(line->itemAt(1)->widget()))
            continue;
        QWidget* label = line->itemAt(0)->widget();
        // Polishing applies the style sheet first, so the size hint is measured in the skin's font
        // rather than the default one.
        label->ensurePolished();
        labels.push_back(label);
        widest = std::max(widest, label->sizeHint().width());
    }
    for (QWidget* label : labels)
        label->setMinimumWidth(widest);
}

} // namespace

void THudPageColumns::Finish() const
{
    // Alignment measures only rows already added, so Finish belongs after the page's last
    // AddPageRow.
    AlignTrackBars(First);
    AlignTrackBars(Second);
    First->addStretch(1);
    Second->addStretch(1);
}

QWidget* AddPageRow(QBoxLayout* column, QWidget* label, std::initializer_list<QWidget*> editors, int height)
{
    auto* row = new QWidget(label->parentWidget());
    row->setFixedHeight(height);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    label->setParent(row);
    line->addWidget(label, 1);
    for (QWidget* editor : editors) {
        editor->setParent(row);
        // Stretch is 1 for the label, 2 for a slider and 0 for other editors: of the spare width a
        // slider takes twice the label's share, while other editors keep their size hint.
        line->addWidget(editor, qobject_cast<QSlider*>(editor) ? 2 : 0);
    }
    column->addWidget(row);
    return row;
}

void SetSwitchSilently(ToggleSwitch* toggle, bool on, bool enabled)
{
    // Handlers that check isEnabled ignore the change, and the blocker keeps them from being
    // called at all; the switch ends disabled unless enabled is passed.
    toggle->setEnabled(false);
    {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(on);
    }
    toggle->setEnabled(enabled);
}

void SetComboSilently(QComboBox* box, int index, bool enabled)
{
    box->setEnabled(false);
    {
        const QSignalBlocker blocker(box);
        // With 3 items, an index of 5 or -2 gives -1, which clears the selection.
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    }
    box->setEnabled(enabled);
}

std::optional<std::uint16_t> ChosenItem(const QComboBox& box, std::uint16_t count)
{
    const int item = box.currentIndex();
    // For example, with count 4 a current item of 4 gives nothing, as does -1 when no item is
    // selected.
    if (!box.isEnabled() || item < 0 || item >= count)
        return std::nullopt;
    return std::uint16_t(item);
}

std::optional<int> TrackBarValue(const QSlider& bar, int low, int high)
{
    if (!bar.isEnabled())
        return std::nullopt;
    return std::clamp(bar.value(), low, high);
}

std::optional<int> TakeSpinEditValue(QSlider* bar, QSpinBox* edit, int low, int high)
{
    // An emptied edit gives nothing and keeps its empty text, so the bar and the setting stay as
    // they were.
    if (!edit->isEnabled() || edit->cleanText().isEmpty())
        return std::nullopt;
    ValidateSpinEditText(edit);
    // value() is already within the edit's own range; the clamp adds the field's range. For
    // example, low 0, high 100 and a typed 250 give 100, while the edit's text stays 250.
    const int value = std::clamp(edit->value(), low, high);
    bar->setEnabled(false);
    {
        const QSignalBlocker blocker(bar);
        bar->setValue(value);
    }
    // The bar ends enabled whatever its earlier state, whereas MirrorIntoSpinEdit restores the
    // edit's earlier state.
    bar->setEnabled(true);
    return value;
}

void MirrorIntoSpinEdit(QSpinBox* edit, int value)
{
    const bool enabled = edit->isEnabled();
    edit->setEnabled(false);
    {
        const QSignalBlocker blocker(edit);
        edit->setValue(value);
    }
    edit->setEnabled(enabled);
}

TPaintedButton::TPaintedButton(QWidget* parent, const char* name, QSize size, TPaint paint)
    : QAbstractButton(parent), Paint(std::move(paint))
{
    setObjectName(QLatin1String(name));
    setFixedSize(size);
    // Opaque painting tells Qt not to clear the background first, so the paint function must cover
    // the whole rectangle it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (Menu)
            Menu->popup(mapToGlobal(pos));
    });
}

void TPaintedButton::SetMenu(QMenu* menu)
{
    Menu = menu;
}

void TPaintedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (Paint)
        Paint(painter, rect());
}
