#pragma once
// Text drawn as the game draws it: game fonts with their outline or drop
// shadow, translucent text blended inside a box, caption text as a filled
// path, lines of menu-font text and one spectator label.
//
// Colours are 32-bit ARGB values (RgbaToArgb). Game text is drawn opaque in
// the colour's R, G, B; its alpha 0 draws nothing, and only the blended text
// mixes by it. Empty texts and empty fonts draw nothing.

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameFonts.h"
#include "preview/PreviewFonts.h"

class QFont;
class QPainter;

namespace NS_KVX {

// Text-align flags of the game's renderer; a horizontal and a vertical flag
// are OR-ed: (Center, Top) puts the text's top centre on the point.
namespace TextAligns {
inline constexpr std::uint32_t Left = 0;
inline constexpr std::uint32_t Right = 2;
inline constexpr std::uint32_t Center = 6;
inline constexpr std::uint32_t Top = 0;
inline constexpr std::uint32_t Bottom = 8;
inline constexpr std::uint32_t Baseline = 24;
} // namespace TextAligns

// Draws text at pos, anchored by alignA | alignB. Outline 1 first draws it 8
// times in black one pixel around pos, outline 2 twice as a shadow below and
// right; any other outline type draws none.
void GdiTextOut(QPainter& painter, QPoint pos, const TGameFont& font, std::uint32_t alignA, std::uint32_t alignB,
                TFontOutlineType outline, std::u16string_view text, std::uint32_t argb);

// GdiTextOut at pos (relative to box) cut at the box's edges, the text and its
// outline mixed into the picture together at the colour's alpha. An empty box
// draws nothing.
void DrawGdiTextBlended(QPainter& painter, const QRect& box, QPoint pos, const TGameFont& font, std::uint32_t alignA,
                        std::uint32_t alignB, TFontOutlineType outline, std::u16string_view text, std::uint32_t argb);

// Smooth text whose line box starts at origin, drawn as a path: outline 1
// strokes it with a 2-pixel black pen, outline 2 with a 1-pixel black shadow
// one pixel below and right (both at the colour's alpha), then the fill.
void DrawOutlinedPathText(QPainter& painter, QPointF origin, const QFont& font, TFontOutlineType outline,
                          std::u16string_view text, std::uint32_t argb);

// Lines of menu-font text from 5 pixels inside bounds' top-left corner, one
// below the other at trunc(zoom * Tall) pixels; empty lines leave a blank row.
void DrawGdiTextLines(QPainter& painter, const QRect& bounds, const THl2Font& font, float zoom,
                      std::u16string_view faceName, const std::vector<std::u16string>& lines, std::uint32_t argb);

// The area a spectator label is placed in: the preview's right and bottom
// edges, its width and the pixels per virtual unit.
struct TLabelArea {
    QPainter* Painter = nullptr;
    int Right = 0;
    int Bottom = 0;
    int Width = 0;
    float Scale = 1.0f;
};

// One spectator label in its 1000 x 64-unit box, rowOffset units above the
// area's bottom, aligned by the font's HorzAlignment, its text's bottom on the
// box's bottom. The user's face when the font uses one, else "Verdana".
void DrawSpectatorLabelText(const TLabelArea& area, const THl2FontExt& font, float textHeight, std::u16string_view text,
                            std::uint16_t rowOffset, std::uint32_t argb);

} // namespace NS_KVX
