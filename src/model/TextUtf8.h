#pragma once
// UTF-16 text to the UTF-8 that game files are written in.

#include <string>
#include <string_view>

namespace NS_KVX {

// A lone surrogate, which has no UTF-8 form, becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// A user's text (a font name, a label) as it may stand inside a quoted value
// of a game file: UTF-8 without double quotes, backslashes and control
// characters, which would end the value or break the line.
std::string GameFileUserText(std::u16string_view text);

} // namespace NS_KVX
