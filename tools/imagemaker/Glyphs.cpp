// Small glyphs: the feature marks and the install button pictures.

#include "Pictures.h"
#include "Shading.h"

#include <QPainter>
#include <QPainterPath>

namespace NS_KVX::ImageMaker {

namespace {

QImage Transparent(QSize size)
{
    // Premultiplied and filled clear, so everything the glyph does not paint stays see-through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A round badge with a soft top light, drawn in a 48-unit box.
void DrawBadge(QPainter& p, QColor top, QColor bottom)
{
    // The gradient centre (20, 14) lies up and left of the circle centre (24, 24), putting the
    // light on the top left; the circle spans 3 to 45, leaving room inside the 48 box for the
    // 2-unit pen.
    QRadialGradient fill(QPointF(20, 14), 34);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(160), 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(3, 3, 42, 42));
}

void DrawSymbolStroke(QPainter& p, const QPainterPath& path)
{
    // Order matters: a wider translucent black stroke 1.2 units lower goes first as a shadow, then
    // the white stroke over it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0, 1.2));
    p.setPen(QPen(QColor(255, 255, 255), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

} // namespace

QImage DrawMark(const std::string& variant, QSize size)
{
    const bool offered = variant == "offered";
    if (!offered && variant != "not-offered")
        return {};
    QImage image = Transparent(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing coordinates stay in the 48-unit box at any size; a size that is not square stretches
    // the glyph.
    p.scale(size.width() / 48.0, size.height() / 48.0);
    QPainterPath symbol;
    if (offered) {
        DrawBadge(p, QColor(126, 204, 96), QColor(52, 128, 48));
        symbol.moveTo(14, 24.5);
        symbol.lineTo(21, 31.5);
        symbol.lineTo(34, 17);
    } else {
        DrawBadge(p, QColor(232, 104, 88), QColor(150, 36, 30));
        // Two strokes started by separate moveTo calls make the cross in one path.
        symbol.moveTo(16.5, 16.5);
        symbol.lineTo(31.5, 31.5);
        symbol.moveTo(31.5, 16.5);
        symbol.lineTo(16.5, 31.5);
    }
    DrawSymbolStroke(p, symbol);
    return image;
}

// A tray with an arrow dropping into it: "put this into the game".
QImage DrawInstallGlyph(const std::string& variant, QSize size)
{
    const bool hot = variant == "hot";
    if (!hot && variant != "normal")
        return {};
    const QColor colour = hot ? QColor(0xff, 0xa8, 0x00) : QColor(0xa7, 0xa7, 0xa7);
    QImage image = Transparent(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Same scaling as DrawMark, in a 256-unit box.
    p.scale(size.width() / 256.0, size.height() / 256.0);

    QPainterPath tray;
    // An open U shape: it is only ever stroked, never filled.
    tray.moveTo(36, 138);
    tray.lineTo(36, 200);
    tray.quadTo(36, 220, 56, 220);
    tray.lineTo(200, 220);
    tray.quadTo(220, 220, 220, 200);
    tray.lineTo(220, 138);
    QPainterPath arrow;
    arrow.addRoundedRect(QRectF(113, 26, 30, 104), 8, 8);
    QPainterPath head;
    head.moveTo(76, 116);
    head.lineTo(180, 116);
    head.lineTo(128, 174);
    head.closeSubpath();
    // Shaft and head are united into one path, so the translucent shadow is drawn once where they
    // overlap instead of twice.
    arrow = arrow.united(head);

    if (hot) {
        // A soft glow: wide strokes of falling strength under the shape.
        for (int i = 6; i >= 1; --i) {
            QColor glow = colour;
            glow.setAlpha(14);
            p.setPen(QPen(glow, 18 + i * 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tray);
            p.drawPath(arrow);
        }
    }
    // The shadow goes first, 4 units lower in translucent black, so the coloured shape covers it
    // except along the bottom.
    p.setPen(QPen(QColor(0, 0, 0, 110), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tray.translated(0, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(arrow.translated(0, 4));

    // One vertical gradient over the whole glyph, lighter at the top, shared by the tray stroke
    // and the arrow fill.
    QLinearGradient shade(0, 20, 0, 230);
    shade.setColorAt(0, colour.lighter(118));
    shade.setColorAt(1, colour.darker(118));
    p.setPen(QPen(QBrush(shade), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tray);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(arrow);
    return image;
}

} // namespace NS_KVX::ImageMaker
