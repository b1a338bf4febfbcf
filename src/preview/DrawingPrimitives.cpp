/*
 * Draws the shapes the previews share with QPainter: bevel frames made of four one-pixel fills,
 * rounded panels built as a path in pixel-centre coordinates, the framed picture box, and a
 * crosshair glyph turned into a path so it can be outlined before it is filled. Functions that
 * change pen, brush or render hints wrap that in save and restore. PaintPreviewBox reads the
 * caller's current brush for the surround.
 */
#include "preview/DrawingPrimitives.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

#include "model/Crosshair.h"
#include "platform/PrivateFonts.h"
#include "preview/PreviewFonts.h"

namespace NS_KVX {
namespace {

QColor ToQColor(const TRgbaColor& c)
{
    return QColor(c.R, c.G, c.B, c.A);
}

// The outline of a rounded panel. Its coordinates are pixel centres, as the
// panels are measured: the outline of a box w wide runs from x to x + w - 1.
// A diameter of exactly 20 gives the three later corners 21, as the game's
// panels have them.
QPainterPath RoundedPanelPath(const QRect& box, int d)
{
    // Example: a box 100 wide at x 0 with d 20 puts the right corners' 21-wide boxes at 78.5, so
    // they end on 99.5, the centre of the last pixel.
    const int k = d == 20 ? 1 : 0;
    const int e = d == 20 ? 21 : d;
    const qreal x = box.x() + 0.5;
    const qreal y = box.y() + 0.5;
    const qreal right = x + box.width() - 1 - d - k;
    const qreal bottom = y + box.height() - 1 - d - k;
    QPainterPath path;
    // Each arc runs clockwise from a corner's left or top point. arcTo joins consecutive arcs with
    // straight edges, and closeSubpath draws the left edge.
    path.arcMoveTo(QRectF(x, y, d, d), 180);
    path.arcTo(QRectF(x, y, d, d), 180, -90);
    path.arcTo(QRectF(right, y, e, e), 90, -90);
    path.arcTo(QRectF(right, bottom, e, e), 0, -90);
    path.arcTo(QRectF(x, bottom, e, e), -90, -90);
    path.closeSubpath();
    return path;
}

// The crosshair glyph sits a little right of and below the box centre, more
// so for larger glyphs.
QPointF CrosshairGlyphCentre(const QRect& box, int tall)
{
    // The halves are integer: a box 101 wide has its centre 50 pixels in. At Tall 40 the offset is
    // (2.5, 3.0); at Tall 60 it is (3.1, 4.0).
    const int cx = box.x() + box.width() / 2;
    const int cy = box.y() + box.height() / 2;
    return {cx + (tall - 40) * 0.03 + 2.5, cy + (tall - 40) * 0.05 + 3.0};
}

} // namespace

void DrawBevelFrame(QPainter& painter, const QRect& box, const TRgbaColor& light, const TRgbaColor& dark)
{
    const int x = box.x();
    const int y = box.y();
    const int right = x + box.width() - 1;
    const int bottom = y + box.height() - 1;
    const int spanX = std::max(right - x + 1, 1);
    const int spanY = std::max(bottom - y + 1, 1);
    // Later fills overwrite the corners, so the top-right corner ends up dark and the bottom-left
    // one light.
    painter.fillRect(QRect(x, y, spanX, 1), ToQColor(light));
    painter.fillRect(QRect(x, bottom, spanX, 1), ToQColor(dark));
    painter.fillRect(QRect(x, y, 1, spanY), ToQColor(light));
    painter.fillRect(QRect(right, y, 1, spanY), ToQColor(dark));
}

void DrawRoundedRect(QPainter& painter, const QBrush& fill, const QRect& box, std::uint32_t penArgb, int radius)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const int d = std::min({box.width(), 2 * radius, box.height()});
    painter.save();
    painter.setPen(QPen(QColor::fromRgba(penArgb), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    if (d <= 0) {
        // Square corners fall on whole pixels; smoothing would only blur them.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // With a 1-pixel pen, drawRect covers one pixel past the rectangle's right and bottom.
        // Shrinking by one keeps the outline on the box's own outermost pixels.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else
        painter.drawPath(RoundedPanelPath(box, d));
    painter.restore();
}

QRect PaintPreviewBox(QPainter* painter, const QRect& bounds, const QPixmap* background, int margin)
{
    const QRect inner(bounds.x() + margin, bounds.y() + margin, bounds.width() - 2 * margin,
                      bounds.height() - 2 * margin);
    if (painter == nullptr)
        return inner;
    // The surround takes whatever brush the caller set before calling.
    painter->fillRect(bounds, painter->brush());
    if (background != nullptr && !background->isNull())
        painter->drawPixmap(inner, *background);
    else
        painter->fillRect(inner, ToQColor(EmptyPreviewBoxColor));
    // The frame goes on after the picture and covers its outermost pixels.
    DrawBevelFrame(*painter, inner, FrameLightColor, FrameDarkColor);
    return inner;
}

void DrawCrosshairSymbol(QPainter& painter, const QRect& box, const TCrosshairElement& element)
{
    const QFont font = MakeFontByName(CrosshairsFontResource, element.Tall, FontStyles::Regular);
    const QString glyph(QChar(CrosshairSymbolDisplayChar(element.Symbol)));
    const QFontMetricsF metrics(font);
    const QPointF centre = CrosshairGlyphCentre(box, element.Tall);
    QPainterPath path;
    // addText takes the baseline. Adding the ascent to centre minus half the line height puts the
    // line box's top half a line above centre, and halving the advance centres the glyph
    // horizontally.
    path.addText(centre.x() - metrics.horizontalAdvance(glyph) / 2,
                 centre.y() - metrics.height() / 2 + metrics.ascent(), font, glyph);

    painter.save();
    if (element.Outline && !element.Transparency) {
        painter.setRenderHint(QPainter::Antialiasing, element.OutlineAntialias);
        // The 2-pixel stroke straddles the glyph's edge. The fill drawn next covers its inner half
        // and leaves a 1-pixel black rim.
        painter.strokePath(path, QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    painter.setRenderHint(QPainter::Antialiasing, element.Antialias);
    painter.fillPath(path, QColor::fromRgba(RgbAlphaToArgb(element.Color, element.Transparency ? 140 : 255)));
    painter.restore();
}

void PaintButtonWithFrame(QPainter& painter, const QRect& bounds, bool hot)
{
    DrawBevelFrame(painter, bounds, FrameLightColor, hot ? FrameDarkHotColor : FrameDarkColor);
}

} // namespace NS_KVX
