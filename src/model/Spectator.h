#pragma once
// The two labels of the game's spectator mode: the watched player's name, and
// the map name with the number of spectators.

#include <cstdint>

#include "model/GameFonts.h"

namespace NS_KVX {

// Offsets lift a label from the bottom of the virtual screen, in its units.
inline constexpr std::uint16_t SpectatorLabelOffsetMax = 80;

struct TSpectatorSettings {
    THl2FontExt PlayerName;
    bool PlayerName_Hide = false;
    std::uint16_t PlayerName_Offset = 0;
    THl2FontExt MapName;
    bool MapName_Hide = false;
    std::uint16_t MapName_Offset = 0;

    // Both labels at their defaults, without a custom face.
    TSpectatorSettings();

    // The resets restore sizes, weight, effects, visibility and offset but
    // keep each label's custom face choice and its loaded family.
    void ResetToDefaults();
    void ResetPlayerName();
    void ResetMapName();
};

} // namespace NS_KVX
