#pragma once
// Procedural game-like scenes: an outdoor ground plane under a sky, a
// corridor seen down its length, or a wall seen face on. The preview
// backgrounds of the HUD, crosshair and scoreboard pages are such scenes.

#include "Shading.h"

#include <QImage>

#include <cstdint>

namespace NS_KVX::ImageMaker {

enum class TSurface {
    Concrete, LabTiles, Water, Grass, Asphalt, Sand, MetalPlate, Snow, Wood, Brick, Rock, Slime, Grate, Panels,
    Count
};
enum class TView { Outdoor, Corridor, Wall };
enum class TSky { Day, Sunset, Night, Overcast, Dusk };
enum class TSkyline { None, City, Hills, Dunes };

struct TSceneLayout {
    TView View = TView::Outdoor;
    TSurface Floor = TSurface::Concrete;    // ground, corridor floor or the wall
    TSurface Walls = TSurface::Concrete;    // corridor walls
    TSurface Ceiling = TSurface::Concrete;  // corridor ceiling
    TSky Sky = TSky::Day;
    TSkyline Skyline = TSkyline::None;
    float Horizon = 0.4f;                   // outdoor horizon, fraction of the full view height
    TRgb Light = {1, 1, 1};                 // colour of the light, multiplied in
    TRgb Fog = {0.5f, 0.5f, 0.5f};
    float FogDensity = 0.02f;
    float TextureScale = 1.0f;              // world units per texture unit
    bool CeilingLights = false;             // corridor light strips
    std::uint32_t Seed = 1;
};

// Scene layouts of the three views; the others keep their defaults.
TSceneLayout Outdoor(TSurface ground, TSky sky, TSkyline skyline, float horizon, TRgb fog, float fogDensity,
                     std::uint32_t seed);
TSceneLayout Corridor(TSurface floor, TSurface walls, TSurface ceiling, TRgb light, TRgb fog, std::uint32_t seed);
TSceneLayout Wall(TSurface surface, TRgb light, std::uint32_t seed);
TSceneLayout WithLight(TSceneLayout s, TRgb light);

// Renders rows [yOffset, yOffset + height) of a view `fullHeight` pixels high
// and `width` wide, with 2 x 2 supersampling and a soft vignette.
QImage RenderScene(const TSceneLayout& layout, int width, int height, int fullHeight, int yOffset);

// The colour of a surface at world point (u, v); fp is the pixel footprint.
TRgb SurfaceColor(TSurface surface, float u, float v, float fp, const TNoise& noise);

} // namespace NS_KVX::ImageMaker
