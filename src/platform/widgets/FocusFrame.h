#pragma once
// The frame a painted control draws along its edges while it has the
// keyboard focus, in the interface's highlight colour.

#include <QPainter>
#include <QWidget>

inline void PaintFocusFrame(QPainter& painter, const QWidget& control)
{
    if (!control.hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(control.palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(control.rect()).adjusted(1, 1, -1, -1));
    painter.restore();
}
