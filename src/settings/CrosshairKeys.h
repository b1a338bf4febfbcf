#pragma once
// The crosshair set in the section "Crosshair": its switches, the four layers
// of the single crosshair, the weapons' common colour, the 16 weapon
// crosshairs and the 4 hit markers, each crosshair a group of keys under a
// prefix. The same section serves "Config.ini" and crosshair export files.
// None of these throws.

#include <string_view>

#include "files/IniFile.h"
#include "model/Crosshair.h"
#include "settings/SettingsNames.h"

namespace NS_KVX {

// One element as prefix + "Symbol", "Color" (RRGGBB, withColor only), "Tall",
// "Outline", "OutlineAntialias" (withOutlineAntialias only), "Antialias",
// "Transparency", "Scanlines", then a flush. False when any of it failed.
bool WriteCrosshairElement(TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                           const TCrosshairElement& element, bool withColor, bool withOutlineAntialias);
// Every field keeps its value where the key is missing or unusable, except
// Tall, which is always held to 40..72. A symbol past 129 or a colour text
// that is not 2, 4 or 6 hex digits is ignored. False when a read failed.
bool ReadCrosshairElement(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                          TCrosshairElement& element, bool withColor, bool withOutlineAntialias);

// The whole section, then a flush. False when any key could not be written.
bool WriteCrosshairSettings(TIniFile& ini, const TCrosshairSettings& crosshair);
// Missing keys keep the current values, except the four layer switches,
// which fall back to on, off, off, off. Every weapon crosshair ends with the
// common colour. False when a read failed (the fields read before it keep
// their new values).
bool ReadCrosshairSettings(const TIniFile& ini, TCrosshairSettings& crosshair);

} // namespace NS_KVX
