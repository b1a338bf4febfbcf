#pragma once
// A game font setting stored as a group of keys under a prefix: "Tall",
// "TallSecond", "Weight", "Antialias", "Scanlines", "HorzAlignment",
// "OutlineType", and for the extended font "CustomFont_Use",
// "CustomFont_Name", "CustomFont_Tall", "CustomFont_TallSecond".
// None of these throws.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/IniFile.h"
#include "model/GameFonts.h"

namespace NS_KVX {

inline constexpr std::int32_t FontTallMin = 8;
inline constexpr std::int32_t FontTallMax = 72;

// What a missing or unusable key reads as. Scanlines always reads as off
// when missing; the custom talls use Tall and TallSecond.
struct THl2FontDefaults {
    std::uint16_t Tall = 8;
    std::uint16_t TallSecond = 8;
    TFontWeight Weight = 0;
    bool Antialias = true;
    TFontHorzAlignment HorzAlignment = FontAligns::Center;
    TFontOutlineType OutlineType = FontOutlines::None;
};

// The seven keys, then a flush. False when any of it failed (the keys
// before the failure stay written).
bool WriteHl2Font(TIniFile& ini, std::u16string_view section, std::u16string_view prefix, const THl2Font& font);
// The seven keys and a flush, then, only when those succeeded, the four
// custom-font keys and a second flush. False when any of it failed.
bool WriteHl2FontExt(TIniFile& ini, std::u16string_view section, std::u16string_view prefix, const THl2FontExt& font);

// Talls held to 8..72; a weight past 9 or an alignment or outline past 2
// gives its default. When a read fails the font is Reset() and the result is false.
bool ReadHl2Font(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix, THl2Font& font,
                 const THl2FontDefaults& defaults);
// ReadHl2Font, then the custom-font keys; the name is taken as stored.
bool ReadHl2FontExt(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix, THl2FontExt& font,
                    const THl2FontDefaults& defaults, bool customFontUse, std::u16string_view customFontName);

} // namespace NS_KVX
