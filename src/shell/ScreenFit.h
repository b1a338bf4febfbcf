#pragma once
// Where the main window may lie on a laptop screen at its scaling: the size
// its pages were laid out for is a wish, the screen's free area (less the
// panels and the window's own frame) a limit.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/WindowFit.h"

// The least client size: the designed size, or what the free area leaves
// inside the frame, whichever is smaller in each direction.
QSize FittedMinimumSize(const QSize& designed, const QRect& available, const QMargins& frame);

// Where a window of frameSize (frame included) opens: centred on the free
// area, and never with its top or left edge outside it.
QPoint PlacedInside(const QSize& frameSize, const QRect& available);
