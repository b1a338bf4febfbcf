#pragma once
// What every editor preview's painter does: keeps its drawing inside its
// bounds, and turns the model's colours into Qt's.

#include <QColor>
#include <QPainter>
#include <QRect>

#include "model/Colors.h"

namespace NS_KVX {

inline QColor ToQColor(const TRgbaColor& color)
{
    return QColor::fromRgba(RgbaToArgb(color));
}

// Saves a painter's state for one painter call and keeps its drawing inside
// the call's bounds, so a preview never paints over its neighbours at any size.
class TPainterScope {
public:
    TPainterScope(QPainter& painter, const QRect& bounds) : Painter(painter)
    {
        Painter.save();
        Painter.setClipRect(bounds, Painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    ~TPainterScope() { Painter.restore(); }
    TPainterScope(const TPainterScope&) = delete;
    TPainterScope& operator=(const TPainterScope&) = delete;

private:
    QPainter& Painter;
};

} // namespace NS_KVX
