/*
 * Converts between bytes and hexadecimal text, formats numbers in a fixed locale, and lower-cases
 * ASCII. BytesToHex serves both string types, and the decoder relies on HexDigitValue.
 */
#include "model/TextConversions.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace NS_KVX {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

template <typename TString>
TString BytesToHex(const void* bytes, std::uint32_t count)
{
    if (bytes == nullptr || count == 0)
        return {};
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    // Count is widened before doubling, so a count near 2^32 cannot overflow the 32-bit product.
    TString text(std::size_t(count) * 2, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        text[2 * std::size_t(i)] = HexDigits[data[i] >> 4];
        text[2 * std::size_t(i) + 1] = HexDigits[data[i] & 15];
    }
    return text;
}

// Unchecked text decodes a stray character as 0.
std::uint8_t NibbleOrZero(char16_t c)
{
    const int v = HexDigitValue(c);
    return v < 0 ? 0 : std::uint8_t(v);
}

} // namespace

int HexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

std::string BytesToHexString(const void* bytes, std::uint32_t count)
{
    return BytesToHex<std::string>(bytes, count);
}

std::u16string BytesToHexWString(const void* bytes, std::uint32_t count)
{
    return BytesToHex<std::u16string>(bytes, count);
}

bool HexWStringToBytes(const char16_t* text, std::uint32_t length, std::uint8_t* output,
                       std::uint32_t outputSize, bool checkDigits)
{
    // Every refusal is decided before the first write, so output stays untouched on false.
    if (length == 0 || output == nullptr || length % 2 != 0 || text == nullptr)
        return false;
    if (length / 2 > outputSize)
        return false;
    if (checkDigits) {
        for (std::uint32_t i = 0; i < length; ++i)
            if (HexDigitValue(text[i]) < 0)
                return false;
    }
    // Without checkDigits, each stray character counts as 0: for example "G1" becomes 0x01.
    for (std::uint32_t i = 0; i < length; i += 2)
        output[i / 2] = std::uint8_t(NibbleOrZero(text[i]) * 16 + NibbleOrZero(text[i + 1]));
    return true;
}

std::string FormatFixed(double value, std::int32_t decimals)
{
    std::ostringstream stream;
    // The classic locale gives '.' as the decimal point and no digit grouping, whatever the global
    // locale is.
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(decimals < 0 ? 0 : decimals) << value;
    return stream.str();
}

std::string ToLowerString(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

} // namespace NS_KVX
