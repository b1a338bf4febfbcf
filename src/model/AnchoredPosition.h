#pragma once
// A coordinate on the game's 640 x 480 virtual screen, counted from an edge
// or from the centre, as the game's resource files write it.

#include <cstdint>
#include <string>

namespace NS_KVX {

using THl2PosAnchor = std::uint16_t;
namespace PosAnchors {
inline constexpr THl2PosAnchor Default = 0; // from the left or top
inline constexpr THl2PosAnchor Center = 1;
inline constexpr THl2PosAnchor Reverse = 2; // from the right or bottom
} // namespace PosAnchors

inline constexpr std::int32_t VirtualScreenWidth = 640;
inline constexpr std::int32_t VirtualScreenHeight = 480;

struct TAnchoredPosition {
    std::int32_t Value = 0;
    std::uint16_t Anchor = PosAnchors::Default;

    constexpr TAnchoredPosition() = default;
    constexpr TAnchoredPosition(std::int32_t value, std::uint16_t anchor) : Value(value), Anchor(anchor) {}
    friend bool operator==(const TAnchoredPosition&, const TAnchoredPosition&) = default;
};

const char16_t* Hl2PosAnchorHorzName(std::uint16_t anchor);
const char16_t* Hl2PosAnchorVertName(std::uint16_t anchor);

// Arithmetic is done in 64 bits; a result beyond the 32-bit range saturates
// to the nearest 32-bit bound instead of wrapping.
std::int32_t AnchoredPositionToAbsX(const TAnchoredPosition& p);
std::int32_t AnchoredPositionToAbsY(const TAnchoredPosition& p);

// Moves keep the anchor and move by d on the screen (+ right/down).
TAnchoredPosition AnchoredPosition_Plus(const TAnchoredPosition& p, std::int32_t d);
TAnchoredPosition AnchoredPosition_Minus(const TAnchoredPosition& p, std::int32_t d);
TAnchoredPosition& AnchoredPosition_SubtractInPlace(TAnchoredPosition& p, std::int32_t d);

// "2", "c-175", "r208".
std::string AnchoredPositionToString(const TAnchoredPosition& p);
// "c-64 r10".
std::string AnchoredPairToString(const TAnchoredPosition& x, const TAnchoredPosition& y);
std::string CharPlusString(char c, const std::string& s);

} // namespace NS_KVX
