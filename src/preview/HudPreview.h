#pragma once
// The HUD preview: one HUD build drawn as the game lays it out, the bottom
// strip of its 640 x 480 screen scaled to the width of bounds.

#include <QRect>

class QPainter;
class QPixmap;

namespace NS_KVX {

struct TAppSettings;
struct THudBuilderSettings;

// Paints hud into bounds, over background stretched to bounds or, without
// one, over the preview background colour, with the preview states of
// settings; then frames bounds. Nothing is drawn outside bounds; without a
// build only the background and the frame show.
void DrawHudPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings* hud, const QPixmap* background,
                    const TAppSettings& settings);

} // namespace NS_KVX
