#pragma once
// The shapes every preview shares: the two-colour bevel frame, the filled and
// outlined rounded panel, the framed picture box of the crosshair previews,
// one crosshair glyph and the frame over the program's own buttons.

#include <QRect>

#include <cstdint>

#include "model/Colors.h"

class QBrush;
class QPainter;
class QPixmap;

namespace NS_KVX {

struct TCrosshairElement;

// Frame edges of every preview control.
inline constexpr TRgbaColor FrameLightColor{0, 0, 0, 255};
inline constexpr TRgbaColor FrameDarkColor{64, 64, 64, 255};
inline constexpr TRgbaColor FrameDarkHotColor{80, 80, 80, 255};
inline constexpr TRgbaColor EmptyPreviewBoxColor{128, 128, 128, 255};

// A 1-pixel frame on the outermost pixels of box: top and left edges in light,
// bottom and right in dark, drawn top, bottom, left, right. A box 0 wide puts
// its right edge one pixel left of box.x().
void DrawBevelFrame(QPainter& painter, const QRect& box, const TRgbaColor& light, const TRgbaColor& dark);

// A panel with round corners, filled with fill and outlined in a 1-pixel pen
// of penArgb. The corner diameter is 2 * radius, limited to the box's width
// and height; radius 0 or less gives a plain rectangle.
void DrawRoundedRect(QPainter& painter, const QBrush& fill, const QRect& box, std::uint32_t penArgb, int radius);

// The box of a picture margin pixels inside bounds, returned even when there
// is no painter. With a painter: bounds is filled with the painter's brush, the
// background stretched into the box (grey without one) and the box framed.
QRect PaintPreviewBox(QPainter* painter, const QRect& bounds, const QPixmap* background, int margin);

// One crosshair element's glyph in the crosshair font, centred in box (with the
// game's small offset), translucent and without outline when it is transparent.
void DrawCrosshairSymbol(QPainter& painter, const QRect& box, const TCrosshairElement& element);

// The bevel frame over a button the style has painted already; hot buttons
// get the lighter dark edge.
void PaintButtonWithFrame(QPainter& painter, const QRect& bounds, bool hot);

} // namespace NS_KVX
