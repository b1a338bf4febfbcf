/*
 * Computes where a window lies on a screen's free area with its frame counted. FrameOrAssumed
 * derives the frame margins from the frame and client rectangles, never smaller than
 * AssumedWindowFrame. FittedInside keeps a geometry whose framed rectangle already fits, and
 * otherwise shrinks it and slides it inside. PlacedOver sizes a window, centres its frame on
 * another rectangle and passes the result to FittedInside.
 */
#include "platform/WindowFit.h"

#include <algorithm>

QMargins FrameOrAssumed(const QRect& frameGeometry, const QRect& geometry)
{
    const QMargins real(geometry.left() - frameGeometry.left(), geometry.top() - frameGeometry.top(),
                        frameGeometry.right() - geometry.right(), frameGeometry.bottom() - geometry.bottom());
    return {std::max(real.left(), AssumedWindowFrame.left()), std::max(real.top(), AssumedWindowFrame.top()),
            std::max(real.right(), AssumedWindowFrame.right()), std::max(real.bottom(), AssumedWindowFrame.bottom())};
}

QRect FittedInside(const QRect& geometry, const QSize& least, const QRect& available, const QMargins& frame)
{
    if (available.contains(geometry.marginsAdded(frame)))
        return geometry;
    const QSize size = geometry.size().boundedTo(available.marginsRemoved(frame).size()).expandedTo(least);
    const QSize frameSize = size.grownBy(frame);
    const auto inside = [](int at, int length, int start, int room) {
        // Clamps a start so the span lies inside the room, with the start edge winning when the
        // span is longer than the room: at=500, length=300, start=0, room=700 gives min(500,
        // 400)=400.
        return std::max(start, std::min(at, start + room - length));
    };
    const QPoint frameAt(inside(geometry.left() - frame.left(), frameSize.width(), available.left(), available.width()),
                         inside(geometry.top() - frame.top(), frameSize.height(), available.top(), available.height()));
    return {frameAt + QPoint(frame.left(), frame.top()), size};
}

QRect PlacedOver(const QRect& over, const QSize& size, const QSize& least, const QRect& available,
                 const QMargins& frame)
{
    const QSize fitted = size.boundedTo(available.marginsRemoved(frame).size()).expandedTo(least);
    const QSize frameSize = fitted.grownBy(frame);
    const QPoint frameAt(over.left() + (over.width() - frameSize.width()) / 2,
                         over.top() + (over.height() - frameSize.height()) / 2);
    return FittedInside({frameAt + QPoint(frame.left(), frame.top()), fitted}, least, available, frame);
}
