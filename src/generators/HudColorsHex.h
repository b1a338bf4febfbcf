#pragma once
// A build's 74 HUD colours as a text of 0xRRGGBBAA literals, one line per
// HUD element, for the clipboard.

#include <string>

#include "model/HudColors.h"

namespace NS_KVX {

// "0x" and the four bytes in upper-case hex; with `separator`, ",\n" after the
// last item of a line and ", " after any other.
std::string FormatHexListItem(const TRgbaColor& color, bool lineEnd, bool separator);

// Every colour as stored, in key order; the text ends with the last digit.
std::string ExportHudColorsAsHex(const THudColors& colors);

} // namespace NS_KVX
