#pragma once
// UTF-16 text to the UTF-8 that game files are written in.

#include <cstddef>
#include <string>
#include <string_view>

namespace NS_KVX {

// The UTF-8 bytes of one code point, appended to out.
void AppendUtf8(std::string& out, char32_t codePoint);

// A lone surrogate, which has no UTF-8 form, becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// A user's text (a font name, a label, a command) as it may stand inside a
// quoted value of a game file: UTF-8 without double quotes, backslashes and
// control characters (C0, DEL, C1), which would end the value, escape its
// closing quote or break the line.
std::string GameFileUserText(std::u16string_view text);

// No family name is longer; the game's reader would cut a value at 4,095 bytes.
inline constexpr std::size_t GameFileFontNameMaxBytes = 63;

// A user's font name as GameFileUserText gives it, cut to at most
// GameFileFontNameMaxBytes bytes where a character ends.
std::string GameFileFontName(std::u16string_view name);

} // namespace NS_KVX
