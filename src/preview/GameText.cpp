/*
 * Draws game text with QPainter, either as plain text placed by the game's alignment flags, with
 * black outline or shadow copies drawn under it, or as a filled path for smooth captions.
 * BaselineStart turns an anchor and flags into the baseline start QPainter needs. GdiTextOut
 * builds on it, and the blended, multi-line and spectator-label functions each work out an anchor
 * and then call GdiTextOut. Each function puts back the painter state it changes.
 */
#include "preview/GameText.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

#include "platform/QtText.h"

namespace NS_KVX {
namespace {

// Center sets both horizontal bits, so flags are compared for equality under each mask, not
// bit-tested. Center | Bottom (14) masks to 6 and 8.
constexpr std::uint32_t HorzMask = 6;
constexpr std::uint32_t VertMask = 24;

// One pixel around the text, in the order the game's renderer draws them.
constexpr std::array<QPoint, 8> OutlineOffsets = {
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
constexpr std::array<QPoint, 2> ShadowOffsets = {{{0, 1}, {1, 1}}};

std::uint8_t AlphaOf(std::uint32_t argb)
{
    return std::uint8_t(argb >> 24);
}

// The point QPainter puts the baseline's left end on, for text anchored at pos.
QPoint BaselineStart(const QFontMetrics& metrics, const QString& text, QPoint pos, std::uint32_t align)
{
    int x = pos.x();
    // Center halves the advance by integer division. The default, Top, moves the baseline down by
    // the ascent, because drawText at a point puts the baseline on that point.
    if ((align & HorzMask) == TextAligns::Center)
        x -= metrics.horizontalAdvance(text) / 2;
    else if ((align & HorzMask) == TextAligns::Right)
        x -= metrics.horizontalAdvance(text);
    int y = pos.y() + metrics.ascent();
    if ((align & VertMask) == TextAligns::Baseline)
        y = pos.y();
    else if ((align & VertMask) == TextAligns::Bottom)
        y = pos.y() - metrics.descent();
    return {x, y};
}

template <std::size_t N>
void DrawPasses(QPainter& painter, QPoint start, const std::array<QPoint, N>& offsets, const QString& text)
{
    for (QPoint offset : offsets)
        painter.drawText(start + offset, text);
}

} // namespace

void GdiTextOut(QPainter& painter, QPoint pos, const TGameFont& font, std::uint32_t alignA, std::uint32_t alignB,
                TFontOutlineType outline, std::u16string_view text, std::uint32_t argb)
{
    if (!font || text.empty() || AlphaOf(argb) == 0)
        return;
    const QString qtext = ToQString(text);
    const QPoint start = BaselineStart(QFontMetrics(*font), qtext, pos, alignA | alignB);

    const QPen savedPen = painter.pen();
    const QFont savedFont = painter.font();
    painter.setFont(*font);
    painter.setPen(Qt::black);
    // The black copies go first, so the coloured text drawn last covers their inner pixels and
    // only the rim shows.
    if (outline == FontOutlines::Outline)
        DrawPasses(painter, start, OutlineOffsets, qtext);
    else if (outline == FontOutlines::Dropshadow)
        DrawPasses(painter, start, ShadowOffsets, qtext);
    painter.setPen(QColor::fromRgb(argb | 0xFF000000u));
    painter.drawText(start, qtext);
    painter.setFont(savedFont);
    painter.setPen(savedPen);
}

void DrawGdiTextBlended(QPainter& painter, const QRect& box, QPoint pos, const TGameFont& font, std::uint32_t alignA,
                        std::uint32_t alignB, TFontOutlineType outline, std::u16string_view text, std::uint32_t argb)
{
    const std::uint8_t alpha = AlphaOf(argb);
    if (box.width() <= 0 || box.height() <= 0 || !font || text.empty() || alpha == 0)
        return;
    painter.save();
    if (alpha == 255) {
        // Opaque text needs no layer. The clip stands in for the box edge, and the box's corner
        // moves pos into painter coordinates.
        painter.setClipRect(box, Qt::IntersectClip);
        GdiTextOut(painter, box.topLeft() + pos, font, alignA, alignB, outline, text, argb);
    } else {
        // Outline and text are mixed in as one layer, so they do not show
        // through each other.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        QImage layer(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        {
            // The layer's origin is the box's corner, so pos stays relative and the layer's size
            // does the clipping. The inner painter ends at the block's close, before the layer is
            // drawn.
            QPainter layerPainter(&layer);
            GdiTextOut(layerPainter, pos, font, alignA, alignB, outline, text, argb);
        }
        // Example: alpha 128 on a painter at opacity 1 mixes the layer in at about 0.5.
        painter.setOpacity(painter.opacity() * alpha / 255.0);
        painter.drawImage(box.topLeft(), layer);
    }
    painter.restore();
}

void DrawOutlinedPathText(QPainter& painter, QPointF origin, const QFont& font, TFontOutlineType outline,
                          std::u16string_view text, std::uint32_t argb)
{
    const std::uint8_t alpha = AlphaOf(argb);
    if (text.empty() || alpha == 0)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    // The ascent is added because addText takes the baseline; this makes origin the top of the
    // line box.
    path.addText(origin.x(), origin.y() + QFontMetricsF(font).ascent(), font, ToQString(text));
    const QColor outlineColor(0, 0, 0, alpha);
    if (outline == FontOutlines::Outline)
        painter.strokePath(path, QPen(outlineColor, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else if (outline == FontOutlines::Dropshadow)
        painter.strokePath(path.translated(1, 1), QPen(outlineColor, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.fillPath(path, QColor::fromRgba(argb));
    painter.restore();
}

void DrawGdiTextLines(QPainter& painter, const QRect& bounds, const THl2Font& font, float zoom,
                      std::u16string_view faceName, const std::vector<std::u16string>& lines, std::uint32_t argb)
{
    const float lineHeight = zoom * font.Tall;
    const TGameFont gameFont =
        MakeGameFont(faceName, int(lineHeight), FontWeightValue(font.Weight), font.Antialias != 0);
    const int x = bounds.left() + 5;
    int y = bounds.top() + 5;
    for (const std::u16string& line : lines) {
        GdiTextOut(painter, {x, y}, gameFont, TextAligns::Left, TextAligns::Top, font.OutlineType, line, argb);
        y = int(lineHeight + y);
    }
}

void DrawSpectatorLabelText(const TLabelArea& area, const THl2FontExt& font, float textHeight, std::u16string_view text,
                            std::uint16_t rowOffset, std::uint32_t argb)
{
    if (area.Painter == nullptr)
        return;
    const float s = area.Scale;
    const int left = area.Right - area.Width;
    // The box's bottom lands about 2 units above the area's bottom, and each unit of rowOffset
    // raises it by one more unit.
    const int boxTop = int(area.Bottom - s * (rowOffset + 66));
    const int boxWidth = int(1000 * s);
    const int boxHeight = int(64 * s);
    int boxLeft = left + int(2 * s);
    int anchorX = boxLeft;
    // Example: Scale 0.5, Width 640, Right 640, Bottom 480, rowOffset 0 and Center give boxTop
    // 447, a 500 x 32 box from x 70, and the anchor (320, 479).
    if (font.HorzAlignment == FontAligns::Center) {
        boxLeft = left + int((area.Width - 1000 * s) * 0.5);
        anchorX = boxLeft + boxWidth / 2;
    } else if (font.HorzAlignment == FontAligns::Right) {
        boxLeft = int(area.Right - 1002 * s);
        anchorX = boxLeft + boxWidth;
    }
    const std::u16string_view face = font.IsCustomFontUsed() ? std::u16string_view(font.CustomFont_Name) : u"Verdana";
    const TGameFont gameFont = MakeGameFont(face, int(textHeight), FontWeightValue(font.Weight), font.Antialias != 0);
    GdiTextOut(*area.Painter, {anchorX, boxTop + boxHeight}, gameFont, HorzAlignmentToTextAlign(font.HorzAlignment),
               TextAligns::Bottom, font.OutlineType, text, argb);
}

} // namespace NS_KVX
