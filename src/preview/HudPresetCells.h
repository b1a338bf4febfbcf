#pragma once
// The large cells of the HUD selection grid: a live HUD preview with the
// build's name over its top third, and a stored picture of a textured style
// with a thin frame and its name. Both scale their margins and caption by the
// page's scale factor and draw nothing outside the cell.

#include <QRect>

#include <string_view>

class QPainter;
class QPixmap;

namespace NS_KVX {

struct TAppSettings;
struct THudBuilderSettings;

// Fills bounds with the painter's brush (the cell background), draws build as
// the HUD preview 3 * scale pixels inside the cell (with the preview states
// and colour of settings), over background when there is one, and writes
// caption centred over the top third.
void DrawHudPresetCell(QPainter& painter, const QRect& bounds, float scale, std::u16string_view caption,
                       const THudBuilderSettings& build, const TAppSettings& settings, const QPixmap* background);
// The same cell for a slot that holds no build: background and caption only.
void DrawEmptyHudCell(QPainter& painter, const QRect& bounds, float scale, std::u16string_view caption,
                      const TAppSettings& settings, const QPixmap* background);

// Fills bounds with the painter's brush, stretches image 4 * scale pixels
// inside the cell, frames it and writes caption centred over the top eighth.
// Without an image nothing at all is drawn.
void DrawPresetImageCell(QPainter& painter, const QRect& bounds, float scale, std::u16string_view caption,
                         const QPixmap* image);

} // namespace NS_KVX
