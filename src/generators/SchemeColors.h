#pragma once
// The colour definitions of the game's scheme files: the colour section of a
// GUI theme and the HUD colours of a build, one quoted "R G B A" per key.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/GuiTheme.h"
#include "model/HudColors.h"
#include "model/HudEnums.h"

namespace NS_KVX {

// Which scheme file a GUI theme's colour section is written for.
using TSchemeColorsKind = std::uint16_t;
namespace SchemeColorsKinds {
inline constexpr TSchemeColorsKind SourceScheme = 0; // also the theme's ".txt" export
inline constexpr TSchemeColorsKind ChatScheme = 1;
inline constexpr TSchemeColorsKind ClientScheme = 2;
} // namespace SchemeColorsKinds

// One definition line: two tabs, the key padded with blanks to `column`
// characters, then the value part. Every colour line of the scheme files is made here.
std::string SchemeColorDefinition(std::string_view key, std::size_t column, std::string_view valuePart);

// The value part of a theme colour's line, from its opening quote to the line
// feed. With `custom` the alpha argument replaces the colour's own and the line
// says that the colour is this scheme's own.
std::string WriteSchemeColorLine(const TRgbaColor& color, bool custom, std::uint8_t alpha);

// The whole "Colors" section of a GUI theme. A kind past the three known ones
// gives the source-scheme text.
std::string WriteClientSchemeColors(const TGuiThemeColors& theme, TSchemeColorsKind kind) noexcept;

// The value part of a HUD colour's line: the quoted "R G B A" and a line feed.
std::string WriteHudColorLine(const TRgbaColor& color) noexcept;

// The HUD colour definitions of a build for the client scheme. Textured HUD
// styles draw their own panels and icons, so those colours are cleared; the
// face colours exist only for a Face View layout of the builder's HUD.
std::string WriteHudSchemeColors(const THudColors& colors, THudStyle hudStyle, bool faceViewLayout,
                                 bool faceIconHasSecondGlyph) noexcept;

} // namespace NS_KVX
