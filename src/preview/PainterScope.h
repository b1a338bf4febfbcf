#pragma once
// Saves a painter's state for one painter call and keeps its drawing inside
// the call's bounds, so a preview never paints over its neighbours at any size.

#include <QPainter>
#include <QRect>

namespace NS_KVX {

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
