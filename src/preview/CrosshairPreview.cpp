/*
 * Lays out and paints the crosshair editor's previews and grid cells. The layout functions turn
 * bounds and settings into element stacks, rectangles, text positions and font sizes, and the Draw
 * functions call them and paint inside a TPainterScope. Every crosshair box goes through
 * DrawCrosshairBox, which paints the framed picture and then the elements bottom first. The
 * weapon-icon cells share PaintIconCellGround and DrawWeaponGlyph. Layer lists hold pointers into
 * the settings or the arguments, so they stay valid only while those objects live.
 */
#include "preview/CrosshairPreview.h"

#include <QPainter>

#include "packdata/AppData.h"
#include "platform/PrivateFonts.h"
#include "preview/DrawingPrimitives.h"
#include "preview/GameText.h"
#include "preview/PainterScope.h"
#include "preview/PreviewFonts.h"

namespace NS_KVX {

int CrosshairPreviewMargin(float zoom)
{
    // The margin is 3 pixels per unit of zoom, truncated; for example, zoom 1.5 gives 4.
    return int(zoom * 3.0f);
}

std::vector<const TCrosshairElement*> SingleCrosshairLayers(const TCrosshairSettings& crosshair)
{
    std::vector<const TCrosshairElement*> layers;
    // Single and SingleEnabled are read in parallel by index. Order is kept and disabled layers
    // are skipped, so if none is enabled the list is empty.
    for (std::size_t i = 0; i < crosshair.Single.size(); ++i)
        if (crosshair.SingleEnabled[i])
            layers.push_back(&crosshair.Single[i]);
    return layers;
}

std::vector<const TCrosshairElement*> WeaponCrosshairLayers(const TCrosshairSettings& crosshair,
                                                            const TCrosshairElement& weapon,
                                                            const TCrosshairElement& top)
{
    std::vector<const TCrosshairElement*> layers;
    // With DifferentCrosshairs the weapon's own element is used; otherwise the enabled single
    // layers are. In both cases top goes last, so it is drawn over them.
    if (crosshair.DifferentCrosshairs)
        layers.push_back(&weapon);
    else
        layers = SingleCrosshairLayers(crosshair);
    layers.push_back(&top);
    return layers;
}

namespace {

QString YesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

TPropertyBrush FlagBrush(bool on)
{
    return on ? TPropertyBrush::Highlight : TPropertyBrush::Normal;
}

} // namespace

TCrosshairPropertyCellLayout CrosshairPropertyCellLayout(const QRect& bounds, const TCrosshairElement& element,
                                                         bool isSingle)
{
    // A 10-pixel margin is kept on every side, and each row is 15% of the inner height. For
    // example, a 220-pixel cell gives h 200, step 30 and font size 18.
    const double h = bounds.height() - 20;
    const double w = bounds.width() - 20;
    const int step = int(h * 0.15);
    const double top = bounds.top() + 10;
    // The values column starts at 73% of the inner width, and the swatch shares its left edge.
    const double valueX = bounds.left() + 10 + 0.73 * w;

    TCrosshairPropertyCellLayout layout;
    layout.FontSize = float(h * 0.09);
    const int swatchLeft = int(valueX);
    // The swatch is a square 70% of a row step, aligned with the first row. QRect's corner form
    // includes both corners, hence the -1; a step of 30 gives a 21-pixel square.
    layout.Swatch = QRect(QPoint(swatchLeft, int(top)),
                          QPoint(int(swatchLeft + 0.7 * step) - 1, int(top + 0.7 * step) - 1));

    // Outside the single crosshair, the Outline Antialiasing caption and its No value show
    // disabled.
    const TPropertyBrush antialiasCaption = isSingle ? TPropertyBrush::Normal : TPropertyBrush::Disabled;
    const QString captions[] = {QStringLiteral("Color:"),        QStringLiteral("Font height:"),
                                QStringLiteral("Outline:"),      QStringLiteral("Outline Antialiasing:"),
                                QStringLiteral("Antialiasing:"), QStringLiteral("Transparency:"),
                                QStringLiteral("Scanlines:")};
    const double captionX = bounds.left() + 10 + 0.03 * w;
    for (int row = 0; row < int(std::size(captions)); ++row)
        layout.Texts.push_back({captions[row], QPointF(captionX, top + row * step),
                                row == 3 ? antialiasCaption : TPropertyBrush::Normal});

    const QString tall = QString::number(element.Tall);
    const bool outline = TCrosshairElement_IsOutlineDrawn(element);
    const bool outlineAntialias = TCrosshairElement_IsOutlineAntialiased(element);
    const TPropertyBrush outlineAntialiasBrush =
        outlineAntialias ? TPropertyBrush::Highlight : antialiasCaption;
    // There is one value fewer than captions, because the Color row shows the swatch instead of
    // text; that is why the origins below use row + 1.
    const TPropertyCellText values[] = {
        {tall, {}, tall == QStringLiteral("40") ? TPropertyBrush::Normal : TPropertyBrush::Highlight},
        {YesNo(outline), {}, FlagBrush(outline)},
        {YesNo(outlineAntialias), {}, outlineAntialiasBrush},
        {YesNo(element.Antialias), {}, FlagBrush(element.Antialias)},
        {YesNo(element.Transparency), {}, FlagBrush(element.Transparency)},
        {YesNo(element.Scanlines), {}, FlagBrush(element.Scanlines)},
    };
    for (int row = 0; row < int(std::size(values)); ++row) {
        TPropertyCellText value = values[row];
        // Origins are the tops of text lines; DrawCrosshairPropertyCell adds the ascent when it
        // draws them.
        value.Origin = QPointF(valueX, top + (row + 1) * step);
        layout.Texts.push_back(value);
    }
    return layout;
}

QRect WeaponIconCellBox(const QRect& bounds, float zoom)
{
    const int m = CrosshairPreviewMargin(zoom);
    // The box is inset by the margin on all four sides; zoom 1 gives 3 pixels.
    return QRect(bounds.left() + m, bounds.top() + m, bounds.width() - 2 * m, bounds.height() - 2 * m);
}

TWeaponIconGroupLayout WeaponIconGroupLayout(const QRect& box)
{
    const int w = box.width();
    const int h = box.height();
    // The halves are truncated, and the right area starts at the box's middle. The bottom area
    // spans the full width, and both font sizes are fractions of the whole box height, not of an
    // area's.
    const int halfWidth = int(0.5 * w);
    const int halfHeight = int(0.5 * h);
    const int rightX = int(box.left() + w - 0.5 * w);

    TWeaponIconGroupLayout layout;
    layout.Areas = {QRect(box.left(), box.top(), halfWidth, halfHeight),
                    QRect(rightX, box.top(), halfWidth, halfHeight),
                    QRect(box.left(), box.top() + halfHeight, w, halfHeight)};
    layout.SmallFontSize = float(h * 0.6);
    layout.LargeFontSize = float(h * 0.75);
    return layout;
}

// --- drawing ---------------------------------------------------------------------------

namespace {

const QColor HighlightOrange(255, 168, 0);

// The framed box with its picture, then the elements, each over the one before.
void DrawCrosshairBox(QPainter& painter, const QRect& bounds, int margin, const QPixmap* background,
                      const std::vector<const TCrosshairElement*>& layers)
{
    const TPainterScope scope(painter, bounds);
    // PaintPreviewBox gives back the inner rectangle, and every element is drawn relative to it;
    // DrawCrosshairElementBox passes a margin of 0.
    const QRect inner = PaintPreviewBox(&painter, bounds, background, margin);
    for (const TCrosshairElement* element : layers)
        DrawCrosshairSymbol(painter, inner, *element);
}

// A weapon icon in the weapon-icons font with a drop shadow, centred in area.
void DrawWeaponGlyph(QPainter& painter, const QRect& area, float emSize, char16_t glyph, const TRgbaColor& color)
{
    const QFont font = MakeFontByName(WeaponIconsFontResource, emSize, FontStyles::Regular);
    const QString text(QChar{glyph});
    // The glyph goes in twice: as a QString to find the centred origin and as a one-character view
    // to draw.
    DrawOutlinedPathText(painter, CentredGlyphOrigin(area, font, text), font, FontOutlines::Dropshadow,
                         std::u16string_view(&glyph, 1), RgbaToArgb(color));
}

// The icon cells' ground: the grid's background, and the row's colour inside the inset.
QRect PaintIconCellGround(QPainter& painter, const TPreviewCell& cell, float zoom)
{
    const QRect box = WeaponIconCellBox(cell.ClientBounds, zoom);
    // The whole cell takes whatever brush the painter carries in, and only the inset box takes the
    // row's colour.
    painter.fillRect(cell.ClientBounds, painter.brush());
    painter.fillRect(box, cell.RowColor());
    return box;
}

QColor PropertyBrushColor(const TPreviewCell& cell, TPropertyBrush brush)
{
    switch (brush) {
    case TPropertyBrush::Disabled:
        return cell.Palette.color(QPalette::Disabled, QPalette::Text);
    case TPropertyBrush::Highlight:
        return HighlightOrange;
    case TPropertyBrush::Normal:
        break;
    }
    // Normal, and any value outside the enum, gives the active text colour.
    return cell.Palette.color(QPalette::Active, QPalette::Text);
}

} // namespace

void DrawSingleCrosshairPreview(QPainter& painter, const QRect& bounds, float zoom, const QPixmap* background)
{
    DrawCrosshairBox(painter, bounds, CrosshairPreviewMargin(zoom), background,
                     SingleCrosshairLayers(AppData.Settings.Crosshair));
}

void DrawCrosshairElementPreview(QPainter& painter, const QRect& bounds, float zoom, const TCrosshairElement& element,
                                 const QPixmap* background)
{
    DrawCrosshairBox(painter, bounds, CrosshairPreviewMargin(zoom), background, {&element});
}

void DrawWeaponCrosshairPreview(QPainter& painter, const QRect& bounds, float zoom, const TCrosshairElement& weapon,
                                const TCrosshairElement& top, const QPixmap* background)
{
    DrawCrosshairBox(painter, bounds, CrosshairPreviewMargin(zoom), background,
                     WeaponCrosshairLayers(AppData.Settings.Crosshair, weapon, top));
}

void DrawCrosshairElementBox(QPainter& painter, const QRect& bounds, const TCrosshairElement& element,
                             const QPixmap* background)
{
    DrawCrosshairBox(painter, bounds, 0, background, {&element});
}

void DrawCrosshairPropertyCell(QPainter& painter, const TPreviewCell& cell, const TCrosshairElement& element,
                               bool isSingle)
{
    const TCrosshairPropertyCellLayout layout = CrosshairPropertyCellLayout(cell.ClientBounds, element, isSingle);
    const TPainterScope scope(painter, cell.ClientBounds);
    painter.fillRect(cell.ClientBounds, painter.brush());
    painter.fillRect(layout.Swatch, QColor(element.Color.R, element.Color.G, element.Color.B));
    // A cell 20 pixels high or less gives a font size of zero or below, so only the background and
    // swatch are drawn.
    if (layout.FontSize <= 0)
        return;
    const QFont font = MakeFontByName(u"Tahoma", layout.FontSize, FontStyles::Regular);
    const qreal ascent = QFontMetricsF(font).ascent();
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TPropertyCellText& text : layout.Texts) {
        painter.setPen(PropertyBrushColor(cell, text.Brush));
        // Adding the ascent turns each stored line top into the baseline that drawText expects at
        // a point.
        painter.drawText(text.Origin + QPointF(0, ascent), text.Text);
    }
}

void DrawWeaponIconCell(QPainter& painter, const TPreviewCell& cell, float zoom, char16_t glyph,
                        const TRgbaColor& color)
{
    const TPainterScope scope(painter, cell.ClientBounds);
    const QRect box = PaintIconCellGround(painter, cell, zoom);
    // The glyph's em size equals the inset box's height.
    DrawWeaponGlyph(painter, box, float(box.height()), glyph, color);
}

void DrawWeaponIconGroupCell(QPainter& painter, const TPreviewCell& cell, float zoom, char16_t glyph1,
                             char16_t glyph2, char16_t glyph3, const TRgbaColor& color)
{
    const TPainterScope scope(painter, cell.ClientBounds);
    const QRect box = PaintIconCellGround(painter, cell, zoom);
    const TWeaponIconGroupLayout layout = WeaponIconGroupLayout(box);
    // The first two glyphs go small in the top halves, and the third goes large across the bottom
    // half.
    DrawWeaponGlyph(painter, layout.Areas[0], layout.SmallFontSize, glyph1, color);
    DrawWeaponGlyph(painter, layout.Areas[1], layout.SmallFontSize, glyph2, color);
    DrawWeaponGlyph(painter, layout.Areas[2], layout.LargeFontSize, glyph3, color);
}

} // namespace NS_KVX
