/*
 * Reads and writes a game font's keys under a prefix in an ini section. The extended variants add
 * the custom-font keys after the plain ones and stop if the plain step fails. Reads take their
 * fallbacks from a defaults record rather than from the font's current values. They clamp talls to
 * FontTallMin..FontTallMax and check enumerations against their counts. A read that throws resets
 * the font.
 */
#include "settings/FontKeys.h"

#include "settings/SettingsValues.h"

namespace NS_KVX {

namespace {

// An enumeration key with a guard of its own: a failed read gives the default.
std::uint16_t ReadFontEnum(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                           std::u16string_view key, std::uint16_t count, std::uint16_t defaultValue) noexcept
{
    // Any failure, including an out-of-range index, gives defaultValue, so this never ends the
    // surrounding read.
    return ReadIndexOrDefault(ini, section, PrefixedKey(prefix, key), count, defaultValue);
}

std::uint16_t ReadFontTall(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                           std::u16string_view key, std::uint16_t defaultValue)
{
    // A missing key gives defaultValue, and the result is held to FontTallMin..FontTallMax.
    return std::uint16_t(
        ReadClampedInteger(ini, section, PrefixedKey(prefix, key), defaultValue, FontTallMin, FontTallMax));
}

} // namespace

bool WriteHl2Font(TIniFile& ini, std::u16string_view section, std::u16string_view prefix, const THl2Font& font)
{
    try {
        ini.WriteInteger(section, PrefixedKey(prefix, u"Tall"), font.Tall);
        ini.WriteInteger(section, PrefixedKey(prefix, u"TallSecond"), font.TallSecond);
        ini.WriteInteger(section, PrefixedKey(prefix, u"Weight"), font.Weight);
        // Antialias and Scanlines are stored as numbers, so any non-zero value is written as true.
        ini.WriteBool(section, PrefixedKey(prefix, u"Antialias"), font.Antialias != 0);
        ini.WriteBool(section, PrefixedKey(prefix, u"Scanlines"), font.Scanlines != 0);
        ini.WriteInteger(section, PrefixedKey(prefix, u"HorzAlignment"), font.HorzAlignment);
        ini.WriteInteger(section, PrefixedKey(prefix, u"OutlineType"), font.OutlineType);
        return true;
    } catch (...) {
        return false;
    }
}

bool WriteHl2FontExt(TIniFile& ini, std::u16string_view section, std::u16string_view prefix, const THl2FontExt& font)
{
    // If the plain keys fail, the custom-font keys are not written.
    if (!WriteHl2Font(ini, section, prefix, font))
        return false;
    try {
        ini.WriteBool(section, PrefixedKey(prefix, u"CustomFont_Use"), font.CustomFont_Use != 0);
        ini.WriteString(section, PrefixedKey(prefix, u"CustomFont_Name"), font.CustomFont_Name);
        ini.WriteInteger(section, PrefixedKey(prefix, u"CustomFont_Tall"), font.CustomFont_Tall);
        ini.WriteInteger(section, PrefixedKey(prefix, u"CustomFont_TallSecond"), font.CustomFont_TallSecond);
        return true;
    } catch (...) {
        return false;
    }
}

bool ReadHl2Font(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix, THl2Font& font,
                 const THl2FontDefaults& defaults)
{
    try {
        font.Tall = ReadFontTall(ini, section, prefix, u"Tall", defaults.Tall);
        font.TallSecond = ReadFontTall(ini, section, prefix, u"TallSecond", defaults.TallSecond);
        font.Weight = ReadFontEnum(ini, section, prefix, u"Weight", FontWeightCount, defaults.Weight);
        font.Antialias = ini.ReadBool(section, PrefixedKey(prefix, u"Antialias"), defaults.Antialias);
        // Scanlines falls back to false, not to a value from defaults.
        font.Scanlines = ini.ReadBool(section, PrefixedKey(prefix, u"Scanlines"), false);
        font.HorzAlignment =
            ReadFontEnum(ini, section, prefix, u"HorzAlignment", FontHorzAlignmentCount, defaults.HorzAlignment);
        font.OutlineType =
            ReadFontEnum(ini, section, prefix, u"OutlineType", FontOutlineTypeCount, defaults.OutlineType);
        return true;
    } catch (...) {
        // The font is reset, so fields read before the failure are not kept.
        font.Reset();
        return false;
    }
}

bool ReadHl2FontExt(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix, THl2FontExt& font,
                    const THl2FontDefaults& defaults, bool customFontUse, std::u16string_view customFontName)
{
    // A failed plain read leaves the font reset and skips the custom-font keys.
    if (!ReadHl2Font(ini, section, prefix, font, defaults)) {
        font.Reset();
        return false;
    }
    try {
        font.CustomFont_Use = ini.ReadBool(section, PrefixedKey(prefix, u"CustomFont_Use"), customFontUse);
        // The fallbacks for the switch and the name come from the caller, not from defaults.
        font.CustomFont_Name = ini.ReadString(section, PrefixedKey(prefix, u"CustomFont_Name"), customFontName);
        // The custom talls fall back to the same default talls as the plain ones and are clamped
        // the same way.
        font.CustomFont_Tall = ReadFontTall(ini, section, prefix, u"CustomFont_Tall", defaults.Tall);
        font.CustomFont_TallSecond = ReadFontTall(ini, section, prefix, u"CustomFont_TallSecond", defaults.TallSecond);
        return true;
    } catch (...) {
        font.Reset();
        return false;
    }
}

} // namespace NS_KVX
