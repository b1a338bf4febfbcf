#pragma once
// The value forms every settings file shares: colours as hex text, integers
// under a key prefix, integers held to a range or below a count, and anchored
// positions as a pair of keys.
//
// Every reader and writer of the settings storage takes its arguments in one
// order: the open ini file, the section, the key (or key prefix), the value
// or record, then defaults and switches.
//
// The plain codecs here throw what the ini file throws; the callers that
// write a whole record or group catch it. Only the icon reads and the
// anchored-position pair catch failures themselves.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/IniFile.h"
#include "model/AnchoredPosition.h"
#include "model/Colors.h"
#include "settings/SettingsNames.h"

namespace NS_KVX {

inline constexpr TRgbaColor OpaqueBlack{0, 0, 0, 255};
inline constexpr TRgbaColor OpaqueRed{255, 0, 0, 255};

// Eight upper-case hex digits RRGGBBAA; six (RRGGBB) for a colour without alpha.
std::u16string ColorText(const TRgbaColor& color);
std::u16string ColorText(const TRgbColor& color);

// Decodes hex digit pairs, in either case, into the colour from R on: 2, 4 or
// 6 digits set only the leading bytes and keep the rest. An empty or odd
// text, a character that is no hex digit, or more digits than the colour
// holds is refused; then the colour is not changed and the result is false.
bool DecodeColorText(std::u16string_view text, TRgbaColor& color);
bool DecodeColorText(std::u16string_view text, TRgbColor& color);

// Prefix and key word joined with nothing between them.
std::u16string PrefixedKey(std::u16string_view prefix, std::u16string_view key);

void WriteColor(TIniFile& ini, std::u16string_view section, std::u16string_view key, const TRgbaColor& color);
// A missing key, or a text DecodeColorText refuses, gives the fallback colour.
void ReadColor(const TIniFile& ini, std::u16string_view section, std::u16string_view key, TRgbaColor& color,
               const TRgbaColor& fallback = OpaqueBlack);
// ReadColor with opaque red as the fallback when redDefault is set (the two
// HUD damage colours), opaque black otherwise.
void ReadColorKey(const TIniFile& ini, std::u16string_view section, std::u16string_view key, TRgbaColor& color,
                  bool redDefault);

// Colours of the section "Scoreboard"; a missing or unusable text gives the caller's default.
void WriteScoreboardColor(TIniFile& ini, std::u16string_view key, const TRgbaColor& color);
void ReadScoreboardColor(const TIniFile& ini, std::u16string_view key, TRgbaColor& color,
                         const TRgbaColor& defaultColor);

void WritePrefixedInteger(TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                          std::u16string_view key, std::int32_t value);
// The key's low 16 bits as a signed number, held to -32..32; a missing key gives 0.
std::int16_t ReadPrefixedShort(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                               std::u16string_view key);

// The key's integer (the default when missing or no integer) held to
// minimum..maximum with signed comparisons: out of range gives the nearer bound.
std::int32_t ReadClampedInteger(const TIniFile& ini, std::u16string_view section, std::u16string_view key,
                                std::int32_t defaultValue, std::int32_t minimum, std::int32_t maximum);

// An enumeration value or index: the key's integer when it lies below count
// as an unsigned number, else the default (a negative number too).
std::uint16_t ReadIndex(const TIniFile& ini, std::u16string_view section, std::u16string_view key, std::uint16_t count,
                        std::uint16_t defaultValue);
// ReadIndex for a key with a guard of its own: a failed read gives the
// default, exactly as a number out of range does. Never throws.
std::uint16_t ReadIndexOrDefault(const TIniFile& ini, std::u16string_view section, std::u16string_view key,
                                 std::uint16_t count, std::uint16_t defaultValue) noexcept;
// ReadClampedInteger that never ends its part: a failed read gives the
// default, held to the range like any number read. Never throws.
std::uint16_t ReadClampedOrDefault(const TIniFile& ini, std::u16string_view section, std::u16string_view key,
                                   std::int32_t defaultValue, std::int32_t minimum, std::int32_t maximum) noexcept;

// Prefix + "Value" (signed) and prefix + "Anchor", then a flush. False when
// any of it failed; never throws.
bool WriteAnchoredPosition(TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                           const TAnchoredPosition& position);
// Value held to -1000..1000 (defaultValue when missing); an anchor of 3 or
// more gives 0. A failed value read leaves the position as it was; a failed
// anchor read gives anchor 0. Never throws.
void ReadAnchoredPosition(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                          TAnchoredPosition& position, std::int32_t defaultValue);

} // namespace NS_KVX
