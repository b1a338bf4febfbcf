#pragma once
// The one place where the HUD builder and the HUD selection page hand their
// preview controls to the preview painters.

#include <QString>

class QPainter;
class QPixmap;
class QRect;

namespace NS_KVX {
struct THudBuilderSettings;
}

// A HUD build over the background picture (null: the preview colour).
void PaintHudPreview(QPainter& painter, const QRect& bounds, const NS_KVX::THudBuilderSettings& hud,
                     const QPixmap* background);
// A selection-grid cell: a build with its caption.
void PaintHudPresetCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                        const NS_KVX::THudBuilderSettings& hud, const QPixmap* background);
// A selection-grid cell: a picture with its caption.
void PaintPresetImageCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                          const QPixmap* image);
