#pragma once
// A GUI colour theme as its 20 colour keys ("Color_BorderBright" ...
// "Color_TextMainMenuSelected") in a section the caller names: a theme slot
// of "Config.ini" or the section of a theme export file. Neither throws.

#include <string_view>

#include "files/IniFile.h"
#include "model/GuiTheme.h"

namespace NS_KVX {

// The 20 keys, then a flush. False when any of it failed.
bool WriteGuiThemeColors(TIniFile& ini, std::u16string_view section, const TGuiThemeColors& theme);
// A missing or unusable key gives opaque black. False when a read failed
// (the colours read before it keep their new values).
bool ReadGuiThemeColors(const TIniFile& ini, std::u16string_view section, TGuiThemeColors& theme);

} // namespace NS_KVX
