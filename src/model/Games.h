#pragma once
// The games served, the screen's aspect ratio and the HUD's target resolution.

#include <cstdint>
#include <utility>

namespace NS_KVX {

using TGame = std::uint16_t;
namespace Games {
inline constexpr TGame Hl2Deathmatch = 0;
inline constexpr TGame Hl2Classic = 1;
inline constexpr TGame Hl2Rtx = 2;
inline constexpr TGame Hl2Update = 3;
inline constexpr TGame Hl2Mmod = 4;
inline constexpr TGame Portal = 5;
inline constexpr TGame PortalRtx = 6;
} // namespace Games
inline constexpr std::uint16_t GameCount = 7;

using TAspectRatio = std::uint16_t; // 0 "4:3", 1 "16:9", 2 "16:10", 3 "21:9"
inline constexpr std::uint16_t AspectRatioCount = 4;

using TResolution = std::uint16_t;
inline constexpr std::uint16_t ResolutionCount = 31;
inline constexpr TResolution DefaultResolution = 26; // "1920 x 1080 (16:9)"

const char16_t* GameName(TGame game);
bool IsHl2SinglePlayerGame(TGame game);
bool IsPortalGame(TGame game);
// Games whose engine scales the interface with the screen.
bool GameHasUiScaling(TGame game);

const char16_t* AspectRatioName(TAspectRatio ratio);
// (width, height); (1, 1) for an unknown ratio.
std::pair<float, float> AspectRatioSize(TAspectRatio ratio);

const char16_t* ResolutionName(TResolution resolution);

} // namespace NS_KVX
