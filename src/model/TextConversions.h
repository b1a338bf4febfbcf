#pragma once
// Colours as hexadecimal text, fixed-point numbers for game files, ASCII lower case.

#include <cstdint>
#include <string>

namespace NS_KVX {

// Two upper-case digits per byte, high nibble first; empty for null or 0 bytes.
std::string BytesToHexString(const void* bytes, std::uint32_t count);
std::u16string BytesToHexWString(const void* bytes, std::uint32_t count);

// 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char16_t c);

// Decodes length characters (two per byte, either case) into output, which has
// room for outputSize bytes. Refuses an empty or odd text, a null output, a
// text that needs more than outputSize bytes and, with checkDigits, any
// character that is not a hex digit. Writes nothing when it refuses.
bool HexWStringToBytes(const char16_t* text, std::uint32_t length, std::uint8_t* output,
                       std::uint32_t outputSize, bool checkDigits);

// %.*f in the classic locale, whatever the user's locale: "0.250".
std::string FormatFixed(double value, std::int32_t decimals);

// ASCII lower case; other bytes are left as they are.
std::string ToLowerString(std::string text);

} // namespace NS_KVX
