#include "ui/ControlHelpers.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "ui/ShellResources.h"

namespace {

// The highlight lives in a marked part of the widget's own style sheet, which
// wins over the application's skin and leaves the rest of the sheet (a
// swatch's colour, say) alone.
constexpr QStringView HighlightBegin = u"/*kvx-highlight*/";
constexpr QStringView HighlightEnd = u"/*kvx-highlight-end*/";

void SetHighlightStyle(QWidget* widget, const QString& declarations)
{
    if (!widget)
        return;
    QString sheet = widget->styleSheet();
    const qsizetype begin = sheet.indexOf(HighlightBegin);
    if (begin >= 0) {
        const qsizetype end = sheet.indexOf(HighlightEnd, begin);
        sheet.remove(begin, end < 0 ? sheet.size() - begin : end + HighlightEnd.size() - begin);
    }
    if (!declarations.isEmpty()) {
        // Qt parses a sheet of bare declarations or a sheet of rules, never a
        // mix: the highlight takes the form of what the widget already has.
        const bool hasRules = sheet.contains(u'{');
        const QString highlight = hasRules ? QStringLiteral("* { %1 }").arg(declarations) : declarations;
        sheet += HighlightBegin.toString() + highlight + HighlightEnd.toString();
    }
    if (sheet != widget->styleSheet())
        widget->setStyleSheet(sheet);
}

QString HighlightColorName()
{
    return HighlightQColor().name();
}

int ClampToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Writes a control's value while it is disabled and its signals are blocked,
// then leaves it enabled as asked.
template <typename TControl, typename TWrite>
void WriteSilently(TControl* control, bool enabled, TWrite write)
{
    control->setEnabled(false);
    {
        const QSignalBlocker blocker(control);
        write(control);
    }
    control->setEnabled(enabled);
}

bool IsEditingKey(char16_t key)
{
    constexpr char16_t CtrlC = 3, Backspace = 8, CtrlV = 22, CtrlX = 24;
    return key == CtrlC || key == Backspace || key == CtrlV || key == CtrlX;
}

// Drops the characters an edit does not take from every text that reaches
// it, then lets the edit's own validator (a spin box's) judge the rest. A
// spin box's prefix and suffix are left as they are.
class TCharacterFilter final : public QValidator {
public:
    using TAllowed = std::function<bool(char16_t)>;

    TCharacterFilter(TAllowed allowed, QValidator* inner, QSpinBox* spinBox, QObject* parent)
        : QValidator(parent), Allowed(std::move(allowed)), Inner(inner), SpinBox(spinBox)
    {
    }

    QValidator* inner() const { return Inner; }

    State validate(QString& input, int& pos) const override
    {
        qsizetype begin = 0;
        qsizetype end = input.size();
        if (SpinBox) {
            if (!SpinBox->prefix().isEmpty() && input.startsWith(SpinBox->prefix()))
                begin = SpinBox->prefix().size();
            if (!SpinBox->suffix().isEmpty() && input.endsWith(SpinBox->suffix()) &&
                end - SpinBox->suffix().size() >= begin)
                end -= SpinBox->suffix().size();
        }
        QString kept = input.left(begin);
        int keptPos = pos;
        for (qsizetype i = begin; i < end; ++i) {
            if (Allowed(input.at(i).unicode()))
                kept += input.at(i);
            else if (i < pos)
                --keptPos;
        }
        kept += input.mid(end);
        input = kept;
        pos = keptPos;
        return Inner ? Inner->validate(input, pos) : Acceptable;
    }

    void fixup(QString& input) const override
    {
        if (Inner)
            Inner->fixup(input);
    }

private:
    TAllowed Allowed;
    QPointer<QValidator> Inner;
    QPointer<QSpinBox> SpinBox;
};

void InstallCharacterFilter(QLineEdit* edit, QSpinBox* spinBox, TCharacterFilter::TAllowed allowed)
{
    if (!edit)
        return;
    QValidator* inner = const_cast<QValidator*>(edit->validator());
    TCharacterFilter* previous = dynamic_cast<TCharacterFilter*>(inner);
    if (previous)
        inner = previous->inner();
    edit->setValidator(new TCharacterFilter(std::move(allowed), inner, spinBox, edit));
    delete previous;
}

} // namespace

QColor HighlightQColor()
{
    return QColor(HighlightColor.R, HighlightColor.G, HighlightColor.B, HighlightColor.A);
}

QIcon ChangePaletteIcon()
{
    return ShellIcon(QStringLiteral(":/shell/palette.svg"));
}

QString WithAccessKey(const QString& caption, QChar letter)
{
    QString text = caption;
    const qsizetype at = text.indexOf(letter);
    if (at >= 0)
        text.insert(at, u'&');
    return text;
}

void HighlightLabelAndEdit(QLabel* label, QWidget* edit)
{
    SetHighlightStyle(label, QStringLiteral("color: %1; font-weight: bold;").arg(HighlightColorName()));
    SetHighlightStyle(edit, QStringLiteral("border: 2px solid %1;").arg(HighlightColorName()));
}

void UnhighlightLabelAndEdit(QLabel* label, QWidget* edit)
{
    SetHighlightStyle(label, {});
    SetHighlightStyle(edit, {});
}

void SetWidthAtLeast(QWidget* control, int width)
{
    control->setMinimumWidth(width);
    QSizePolicy policy = control->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    control->setSizePolicy(policy);
}

int LeastWidthForHeight(const QWidget& widget, int height, int narrow, int wide)
{
    wide = std::max(narrow, wide);
    if (widget.heightForWidth(wide) > height)
        return wide;
    // The height a wrapped text needs only grows as its width shrinks.
    while (narrow < wide) {
        const int middle = narrow + (wide - narrow) / 2;
        if (widget.heightForWidth(middle) <= height)
            wide = middle;
        else
            narrow = middle + 1;
    }
    return wide;
}

void EnableControlGroup(bool enabled, QWidget* r, QWidget* g, QWidget* b, QWidget* a)
{
    for (QWidget* control : {r, g, b, a})
        if (control)
            control->setEnabled(enabled);
}

void SetupSpinEdits(QSpinBox* r, QSpinBox* g, QSpinBox* b, QSpinBox* a)
{
    for (QSpinBox* edit : {r, g, b, a})
        edit->setRange(0, 255);
}

void SetColorSpinEdits(const NS_KVX::TRgbaColor& color, QSpinBox* r, QSpinBox* g, QSpinBox* b, QSpinBox* a)
{
    const std::pair<QSpinBox*, std::uint8_t> parts[] = {{r, color.R}, {g, color.G}, {b, color.B}, {a, color.A}};
    for (const auto& [edit, value] : parts) {
        const QSignalBlocker blocker(edit);
        edit->setValue(value);
    }
}

std::uint8_t ReadByteFromEdit(const QSpinBox* edit)
{
    const int value = edit->value();
    return value < 0 || value > 255 ? 255 : std::uint8_t(value);
}

void ValidateSpinEditText(QSpinBox* edit)
{
    const QString text = edit->cleanText();
    if (text.isEmpty())
        return;
    bool bad = text.size() > 4;
    for (qsizetype i = 0; i < text.size() && !bad; ++i) {
        const QChar c = text.at(i);
        bad = c == u'-' ? i > 0 : !(c >= u'0' && c <= u'9');
    }
    if (bad)
        edit->setValue(edit->minimum());
}

void LinkTrackBarAndSpinEdit(QSlider* trackBar, QSpinBox* spinEdit, std::int64_t min, std::int64_t max,
                             bool enabled)
{
    WriteSilently(trackBar, enabled, [&](QSlider* slider) {
        slider->setRange(ClampToInt(min), ClampToInt(max));
        slider->setValue(ClampToInt(min));
    });
    WriteSilently(spinEdit, enabled, [&](QSpinBox* spin) {
        spin->setRange(ClampToInt(min), ClampToInt(max));
        spin->setValue(ClampToInt(min));
    });
}

void SetTrackBarAndSpinEditValue(QSlider* trackBar, QSpinBox* spinEdit, std::int64_t value, bool enabled)
{
    WriteSilently(trackBar, enabled, [&](QSlider* slider) { slider->setValue(ClampToInt(value)); });
    WriteSilently(spinEdit, enabled, [&](QSpinBox* spin) { spin->setValue(ClampToInt(value)); });
}

bool IsNumericCharacter(char16_t c, bool allowMinus)
{
    return (c >= u'0' && c <= u'9') || (allowMinus && c == u'-');
}

void FilterNumericKey(char16_t& key, bool allowMinus)
{
    if (!IsNumericCharacter(key, allowMinus) && !IsEditingKey(key))
        key = 0;
}

void FilterKeyAgainstList(char16_t& key, std::u16string_view list)
{
    if (list.find(key) == std::u16string_view::npos && !IsEditingKey(key))
        key = 0;
}

void RestrictToNumericInput(QSpinBox* edit, bool allowMinus)
{
    InstallCharacterFilter(edit->findChild<QLineEdit*>(), edit,
                           [allowMinus](char16_t c) { return IsNumericCharacter(c, allowMinus); });
}

void RestrictToCharacters(QLineEdit* edit, std::u16string_view list)
{
    InstallCharacterFilter(edit, nullptr, [allowed = std::u16string(list)](char16_t c) {
        return c != 0 && allowed.find(c) != std::u16string::npos;
    });
}

void FitPreviewToControl(QWidget* parent, QWidget* preview, NS_KVX::TAspectRatio ratio)
{
    const QMargins padding = parent->contentsMargins();
    const int margin = padding.left() + padding.right();
    const auto [ratioWidth, ratioHeight] = NS_KVX::AspectRatioSize(ratio);
    const int clientWidth = parent->width();
    const int clientHeight = parent->height();
    if (clientWidth <= margin || clientHeight <= margin)
        return;
    // The scale is single precision and the sizes are taken from it in double
    // precision: 16:9 in 680 x 380 gives 675 x 379, as the program always had.
    const float scale = std::min(float(clientWidth - margin) / ratioWidth, float(clientHeight - margin) / ratioHeight);
    preview->resize(int(double(scale) * ratioWidth), int(double(scale) * ratioHeight));
    preview->move((clientWidth - preview->width()) / 2, (clientHeight - preview->height()) / 2);
}

QIcon ThemeIconFromSvg(std::string_view svg)
{
    QSvgRenderer renderer(QByteArray(svg.data(), qsizetype(svg.size())));
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace {

constexpr int PreviewBarSliderWidth = 180;
// Room at the window's edge, so the slider's end and handle stay clear of it.
constexpr QMargins PreviewBarMargins{8, 0, 16, 0};

} // namespace

TPreviewBackgroundBar AddPreviewBackgroundBar(QTabWidget* tabs, int last)
{
    auto* panel = new QWidget(tabs);
    panel->setObjectName("Pnl_PreviewBg");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(PreviewBarMargins);
    auto* label = new QLabel(QStringLiteral("Preview:"), panel);
    label->setObjectName("Lbl_PreviewBg");
    auto* slider = new QSlider(Qt::Horizontal, panel);
    slider->setObjectName("TB_PreviewBg");
    // The tab strip places its corner by the panel's size hint: the slider's
    // width, not a fixed panel width, keeps the panel inside the window.
    slider->setFixedWidth(PreviewBarSliderWidth);
    slider->setRange(0, last);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksAbove);
    slider->setValue(1);
    layout->addWidget(label);
    layout->addWidget(slider, 1);
    // No height of its own: the tab strip gives its corner the height of the
    // tab row at most and sets it on the page's frame, never over it.
    tabs->setCornerWidget(panel, Qt::TopRightCorner);
    return {panel, label, slider};
}

namespace {

bool Usable(const QWidget* control)
{
    return control->isVisible() && control->isEnabled();
}

bool IsTabStop(const QWidget* control)
{
    return (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() && Usable(control);
}

} // namespace

QWidget* FirstControlOf(QWidget* page)
{
    // The Tab order, from the page round to it again.
    QWidget* firstStop = nullptr;
    for (QWidget* each = page->nextInFocusChain(); each && each != page; each = each->nextInFocusChain()) {
        // A scroll panel is a Tab stop for its scroll keys, never the first control.
        if (!page->isAncestorOf(each) || !IsTabStop(each) || qobject_cast<QScrollArea*>(each))
            continue;
        if (qobject_cast<QAbstractItemView*>(each))
            return each;
        if (!firstStop)
            firstStop = each;
    }
    return firstStop;
}

bool FocusFirstControl(QWidget* page)
{
    QWidget* control = FirstControlOf(page);
    if (!control)
        return false;
    if (auto* grid = qobject_cast<QAbstractItemView*>(control);
        grid && grid->model() && !grid->currentIndex().isValid() && grid->model()->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(0, 0));
    control->setFocus(Qt::TabFocusReason);
    return control->window()->focusWidget() == control;
}
