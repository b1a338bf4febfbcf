/*
 * Implements a colour picker widget that keeps the colour as an 8-bit QColor in Current, beside
 * float coordinates for both display styles, so a hue or saturation the colour cannot carry
 * survives. Mouse picks and key steps change the coordinates, build a colour with
 * colorFromCoordinates and hand it to takeColor. takeColor stores the colour, re-reads the
 * coordinates except those named by Kept, repaints, and emits colorChanged only when the RGBA
 * value differs. Painting uses the layout rectangles and a gamut image cached by style, slider
 * coordinate and size, then draws the slider, alpha bar, markers and focus frame.
 */
#include "platform/widgets/ColorPicker.h"

#include <QLinearGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/widgets/FocusFrame.h"

namespace {
constexpr int SliderWidth = 20;
constexpr int AlphaHeight = 18;
constexpr int Gap = 8;
constexpr int MarkerRadius = 5;
constexpr int Margin = MarkerRadius; // room for the markers at the edges
// Key steps as fractions of a part's length: an arrow moves a hundredth, a
// page a twelfth (30 degrees of hue: the primary and secondary colours).
constexpr float KeyStep = 0.01f;
constexpr float KeyPageStep = 1.0f / 12.0f;
// The hue's last position: 360 degrees would be red again.
constexpr float LastHue = 359.0f / 360.0f;

// Maps a pixel offset to 0..1 so that the first pixel gives 0 and the last (length-1) gives 1; for
// example, offset 99 of length 100 gives 1. Lengths of 0 or 1 give 0 instead of dividing by zero
// or less.
float Fraction(int offset, int length)
{
    return length > 1 ? std::clamp(float(offset) / float(length - 1), 0.0f, 1.0f) : 0.0f;
}

// Inverse of Fraction, rounded to the nearest pixel: 0.5 over length 256 gives int(127.5+0.5)=128,
// so length 256 turns a fraction into an alpha of 0..255.
int Offset(float fraction, int length)
{
    return int(fraction * float(length - 1) + 0.5f);
}

// Rounds a colour to 8 bits per channel by a round trip through QRgb, so comparisons with Current
// see only differences that the stored colour can keep.
QColor EightBit(const QColor& color)
{
    return QColor::fromRgba(color.rgba());
}

// Fills rect with grey Cell-pixel squares on white, each row shifted one cell against the row
// above, with squares clipped at the rect's right and bottom edges.
void PaintChecks(QPainter& painter, const QRect& rect)
{
    constexpr int Cell = 6;
    painter.fillRect(rect, Qt::white);
    for (int y = rect.top(); y <= rect.bottom(); y += Cell)
        for (int x = rect.left() + ((y - rect.top()) / Cell % 2) * Cell; x <= rect.right(); x += 2 * Cell)
            painter.fillRect(QRect(x, y, Cell, Cell) & rect, QColor(204, 204, 204));
}
} // namespace

ColorPicker::ColorPicker(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Derives every coordinate from the initial white; white has no hue, so Hue keeps 0.
    updateCoordinates(Kept::Nothing);
}

QSize ColorPicker::sizeHint() const
{
    return {260, 220};
}

QSize ColorPicker::minimumSizeHint() const
{
    // Leaves exactly 60 pixels each way for the gamut, beside the slider and above the alpha bar,
    // once gamutRect subtracts the same parts.
    return {SliderWidth + Gap + 2 * Margin + 60, AlphaHeight + Gap + 2 * Margin + 60};
}

QRect ColorPicker::gamutRect() const
{
    const int bottomSpace = AlphaVisible ? AlphaHeight + Gap : 0;
    // On a 260x220 widget with alpha shown this gives a 222x184 gamut: 260-20-8-10 across and
    // 220-26-10 down.
    return QRect(Margin, Margin, width() - SliderWidth - Gap - 2 * Margin, height() - bottomSpace - 2 * Margin);
}

QRect ColorPicker::sliderRect() const
{
    const QRect gamut = gamutRect();
    // The slider starts one Gap past the gamut's last column and spans the same rows.
    return QRect(gamut.right() + 1 + Gap, gamut.top(), SliderWidth, gamut.height());
}

QRect ColorPicker::alphaRect() const
{
    if (!AlphaVisible)
        return {};
    return QRect(Margin, height() - Margin - AlphaHeight, width() - 2 * Margin, AlphaHeight);
}

void ColorPicker::setColor(const QColor& color)
{
    // Kept::Nothing lets every coordinate, hue included, follow the new colour.
    takeColor(EightBit(color), Kept::Nothing);
}

void ColorPicker::setStyle(Style style)
{
    if (style == DisplayStyle)
        return;
    DisplayStyle = style;
    update();
}

void ColorPicker::setAlphaVisible(bool visible)
{
    if (visible == AlphaVisible)
        return;
    AlphaVisible = visible;
    update();
}

void ColorPicker::updateCoordinates(Kept kept)
{
    // Copies Current into the coordinates, skipping those the colour cannot define: Hue only under
    // Kept::Nothing and only when hsvHueF is not negative, as it is for greys; SatValue only while
    // Value is above 0; SatLight only while lightness is strictly between 0 and 1.
    // Kept::ShownStyle leaves the shown style's set untouched and still refreshes the other set,
    // so a later style switch matches the colour.
    const bool keepShown = kept == Kept::ShownStyle;
    const bool hueStyle = DisplayStyle == Style::GamutAndHueSlider;
    if (kept == Kept::Nothing && Current.hsvHueF() >= 0)
        Hue = float(Current.hsvHueF());
    if (!(keepShown && hueStyle)) {
        Value = float(Current.valueF());
        if (Value > 0)
            SatValue = float(Current.hsvSaturationF());
    }
    if (!(keepShown && !hueStyle)) {
        Lightness = float(Current.lightnessF());
        if (Lightness > 0 && Lightness < 1)
            SatLight = float(Current.hslSaturationF());
    }
}

QColor ColorPicker::colorFromCoordinates() const
{
    // The coordinates hold no alpha, so it is taken from Current.
    const float alpha = float(Current.alphaF());
    if (DisplayStyle == Style::GamutAndHueSlider)
        return QColor::fromHsvF(Hue, SatValue, Value, alpha);
    return QColor::fromHslF(Hue, SatLight, Lightness, alpha);
}

// The user's picks keep the hue they chose: an 8-bit colour cannot always
// carry it back.
void ColorPicker::takeColor(const QColor& color, Kept kept)
{
    const QColor next = EightBit(color);
    // Compared before storing so colorChanged fires only on a real 8-bit change; the repaint runs
    // anyway, because a coordinate such as the hue of a grey can move while the colour stays the
    // same.
    const bool changed = next.rgba() != Current.rgba();
    Current = next;
    updateCoordinates(kept);
    update();
    if (changed)
        emit colorChanged(Current);
}

ColorPicker::Part ColorPicker::partAt(const QPoint& pos) const
{
    // The gamut is tested first. The slider's hit area is widened by half the gap on each side,
    // and the alpha bar's is widened upward, so clicks in the gaps still land on a part.
    if (gamutRect().contains(pos))
        return Part::Gamut;
    if (sliderRect().adjusted(-Gap / 2, 0, Gap / 2, 0).contains(pos))
        return Part::Slider;
    if (alphaRect().adjusted(0, -Gap / 2, 0, 0).contains(pos))
        return Part::Alpha;
    return Part::None;
}

void ColorPicker::pickAt(Part part, const QPoint& pos)
{
    const bool hueStyle = DisplayStyle == Style::GamutAndHueSlider;
    switch (part) {
    case Part::Gamut: {
        const QRect gamut = gamutRect();
        const float across = Fraction(pos.x() - gamut.left(), gamut.width());
        // Inverted so that the top row is 1 (full value or saturation) and the bottom row is 0.
        const float down = 1.0f - Fraction(pos.y() - gamut.top(), gamut.height());
        if (hueStyle) {
            SatValue = across;
            Value = down;
        } else {
            // The right edge is capped at LastHue so it does not wrap back to red.
            Hue = std::min(across, LastHue);
            SatLight = down;
        }
        break;
    }
    case Part::Slider: {
        const QRect slider = sliderRect();
        const float down = Fraction(pos.y() - slider.top(), slider.height());
        if (hueStyle)
            Hue = std::min(down, LastHue);
        else
            Lightness = 1.0f - down;
        break;
    }
    case Part::Alpha: {
        const QRect alpha = alphaRect();
        QColor color = colorFromCoordinates();
        // The other channels come from the coordinates, so a pick on the alpha bar leaves the hue
        // the user chose.
        color.setAlpha(Offset(Fraction(pos.x() - alpha.left(), alpha.width()), 256));
        // Returns here because takeColor has already run with the new alpha.
        takeColor(color, Kept::Hue);
        return;
    }
    case Part::None:
        return;
    }
    // Kept::Hue keeps the picked hue through 8-bit rounding, while the other coordinates are
    // re-read from the stored colour.
    takeColor(colorFromCoordinates(), Kept::Hue);
}

void ColorPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The part under the press is kept for the whole drag, so moving past its edge keeps picking
    // that part at a clamped position; a press on no part stores None, and moves then do nothing.
    Dragging = partAt(event->position().toPoint());
    pickAt(Dragging, event->position().toPoint());
}

void ColorPicker::mouseMoveEvent(QMouseEvent* event)
{
    if (Dragging != Part::None && (event->buttons() & Qt::LeftButton))
        pickAt(Dragging, event->position().toPoint());
}

void ColorPicker::mouseReleaseEvent(QMouseEvent*)
{
    Dragging = Part::None;
}

void ColorPicker::keyPressEvent(QKeyEvent* event)
{
    if (moveByKey(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool ColorPicker::moveByKey(const QKeyEvent& key)
{
    // The keypad flag is dropped so keypad arrows count as plain ones; any modifier other than
    // Shift alone leaves the key to QWidget.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift)
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Shift with Left or Right is not the picker's, so it passes on to the parent.
        if (shift)
            return false;
        moveGamutPoint(key.key() == Qt::Key_Left ? -KeyStep : KeyStep, 0);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const float step = key.key() == Qt::Key_Up ? -KeyStep : KeyStep;
        if (shift)
            setSliderPosition(sliderPosition() + step);
        else
            moveGamutPoint(0, -step);
        return true;
    }
    // A twelfth of the length; in the hue style that is 30 degrees, one primary or secondary
    // colour.
    case Qt::Key_PageUp: setSliderPosition(sliderPosition() - KeyPageStep); return true;
    case Qt::Key_PageDown: setSliderPosition(sliderPosition() + KeyPageStep); return true;
    // Top end: hue 0 in the hue style, lightness 1 (white) in the lightness style.
    case Qt::Key_Home: setSliderPosition(0); return true;
    case Qt::Key_End: setSliderPosition(1); return true;
    default: return false;
    }
}

void ColorPicker::moveGamutPoint(float across, float up)
{
    if (DisplayStyle == Style::GamutAndHueSlider) {
        SatValue = std::clamp(SatValue + across, 0.0f, 1.0f);
        Value = std::clamp(Value + up, 0.0f, 1.0f);
    } else {
        Hue = std::clamp(Hue + across, 0.0f, LastHue);
        SatLight = std::clamp(SatLight + up, 0.0f, 1.0f);
    }
    // Kept::ShownStyle keeps the float coordinates just set, so ten 0.01 steps add up to about 0.1
    // instead of drifting through re-read 8-bit values.
    takeColor(colorFromCoordinates(), Kept::ShownStyle);
}

float ColorPicker::sliderPosition() const
{
    // Both styles measure from the top: hue directly, lightness inverted so that white sits at the
    // top.
    return DisplayStyle == Style::GamutAndHueSlider ? Hue : 1.0f - Lightness;
}

void ColorPicker::setSliderPosition(float down)
{
    // Clamped first: Page Up at 0.05 gives 0.05-0.083, which becomes 0.
    down = std::clamp(down, 0.0f, 1.0f);
    if (DisplayStyle == Style::GamutAndHueSlider)
        Hue = std::min(down, LastHue);
    else
        Lightness = 1.0f - down;
    takeColor(colorFromCoordinates(), Kept::ShownStyle);
}

const QImage& ColorPicker::gamutImage() const
{
    const QRect gamut = gamutRect();
    const bool hueStyle = DisplayStyle == Style::GamutAndHueSlider;
    // The key holds the only inputs the image depends on (style, hue or lightness, and size), so
    // moving the gamut point never rebuilds it; the cache members are mutable so this const method
    // can refill them.
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(hueStyle)
                            .arg(double(hueStyle ? Hue : Lightness))
                            .arg(gamut.width())
                            .arg(gamut.height());
    if (key == GamutCacheKey)
        return GamutCache;
    GamutCacheKey = key;
    GamutCache = QImage(gamut.size(), QImage::Format_RGB32);
    for (int y = 0; y < gamut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(GamutCache.scanLine(y));
        // Each pixel uses the same Fraction mapping as picking, so the colour under a marker is
        // the colour it picks.
        const float down = 1.0f - Fraction(y, gamut.height());
        for (int x = 0; x < gamut.width(); ++x) {
            const float across = Fraction(x, gamut.width());
            line[x] = hueStyle ? QColor::fromHsvF(Hue, across, down).rgb()
                               : QColor::fromHslF(std::min(across, LastHue), down, Lightness).rgb();
        }
    }
    return GamutCache;
}

void ColorPicker::paintSlider(QPainter& painter) const
{
    const QRect slider = sliderRect();
    QLinearGradient gradient(slider.topLeft(), slider.bottomLeft());
    if (DisplayStyle == Style::GamutAndHueSlider) {
        // Seven stops at sixths of the length give the primaries and secondaries; the last stop is
        // capped at LastHue, just short of red again.
        for (int step = 0; step <= 6; ++step)
            gradient.setColorAt(step / 6.0, QColor::fromHsvF(std::min(step / 6.0f, LastHue), 1, 1));
    } else {
        // White at the top, the full colour of the current hue and saturation in the middle, black
        // at the bottom.
        gradient.setColorAt(0, QColor::fromHslF(Hue, SatLight, 1));
        gradient.setColorAt(0.5, QColor::fromHslF(Hue, SatLight, 0.5));
        gradient.setColorAt(1, QColor::fromHslF(Hue, SatLight, 0));
    }
    painter.fillRect(slider, gradient);
}

void ColorPicker::paintAlpha(QPainter& painter) const
{
    const QRect alpha = alphaRect();
    PaintChecks(painter, alpha);
    // The bar fades Current from fully transparent at the left to opaque at the right, over the
    // checks so that the transparency shows.
    QColor transparent = Current;
    transparent.setAlpha(0);
    QColor opaque = Current;
    opaque.setAlpha(255);
    QLinearGradient gradient(alpha.topLeft(), alpha.topRight());
    gradient.setColorAt(0, transparent);
    gradient.setColorAt(1, opaque);
    painter.fillRect(alpha, gradient);
}

void ColorPicker::paintMarkers(QPainter& painter) const
{
    const bool hueStyle = DisplayStyle == Style::GamutAndHueSlider;
    const QRect gamut = gamutRect();
    const float across = hueStyle ? SatValue : Hue;
    const float down = hueStyle ? Value : SatLight;
    // Placed with Offset, the inverse of the picking mapping, with down inverted as in pickAt.
    const QPoint spot(gamut.left() + Offset(across, gamut.width()), gamut.top() + Offset(1.0f - down, gamut.height()));
    painter.setBrush(Qt::NoBrush);
    // Each marker is drawn twice, a 3-pixel black pen under a thinner white one, so it shows on
    // light and dark colours alike.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(spot, MarkerRadius, MarkerRadius);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(spot, MarkerRadius, MarkerRadius);

    const QRect slider = sliderRect();
    const float sliderDown = hueStyle ? Hue : 1.0f - Lightness;
    const int y = slider.top() + Offset(sliderDown, slider.height());
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(QRect(slider.left() - 2, y - 2, slider.width() + 4, 4));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(QRect(slider.left() - 2, y - 2, slider.width() + 4, 4));

    if (AlphaVisible) {
        const QRect alpha = alphaRect();
        const int x = alpha.left() + Offset(float(Current.alphaF()), alpha.width());
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(QRect(x - 2, alpha.top() - 2, 4, alpha.height() + 4));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRect(x - 2, alpha.top() - 2, 4, alpha.height() + 4));
    }
}

void ColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A gamut with no area, on a widget smaller than the margins and slider, draws nothing at all,
    // not even the focus frame.
    if (gamutRect().width() <= 0 || gamutRect().height() <= 0)
        return;
    painter.drawImage(gamutRect().topLeft(), gamutImage());
    paintSlider(painter);
    if (AlphaVisible)
        paintAlpha(painter);
    // Antialiasing is turned on only after the image and gradients, for the round markers.
    painter.setRenderHint(QPainter::Antialiasing);
    paintMarkers(painter);
    if (!isEnabled())
        painter.fillRect(rect(), QColor(128, 128, 128, 110));
    PaintFocusFrame(painter, *this);
}
