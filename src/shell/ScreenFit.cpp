#include "shell/ScreenFit.h"

#include <algorithm>

// Example: a design of 1600x900, a free area of 1366x728 and a frame of 8 on each side leave
// 1350x712 inside, so the result is 1350x712. An inside size below zero is raised to 0.
QSize FittedMinimumSize(const QSize& designed, const QRect& available, const QMargins& frame)
{
    const QSize inside = available.marginsRemoved(frame).size();
    return designed.boundedTo(inside).expandedTo(QSize(0, 0));
}

QPoint PlacedInside(const QSize& frameSize, const QRect& available)
{
    const QPoint centred = available.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    // Only the left and top edges are clamped, so a window larger than the area spills past the
    // right or bottom.
    return {std::max(available.left(), centred.x()), std::max(available.top(), centred.y())};
}
