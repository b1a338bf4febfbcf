/*
 * Converts between setting values and their ini text: colours as hex byte strings, keys built from
 * a prefix, integers clamped to a range, enum indexes checked against a count, and anchored
 * positions stored as a Value/Anchor key pair. The plain readers let ini exceptions through, so
 * the section reader's caller deals with them. The ...OrDefault variants are noexcept and return
 * the default on any exception, and the anchored-position pair handles its own failures. Colours
 * are encoded in R, G, B(, A) byte order on both the write and the read side.
 */
#include "settings/SettingsValues.h"

#include <algorithm>
#include <array>

#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

// Stored anchored values are clamped to -1000..1000.
inline constexpr std::int32_t AnchoredValueLimit = 1000;
// Prefixed shorts are clamped to -32..32.
inline constexpr std::int16_t PrefixedShortLimit = 32;

template <std::size_t N> std::u16string BytesText(const std::array<std::uint8_t, N>& bytes)
{
    return BytesToHexWString(bytes.data(), std::uint32_t(N));
}

// Digits beyond the bytes are refused before the decoder sees them, so
// nothing is ever written past the colour.
template <std::size_t N> bool DecodeBytes(std::u16string_view text, std::array<std::uint8_t, N>& bytes)
{
    // For an RGBA colour (N = 4), 9 or more characters are refused without calling the decoder.
    if (text.size() > 2 * N)
        return false;
    return HexWStringToBytes(text.data(), std::uint32_t(text.size()), bytes.data(), std::uint32_t(N), true);
}

// Byte order R, G, B, A; ColorOf undoes it in the same order.
std::array<std::uint8_t, 4> BytesOf(const TRgbaColor& c)
{
    return {c.R, c.G, c.B, c.A};
}
std::array<std::uint8_t, 3> BytesOf(const TRgbColor& c)
{
    return {c.R, c.G, c.B};
}
TRgbaColor ColorOf(const std::array<std::uint8_t, 4>& b)
{
    return {b[0], b[1], b[2], b[3]};
}
TRgbColor ColorOf(const std::array<std::uint8_t, 3>& b)
{
    return {b[0], b[1], b[2]};
}

template <typename TColor> bool DecodeInto(std::u16string_view text, TColor& color)
{
    // The buffer starts as the current colour, and the colour is assigned only after a successful
    // decode, so on failure it is untouched.
    auto bytes = BytesOf(color);
    if (!DecodeBytes(text, bytes))
        return false;
    color = ColorOf(bytes);
    return true;
}

} // namespace

std::u16string ColorText(const TRgbaColor& color)
{
    return BytesText(BytesOf(color));
}

std::u16string ColorText(const TRgbColor& color)
{
    return BytesText(BytesOf(color));
}

bool DecodeColorText(std::u16string_view text, TRgbaColor& color)
{
    return DecodeInto(text, color);
}

bool DecodeColorText(std::u16string_view text, TRgbColor& color)
{
    return DecodeInto(text, color);
}

std::u16string PrefixedKey(std::u16string_view prefix, std::u16string_view key)
{
    std::u16string joined(prefix);
    joined += key;
    return joined;
}

void WriteColor(TIniFile& ini, std::u16string_view section, std::u16string_view key, const TRgbaColor& color)
{
    ini.WriteString(section, key, ColorText(color));
}

void ReadColor(const TIniFile& ini, std::u16string_view section, std::u16string_view key, TRgbaColor& color,
               const TRgbaColor& fallback)
{
    // A missing key reads as the fallback's own text; text that does not decode also gives the
    // fallback.
    if (!DecodeColorText(ini.ReadString(section, key, ColorText(fallback)), color))
        color = fallback;
}

void ReadColorKey(const TIniFile& ini, std::u16string_view section, std::u16string_view key, TRgbaColor& color,
                  bool redDefault)
{
    // The switch picks between the two fallbacks only; the stored value still wins when it
    // decodes.
    ReadColor(ini, section, key, color, redDefault ? OpaqueRed : OpaqueBlack);
}

void WriteScoreboardColor(TIniFile& ini, std::u16string_view key, const TRgbaColor& color)
{
    WriteColor(ini, SettingsSections::Scoreboard, key, color);
}

void ReadScoreboardColor(const TIniFile& ini, std::u16string_view key, TRgbaColor& color,
                         const TRgbaColor& defaultColor)
{
    // Text that does not decode, including the empty string returned for a missing key when that
    // does not decode, gives defaultColor.
    if (!DecodeColorText(ini.ReadString(SettingsSections::Scoreboard, key, u""), color))
        color = defaultColor;
}

void WritePrefixedInteger(TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                          std::u16string_view key, std::int32_t value)
{
    ini.WriteInteger(section, PrefixedKey(prefix, key), value);
}

std::int16_t ReadPrefixedShort(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                               std::u16string_view key)
{
    // Only the low 16 bits are kept and read as signed: 65535 gives -1, 70000 gives 4464, which
    // the clamp then cuts to 32.
    const auto low16 = std::int16_t(std::uint16_t(ini.ReadInteger(section, PrefixedKey(prefix, key), 0)));
    return std::clamp(low16, std::int16_t(-PrefixedShortLimit), PrefixedShortLimit);
}

std::int32_t ReadClampedInteger(const TIniFile& ini, std::u16string_view section, std::u16string_view key,
                                std::int32_t defaultValue, std::int32_t minimum, std::int32_t maximum)
{
    const std::int32_t value = ini.ReadInteger(section, key, defaultValue);
    // The range applies to the default too, so a default outside it comes back clamped.
    return std::max(minimum, std::min(value, maximum));
}

std::uint16_t ReadIndex(const TIniFile& ini, std::u16string_view section, std::u16string_view key, std::uint16_t count,
                        std::uint16_t defaultValue)
{
    // Casting to unsigned makes negatives huge, so -1 becomes 4294967295, fails value < count and
    // falls back to the default.
    const auto value = std::uint32_t(ini.ReadInteger(section, key, defaultValue));
    return value < count ? std::uint16_t(value) : defaultValue;
}

bool WriteAnchoredPosition(TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                           const TAnchoredPosition& position)
{
    // A failure on "Anchor" after "Value" succeeded leaves "Value" written and returns false.
    try {
        ini.WriteInteger(section, PrefixedKey(prefix, u"Value"), position.Value);
        ini.WriteInteger(section, PrefixedKey(prefix, u"Anchor"), position.Anchor);
        return true;
    } catch (...) {
        return false;
    }
}

void ReadAnchoredPosition(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                          TAnchoredPosition& position, std::int32_t defaultValue)
{
    // The anchor key is built inside the first try, so a failure there returns with both fields
    // unchanged.
    std::u16string anchorKey;
    try {
        position.Value = ReadClampedInteger(ini, section, PrefixedKey(prefix, u"Value"), defaultValue,
                                            -AnchoredValueLimit, AnchoredValueLimit);
        anchorKey = PrefixedKey(prefix, u"Anchor");
    } catch (...) {
        return;
    }
    try {
        // The count Reverse + 1 makes every anchor from 0 through Reverse valid.
        position.Anchor = ReadIndex(ini, section, anchorKey, PosAnchors::Reverse + 1, PosAnchors::Default);
    } catch (...) {
        position.Anchor = PosAnchors::Default;
    }
}

std::uint16_t ReadIndexOrDefault(const TIniFile& ini, std::u16string_view section, std::u16string_view key,
                                 std::uint16_t count, std::uint16_t defaultValue) noexcept
{
    try {
        // Any exception from the read, not only an ini error, gives the default.
        return ReadIndex(ini, section, key, count, defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

std::uint16_t ReadClampedOrDefault(const TIniFile& ini, std::u16string_view section, std::u16string_view key,
                                   std::int32_t defaultValue, std::int32_t minimum, std::int32_t maximum) noexcept
{
    try {
        return std::uint16_t(ReadClampedInteger(ini, section, key, defaultValue, minimum, maximum));
    } catch (...) {
        // The default is clamped like a read value, so the same range holds on both paths.
        return std::uint16_t(std::max(minimum, std::min(defaultValue, maximum)));
    }
}

} // namespace NS_KVX
