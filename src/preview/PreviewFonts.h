#pragma once
// Fonts of the previews: one resolver from a face name to the family Qt draws
// with, and the two ways the previews make fonts, the game's (by cell height)
// and the captions' (by em size).

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace NS_KVX {

// The free face that stands in for every face this machine lacks (Verdana,
// Consolas, Arial, a user font that was removed). Tahoma is the interface
// face the program ships and installs at start-up.
inline constexpr std::u16string_view FallbackFaceName = u"DejaVu Sans";

// The one resolver of face names: the family of the private font installed
// under that name, else the installed face of that name, else the fallback.
QString PreviewFontFamily(std::u16string_view faceName);

// A font made the way the game's renderer asks for one; empty when it cannot
// be made (a height of 0 or less), and then the text operations draw nothing.
using TGameFont = std::optional<QFont>;

// A game font whose cell (ascent + descent) is cellHeight pixels, so the em
// size comes from the face's own metrics. weight: 100..900, 0 the face's
// normal weight; antialias false draws hard pixels.
TGameFont MakeGameFont(std::u16string_view faceName, int cellHeight, int weight, bool antialias);

// Style bits of a caption font, as callers combine them.
namespace FontStyles {
inline constexpr int Regular = 0;
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
} // namespace FontStyles

// A caption or path-text font of emSize pixels (at least 1) in the resolved
// family of faceName.
QFont MakeFontByName(std::u16string_view faceName, float emSize, int style);

} // namespace NS_KVX
