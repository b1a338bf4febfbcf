#pragma once
// File and section names of the settings storage.

#include <string>
#include <string_view>

namespace NS_KVX {

inline constexpr std::string_view SettingsFileName = "Config.ini";
inline constexpr std::string_view MenuCommandsFileName = "Config_MainMenuCommands.bin";

namespace SettingsSections {
inline constexpr std::u16string_view HudSlotBase = u"HudBuilder_CustomHud"; // + slot number 1..16
inline constexpr std::u16string_view Hud = u"HudBuilder";
inline constexpr std::u16string_view Crosshair = u"Crosshair";
inline constexpr std::u16string_view MainMenu = u"MainMenu";
inline constexpr std::u16string_view GuiThemeSlotBase = u"GUI_CustomGuiTheme"; // + slot number 1..8
inline constexpr std::u16string_view Gui = u"GUI";
inline constexpr std::u16string_view Chat = u"Chat";
inline constexpr std::u16string_view Scoreboard = u"Scoreboard";
inline constexpr std::u16string_view SpectatorMode = u"SpectatorMode";
// Begins with the Cyrillic capital Es (U+0421), as files saved before have it.
inline constexpr std::u16string_view ConsoleFilters = u"\u0421onfigFiles";
inline constexpr std::u16string_view Installation = u"Installation";
} // namespace SettingsSections

// The Yes kept to installing into a chosen folder that leads out of its game,
// in "Installation": the folder, and where it led.
inline constexpr std::u16string_view LeadsOutAcceptedFolderKey = u"LeadsOutAccepted_Folder";
inline constexpr std::u16string_view LeadsOutAcceptedToKey = u"LeadsOutAccepted_LeadsTo";

// A numbered slot section: the base followed directly by slotIndex + 1 in
// decimal ("GUI_CustomGuiTheme1" for slot 0).
std::u16string SlotSectionName(std::u16string_view base, std::size_t slotIndex);

} // namespace NS_KVX
