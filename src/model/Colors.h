#pragma once
// Colour values of the model and their outside forms: GDI+ ARGB, the
// widget colour value, the game's scheme text and the built-in table words.

#include <cstdint>
#include <string>

namespace NS_KVX {

struct TRgbaColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
    friend bool operator==(const TRgbaColor&, const TRgbaColor&) = default;
};
static_assert(sizeof(TRgbaColor) == 4);

struct TRgbColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const TRgbColor&, const TRgbColor&) = default;
};
static_assert(sizeof(TRgbColor) == 3);

constexpr std::uint32_t ByteSwap32(std::uint32_t word)
{
    return (word >> 24) | ((word >> 8) & 0xFF00u) | ((word << 8) & 0xFF0000u) | (word << 24);
}

constexpr std::uint32_t RgbaToArgb(const TRgbaColor& c)
{
    return std::uint32_t(c.A) << 24 | std::uint32_t(c.R) << 16 | std::uint32_t(c.G) << 8 | c.B;
}

constexpr std::uint32_t RgbAlphaToArgb(const TRgbColor& c, std::uint8_t alpha)
{
    return std::uint32_t(alpha) << 24 | std::uint32_t(c.R) << 16 | std::uint32_t(c.G) << 8 | c.B;
}

constexpr std::uint32_t RgbToArgbOpaque(const TRgbColor& c) { return RgbAlphaToArgb(c, 255); }

// R | G << 8 | B << 16: what colour swatches and widget colours take.
constexpr std::uint32_t RgbToTColor(const TRgbColor& c)
{
    return c.R | std::uint32_t(c.G) << 8 | std::uint32_t(c.B) << 16;
}
constexpr std::uint32_t RgbToTColor(const TRgbaColor& c) { return RgbToTColor(TRgbColor{c.R, c.G, c.B}); }

// Built-in tables write colours as 0xRRGGBBAA words.
constexpr TRgbaColor ColorFromTableWord(std::uint32_t word)
{
    return TRgbaColor{std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8),
                      std::uint8_t(word)};
}

constexpr std::uint32_t ColorToTableWord(const TRgbaColor& c)
{
    return std::uint32_t(c.R) << 24 | std::uint32_t(c.G) << 16 | std::uint32_t(c.B) << 8 | c.A;
}

// "R G B 255": the game's scheme text of an opaque colour.
std::string ColorToSchemeString(const TRgbColor& c);
// "R G B A" with the colour's own alpha.
std::string ColorToSchemeStringA(const TRgbaColor& c);

} // namespace NS_KVX
