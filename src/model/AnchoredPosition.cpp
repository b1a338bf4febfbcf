/*
 * Turns anchored coordinates into absolute positions on the virtual screen, moves them by screen
 * offsets, and writes them and their anchor names as text. Both conversions and moves pass their
 * 64-bit result through Saturate. A move keeps the anchor, and a Reverse value steps the opposite
 * way so that its absolute position still moves by d.
 */
#include "model/AnchoredPosition.h"

#include <algorithm>
#include <limits>

namespace NS_KVX {

namespace {

std::int32_t Saturate(std::int64_t v)
{
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

std::int32_t ToAbsolute(const TAnchoredPosition& p, std::int32_t screenSize)
{
    switch (p.Anchor) {
    // Centre counts from half the screen: c-175 on the 640 width gives -175 + 320 = 145.
    case PosAnchors::Center: return Saturate(std::int64_t(p.Value) + screenSize / 2);
    // r208 on the 640 width gives 640 - 208 = 432.
    case PosAnchors::Reverse: return Saturate(std::int64_t(screenSize) - p.Value);
    // Default, and any anchor value outside the three, gives the value unchanged.
    default: return p.Value;
    }
}

// A Reverse coordinate counts towards the centre, so a move on the screen
// changes its value the other way.
std::int64_t Step(const TAnchoredPosition& p) { return p.Anchor == PosAnchors::Reverse ? -1 : 1; }

// An anchor value outside the three gives the text Error! for either axis.
const char16_t* AnchorName(std::uint16_t anchor, const char16_t* defaultName, const char16_t* reverseName)
{
    switch (anchor) {
    case PosAnchors::Default: return defaultName;
    case PosAnchors::Center: return u"Center";
    case PosAnchors::Reverse: return reverseName;
    default: return u"Error!";
    }
}

} // namespace

const char16_t* Hl2PosAnchorHorzName(std::uint16_t anchor)
{
    return AnchorName(anchor, u"Default (Left)", u"Reverse (Right)");
}

const char16_t* Hl2PosAnchorVertName(std::uint16_t anchor)
{
    return AnchorName(anchor, u"Default (Top)", u"Reverse (Bottom)");
}

std::int32_t AnchoredPositionToAbsX(const TAnchoredPosition& p) { return ToAbsolute(p, VirtualScreenWidth); }

std::int32_t AnchoredPositionToAbsY(const TAnchoredPosition& p) { return ToAbsolute(p, VirtualScreenHeight); }

TAnchoredPosition AnchoredPosition_Plus(const TAnchoredPosition& p, std::int32_t d)
{
    // Step returns 64 bits, so the sum is worked out in 64 bits before Saturate. Example: r208
    // plus 10 steps by -10 to r198, which is 442 on the width, 10 right of 432.
    return TAnchoredPosition(Saturate(p.Value + Step(p) * d), p.Anchor);
}

TAnchoredPosition AnchoredPosition_Minus(const TAnchoredPosition& p, std::int32_t d)
{
    return TAnchoredPosition(Saturate(p.Value - Step(p) * d), p.Anchor);
}

TAnchoredPosition& AnchoredPosition_SubtractInPlace(TAnchoredPosition& p, std::int32_t d)
{
    // The moved copy is assigned back, so p keeps its anchor and the returned reference is p
    // itself.
    p = AnchoredPosition_Minus(p, d);
    return p;
}

std::string CharPlusString(char c, const std::string& s) { return c + s; }

std::string AnchoredPositionToString(const TAnchoredPosition& p)
{
    const std::string number = std::to_string(p.Value);
    switch (p.Anchor) {
    case PosAnchors::Center: return CharPlusString('c', number);
    case PosAnchors::Reverse: return CharPlusString('r', number);
    // An anchor value outside the three prints as a plain number, the same as Default.
    default: return number;
    }
}

std::string AnchoredPairToString(const TAnchoredPosition& x, const TAnchoredPosition& y)
{
    return AnchoredPositionToString(x) + ' ' + AnchoredPositionToString(y);
}

} // namespace NS_KVX
