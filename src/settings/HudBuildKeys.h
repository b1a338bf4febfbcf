#pragma once
// One HUD build as the 139 keys of an ini section: a user slot of
// "Config.ini" or the section of a HUD export file. Neither function throws.

#include <array>
#include <cstdint>
#include <string_view>

#include "files/IniFile.h"
#include "model/HudBuild.h"

namespace NS_KVX {

// The eight correction pairs in key order, each key written after the prefix "CustomFont_".
inline constexpr std::u16string_view NumbersCorrectionPrefix = u"CustomFont_";
struct TNumbersCorrectionKey {
    std::u16string_view Key;
    std::int16_t THudNumbersCorrections::*Member;
};
inline constexpr std::array<TNumbersCorrectionKey, 16> NumbersCorrectionKeys = {{
    {u"HealthCorrection_X", &THudNumbersCorrections::HealthCorrection_X},
    {u"HealthCorrection_Y", &THudNumbersCorrections::HealthCorrection_Y},
    {u"ArmorCorrection_X", &THudNumbersCorrections::ArmorCorrection_X},
    {u"ArmorCorrection_Y", &THudNumbersCorrections::ArmorCorrection_Y},
    {u"AmmoCorrection_X", &THudNumbersCorrections::AmmoCorrection_X},
    {u"AmmoCorrection_Y", &THudNumbersCorrections::AmmoCorrection_Y},
    {u"AmmoCorrection_X_AmmoIcons", &THudNumbersCorrections::AmmoCorrection_X_AmmoIcons},
    {u"AmmoCorrection_Y_AmmoIcons", &THudNumbersCorrections::AmmoCorrection_Y_AmmoIcons},
    {u"Ammo2Correction_X", &THudNumbersCorrections::Ammo2Correction_X},
    {u"Ammo2Correction_Y", &THudNumbersCorrections::Ammo2Correction_Y},
    {u"Ammo2Correction_X_AmmoIcons", &THudNumbersCorrections::Ammo2Correction_X_AmmoIcons},
    {u"Ammo2Correction_Y_AmmoIcons", &THudNumbersCorrections::Ammo2Correction_Y_AmmoIcons},
    {u"AmmoSecCorrection_X", &THudNumbersCorrections::AmmoSecCorrection_X},
    {u"AmmoSecCorrection_Y", &THudNumbersCorrections::AmmoSecCorrection_Y},
    {u"AmmoSecCorrection_X_AmmoIcons", &THudNumbersCorrections::AmmoSecCorrection_X_AmmoIcons},
    {u"AmmoSecCorrection_Y_AmmoIcons", &THudNumbersCorrections::AmmoSecCorrection_Y_AmmoIcons},
}};

// Every key of the build, in its fixed order, then a flush. A failing font
// or correction block ends only that block and the rest is still written;
// the result is false when anything could not be written.
bool WriteHudBuilderSettings(TIniFile& ini, std::u16string_view section, const THudBuilderSettings& hud);

// Icon numbers of a HUD build: below the icon count, else 0; a failed read gives 0.
std::uint16_t ReadHealthIcon(const TIniFile& ini, std::u16string_view section, std::u16string_view key) noexcept;
std::uint16_t ReadArmorIcon(const TIniFile& ini, std::u16string_view section, std::u16string_view key) noexcept;

} // namespace NS_KVX
