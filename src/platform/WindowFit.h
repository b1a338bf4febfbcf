#pragma once
// Where a window lies on a screen's free area, its frame included: the frame
// a window manager draws is known only once the window is shown, so an
// assumed one stands in until then.

#include <QMargins>
#include <QRect>
#include <QSize>

// The frame assumed round a window until the window manager has drawn one
// (a title bar and thin borders); a smaller real frame counts as it.
inline constexpr QMargins AssumedWindowFrame{6, 32, 6, 6};
QMargins FrameOrAssumed(const QRect& frameGeometry, const QRect& geometry);

// Where a window asked for at geometry (its client area) lies: as asked
// where it fits the free area with its frame; else no larger than the area
// leaves inside the frame (never below least), moved inside it.
QRect FittedInside(const QRect& geometry, const QSize& least, const QRect& available, const QMargins& frame);

// Where a window of client size `size` opens over `over` (the frame rectangle
// of the window it belongs to, or the free area itself): made no larger than
// the free area leaves inside the frame (never below least), its frame
// centred on `over`, then moved only as far as it must to lie inside the area.
QRect PlacedOver(const QRect& over, const QSize& size, const QSize& least, const QRect& available,
                 const QMargins& frame);
