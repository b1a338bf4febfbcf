/*
 * Paints a checkable button as a rounded track with a round knob, and sizes it from its two state
 * texts. sizeHint fixes the track's size, and trackRect places that size one pixel from the left
 * and centred vertically. paintEvent draws the track, then the knob at the end given by
 * isChecked(), then the current state's text in the room the knob leaves. setStateTexts and
 * setOnColor store their value and repaint. Only the texts change the size, so only setStateTexts
 * calls updateGeometry.
 */
#include "platform/widgets/ToggleSwitch.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

namespace {
constexpr int TrackHeight = 24;
constexpr int PlainTrackWidth = 48;
constexpr int KnobMargin = 3;
constexpr int TextPadding = 8;

// Two colours look alike when no red, green or blue difference reaches 64, and alpha is ignored.
// For example, (255,168,0) against (240,150,30) differs by at most 30, so they look alike.
bool LookAlike(const QColor& a, const QColor& b)
{
    constexpr int SeenStep = 64;
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) <
           SeenStep;
}

// The focus ring in the highlight colour, or in the text colour on a track
// filled with a look-alike of it (a switch that is on), where it would vanish.
QColor FocusRingColor(const QPalette& palette, const QColor& fill)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    return LookAlike(highlight, fill) ? palette.color(QPalette::WindowText) : highlight;
}
} // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToggleSwitch::setStateTexts(const QString& offText, const QString& onText)
{
    OffText = offText;
    OnText = onText;
    updateGeometry();
    update();
}

void ToggleSwitch::setOnColor(const QColor& color)
{
    OnColor = color;
    update();
}

int ToggleSwitch::stateTextWidth() const
{
    const QFontMetrics metrics(font());
    return std::max(metrics.horizontalAdvance(OffText), metrics.horizontalAdvance(OnText));
}

QSize ToggleSwitch::sizeHint() const
{
    const int textWidth = stateTextWidth();
    // With texts, the track holds the wider text, padding on both sides and a knob-sized square.
    // For example, a 40-pixel text gives 40+16+24 = 80. With both texts empty, the track is a
    // fixed 48 pixels.
    const int width = textWidth > 0 ? textWidth + 2 * TextPadding + TrackHeight : PlainTrackWidth;
    // The extra 2 pixels leave a 1-pixel border round the track, which trackRect takes back off
    // and which the 2-pixel focus pen can spill into.
    return {width + 2, TrackHeight + 2};
}

QSize ToggleSwitch::minimumSizeHint() const
{
    // Together with the fixed size policy, this keeps the switch at exactly its track size plus
    // the border.
    return sizeHint();
}

QRect ToggleSwitch::trackRect() const
{
    const QSize size = sizeHint() - QSize(2, 2);
    const int left = 1;
    // Any extra height splits evenly above and below, and any extra width stays empty on the
    // right.
    const int top = (height() - size.height()) / 2;
    return {QPoint(left, top), size};
}

bool ToggleSwitch::hitButton(const QPoint& pos) const
{
    // Any point of the widget counts, not only the track, so a press on the border also flips the
    // switch.
    return rect().contains(pos);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const bool on = isChecked();
    const QRect track = trackRect();
    const qreal radius = track.height() / 2.0;

    QColor fill = on ? OnColor : pal.color(QPalette::Mid);
    // A disabled switch gets the same fill whether on or off, so only the knob's side shows its
    // state.
    if (!isEnabled())
        fill = pal.color(QPalette::Disabled, QPalette::Mid);
    painter.setPen(hasFocus() ? QPen(FocusRingColor(pal, fill), 2) : QPen(fill.darker(130), 1));
    painter.setBrush(fill);
    // The half-pixel inset puts a 1-pixel antialiased outline on whole pixels.
    painter.drawRoundedRect(QRectF(track).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const int knobSize = track.height() - 2 * KnobMargin;
    // The knob keeps KnobMargin from whichever end it sits at. For example, with a track from x 1
    // to 82, knobSize is 24-6 = 18, and when on the knob spans 62 to 79.
    const int knobLeft = on ? track.right() - KnobMargin - knobSize + 1 : track.left() + KnobMargin;
    const QRect knob(knobLeft, track.top() + KnobMargin, knobSize, knobSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? pal.color(QPalette::Base) : pal.color(QPalette::Disabled, QPalette::Button));
    painter.drawEllipse(knob);

    const QString& text = on ? OnText : OffText;
    if (!text.isEmpty()) {
        // The text is centred between the track's padding and the knob, with a further KnobMargin
        // kept clear of the knob.
        QRect textArea = track.adjusted(TextPadding, 0, -TextPadding, 0);
        if (on)
            textArea.setRight(knob.left() - KnobMargin);
        else
            textArea.setLeft(knob.right() + KnobMargin);
        // On, the text is black against OnColor; off, it takes the button-text colour of the
        // active or disabled group.
        painter.setPen(on ? QColor(Qt::black) : pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                           QPalette::ButtonText));
        painter.drawText(textArea, Qt::AlignCenter, text);
    }
}
