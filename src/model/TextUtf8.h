#pragma once
// UTF-16 text to the UTF-8 that game files are written in.

#include <string>
#include <string_view>

namespace NS_KVX {

// A lone surrogate, which has no UTF-8 form, becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace NS_KVX
