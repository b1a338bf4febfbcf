/*
 * Encodes UTF-16 as UTF-8 for game files. GameFileUserText removes characters that would break a
 * quoted value before encoding, and GameFileFontName then trims that result to a byte limit.
 */
#include "model/TextUtf8.h"

#include <cstdint>

namespace NS_KVX {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    // 1 to 4 bytes by range; for example, U+00E9 gives 0xC3 0xA9.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    // Reserves one byte per unit, a lower bound, since each unit yields at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t cp = unit;
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Example: D800 followed by DC00 gives U+10000, the first code point beyond the 16-bit
            // range.
            cp = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            cp = ReplacementCharacter;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::string GameFileUserText(std::u16string_view text)
{
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t unit : text) {
        // Filtering is per UTF-16 unit, so surrogates pass through and are paired or replaced by
        // Utf16ToUtf8.
        const bool control = unit < 0x20 || unit == 0x7F || (unit >= 0x80 && unit < 0xA0);
        if (!control && unit != u'"' && unit != u'\\')
            kept += unit;
    }
    return Utf16ToUtf8(kept);
}

std::string GameFileFontName(std::u16string_view name)
{
    std::string text = GameFileUserText(name);
    if (text.size() <= GameFileFontNameMaxBytes)
        return text;
    std::size_t end = GameFileFontNameMaxBytes;
    // text has more than 63 bytes here, so text[end] exists. The cut backs up to a byte that
    // begins a character. Example: a 3-byte character in bytes 62 to 64 makes the cut at 62.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) // a continuation byte
        --end;
    text.resize(end);
    return text;
}

} // namespace NS_KVX
