#pragma once
// Where the game's chat box stands and how large it is, and the switches of
// the game console's text filter.

#include <cstdint>

#include "model/SharedConstants.h"

namespace NS_KVX {

using TChatPositionPreset = std::uint16_t;
namespace ChatPositions {
inline constexpr TChatPositionPreset Default = 0;
inline constexpr TChatPositionPreset TopLeft = 1;
inline constexpr TChatPositionPreset BottomLeft = 2;
inline constexpr TChatPositionPreset BottomCenter = 3;
inline constexpr TChatPositionPreset BottomRight = 4;
} // namespace ChatPositions
inline constexpr std::uint16_t ChatPositionPresetCount = 5;
static_assert(ChatPositionPresets.size() == ChatPositionPresetCount);

const char16_t* ChatPositionPresetName(TChatPositionPreset preset);

struct TChatSettings {
    TChatPositionPreset PositionPreset = ChatPositions::Default;
    bool UseCustomPosition = false;
    TChatPositionRect CustomPosition = ChatPositionPresets[ChatPositions::Default];

    void ResetToDefaults();
};

// The box in force: the user's own rectangle or the preset's row (a stored
// preset past the table gives the last row).
const TChatPositionRect& ChatPositionRect(const TChatSettings& chat);

struct TConsoleFilterSettings {
    bool EnableConsoleFilter = true;
    bool FilterPlayingSequenceErrors = true;
    bool FilterAsyncInputOutputErrors = true;

    void ResetToDefaults();
};

} // namespace NS_KVX
