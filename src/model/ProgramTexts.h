#pragma once
// The main window's title and the spectator page's sample label texts.

#include <string_view>

namespace NS_KVX {

inline constexpr std::u16string_view ProgramCaption = u"HL2 Kelm's VEZe v2.3";
inline constexpr std::u16string_view SpectatorSamplePlayerName = u"Nickname1337_-+@#$%^&*ЪЁЙ (100)";
inline constexpr std::u16string_view SpectatorSampleMapName = u"Map: dm_overwatch_sf";

} // namespace NS_KVX
