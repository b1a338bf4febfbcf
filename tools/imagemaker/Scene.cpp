/*
 * Draws procedural scenes for the image maker. Outdoor, Corridor, Wall and WithLight fill a
 * TSceneLayout. RenderScene then takes four subsamples per pixel and hands each to the sampler for
 * the layout's view, which turns the screen point into a world position, a depth and a footprint,
 * colours it with SurfaceColor's pattern for the surface, then lights and fogs it; the subsamples
 * are averaged, the edges darkened and the result dithered. Screen points use px across, centred
 * on 0 and measured in view heights, and sy down, 0 at the top of the full view and 1 at its
 * bottom. The footprint fp, the world size of one pixel at that spot, lets the patterns fade out
 * detail too fine to show.
 */
#include "Scene.h"

#include <array>
#include <numbers>

namespace NS_KVX::ImageMaker {

namespace {

constexpr float EyeHeight = 1.6f;      // outdoor camera height above the ground, world units
constexpr float CorridorHalfWidth = 1.8f;
constexpr float CorridorFloorDrop = 1.0f;
constexpr float CorridorCeilingRise = 1.5f;
constexpr float LightSpacing = 5.0f;   // corridor light strips, world units apart

// Per-cell random value in 0..1 for tiled patterns.
float CellHash(const TNoise& noise, float u, float v, float su, float sv, int salt)
{
    // floor(u / su) is the cell index (u 3.2 with su 1.5 is cell 2); the salt shifts both indices
    // so that patterns with the same cell size draw different values.
    return noise.Hash(int(std::floor(u / su)) + salt * 7919, int(std::floor(v / sv)) - salt * 104729);
}

TRgb Concrete(float u, float v, float fp, const TNoise& n)
{
    // Each noise call gets fp scaled by the same factor as its coordinates, so it sees the
    // footprint in its own units; the other patterns follow the same rule.
    const float blotch = n.Fbm(u * 0.6f, v * 0.6f, 4, fp * 0.6f);
    const float grain = n.Fbm(u * 9.0f, v * 9.0f, 3, fp * 9.0f);
    TRgb c = Rgb(122, 120, 114) * (0.72f + 0.42f * blotch + 0.3f * (grain - 0.5f));
    const float slab = CellHash(n, u, v, 1.5f, 1.5f, 5);
    c = c * (0.92f + 0.12f * slab);
    const float seams = std::max(LineMask(u, 1.5f, 0.012f, fp), LineMask(v, 1.5f, 0.012f, fp));
    c = c * (1.0f - 0.5f * seams);
    const float crack = 1.0f - std::fabs(n.Fbm(u * 0.9f + 21.0f, v * 0.9f, 4, fp * 0.9f) - 0.5f) * 2.0f;
    const float cracked = SmoothStep(0.6f, 0.7f, n.Fbm(u * 0.35f - 13.0f, v * 0.35f, 3, fp * 0.35f));
    // Cracks are dropped where they would be thinner than a pixel: the last factor reaches 0 once
    // fp is 0.05 or more.
    c = c * (1.0f - 0.35f * cracked * SmoothStep(0.982f, 0.996f, crack) * Clamp01(1.0f - fp * 20.0f));
    const float stain = SmoothStep(0.6f, 0.75f, n.Fbm(u * 0.3f + 5.0f, v * 0.3f, 3, fp * 0.3f));
    return Mix(c, c * Rgb(150, 130, 100) * 1.1f, stain * 0.6f);
}

TRgb LabTiles(float u, float v, float fp, const TNoise& n)
{
    constexpr float tile = 0.5f;
    const float tint = CellHash(n, u, v, tile, tile, 1);
    TRgb c = Mix(Rgb(188, 196, 190), Rgb(214, 220, 212), tint);
    const float grime = n.Fbm(u * 0.8f, v * 0.8f, 4, fp * 0.8f);
    c = c * (0.7f + 0.35f * grime);
    const float grout = std::max(LineMask(u, tile, 0.012f, fp), LineMask(v, tile, 0.012f, fp));
    return Mix(c, Rgb(70, 72, 68), grout);
}

TRgb Water(float u, float v, float fp, const TNoise& n)
{
    const float warp = n.Fbm(u * 0.4f, v * 0.4f, 3, fp * 0.4f) * 6.0f;
    const float wave = 0.5f * std::sin(u * 1.3f + v * 2.1f + warp) + 0.5f * std::sin(u * -2.2f + v * 1.6f + warp * 1.3f);
    const float fine = n.Fbm(u * 26.0f, v * 12.0f, 3, fp * 26.0f);
    TRgb c = Mix(Rgb(16, 46, 54), Rgb(38, 88, 92), 0.5f + 0.3f * wave + 0.3f * (fine - 0.5f));
    const float glint = SmoothStep(0.7f, 0.78f, fine) * SmoothStep(0.2f, 0.8f, wave) * Clamp01(1.0f - fp * 5.0f);
    return c + Rgb(150, 180, 175) * (glint * 0.3f);
}

TRgb Grass(float u, float v, float fp, const TNoise& n)
{
    const float field = n.Fbm(u * 0.25f, v * 0.25f, 4, fp * 0.25f);
    TRgb c = Mix(Rgb(34, 62, 24), Rgb(104, 116, 48), field);
    const float blades = n.Fbm(u * 70.0f, v * 22.0f, 3, fp * 70.0f);
    const float tufts = n.Fbm(u * 9.0f, v * 9.0f, 3, fp * 9.0f);
    c = c * (0.55f + 0.55f * blades + 0.35f * (tufts - 0.5f));
    const float dirt = SmoothStep(0.34f, 0.26f, n.Fbm(u * 0.5f + 11.0f, v * 0.5f, 4, fp * 0.5f));
    const TRgb soil = Rgb(92, 76, 52) * (0.7f + 0.5f * n.Fbm(u * 14.0f, v * 14.0f, 3, fp * 14.0f));
    return Mix(c, soil, dirt);
}

TRgb Asphalt(float u, float v, float fp, const TNoise& n)
{
    TRgb c = Rgb(50, 50, 53) * (0.8f + 0.35f * n.Fbm(u * 1.5f, v * 1.5f, 4, fp * 1.5f));
    const float speckle = n.Fbm(u * 40.0f, v * 40.0f, 2, fp * 40.0f);
    c = c * (0.85f + 0.3f * speckle);
    const float crack = 1.0f - std::fabs(n.Fbm(u * 0.7f + 3.0f, v * 0.7f, 4, fp * 0.7f) - 0.5f) * 2.0f;
    const float cracked = SmoothStep(0.55f, 0.65f, n.Fbm(u * 0.3f - 13.0f, v * 0.3f, 3, fp * 0.3f));
    c = c * (1.0f - 0.35f * cracked * SmoothStep(0.975f, 0.995f, crack));
    const float worn = SmoothStep(0.3f, 0.6f, n.Fbm(u * 4.0f, v * 4.0f, 3, fp * 4.0f));
    const float dash = LineMask(u, 1000.0f, 0.05f, fp) * SmoothStep(0.42f, 0.4f, Fract(v / 3.0f));
    const float edges = LineMask(u - 3.5f, 7.0f, 0.05f, fp);
    c = Mix(c, Rgb(210, 168, 44), dash * worn * 0.9f);
    return Mix(c, Rgb(200, 200, 196), edges * worn * 0.8f);
}

TRgb Sand(float u, float v, float fp, const TNoise& n)
{
    const float warp = n.Fbm(u * 0.35f, v * 0.35f, 3, fp * 0.35f) * 7.0f;
    // Ripples fade out in the same way, gone once fp reaches 1/3.
    const float ripple = std::sin(v * 4.0f + u * 0.8f + warp) * Clamp01(1.0f - fp * 3.0f);
    TRgb c = Rgb(196, 164, 114) * (0.9f + 0.1f * ripple);
    return c * (0.9f + 0.2f * n.Fbm(u * 20.0f, v * 20.0f, 2, fp * 20.0f));
}

TRgb MetalPlate(float u, float v, float fp, const TNoise& n)
{
    // Axes turned 45 degrees, the second repeating three times as often, give elongated diagonal
    // bumps that vanish once fp reaches 0.125.
    const float a = (u + v) * 4.0f, b = (u - v) * 4.0f;
    const float tread = std::fabs(Fract(a) - 0.5f) + std::fabs(Fract(b * 3.0f) - 0.5f);
    const float bump = SmoothStep(0.35f, 0.2f, tread) * Clamp01(1.0f - fp * 8.0f);
    TRgb c = Rgb(104, 110, 116) * (0.8f + 0.3f * n.Fbm(u * 1.2f, v * 1.2f, 4, fp * 1.2f));
    c = c * (1.0f + 0.25f * bump);
    const float seams = std::max(LineMask(u, 2.0f, 0.015f, fp), LineMask(v, 2.0f, 0.015f, fp));
    c = c * (1.0f - 0.55f * seams);
    const float rust = SmoothStep(0.62f, 0.78f, n.Fbm(u * 0.7f + 3.0f, v * 0.7f, 4, fp * 0.7f));
    return Mix(c, Rgb(112, 64, 34) * (0.8f + 0.4f * bump), rust * 0.7f);
}

TRgb Snow(float u, float v, float fp, const TNoise& n)
{
    const float drift = n.Fbm(u * 0.3f, v * 0.3f, 4, fp * 0.3f);
    TRgb c = Mix(Rgb(160, 176, 204), Rgb(232, 237, 244), SmoothStep(0.2f, 0.75f, drift));
    return c * (0.94f + 0.1f * n.Fbm(u * 12.0f, v * 12.0f, 3, fp * 12.0f));
}

TRgb Wood(float u, float v, float fp, const TNoise& n)
{
    constexpr float plank = 0.25f;
    const float row = std::floor(u / plank);
    // Each plank row (0.25 wide across u) gets its own shift of 0 to 3 along v, so plank ends,
    // every 3 units, are staggered between rows; the same shift feeds tint and gaps so that they
    // line up.
    const float shift = n.Hash(int(row), 77) * 3.0f;
    const float tint = CellHash(n, u, v + shift, plank, 3.0f, 2);
    TRgb c = Mix(Rgb(104, 66, 38), Rgb(156, 108, 62), tint);
    const float grain = std::sin((u * 60.0f + n.Fbm(u * 6.0f, v * 0.6f, 3, fp * 6.0f) * 14.0f));
    c = c * (0.88f + 0.12f * grain * Clamp01(1.0f - fp * 30.0f));
    const float gaps = std::max(LineMask(u, plank, 0.006f, fp), LineMask(v + shift, 3.0f, 0.006f, fp));
    return Mix(c, Rgb(30, 20, 14), gaps);
}

TRgb Brick(float u, float v, float fp, const TNoise& n)
{
    constexpr float bw = 0.25f, bh = 0.085f;
    const float rowIndex = std::floor(v / bh);
    // Every odd row moves half a brick (0.125) for a running bond; v 0.1 is row 1 and shifts. For
    // negative rows % gives -1, which is also nonzero, so the alternation holds for negative v
    // too.
    const float uu = u + (int(rowIndex) % 2 != 0 ? bw * 0.5f : 0.0f);
    const float tint = CellHash(n, uu, v, bw, bh, 3);
    TRgb c = Mix(Rgb(118, 54, 40), Rgb(168, 86, 58), tint);
    c = c * (0.8f + 0.35f * n.Fbm(u * 12.0f, v * 12.0f, 3, fp * 12.0f));
    const float mortar = std::max(LineMask(uu, bw, 0.008f, fp), LineMask(v, bh, 0.007f, fp));
    c = Mix(c, Rgb(150, 144, 132) * (0.8f + 0.3f * n.Value(u * 30, v * 30)), mortar);
    const float soot = SmoothStep(0.55f, 0.8f, n.Fbm(u * 0.4f, v * 0.4f + 7.0f, 4, fp * 0.4f));
    return c * (1.0f - 0.5f * soot);
}

TRgb Rock(float u, float v, float fp, const TNoise& n)
{
    const float ridge = 1.0f - std::fabs(n.Fbm(u * 0.8f, v * 0.8f, 5, fp * 0.8f) - 0.5f) * 2.0f;
    return Rgb(96, 90, 84) * (0.6f + 0.55f * ridge);
}

TRgb Slime(float u, float v, float fp, const TNoise& n)
{
    const float body = n.Fbm(u * 0.7f, v * 0.7f, 5, fp * 0.7f);
    TRgb c = Mix(Rgb(26, 58, 12), Rgb(104, 180, 36), SmoothStep(0.35f, 0.75f, body));
    const float bubbles = SmoothStep(0.72f, 0.78f, n.Fbm(u * 6.0f, v * 6.0f, 2, fp * 6.0f));
    return c + Rgb(70, 100, 34) * bubbles;
}

TRgb Grate(float u, float v, float fp, const TNoise& n)
{
    const float bars = std::max(LineMask(u, 0.12f, 0.018f, fp), LineMask(v, 0.36f, 0.02f, fp));
    const TRgb below = Rgb(14, 14, 16) * (0.6f + 0.8f * n.Fbm(u * 0.5f, v * 0.5f, 3, fp * 0.5f));
    TRgb metal = Rgb(96, 98, 96) * (0.75f + 0.4f * n.Fbm(u * 8.0f, v * 8.0f, 3, fp * 8.0f));
    const float rust = SmoothStep(0.6f, 0.8f, n.Fbm(u * 1.0f + 9.0f, v, 3, fp));
    metal = Mix(metal, Rgb(110, 62, 32), rust * 0.6f);
    return Mix(below, metal, bars);
}

TRgb Panels(float u, float v, float fp, const TNoise& n)
{
    constexpr float pw = 1.5f, ph = 1.0f;
    const float tint = CellHash(n, u, v, pw, ph, 4);
    TRgb c = Mix(Rgb(52, 62, 74), Rgb(70, 82, 96), tint);
    c = c * (0.82f + 0.3f * n.Fbm(u * 2.0f, v * 2.0f, 4, fp * 2.0f));
    // Position inside the 1.5 by 1.0 panel: the first 0.05 of each panel in u and in v is
    // brightened, the last 0.05 darkened, and an orange stripe runs halfway up each panel.
    const float du = Fract(u / pw) * pw, dv = Fract(v / ph) * ph;
    const float bevelLight = SmoothStep(0.05f, 0.0f, dv) + SmoothStep(0.05f, 0.0f, du);
    const float bevelDark = SmoothStep(ph - 0.05f, ph, dv) + SmoothStep(pw - 0.05f, pw, du);
    c = c * (1.0f + 0.35f * Clamp01(bevelLight) - 0.45f * Clamp01(bevelDark));
    const float stripe = LineMask(v - ph * 0.5f, ph, 0.012f, fp);
    return Mix(c, Rgb(255, 150, 40), stripe * 0.35f);
}

// Sky colour at horizontal screen position px, `height` above the horizon
// (in view heights) and `span` the sky's height from horizon to top.
TRgb SkyColor(TSky sky, float px, float height, float span, const TNoise& n)
{
    // t runs from 0 at the horizon to 1 at the top of the sky; span is floored at 0.05 so that a
    // horizon near the top of the view does not blow up the division.
    const float t = Clamp01(height / std::max(span, 0.05f));
    const float cloud = n.Fbm(px * 2.5f + 40.0f, height * 7.0f, 5);
    switch (sky) {
    case TSky::Day: {
        TRgb c = Mix(Rgb(178, 204, 228), Rgb(62, 112, 186), std::pow(t, 0.7f));
        return Mix(c, Rgb(238, 240, 244), SmoothStep(0.5f, 0.75f, cloud) * 0.85f);
    }
    case TSky::Sunset: {
        // A two-part gradient split at t 0.35, plus a sun spot centred at px 0.35, 0.04 above the
        // horizon, falling off as exp(-260 d²).
        TRgb c = t < 0.35f ? Mix(Rgb(255, 176, 86), Rgb(206, 92, 70), t / 0.35f)
                           : Mix(Rgb(206, 92, 70), Rgb(44, 40, 88), (t - 0.35f) / 0.65f);
        const float sun = std::exp(-((px - 0.35f) * (px - 0.35f) + (height - 0.04f) * (height - 0.04f)) * 260.0f);
        c = c + Rgb(255, 220, 150) * sun;
        return Mix(c, Rgb(90, 44, 70), SmoothStep(0.55f, 0.75f, cloud) * 0.7f);
    }
    case TSky::Night: {
        TRgb c = Mix(Rgb(30, 40, 66), Rgb(5, 8, 20), std::pow(t, 0.5f));
        // Stars sit on a grid of 260 cells per view height: a cell holds one when its hash is near
        // 1, drawn as a round dot reaching to a third of a cell from its centre, and scaled by t
        // so that none show at the horizon.
        const float gx = px * 260.0f, gy = height * 260.0f;
        const float star = n.Hash(int(std::floor(gx)), int(std::floor(gy)) + 999);
        const float inCell = 1.0f - Clamp01(std::hypot(Fract(gx) - 0.5f, Fract(gy) - 0.5f) * 3.0f);
        c = c + Rgb(220, 225, 255) * (SmoothStep(0.985f, 1.0f, star) * inCell * t);
        return Mix(c, Rgb(24, 28, 40), SmoothStep(0.6f, 0.8f, cloud) * 0.6f);
    }
    case TSky::Overcast: {
        TRgb c = Mix(Rgb(172, 174, 176), Rgb(118, 124, 132), t);
        return c * (0.85f + 0.25f * cloud);
    }
    case TSky::Dusk:
        return Mix(Mix(Rgb(132, 104, 112), Rgb(30, 40, 72), std::pow(t, 0.6f)), Rgb(60, 56, 78),
                   SmoothStep(0.55f, 0.8f, cloud) * 0.6f);
    }
    // Reached only for a value outside the listed skies; gives the default TRgb.
    return {};
}

// Height of the skyline above the horizon at px (view heights), or 0.
float SkylineHeight(TSkyline skyline, float px, const TNoise& n)
{
    switch (skyline) {
    case TSkyline::None:
        return 0;
    case TSkyline::City: {
        // About nine buildings per view height across; squaring the hash favours low roofs, so
        // heights run from 0.04 to 0.24, plus up to 0.01 of detail a third as wide.
        const float cell = px * 9.0f + 100.0f;
        const float h = n.Hash(int(std::floor(cell)), 5);
        return 0.04f + 0.2f * h * h + 0.01f * n.Hash(int(std::floor(cell * 3.0f)), 6);
    }
    case TSkyline::Hills:
        return 0.03f + 0.1f * n.Fbm(px * 1.4f + 50.0f, 3.0f, 5);
    case TSkyline::Dunes:
        return 0.02f + 0.06f * n.Fbm(px * 0.9f + 70.0f, 9.0f, 3);
    }
    return 0;
}

TRgb SkylineColor(const TSceneLayout& layout, float px, float height, const TNoise& n)
{
    switch (layout.Skyline) {
    case TSkyline::City: {
        TRgb c = Rgb(26, 29, 38);
        // Windows lie on a grid of 120 across by 90 up per view height, each taking the middle of
        // its cell; lit ones (hash over 0.62) glow only under a night or dusk sky, and those skies
        // also fog the skyline less, 0.15 against 0.45.
        const float wx = Fract(px * 120.0f), wy = Fract(height * 90.0f);
        const bool window = wx > 0.3f && wx < 0.75f && wy > 0.35f && wy < 0.75f;
        const bool lit = n.Hash(int(std::floor(px * 120.0f)), int(std::floor(height * 90.0f))) > 0.62f;
        const bool night = layout.Sky == TSky::Night || layout.Sky == TSky::Dusk;
        if (window)
            c = lit && night ? Rgb(255, 196, 110) : c * 1.35f;
        return Mix(c, layout.Fog, night ? 0.15f : 0.45f);
    }
    case TSkyline::Hills:
        return Mix(layout.Floor == TSurface::Snow ? Rgb(150, 160, 178) : Rgb(40, 58, 46), layout.Fog, 0.55f);
    case TSkyline::Dunes:
        return Mix(Rgb(170, 130, 84), layout.Fog, 0.35f);
    case TSkyline::None:
        break;
    }
    return layout.Fog;
}

TRgb ApplyFog(const TSceneLayout& layout, TRgb c, float depth)
{
    // Exponential fog: at density 0.06 and depth 10, 1 - exp(-0.6) gives about 0.45 of the fog
    // colour.
    return Mix(c, layout.Fog, 1.0f - std::exp(-depth * layout.FogDensity));
}

TRgb SampleSurface(const TSceneLayout& layout, TSurface s, float u, float v, float fp, const TNoise& n)
{
    // Coordinates and footprint are divided by the same scale, so a scale of 0.6 (the corridors)
    // repeats each pattern about 1.67 times as often over the same distance, and the fading of
    // fine detail stays in step.
    const float k = 1.0f / layout.TextureScale;
    return SurfaceColor(s, u * k, v * k, fp * k, n) * layout.Light;
}

TRgb SampleOutdoor(const TSceneLayout& layout, float px, float sy, float pixel, const TNoise& n)
{
    const float dy = sy - layout.Horizon;
    // At or above the horizon: skyline where its height at px exceeds the height above the
    // horizon, sky beyond it; the sky's span is the horizon, at least 0.1.
    if (dy <= 0.0f) {
        const float height = -dy;
        const float skyline = SkylineHeight(layout.Skyline, px, n);
        if (height < skyline)
            return SkylineColor(layout, px, height, n);
        return SkyColor(layout.Sky, px, height, std::max(layout.Horizon, 0.1f), n);
    }
    // Ground plane EyeHeight below the eye: with horizon 0.45, sy 0.75 gives dy 0.3 and depth
    // about 5.3. fp takes the larger of the across-screen footprint, depth times pixel, and the
    // along-depth one, the change of depth over one pixel of sy.
    const float depth = EyeHeight / dy;
    const float fp = std::max(depth * pixel, EyeHeight * pixel / (dy * dy));
    const float u = px * depth, v = depth;
    const float patches = 0.78f + 0.4f * n.Fbm(u * 0.06f + 31.0f, v * 0.06f, 3);
    return ApplyFog(layout, SampleSurface(layout, layout.Floor, u, v, fp, n) * patches, depth);
}

TRgb SampleCorridor(const TSceneLayout& layout, float px, float sy, float pixel, const TNoise& n)
{
    const float py = sy - layout.Horizon;
    const float inf = 1e9f;
    // Distances along the ray to the floor, ceiling and wall planes, with inf where the ray cannot
    // meet one; the nearest wins, and the cap of 80 turns rays that meet nothing near, such as one
    // straight at the vanishing point, into fog.
    const float tFloor = py > 0 ? CorridorFloorDrop / py : inf;
    const float tCeiling = py < 0 ? CorridorCeilingRise / -py : inf;
    const float tWall = std::fabs(px) > 1e-6f ? CorridorHalfWidth / std::fabs(px) : inf;
    const float t = std::min({tFloor, tCeiling, tWall, 80.0f});
    // x and y are the hit's world position across and up; walls use depth t and height y as
    // pattern coordinates, floor and ceiling use x and t.
    const float x = px * t, y = py * t;
    const float fp = t * pixel * 2.0f;
    TRgb c;
    if (t == tFloor)
        c = SampleSurface(layout, layout.Floor, x, t, fp, n);
    else if (t == tCeiling)
        c = SampleSurface(layout, layout.Ceiling, x, t, fp, n);
    else if (t == tWall)
        c = SampleSurface(layout, layout.Walls, t, y, fp, n);
    else
        c = layout.Fog;
    if (layout.CeilingLights) {
        // Light pools repeat every 5 units of depth: cos² runs the factor from 0.45 at the ends of
        // each period to 1.2 at its middle, and on the ceiling a strip 0.6 wide in the middle
        // fifth of the period is replaced by the bright light colour before fog.
        const float phase = Fract(t / LightSpacing);
        const float pool = 0.45f + 0.75f * std::pow(std::cos((phase - 0.5f) * std::numbers::pi_v<float>), 2.0f);
        c = c * pool;
        if (t == tCeiling && std::fabs(x) < 0.3f && phase > 0.4f && phase < 0.6f)
            c = layout.Light * 1.6f;
    }
    return ApplyFog(layout, c, t);
}

TRgb SampleWall(const TSceneLayout& layout, float px, float sy, float aspect, float pixel, const TNoise& n)
{
    constexpr float across = 3.0f; // world units across the view height
    // A flat surface facing the camera, 3 world units per view height, drawn from the layout's
    // Floor.
    TRgb c = SampleSurface(layout, layout.Floor, px * across, sy * across, pixel * across, n);
    // Brightness peaks at 1.2 at a point right of centre (0.1 of the aspect) and above it (sy
    // 0.3), dropping with squared distance.
    const float r2 = (px - 0.1f * aspect) * (px - 0.1f * aspect) + (sy - 0.3f) * (sy - 0.3f);
    return c * (1.2f - 0.55f * r2);
}

} // namespace

TSceneLayout Outdoor(TSurface ground, TSky sky, TSkyline skyline, float horizon, TRgb fog, float fogDensity,
                   std::uint32_t seed)
{
    TSceneLayout s;
    // Fields not set here, such as Walls, Ceiling, Light, TextureScale and CeilingLights, keep
    // TSceneLayout's defaults.
    s.View = TView::Outdoor;
    s.Floor = ground;
    s.Sky = sky;
    s.Skyline = skyline;
    s.Horizon = horizon;
    s.Fog = fog;
    s.FogDensity = fogDensity;
    s.Seed = seed;
    return s;
}

TSceneLayout Corridor(TSurface floor, TSurface walls, TSurface ceiling, TRgb light, TRgb fog, std::uint32_t seed)
{
    TSceneLayout s;
    s.View = TView::Corridor;
    s.Floor = floor;
    s.Walls = walls;
    s.Ceiling = ceiling;
    s.Horizon = 0.5f;
    s.Light = light;
    s.Fog = fog;
    s.FogDensity = 0.06f;
    s.CeilingLights = true;
    s.TextureScale = 0.6f;
    s.Seed = seed;
    return s;
}

TSceneLayout Wall(TSurface surface, TRgb light, std::uint32_t seed)
{
    TSceneLayout s;
    s.View = TView::Wall;
    // The wall surface goes into Floor because SampleWall reads Floor.
    s.Floor = surface;
    s.Light = light;
    s.Seed = seed;
    return s;
}

TSceneLayout WithLight(TSceneLayout s, TRgb light)
{
    // Takes the layout by value and returns the changed copy, so it can wrap a builder call.
    s.Light = light;
    return s;
}

TRgb SurfaceColor(TSurface surface, float u, float v, float fp, const TNoise& noise)
{
    using Fn = TRgb (*)(float, float, float, const TNoise&);
    // In the order of TSurface.
    static constexpr Fn table[] = {Concrete, LabTiles, Water, Grass, Asphalt, Sand, MetalPlate,
                                   Snow,     Wood,     Brick, Rock,  Slime,   Grate, Panels};
    // This checks only the count; the order must be kept in step with TSurface by hand.
    static_assert(std::size(table) == std::size_t(TSurface::Count));
    // An out-of-range surface falls back to the last entry, Panels.
    return table[std::min(std::size_t(surface), std::size(table) - 1)](u, v, fp, noise);
}

QImage RenderScene(const TSceneLayout& layout, int width, int height, int fullHeight, int yOffset)
{
    const TNoise noise(layout.Seed);
    // Aspect and pixel size come from fullHeight, not height, so a strip drawn with yOffset
    // matches the same rows of the full view.
    const float aspect = float(width) / float(fullHeight);
    const float pixel = 1.0f / float(fullHeight);
    static constexpr std::array<std::array<float, 2>, 4> offsets = {{{0.25f, 0.25f}, {0.75f, 0.25f},
                                                                     {0.25f, 0.75f}, {0.75f, 0.75f}}};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            TRgb sum;
            for (const auto& [ox, oy] : offsets) {
                // px spans -aspect/2 to aspect/2 across the image; sy counts rows of the full view
                // from its top.
                const float px = ((x + ox) / float(width) - 0.5f) * aspect;
                const float sy = (yOffset + y + oy) / float(fullHeight);
                switch (layout.View) {
                case TView::Outdoor: sum = sum + SampleOutdoor(layout, px, sy, pixel, noise); break;
                case TView::Corridor: sum = sum + SampleCorridor(layout, px, sy, pixel, noise); break;
                case TView::Wall: sum = sum + SampleWall(layout, px, sy, aspect, pixel, noise); break;
                }
            }
            TRgb c = sum * 0.25f;
            const float cx = (x + 0.5f) / width - 0.5f;
            const float cy = (yOffset + y + 0.5f) / fullHeight - 0.5f;
            // Edge darkening is measured from the centre of the full view, so a strip darkens as
            // its place in that view does.
            c = c * (1.0f - 0.45f * SmoothStep(0.35f, 0.85f, std::hypot(cx * 1.1f, cy)));
            // A per-pixel hash gives a dither of under half a step of 255 either way, breaking up
            // banding in smooth gradients before rounding.
            const float dither = (noise.Hash(x, y + 7777) - 0.5f) / 255.0f;
            line[x] = qRgb(int(Clamp01(c.R + dither) * 255.0f + 0.5f), int(Clamp01(c.G + dither) * 255.0f + 0.5f),
                           int(Clamp01(c.B + dither) * 255.0f + 0.5f));
        }
    }
    return image;
}

} // namespace NS_KVX::ImageMaker
