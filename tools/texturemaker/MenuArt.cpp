// Menu backgrounds, the second layer of the textured ones, and the loading
// screen. Each background is one wide scene; the pictures for 4:3, 16:9,
// 16:10 and 21:9 are cut from its middle at one height, so the wider screens
// see more of the scene at the sides, as the game's own view widens.

#include "Art.h"
#include "Parallel.h"

#include "Scene.h"
#include "Shading.h"
#include "StylePanels.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace NS_KVX::ImageMaker;

namespace NS_KVX::TextureMaker {

namespace {

// The scenes are 21:9 at this height, the widest the backgrounds need.
constexpr int SceneHeight = 960;
// 960 × 21 / 9 is 20160 / 9, which is exactly 2240, so the integer division loses nothing and the
// scene is 2240 × 960.
constexpr int SceneWidth = SceneHeight * 21 / 9;

// The game at its brightest gamma (1.6 against the usual 2.2) lifts every
// tone; the darker pictures lower them by the inverse power.
constexpr float DarkerExponent = 2.2f / 1.6f;

using TOverlay = void (*)(QPainter& p, const QImage& scene, QSizeF size);

// Key is what FindMenuScene matches and what TBackdrops::Scenes is keyed by. Layout goes to
// RenderScene. DrawMenuBackgroundLayer returns an empty image for a scene whose Style is null, so
// only scenes with a Style get a second layer.
struct TMenuScene {
    const char* Key;
    TSceneLayout Layout;
    TOverlay Overlay;    // drawn over the rendered scene, or null
    const char* Style;   // the HUD style whose panels form the second layer, or null
};

// The gradient radius equals the ellipse radius, so the outer colour lands exactly on the rim. The
// painter is left with no pen and the gradient brush, so a caller that strokes afterwards must set
// its own pen first, as CombineOverlay does on each slab.
void FillRadial(QPainter& p, QPointF centre, qreal radius, const QColor& inner, const QColor& outer)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// The Greek letter lambda in a box of height h centred on c.
QPainterPath Lambda(QPointF c, qreal h)
{
    // Two open strokes. The long one runs from (−0.12h, −0.5h) to (0.32h, 0.5h). The leg starts at
    // (0.05h, −0.12h), which lies on that stroke: at y = −0.12h the stroke is at −0.12 + 0.44 ×
    // 0.38 ≈ 0.047h. Each caller draws it with no brush, so it is only stroked.
    QPainterPath path;
    path.moveTo(c + QPointF(-0.3 * h, -0.5 * h));
    path.lineTo(c + QPointF(-0.12 * h, -0.5 * h));
    path.lineTo(c + QPointF(0.32 * h, 0.5 * h));
    path.moveTo(c + QPointF(0.05 * h, -0.12 * h));
    path.lineTo(c + QPointF(-0.3 * h, 0.5 * h));
    return path;
}

// Paint on the floor, worn away in patches.
void DrawWornPaint(QPainter& p, QSizeF size, const std::function<void(QPainter&)>& paint, std::uint32_t seed)
{
    // The paint goes onto its own transparent layer, so the wear only thins the paint and never
    // the scene beneath it. In premultiplied pixels, scaling all four channels by one factor keeps
    // each colour channel no larger than alpha.
    QImage layer(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        paint(lp);
    }
    // A fixed seed gives the same wear pattern on every run, and each caller passes a different
    // seed.
    const TNoise noise(seed);
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            // The 0.012 scale advances the fractal noise by one unit about every 83 pixels, giving
            // broad worn patches. The 30% per-pixel hash adds grain on top.
            const float wear = noise.Fbm(x * 0.012f, y * 0.012f, 4) * 0.7f + noise.Hash(x, y) * 0.3f;
            // With the step at 0, a pixel keeps 35% of its paint; at 1 it keeps 95%. So even the
            // most worn spots stay faintly visible.
            const float keep = 0.35f + 0.6f * SmoothStep(0.3f, 0.55f, wear);
            const QRgb c = line[x];
            line[x] = qRgba(int(qRed(c) * keep), int(qGreen(c) * keep), int(qBlue(c) * keep), int(qAlpha(c) * keep));
        }
    }
    // The layer has the size of the target, so it is drawn at the origin with no offset.
    p.drawImage(0, 0, layer);
}

// Right of the middle, where no menu covers it.
QPointF Feature(QSizeF size) { return {size.width() / 2 + size.height() * 0.22, size.height() * 0.5}; }

void PlazaOverlay(QPainter& p, const QImage&, QSizeF size)
{
    // A tall tower on the skyline, its tip lost in the dusk.
    const qreal h = size.height(), x = size.width() / 2 + h * 0.3, base = h * 0.55;
    // The base is 0.075h wide and sits at 0.55h. The top narrows to about 0.018h at 0.02–0.04h,
    // with the tip a little left of centre.
    QPolygonF tower;
    tower << QPointF(x - h * 0.035, base) << QPointF(x + h * 0.04, base) << QPointF(x + h * 0.012, h * 0.04)
          << QPointF(x - h * 0.006, h * 0.02);
    QLinearGradient body(QPointF(x, base), QPointF(x, 0));
    body.setColorAt(0, QColor(26, 28, 38));
    body.setColorAt(1, QColor(48, 44, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPolygon(tower);
    // Fourteen lit windows in three columns (i % 3), each 0.032h higher than the last. They start
    // 0.04h above the base and end at 0.55 − 0.04 − 13 × 0.032 = 0.094h.
    for (int i = 0; i < 14; ++i)
        p.fillRect(QRectF(x - h * 0.01 + (i % 3) * h * 0.008, base - h * (0.04 + i * 0.032), h * 0.004, h * 0.006),
                   QColor(255, 200, 130, 150));
    // The red beacon sits at the tip and fades to transparent over 0.012h.
    FillRadial(p, QPointF(x + h * 0.003, h * 0.025), h * 0.012, QColor(255, 60, 40, 230), QColor(255, 60, 40, 0));
}

void CombineOverlay(QPainter& p, const QImage&, QSizeF size)
{
    // A wall of dark metal slabs across the horizon, seamed with cold light.
    const qreal h = size.height(), horizon = h * 0.55;
    // A fixed seed, and each slab i reads its own hash channels 1–5, so the wall's layout is the
    // same on every render.
    const TNoise noise(55);
    int i = 0;
    // Each slab starts where the last one ended (x += width), from 0.05h left of the picture until
    // the right edge is passed. This leaves no gaps at either side. A hash of 0.5 gives a slab
    // 0.095h wide, 91 px at 960.
    for (qreal x = -h * 0.05; x < size.width(); ++i) {
        const qreal width = h * (0.06 + 0.07 * noise.Hash(i, 1));
        const qreal top = horizon - h * (0.2 + 0.22 * noise.Hash(i, 2));
        // The slant raises one top corner and lowers the other by the same amount, so the slab's
        // top tilts about its middle.
        const qreal slant = h * 0.06 * (noise.Hash(i, 3) - 0.5);
        QPolygonF slab;
        slab << QPointF(x, horizon) << QPointF(x, top + slant) << QPointF(x + width, top - slant)
             << QPointF(x + width, horizon);
        QLinearGradient metal(QPointF(0, top), QPointF(0, horizon));
        metal.setColorAt(0, QColor(52, 60, 70));
        metal.setColorAt(1, QColor(20, 24, 30));
        p.setPen(QPen(QColor(10, 12, 16), h * 0.002));
        p.setBrush(metal);
        p.drawPolygon(slab);
        // Only slabs whose fifth hash channel exceeds 0.45 get a lit seam. The seam is placed
        // 30–70% across the slab, with a glow at its top end.
        if (noise.Hash(i, 4) > 0.45) {
            const qreal lx = x + width * (0.3 + 0.4 * noise.Hash(i, 5));
            p.setPen(QPen(QColor(120, 210, 255, 120), h * 0.003));
            p.drawLine(QPointF(lx, top + h * 0.03), QPointF(lx, horizon - h * 0.01));
            FillRadial(p, QPointF(lx, top + h * 0.03), h * 0.012, QColor(170, 235, 255, 220), QColor(120, 210, 255, 0));
        }
        x += width;
    }
    // Multiply scales each channel of the whole picture by the fill's value over 255: red by about
    // 0.71 and blue by about 0.83, which cools and darkens it. The mode stays set, but the painter
    // ends right after the overlay returns.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(180, 200, 212));
}

void OldSchoolOverlay(QPainter& p, const QImage&, QSizeF size)
{
    // Warm sepia and the scan lines of an old monitor.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Multiply keeps red and lowers blue to about 0.71 of its value, giving the warm cast.
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(255, 226, 180));
    // Normal blending is restored before the scan lines, so they darken by their own alpha and are
    // not multiplied.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A 1.5 px band every 4 px at alpha 46, about 18% black.
    for (qreal y = 0; y < size.height(); y += 4)
        p.fillRect(QRectF(0, y, size.width(), 1.5), QColor(0, 0, 0, 46));
}

void LambdaDropOverlay(QPainter& p, const QImage&, QSizeF size)
{
    // The symbol sits 0.14h above Feature's 0.5h, at 0.36h. At 2240 × 960 that is (1331, 346).
    const qreal h = size.height();
    const QPointF symbol = Feature(size) - QPointF(0, h * 0.14);
    const QColor orange(255, 150, 30);
    p.setRenderHint(QPainter::Antialiasing);
    // Its reflection on the water, then the ripples where a drop fell.
    QLinearGradient streak(QPointF(0, h * 0.47), QPointF(0, h));
    streak.setColorAt(0, QColor(255, 150, 30, 110));
    streak.setColorAt(1, QColor(255, 150, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(streak);
    p.drawRect(QRectF(symbol.x() - h * 0.06, h * 0.47, h * 0.12, h * 0.53));
    p.setBrush(Qt::NoBrush);
    const QPointF splash(symbol.x(), h * 0.72);
    // Five rings 5:1 wider than tall. Their radii grow 0.06h × i across and their alpha falls 126,
    // 102, 78, 54, 30 outwards.
    for (int i = 1; i <= 5; ++i) {
        p.setPen(QPen(QColor(255, 190, 120, 150 - i * 24), h * 0.004));
        p.drawEllipse(splash, h * 0.06 * i, h * 0.012 * i);
    }
    // The glow goes down before the worn symbol, so the symbol is drawn on top of it.
    FillRadial(p, symbol, h * 0.28, QColor(255, 140, 20, 110), QColor(255, 140, 20, 0));
    // The lambda is 0.26h tall inside a 0.2h ring. Both are worn together, with seed 7.
    DrawWornPaint(
        p, size,
        [&](QPainter& lp) {
            lp.setPen(QPen(orange, h * 0.05, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            lp.drawPath(Lambda(symbol, h * 0.26));
            lp.setPen(QPen(orange, h * 0.014));
            lp.drawEllipse(symbol, h * 0.2, h * 0.2);
        },
        7);
    // The drop on its way down.
    FillRadial(p, QPointF(symbol.x(), h * 0.58), h * 0.012, QColor(255, 220, 170, 230), QColor(255, 160, 60, 0));
}

// Rings, emblem and stripes share one worn layer, so patches of wear cross all of them alike. The
// circles are centred on Feature, at radii 0.36h and 0.41h.
void DrawPadMarkings(QPainter& p, QSizeF size, const QColor& paint, const std::function<void(QPainter&, QPointF, qreal)>& emblem,
                     std::uint32_t seed)
{
    const qreal h = size.height();
    const QPointF c = Feature(size);
    DrawWornPaint(
        p, size,
        [&](QPainter& lp) {
            // The brush is cleared so the rings and the emblem's open paths are stroked, not
            // filled. The stripes set their own brush afterwards.
            lp.setBrush(Qt::NoBrush);
            lp.setPen(QPen(paint, h * 0.03));
            lp.drawEllipse(c, h * 0.36, h * 0.36);
            lp.setPen(QPen(paint, h * 0.01));
            lp.drawEllipse(c, h * 0.41, h * 0.41);
            emblem(lp, c, h);
            // Hazard stripes along the top and bottom edges.
            lp.setPen(Qt::NoPen);
            lp.setBrush(QColor(230, 180, 30));
            // Each stripe is a parallelogram 0.04h wide, leaning 0.07h over its 0.07h height,
            // repeating every 0.08h. The bands lie at 0–0.07h and 0.93h–h. Starting at −h keeps
            // the leaning shapes from leaving a gap at the left edge.
            for (qreal x = -h; x < size.width() + h; x += h * 0.08)
                for (const qreal y : {0.0, h * 0.93}) {
                    QPolygonF stripe;
                    stripe << QPointF(x, y + h * 0.07) << QPointF(x + h * 0.04, y + h * 0.07)
                           << QPointF(x + h * 0.11, y) << QPointF(x + h * 0.07, y);
                    lp.drawPolygon(stripe);
                }
        },
        seed);
}

// The same lambda shape as the drop scene, at 0.44h with a 0.07h stroke, worn with seed 8.
void PadLambdaOverlay(QPainter& p, const QImage&, QSizeF size)
{
    DrawPadMarkings(
        p, size, QColor(235, 130, 30),
        [](QPainter& lp, QPointF c, qreal h) {
            lp.setPen(QPen(QColor(235, 130, 30), h * 0.07, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            lp.drawPath(Lambda(c, h * 0.44));
        },
        8);
}

void PadAllianceOverlay(QPainter& p, const QImage&, QSizeF size)
{
    DrawPadMarkings(
        p, size, QColor(200, 225, 245),
        [](QPainter& lp, QPointF c, qreal h) {
            // Three chevrons pointing at the middle.
            lp.setPen(QPen(QColor(200, 225, 245), h * 0.045, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            for (int i = 0; i < 3; ++i) {
                // The angles are −90°, 30° and 150°, three directions 120° apart.
                const qreal a = -M_PI / 2 + i * 2 * M_PI / 3;
                const QPointF dir(std::cos(a), std::sin(a)), side(-dir.y(), dir.x());
                const QPointF tip = c + dir * h * 0.08;
                // The tip sits 0.08h out from the centre and the arms reach back out 0.16h, spread
                // ±0.12h. So each chevron's point is its nearest part to the middle.
                lp.drawPolyline(QPolygonF{tip + dir * h * 0.16 + side * h * 0.12, tip, tip + dir * h * 0.16 - side * h * 0.12});
            }
            lp.drawEllipse(c, h * 0.035, h * 0.035);
        },
        9);
}

void PadBallOverlay(QPainter& p, const QImage&, QSizeF size)
{
    const qreal h = size.height();
    const QPointF c = Feature(size);
    // An empty emblem gives only the rings and stripes.
    DrawPadMarkings(p, size, QColor(120, 170, 210), [](QPainter&, QPointF, qreal) {}, 10);
    // A ball of energy hovering over the pad, lighting the floor.
    p.setRenderHint(QPainter::Antialiasing);
    // Plus adds the glow to the floor, brightening it instead of covering it. The outer gradient
    // ends at transparent black, which adds nothing at its rim.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    FillRadial(p, c, h * 0.45, QColor(60, 130, 200, 150), QColor(0, 0, 0, 0));
    FillRadial(p, c, h * 0.16, QColor(220, 245, 255, 255), QColor(80, 170, 255, 0));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(200, 235, 255, 170), h * 0.006));
        // Qt arc angles are in sixteenths of a degree: five 50° arcs start every 72°, leaving 22°
        // gaps.
        p.drawArc(QRectF(c.x() - h * 0.11, c.y() - h * 0.11, h * 0.22, h * 0.22), i * 72 * 16, 50 * 16);
    }
    FillRadial(p, c, h * 0.05, QColor(255, 255, 255, 255), QColor(255, 255, 255, 0));
}

// The result is dereferenced unchecked, so every key passed here must name an existing style
// theme.
const TStyleTheme& Theme(const char* key) { return *FindStyleTheme(key); }

const std::array<TMenuScene, 10>& MenuScenes()
{
    // A function-local static is built once, on first use. Its elements never move, so
    // FindMenuScene's pointers stay valid, and Prepare can compare them to drop duplicates. The
    // three theme-based scenes take their layout from the theme and also name it as Style.
    static const std::array<TMenuScene, 10> scenes = {{
        {"plaza",
         WithLight(Outdoor(TSurface::Concrete, TSky::Dusk, TSkyline::City, 0.55f, Rgb(70, 64, 78), 0.03f, 201),
                   Rgb(215, 200, 205)),
         PlazaOverlay, nullptr},
        {"rezedido", Theme("rezedido").Background, nullptr, "rezedido"},
        {"energy", Theme("energy").Background, nullptr, "energy"},
        {"davizoviriro", Theme("davizoviriro").Background, nullptr, "davizoviriro"},
        {"combine",
         WithLight(Outdoor(TSurface::Concrete, TSky::Overcast, TSkyline::None, 0.55f, Rgb(70, 80, 90), 0.04f, 205),
                   Rgb(170, 188, 200)),
         CombineOverlay, nullptr},
        {"oldschool",
         Corridor(TSurface::Concrete, TSurface::Brick, TSurface::Concrete, Rgb(255, 214, 168), Rgb(30, 22, 16), 206),
         OldSchoolOverlay, nullptr},
        {"lambdadrop",
         WithLight(Outdoor(TSurface::Water, TSky::Night, TSkyline::Hills, 0.47f, Rgb(10, 14, 26), 0.03f, 207),
                   Rgb(150, 170, 200)),
         LambdaDropOverlay, nullptr},
        // The landing pads: a floor seen from above, as the wall view draws it.
        {"padlambda", Wall(TSurface::Concrete, Rgb(235, 228, 215), 208), PadLambdaOverlay, nullptr},
        {"padalliance", Wall(TSurface::MetalPlate, Rgb(190, 205, 225), 209), PadAllianceOverlay, nullptr},
        {"padball", Wall(TSurface::Grate, Rgb(120, 140, 170), 210), PadBallOverlay, nullptr},
    }};
    return scenes;
}

// A linear search over the ten scenes. An unknown key gives nullptr, which every caller tests.
const TMenuScene* FindMenuScene(const std::string& key)
{
    for (const TMenuScene& scene : MenuScenes())
        if (key == scene.Key)
            return &scene;
    return nullptr;
}

QImage RenderMenuScene(const TMenuScene& scene)
{
    // The render is the full 2240 × 960 scene. It is converted so the overlay and the later copies
    // all share the premultiplied format.
    QImage image = RenderScene(scene.Layout, SceneWidth, SceneHeight, SceneHeight, 0)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (scene.Overlay != nullptr) {
        // The overlay gets an untouched copy of the render, so reading the scene never sees the
        // overlay's own strokes.
        const QImage clean = image.copy();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        scene.Overlay(p, clean, image.size());
    }
    return image;
}

void Darken(QImage& image)
{
    // A 256-entry table computes the power curve once instead of per pixel. With exponent 1.375,
    // 128 maps to 255 × 0.502^1.375 ≈ 99, while 0 and 255 stay put.
    std::array<uchar, 256> curve{};
    for (int i = 0; i < 256; ++i)
        curve[std::size_t(i)] = uchar(std::lround(255.0 * std::pow(i / 255.0, double(DarkerExponent))));
    // Unpremultiplied pixels let the curve act on true colour, not on colour already scaled by
    // alpha. Alpha is copied unchanged. As a result, dark images come back as ARGB32, not
    // premultiplied.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(curve[qRed(c)], curve[qGreen(c)], curve[qBlue(c)], qAlpha(c));
        }
    }
}

struct TBackgroundRequest {
    const TMenuScene* Scene = nullptr;
    bool Dark = false;
};

// The variant must split into exactly two parts: a scene key, then "normal" or "dark". For example
// {"combine", "dark"} gives the combine scene with Dark set. Anything else gives an empty request.
// An unknown key yields a null Scene, which callers check before Dark.
TBackgroundRequest ParseBackground(const TTextureEntry& entry)
{
    const auto parts = VariantParts(entry.Variant);
    if (parts.size() != 2 || (parts[1] != "normal" && parts[1] != "dark"))
        return {};
    return {FindMenuScene(parts[0]), parts[1] == "dark"};
}

// The middle of the scene in the shown proportions.
QImage CutScene(const QImage& scene, const TTextureEntry& entry)
{
    // The width is the scene height times the shown aspect, capped at the scene width. Traced at
    // height 960: 4:3 gives 1280, offset (2240 − 1280) / 2 = 480; 16:9 gives 1706.67, rounded to
    // 1707, offset 533 / 2 = 266; 21:9 takes the whole 2240.
    const int width = std::min(scene.width(), int(std::lround(double(scene.height()) * entry.Shown.Width /
                                                              entry.Shown.Height)));
    return scene.copy((scene.width() - width) / 2, 0, width, scene.height());
}

// The second layer of a textured background: the style's panels framing the
// menu, drawn over the picture through their alpha.
void DrawStyleFrame(QPainter& p, const QImage& picture, const TStyleTheme& theme)
{
    const qreal w = picture.width(), h = picture.height();
    // Sizes given in h stay the same on every aspect ratio, since all cuts share one height, while
    // positions in w follow the picture's edges. The top and bottom bands extend 12 px past three
    // edges, so only their inner edge falls inside the picture.
    const QRectF top(-12, -12, w + 24, h * 0.075 + 12), bottom(-12, h * 0.9, w + 24, h * 0.1 + 12);
    switch (theme.Look) {
    case TPanelLook::Glass: {
        // A pane of frosted glass where the menu stands.
        DrawStylePanel(p, picture, QRectF(w * 0.03, h * 0.22, h * 0.56, h * 0.58), theme, h * 0.016);
        DrawStylePanel(p, picture, bottom, theme, h * 0.01);
        break;
    }
    case TPanelLook::Energy: {
        DrawStylePanel(p, picture, top, theme, h * 0.01);
        DrawStylePanel(p, picture, bottom, theme, h * 0.01);
        // Lines of light along the panels and a bracket round the menu.
        QPainterPath lines;
        lines.moveTo(0, h * 0.085);
        lines.lineTo(w * 0.3, h * 0.085);
        lines.lineTo(w * 0.3 + h * 0.03, h * 0.11);
        lines.lineTo(w, h * 0.11);
        lines.moveTo(0, h * 0.885);
        lines.lineTo(w * 0.6, h * 0.885);
        lines.lineTo(w * 0.6 + h * 0.03, h * 0.86);
        lines.lineTo(w, h * 0.86);
        lines.moveTo(w * 0.03 + h * 0.05, h * 0.25);
        lines.lineTo(w * 0.03, h * 0.25);
        lines.lineTo(w * 0.03, h * 0.75);
        lines.lineTo(w * 0.03 + h * 0.05, h * 0.75);
        // Four glow passes go from widest to narrowest: 0.012h to 0.003h, with the factor rising
        // 0.12, 0.24, 0.36, 0.48. The sharp accent line is drawn last, on top.
        for (int i = 4; i >= 1; --i) {
            p.setPen(QPen(ToQColor(theme.Glow, 0.12f * (5 - i)), h * 0.003 * i));
            p.drawPath(lines);
        }
        p.setPen(QPen(ToQColor(theme.Accent), h * 0.0015));
        p.drawPath(lines);
        break;
    }
    case TPanelLook::Textured:
    case TPanelLook::Flat:
        DrawStylePanel(p, picture, top, theme, h * 0.008);
        DrawStylePanel(p, picture, bottom, theme, h * 0.008);
        // Metal brackets holding the menu's corner.
        for (const QRectF& plate : {QRectF(w * 0.02, h * 0.2, h * 0.12, h * 0.035),
                                    QRectF(w * 0.02, h * 0.2, h * 0.035, h * 0.12),
                                    QRectF(w * 0.02, h * 0.745, h * 0.12, h * 0.035),
                                    QRectF(w * 0.02, h * 0.66, h * 0.035, h * 0.12)})
            DrawStylePanel(p, picture, plate, theme, h * 0.006);
        // A look not listed falls through the switch and draws nothing.
        break;
    }
}

} // namespace

// Must run before the Draw functions, which return null images for scenes it did not render. Every
// loading entry needs the plaza. Dedupe by pointer means a scene shared by many entries is
// rendered once.
void TBackdrops::Prepare(const std::vector<TTextureEntry>& entries, int jobs)
{
    std::vector<const TMenuScene*> wanted;
    for (const TTextureEntry& entry : entries) {
        if (entry.Recipe != "background" && entry.Recipe != "background-layer" && entry.Recipe != "loading")
            continue;
        const TMenuScene* scene = entry.Recipe == "loading" ? FindMenuScene("plaza") : ParseBackground(entry).Scene;
        if (scene != nullptr && std::find(wanted.begin(), wanted.end(), scene) == wanted.end())
            wanted.push_back(scene);
    }
    std::vector<QImage> rendered(wanted.size());
    // Each task writes only its own slot of rendered, so the parallel renders share no written
    // state.
    ParallelFor(int(wanted.size()), jobs, [&](int i) { rendered[std::size_t(i)] = RenderMenuScene(*wanted[std::size_t(i)]); });
    // The map is filled serially after the parallel pass. A key prepared again is overwritten, and
    // earlier keys are kept.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        Scenes[wanted[i]->Key] = std::move(rendered[i]);
}

const QImage& TBackdrops::Scene(const std::string& key) const
{
    // One shared null image answers every unknown key, and the returned reference stays valid for
    // any caller.
    static const QImage none;
    const auto found = Scenes.find(key);
    return found == Scenes.end() ? none : found->second;
}

QImage DrawMenuBackground(const TTextureEntry& entry, const TBackdrops& backdrops)
{
    const TBackgroundRequest request = ParseBackground(entry);
    // A null image means an unusable variant or a scene Prepare did not render.
    if (request.Scene == nullptr || backdrops.Scene(request.Scene->Key).isNull())
        return {};
    QImage picture = CutScene(backdrops.Scene(request.Scene->Key), entry);
    // Darkening after the cut only processes the visible pixels. A dark result comes back in
    // ARGB32, a normal one stays premultiplied.
    if (request.Dark)
        Darken(picture);
    return picture;
}

QImage DrawMenuBackgroundLayer(const TTextureEntry& entry, const TBackdrops& backdrops)
{
    const TBackgroundRequest request = ParseBackground(entry);
    // Only scenes with a Style have a second layer. All others yield a null image.
    if (request.Scene == nullptr || request.Scene->Style == nullptr || backdrops.Scene(request.Scene->Key).isNull())
        return {};
    // The cut picture sets the layer's size and is passed to the panels with the theme.
    const QImage picture = CutScene(backdrops.Scene(request.Scene->Key), entry);
    QImage layer(picture.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStyleFrame(p, picture, Theme(request.Scene->Style));
    // The painter must finish before Darken replaces the image with a converted copy.
    p.end();
    // The same curve as the dark picture, so the frame matches the background it lies over.
    if (request.Dark)
        Darken(layer);
    return layer;
}

// The dusk plaza, dimmed, with the word the game is busy with.
QImage DrawLoadingScreen(const TTextureEntry& entry, const TBackdrops& backdrops)
{
    // Only the "en" and "ru" variants are drawn. Prepare renders the plaza for every loading
    // entry.
    if ((entry.Variant != "en" && entry.Variant != "ru") || backdrops.Scene("plaza").isNull())
        return {};
    QImage picture = CutScene(backdrops.Scene("plaza"), entry);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = picture.width(), h = picture.height();
    // The black shade rises from alpha 110 to 200, about 43% to 78%, so the bottom where the text
    // sits is darkest.
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 200));
    p.fillRect(picture.rect(), shade);
    const QColor orange(255, 180, 0);
    const QString word = entry.Variant == "ru" ? QStringLiteral("ЗАГРУЗКА…") : QStringLiteral("LOADING…");
    // The text box ends at 0.93w and is right-aligned, and the bar below runs 0.62w–0.93w. So the
    // word and its underline share a right edge.
    const QRectF line(0, h * 0.78, w * 0.93, h * 0.1);
    DrawShadowedText(p, line, Qt::AlignRight | Qt::AlignVCenter, word, UiFont(int(h * 0.065)), orange);
    p.fillRect(QRectF(w * 0.62, h * 0.885, w * 0.31, h * 0.006), QColor(255, 180, 0, 200));
    p.setPen(QPen(QColor(255, 180, 0, 140), h * 0.012, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // A lambda 0.1h tall inside a ring of radius 0.075h. The ring clears the symbol's 0.05h
    // half-height on every side.
    p.drawPath(Lambda(QPointF(w * 0.09, h * 0.83), h * 0.1));
    p.drawEllipse(QPointF(w * 0.09, h * 0.83), h * 0.075, h * 0.075);
    p.end();
    return picture;
}

} // namespace NS_KVX::TextureMaker
