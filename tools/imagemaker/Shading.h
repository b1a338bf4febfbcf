#pragma once
// Small shading toolkit of the image maker: float colours, easing and a
// seeded value noise. Every picture is a pure function of its seed, so the
// build makes the same bytes every time.

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace NS_KVX::ImageMaker {

struct TRgb {
    float R = 0, G = 0, B = 0;
};

inline TRgb operator+(TRgb a, TRgb b) { return {a.R + b.R, a.G + b.G, a.B + b.B}; }
inline TRgb operator*(TRgb a, float k) { return {a.R * k, a.G * k, a.B * k}; }
inline TRgb operator*(TRgb a, TRgb b) { return {a.R * b.R, a.G * b.G, a.B * b.B}; }

inline float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline TRgb Mix(TRgb a, TRgb b, float t) { return a * (1.0f - t) + b * t; }
inline float SmoothStep(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
inline float Fract(float x) { return x - std::floor(x); }

// 0..255 components, the way the tables write colours.
inline TRgb Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
inline QColor ToQColor(TRgb c, float alpha = 1.0f)
{
    return QColor::fromRgbF(Clamp01(c.R), Clamp01(c.G), Clamp01(c.B), Clamp01(alpha));
}

// Distance-aware stripe: 1 on lines of half width `halfWidth` repeating every
// `period`, softened by the pixel footprint `fp` so far lines fade, not alias.
inline float LineMask(float coord, float period, float halfWidth, float fp)
{
    const float d = std::fabs(Fract(coord / period + 0.5f) - 0.5f) * period;
    const float soft = std::max(fp, 1e-4f);
    return SmoothStep(halfWidth + soft, halfWidth, d) * std::min(1.0f, halfWidth / soft * 2.0f);
}

// Seeded 2-D value noise in 0..1, and its fractal sum.
class TNoise {
public:
    explicit TNoise(std::uint32_t seed) : Seed(seed) {}

    float Hash(int x, int y) const
    {
        std::uint32_t h = Seed ^ (std::uint32_t(x) * 0x8da6b343u) ^ (std::uint32_t(y) * 0xd8163841u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xFFFFFFu) / float(0xFFFFFF);
    }

    float Value(float x, float y) const
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        const float tx = Quintic(x - fx), ty = Quintic(y - fy);
        const float a = Mix(Hash(ix, iy), Hash(ix + 1, iy), tx);
        const float b = Mix(Hash(ix, iy + 1), Hash(ix + 1, iy + 1), tx);
        return Mix(a, b, ty);
    }

    // Octaves finer than the pixel footprint `fp` fade to their mean.
    float Fbm(float x, float y, int octaves, float fp = 0.0f) const
    {
        float sum = 0, amplitude = 0.5f, frequency = 1.0f;
        for (int i = 0; i < octaves; ++i) {
            const float keep = Clamp01(1.5f - frequency * fp * 2.0f);
            sum += amplitude * Mix(0.5f, Value(x * frequency + i * 17.3f, y * frequency - i * 9.1f), keep);
            frequency *= 2.0f;
            amplitude *= 0.5f;
        }
        return sum / (1.0f - std::pow(0.5f, float(octaves)));
    }

private:
    static float Quintic(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
    std::uint32_t Seed;
};

} // namespace NS_KVX::ImageMaker
