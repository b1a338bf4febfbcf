/*
 * Draws the cells of the HUD selection grid. The preset and empty cells share DrawHudCell and
 * differ only in passing a build or nullptr to DrawHudPreview; the image cell draws a stored
 * picture instead. Each cell clips to its bounds and fills them with the painter's current brush.
 * It then draws its content inset by a scaled margin and writes its caption last, so the caption
 * lies over the content. All of this happens between save and restore, so the clip and render
 * hints stay inside the call.
 */
#include "preview/HudPresetCells.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

#include "platform/QtText.h"
#include "preview/DrawingPrimitives.h"
#include "preview/GameText.h"
#include "preview/HudPreview.h"
#include "preview/PreviewFonts.h"

namespace NS_KVX {
namespace {

constexpr TRgbaColor CaptionColor{255, 168, 0, 255};
constexpr float CaptionSize = 30.0f;
// The share of the cell's height whose middle the caption sits on.
constexpr double PresetCaptionBand = 0.33;
// About an eighth of the cell's height, against a third for the preset cells.
constexpr double ImageCaptionBand = 0.12;

QRect Deflated(const QRect& bounds, int margin)
{
    return bounds.adjusted(margin, margin, -margin, -margin);
}

// The caption, outlined, centred across the cell and on the middle of its top band.
void DrawCellCaption(QPainter& painter, const QRect& bounds, float scale, double band, std::u16string_view caption)
{
    const QFont font = MakeFontByName(u"Consolas", scale * CaptionSize, FontStyles::Bold);
    const QFontMetricsF metrics(font);
    const int textWidth = int(metrics.horizontalAdvance(ToQString(caption)));
    const int textHeight = int(metrics.height());
    // Example: a 200-pixel-tall cell with band 0.33 gives a 66-pixel band. A 20-pixel-tall line
    // then starts 33 - 10 = 23 pixels below the cell's top. Integer division can move it by a
    // pixel.
    const int bandHeight = int(bounds.height() * band);
    const QPointF origin(bounds.left() + bounds.width() / 2 - textWidth / 2,
                         bounds.top() + bandHeight / 2 - textHeight / 2);
    DrawOutlinedPathText(painter, origin, font, FontOutlines::Outline, caption, RgbaToArgb(CaptionColor));
}

} // namespace

namespace {

void DrawHudCell(QPainter& painter, const QRect& bounds, float scale, std::u16string_view caption,
                 const THudBuilderSettings* build, const TAppSettings& settings, const QPixmap* background)
{
    painter.save();
    // IntersectClip keeps any clip the caller already set, so the cell is bounded by both.
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.fillRect(bounds, painter.brush());
    // The preview sits 3 * scale pixels inside the cell, so the brush fill shows as a border
    // around it. With a null build only the background and frame are drawn.
    DrawHudPreview(painter, Deflated(bounds, int(scale * 3.0f)), build, background, settings);
    DrawCellCaption(painter, bounds, scale, PresetCaptionBand, caption);
    painter.restore();
}

} // namespace

void DrawHudPresetCell(QPainter& painter, const QRect& bounds, float scale, std::u16string_view caption,
                       const THudBuilderSettings& build, const TAppSettings& settings, const QPixmap* background)
{
    DrawHudCell(painter, bounds, scale, caption, &build, settings, background);
}

void DrawEmptyHudCell(QPainter& painter, const QRect& bounds, float scale, std::u16string_view caption,
                      const TAppSettings& settings, const QPixmap* background)
{
    DrawHudCell(painter, bounds, scale, caption, nullptr, settings, background);
}

void DrawPresetImageCell(QPainter& painter, const QRect& bounds, float scale, std::u16string_view caption,
                         const QPixmap* image)
{
    // Returns before save and before the fill, so a missing image leaves even the cell background
    // unpainted.
    if (image == nullptr)
        return;
    const int margin = int(scale * 4.0f);
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.fillRect(bounds, painter.brush());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(Deflated(bounds, margin), *image);
    // The frame's rectangle is one pixel larger on each side than the picture's.
    DrawBevelFrame(painter, Deflated(bounds, margin - 1), FrameLightColor, FrameDarkColor);
    DrawCellCaption(painter, bounds, scale, ImageCaptionBand, caption);
    painter.restore();
}

} // namespace NS_KVX
