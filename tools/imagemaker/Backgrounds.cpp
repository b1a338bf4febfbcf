// Preview backgrounds: game scenes behind the HUD, the crosshairs and the
// customised scoreboard, and the vignette of the zoom preview.

#include "Pictures.h"
#include "Scene.h"

#include <map>

namespace NS_KVX::ImageMaker {

namespace {

using TSceneTable = std::map<std::string, TSceneLayout>;

// The strip under the HUD: the ground near the player, so mostly floors.
const TSceneTable& HudScenes()
{
    // Keyed by the image table's variant name and built once, on the first call. Each scene has
    // its own seed, 11 to 20, so no two share a noise pattern. The outdoor horizons sit at 0.45 of
    // the full view height, above the strip DrawHudBackground cuts out (0.73 and down for rows 350
    // to 480), so those strips hold only ground; corridors keep a horizon of 0.5 and show floor
    // with walls at the sides.
    static const TSceneTable table = {
        {"concrete", WithLight(Outdoor(TSurface::Concrete, TSky::Overcast, TSkyline::None, 0.45f, Rgb(120, 122, 126),
                                       0.03f, 11), Rgb(235, 230, 222))},
        {"lab-tiles", Corridor(TSurface::LabTiles, TSurface::Panels, TSurface::Concrete, Rgb(232, 242, 255),
                               Rgb(18, 24, 30), 12)},
        {"canal", WithLight(Outdoor(TSurface::Water, TSky::Overcast, TSkyline::None, 0.45f, Rgb(60, 82, 88), 0.04f, 13),
                            Rgb(200, 215, 215))},
        {"grass", Outdoor(TSurface::Grass, TSky::Day, TSkyline::None, 0.45f, Rgb(150, 172, 196), 0.02f, 14)},
        {"street-night", WithLight(Outdoor(TSurface::Asphalt, TSky::Night, TSkyline::None, 0.45f, Rgb(22, 24, 36),
                                           0.035f, 15), Rgb(255, 196, 140))},
        {"sand", WithLight(Outdoor(TSurface::Sand, TSky::Day, TSkyline::None, 0.45f, Rgb(214, 196, 168), 0.025f, 16),
                           Rgb(255, 246, 230))},
        {"metal-corridor", Corridor(TSurface::Grate, TSurface::MetalPlate, TSurface::Panels, Rgb(200, 222, 255),
                                    Rgb(8, 10, 14), 17)},
        {"snow", Outdoor(TSurface::Snow, TSky::Overcast, TSkyline::None, 0.45f, Rgb(196, 206, 222), 0.03f, 18)},
        {"wood", Corridor(TSurface::Wood, TSurface::Brick, TSurface::Wood, Rgb(255, 206, 150), Rgb(24, 16, 10), 19)},
        {"alarm", Corridor(TSurface::MetalPlate, TSurface::Panels, TSurface::Concrete, Rgb(255, 70, 50),
                           Rgb(36, 4, 4), 20)},
    };
    return table;
}

// What the player looks at: skies, walls, corridors, bright and dark, so that
// a crosshair can be tried against every kind of picture.
const TSceneTable& CrosshairScenes()
{
    // Drawn as the whole view, so the horizon decides how much is sky: 0.85 for "sky" leaves the
    // top 85% to sky and skyline, 0.45 for "field" a little under half. Seeds 31 to 44 keep the
    // patterns apart from each other and from the HUD scenes.
    static const TSceneTable table = {
        {"sky", Outdoor(TSurface::Grass, TSky::Day, TSkyline::Hills, 0.85f, Rgb(160, 182, 206), 0.02f, 31)},
        {"brick", Wall(TSurface::Brick, Rgb(240, 230, 220), 32)},
        {"corridor", Corridor(TSurface::Concrete, TSurface::Panels, TSurface::Concrete, Rgb(225, 235, 255),
                              Rgb(14, 18, 24), 33)},
        {"field", Outdoor(TSurface::Grass, TSky::Day, TSkyline::Hills, 0.45f, Rgb(160, 182, 206), 0.02f, 34)},
        {"concrete", Wall(TSurface::Concrete, Rgb(230, 228, 224), 35)},
        {"snow", Outdoor(TSurface::Snow, TSky::Overcast, TSkyline::Hills, 0.42f, Rgb(200, 208, 220), 0.03f, 36)},
        {"sunset", WithLight(Outdoor(TSurface::Asphalt, TSky::Sunset, TSkyline::City, 0.56f, Rgb(120, 70, 70),
                                     0.03f, 37), Rgb(255, 190, 150))},
        {"night", WithLight(Outdoor(TSurface::Asphalt, TSky::Night, TSkyline::City, 0.56f, Rgb(18, 20, 32), 0.05f, 38),
                            Rgb(170, 140, 110))},
        {"metal", Wall(TSurface::MetalPlate, Rgb(220, 228, 240), 39)},
        {"desert", WithLight(Outdoor(TSurface::Sand, TSky::Day, TSkyline::Dunes, 0.5f, Rgb(214, 198, 172), 0.02f, 40),
                             Rgb(255, 244, 226))},
        {"sea", Outdoor(TSurface::Water, TSky::Day, TSkyline::None, 0.5f, Rgb(150, 176, 200), 0.015f, 41)},
        {"toxic", Corridor(TSurface::Slime, TSurface::Rock, TSurface::Rock, Rgb(150, 255, 110), Rgb(10, 26, 6), 42)},
        {"alarm", Corridor(TSurface::MetalPlate, TSurface::Panels, TSurface::Concrete, Rgb(255, 70, 50),
                           Rgb(36, 4, 4), 43)},
        {"wood", Wall(TSurface::Wood, Rgb(255, 226, 196), 44)},
    };
    return table;
}

QImage RenderFromTable(const TSceneTable& table, const std::string& variant, QSize size, int fullHeight, int yOffset)
{
    const auto found = table.find(variant);
    // An unknown variant gives a null image, as the drawings promise their callers.
    if (found == table.end())
        return {};
    // fullHeight and yOffset let the image be a window onto a taller view: scene coordinates come
    // from the full view, pixels only from the rows asked for.
    return RenderScene(found->second, size.width(), size.height(), fullHeight, yOffset);
}

} // namespace

// The HUD preview shows the rows 350 to 480 of the game's 640 x 480 screen,
// so the strip is the bottom of a 4:3 view.
QImage DrawHudBackground(const std::string& variant, QSize size)
{
    // Integer arithmetic: a 640 x 130 strip gives fullHeight 480 and yOffset 350, rows 350 to 479
    // of a 4:3 view; a 200-wide strip gives 96000 / 640 = 150.
    const int fullHeight = size.width() * 480 / 640;
    return RenderFromTable(HudScenes(), variant, size, fullHeight, fullHeight - size.height());
}

QImage DrawCrosshairBackground(const std::string& variant, QSize size)
{
    // The whole view with no offset: the image height is the view height.
    return RenderFromTable(CrosshairScenes(), variant, size, size.height(), 0);
}

QImage DrawScoreboardBackdrop(const std::string& variant, QSize size)
{
    // Only "plaza" is known; its one scene is built here rather than kept in a table.
    if (variant != "plaza")
        return {};
    TSceneLayout plaza = Outdoor(TSurface::Concrete, TSky::Dusk, TSkyline::City, 0.52f, Rgb(70, 64, 78), 0.035f, 51);
    // Same effect as WithLight, set on the local copy.
    plaza.Light = Rgb(210, 196, 200);
    return RenderScene(plaza, size.width(), size.height(), size.height(), 0);
}

// Black edges fading to a clear centre, laid over the preview's flat colour.
QImage DrawZoomVignette(const std::string& variant, QSize size)
{
    if (variant != "scope")
        return {};
    // Non-premultiplied ARGB, so black with a bare alpha is stored as it is.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Pixel centres are mapped to -1..1 on each axis; scaling cy by 0.92 makes r grow more
            // slowly up and down, so the clear area reaches a little farther toward the top and
            // bottom.
            const float cx = ((x + 0.5f) / size.width() - 0.5f) * 2.0f;
            const float cy = ((y + 0.5f) / size.height() - 0.5f) * 2.0f;
            const float r = std::hypot(cx, cy * 0.92f);
            // r is 0 at the centre, 1 at the middle of the left and right edges and about 1.36 at
            // the corners; the fade is set between 0.42 and 1.25 and scaled by 0.97.
            const float alpha = SmoothStep(0.42f, 1.25f, r) * 0.97f;
            line[x] = qRgba(0, 0, 0, int(alpha * 255.0f + 0.5f));
        }
    }
    return image;
}

} // namespace NS_KVX::ImageMaker
