// HUD textures: the zoom overlay, the crosshair, the microphone meter, the
// panels of the three textured HUD styles and their scoreboard headers. The
// panels use the style panels of the style pictures, so the game's HUD looks
// like the picture the program shows for the style.

#include "Art.h"

#include "Shading.h"
#include "StylePanels.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

using namespace NS_KVX::ImageMaker;

namespace NS_KVX::TextureMaker {

namespace {

// The one warning red shared by the pulse, low-ammo, damage and hazard drawings, so every alarm
// state in these textures matches.
const QColor Danger(226, 44, 30);

// A premultiplied image cleared to transparent; a fresh QImage holds undefined pixels, so recipes
// that paint only part of the canvas need this fill first.
QImage Transparent(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Wraps addRoundedRect with the same radius on both axes, so corners stay circular whatever the
// rectangle's proportions.
QPainterPath RoundedRect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Light that spreads from a shape's outline: wide faint strokes under a
// narrow bright one.
void DrawGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal width)
{
    // Wide, faint strokes go first and the narrow core last. For i = 4, 3, 2, 1 the pen is 4, 3,
    // 2, 1 times `width` at 16%, 32%, 48% and 64% of the colour's alpha, then a lighter core at
    // half `width`. save/restore keeps these pens and the empty brush out of the caller's painter.
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 4; i >= 1; --i) {
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * 0.16 * (5 - i));
        p.setPen(QPen(c, width * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(shape);
    }
    p.setPen(QPen(colour.lighter(130), width * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    p.restore();
}

// Fills a shape with light at its edges that fades towards its middle.
void DrawInnerGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal depth)
{
    // Clipping to the shape hides the outer half of every stroke, so only the light inside the
    // outline shows.
    p.save();
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    // Six strokes widen from depth/3 to 2·depth while their alpha falls from 6/12 to 1/12 of the
    // colour's. Near the edge all six overlap and the light is strongest; deeper in, only the wide
    // faint ones reach.
    for (int i = 1; i <= 6; ++i) {
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * (7 - i) / 12.0);
        p.setPen(QPen(c, depth * i / 3.0));
        p.drawPath(shape);
    }
    p.restore();
}

// Turns the image grey and fades it in place. The 30/59/11 weights sum to 100. Example with
// keepAlpha 0.6 and pixel (200, 100, 50, 255): grey = 12450 / 100 = 124, a = 153, v = int(124 ·
// 0.6 · 0.7) = 52, giving (52, 52, 52, 153). The extra 0.7 also darkens the grey.
void Desaturate(QImage& image, qreal keepAlpha)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int grey = (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
            const int a = int(qAlpha(c) * keepAlpha);
            // Premultiplied: scale the colour with the alpha.
            const int v = int(grey * keepAlpha * 0.7);
            line[x] = qRgba(v, v, v, a);
        }
    }
}

// ---- HUD panels -----------------------------------------------------------

struct TPanelJob {
    // Everything one HUD panel recipe needs. Theme and Image are references, so the job must not
    // outlive the theme or the image DrawHudPanel owns. Image must be writable because the
    // "disabled" role rewrites its pixels directly.
    const TStyleTheme& Theme;
    // The second part of the variant. It picks the icon drawing and gates the icon and beam roles.
    std::string Shape;
    // The third part of the variant, which selects the drawing in DrawPanelRole.
    std::string Role;
    QImage& Image;
    qreal Scale;  // canvas pixels per HUD unit
};

// The theme's accent and glow colours as QColor. `alpha` is passed through to ToQColor so callers
// can ask for translucent copies.
QColor Accent(const TStyleTheme& theme, float alpha = 1.0f) { return ToQColor(theme.Accent, alpha); }
QColor Glow(const TStyleTheme& theme, float alpha = 1.0f) { return ToQColor(theme.Glow, alpha); }

// The panel's outline in canvas pixels, inset so that glows and shadows fit.
QRectF PanelRect(const QImage& image) { return QRectF(image.rect()).adjusted(6, 6, -7, -7); }

// Corner radius in canvas pixels, scaled from HUD units. Glass panels are rounder, at 3.2 units
// instead of 2.4.
qreal Radius(const TPanelJob& job) { return job.Theme.Look == TPanelLook::Glass ? 3.2 * job.Scale : 2.4 * job.Scale; }

void DrawStyleDetails(QPainter& p, const TPanelJob& job, const QRectF& r)
{
    // Adds the touch each look shows on top of the shared style panel. Flat adds nothing, and
    // DrawHudPanel never reaches here with Flat anyway.
    switch (job.Theme.Look) {
    case TPanelLook::Textured: {
        // Rivets in the corners, as on a bolted plate.
        const qreal inset = 2.6 * job.Scale, size = 0.9 * job.Scale;
        for (const QPointF& c : {r.topLeft() + QPointF(inset, inset), r.topRight() + QPointF(-inset, inset),
                                 r.bottomLeft() + QPointF(inset, -inset), r.bottomRight() + QPointF(-inset, -inset)}) {
            // The gradient's centre is shifted up and left of the rivet, so each rivet is lit from
            // the top-left like a domed head.
            QRadialGradient rivet(c - QPointF(size * 0.3, size * 0.3), size * 1.4);
            rivet.setColorAt(0, QColor(210, 200, 186));
            rivet.setColorAt(1, QColor(40, 34, 28));
            p.setPen(QPen(QColor(0, 0, 0, 150), 1));
            p.setBrush(rivet);
            p.drawEllipse(c, size, size);
        }
        break;
    }
    case TPanelLook::Energy:
        p.setBrush(Qt::NoBrush);
        // A faint second outline 4 pixels inside the panel, at 28% of the glow colour.
        p.setPen(QPen(Glow(job.Theme, 0.28f), 1.2));
        p.drawPath(RoundedRect(r.adjusted(4, 4, -4, -4), Radius(job) * 0.6));
        break;
    case TPanelLook::Glass: {
        // The gradient fades out by 45% of the height. The drawn shape covers only the top half,
        // so the shine reads as a reflection on the upper part of the glass.
        QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.45));
        shine.setColorAt(0, QColor(255, 255, 255, 60));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawPath(RoundedRect(r.adjusted(2, 2, -2, -r.height() * 0.5), Radius(job) * 0.8));
        break;
    }
    case TPanelLook::Flat:
        break;
    }
}

void DrawPanelFace(QPainter& p, const TPanelJob& job, const QRectF& r)
{
    // The panel face comes from the shared style-panel drawing, which keeps the game's panel in
    // line with the program's style picture. The details go on top inside save/restore, so their
    // pens and brushes do not leak to the caller.
    DrawStylePanel(p, QImage(), r, job.Theme, Radius(job));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawStyleDetails(p, job, r);
    p.restore();
}

// The main ammo panel and the reserve panel beside it.
std::array<QRectF, 2> PairRects(const TPanelJob& job, const QRectF& r)
{
    // The main part takes 60% of the width and a 2-unit gap sits centred on the split. Example
    // with width 100 and Scale 1: split 60, gap 2, so the first rect is 59 wide and the second
    // starts at left + 61 and is 39 wide.
    const qreal split = r.width() * 0.6, gap = 2.0 * job.Scale;
    return {QRectF(r.left(), r.top(), split - gap / 2, r.height()),
            QRectF(r.left() + split + gap / 2, r.top(), r.width() - split - gap / 2, r.height())};
}

void DrawHazardStripes(QPainter& p, const QPainterPath& shape, const QRectF& r, qreal scale)
{
    // Each stripe is a parallelogram slanting by the panel height. The loop starts one height left
    // of the panel so the slanted stripes also cover the lower-left corner. Each stripe is half of
    // a 6-unit step wide, and the clip trims them to the shape.
    p.save();
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Danger.red(), Danger.green(), Danger.blue(), 90));
    const qreal step = 6 * scale;
    for (qreal x = r.left() - r.height(); x < r.right(); x += step) {
        QPolygonF stripe;
        stripe << QPointF(x, r.bottom()) << QPointF(x + step / 2, r.bottom())
               << QPointF(x + step / 2 + r.height(), r.top()) << QPointF(x + r.height(), r.top());
        p.drawPolygon(stripe);
    }
    p.restore();
}

// A health cross or a suit shield, centred in the square `r`.
QPainterPath IconPath(const std::string& shape, const QRectF& r)
{
    // Sizes are fractions of the square's width `s`, so the icon scales with the canvas. Only
    // "icon-health" gets the cross; any other shape name gets the shield.
    QPainterPath path;
    const qreal s = r.width(), cx = r.center().x(), cy = r.center().y();
    if (shape == "icon-health") {
        // The cross is two rounded bars, one vertical and one horizontal. They are united into one
        // path so the outline stroke does not cross the middle.
        const qreal arm = s * 0.36, half = s * 0.13;
        QPainterPath across;
        path.addRoundedRect(QRectF(cx - half, cy - arm, half * 2, arm * 2), half * 0.4, half * 0.4);
        across.addRoundedRect(QRectF(cx - arm, cy - half, arm * 2, half * 2), half * 0.4, half * 0.4);
        return path.united(across);
    }
    // The shield is 0.62·s wide. It runs from 0.36·s above the centre to 0.38·s below it, and is
    // drawn as four mirrored cubic curves from the top point to the lower tip and back.
    const qreal w = s * 0.62, top = cy - s * 0.36, bottom = cy + s * 0.38;
    path.moveTo(cx, top);
    path.cubicTo(cx + w * 0.3, top + s * 0.08, cx + w * 0.5, top + s * 0.06, cx + w * 0.5, top + s * 0.06);
    path.cubicTo(cx + w * 0.52, cy + s * 0.12, cx + w * 0.3, cy + s * 0.28, cx, bottom);
    path.cubicTo(cx - w * 0.3, cy + s * 0.28, cx - w * 0.52, cy + s * 0.12, cx - w * 0.5, top + s * 0.06);
    path.cubicTo(cx - w * 0.5, top + s * 0.06, cx - w * 0.3, top + s * 0.08, cx, top);
    path.closeSubpath();
    return path;
}

void DrawIcon(QPainter& p, const TPanelJob& job)
{
    // The icon fills the whole canvas less 4 pixels, not PanelRect, because icon textures have no
    // panel around them.
    const QRectF square = QRectF(job.Image.rect()).adjusted(4, 4, -4, -4);
    const QPainterPath icon = IconPath(job.Shape, square);
    const qreal line = job.Scale * 0.9;
    QColor fill = Accent(job.Theme), light = Glow(job.Theme);
    // Roles: "icon" is the bare icon with no halo; "icon-pulse" turns fill and halo warning red;
    // "icon-pickup" has a white halo and a white-to-accent face; "icon-energy" is shaded from the
    // glow colour; "icon-light" has a wider halo and no outline.
    if (job.Role == "icon-pulse")
        fill = light = Danger;
    if (job.Role != "icon") {
        const QColor halo = job.Role == "icon-pickup" ? QColor(255, 255, 255, 230) : light;
        DrawGlow(p, icon, halo, line * (job.Role == "icon-light" ? 3.2 : 2.2));
    }
    QLinearGradient body(square.topLeft(), square.bottomLeft());
    if (job.Role == "icon-energy") {
        body.setColorAt(0, light.lighter(130));
        body.setColorAt(1, light.darker(160));
    } else if (job.Role == "icon-pickup") {
        body.setColorAt(0, Qt::white);
        body.setColorAt(1, fill);
    } else {
        body.setColorAt(0, fill.lighter(115));
        body.setColorAt(1, fill.darker(135));
    }
    p.setPen(QPen(QColor(0, 0, 0, job.Role == "icon-light" ? 0 : 150), line));
    p.setBrush(body);
    p.drawPath(icon);
    // DestinationOut removes 150/255 of the coverage inside the icon, leaving the halo around a
    // mostly hollowed face. The composition mode is not reset here; DrawHudPanel ends the painter
    // straight after.
    if (job.Role == "icon-light") {
        // The light alone: the icon's face is left to the icon below it.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillPath(icon, QColor(0, 0, 0, 150));
    }
}

void DrawFrame(QPainter& p, const TPanelJob& job, const QRectF& r, bool energy)
{
    // An energy frame is a glowing outline in the glow colour. Any other frame is a thin white
    // line of 0.35 units.
    const QPainterPath outline = RoundedRect(r, Radius(job));
    const QColor colour = energy ? Glow(job.Theme) : QColor(255, 255, 255, 190);
    if (energy)
        DrawGlow(p, outline, colour, job.Scale * 0.7);
    else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, job.Scale * 0.35));
        p.drawPath(outline);
    }
    // Corner brackets, heavier than the outline.
    const qreal arm = std::min(r.width(), r.height()) * 0.28;
    p.setPen(QPen(energy ? colour.lighter(120) : QColor(255, 255, 255, 235), job.Scale * 0.8, Qt::SolidLine,
                  Qt::FlatCap, Qt::MiterJoin));
    // Each corner is paired with the direction pointing into the panel. The bracket's apex is
    // moved 0.8 units inwards along both axes, and its two arms run from there along x and y.
    const std::array<std::pair<QPointF, QPointF>, 4> corners = {{{r.topLeft(), {1, 1}},
                                                                {r.topRight(), {-1, 1}},
                                                                {r.bottomLeft(), {1, -1}},
                                                                {r.bottomRight(), {-1, -1}}}};
    for (const auto& [corner, dir] : corners) {
        const QPointF c = corner + QPointF(dir.x() * job.Scale * 0.8, dir.y() * job.Scale * 0.8);
        p.drawPolyline(QPolygonF{c + QPointF(dir.x() * arm, 0), c, c + QPointF(0, dir.y() * arm)});
    }
}

void DrawGlass(QPainter& p, const TPanelJob& job, const QRectF& r, bool damaged)
{
    const QPainterPath shape = RoundedRect(r, Radius(job));
    // The vertical fill has a bright top band that turns to the tinted glass by 14% of the height,
    // then darkens towards the bottom.
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 255, 70));
    fill.setColorAt(0.14, QColor(140, 110, 116, 80));
    fill.setColorAt(1, QColor(40, 22, 30, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);
    if (!damaged)
        return;
    // Cracks running out from an impact left of the middle.
    const TNoise noise(977);
    const QPointF impact(r.left() + r.width() * 0.32, r.top() + r.height() * 0.55);
    p.save();
    p.setClipPath(shape);
    // Eleven cracks spread evenly around the impact, each angle shifted by a hashed amount. Each
    // crack walks in steps of 2 plus a hashed multiple of 5 units, bending by a hashed angle each
    // step, until its path length reaches 70% of the panel width. The clip cuts off whatever
    // leaves the glass.
    for (int i = 0; i < 11; ++i) {
        const qreal angle = i * 2 * M_PI / 11 + noise.Hash(i, 1) * 0.5;
        QPolygonF crack{impact};
        qreal length = 0;
        QPointF at = impact;
        while (length < r.width() * 0.7) {
            const qreal step = job.Scale * (2 + 5 * noise.Hash(i, int(length) + 3));
            const qreal bend = angle + (noise.Hash(i, int(length) + 9) - 0.5) * 0.8;
            at += QPointF(std::cos(bend) * step, std::sin(bend) * step);
            crack << at;
            length += step;
        }
        // A dark copy 0.8 pixels down-right sits under each white crack as its shadow.
        p.setPen(QPen(QColor(0, 0, 0, 120), job.Scale * 0.55));
        p.drawPolyline(crack.translated(0.8, 0.8));
        p.setPen(QPen(QColor(255, 255, 255, 200), job.Scale * 0.3));
        p.drawPolyline(crack);
    }
    QRadialGradient shatter(impact, job.Scale * 7);
    shatter.setColorAt(0, QColor(255, 255, 255, 150));
    shatter.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shatter);
    p.drawEllipse(impact, job.Scale * 7, job.Scale * 7);
    // The damaged glass also gets a red inner glow. It is drawn before restore, so it stays inside
    // the clip like the cracks.
    DrawInnerGlow(p, shape, QColor(Danger.red(), Danger.green(), Danger.blue(), 150), job.Scale * 0.8);
    p.restore();
}

// A hologram rising from its platform: a light column with scan lines. The
// four numbered columns differ in the phase of their lines, so the HUD
// flickers by showing them in turn.
void DrawProjection(QPainter& p, const TPanelJob& job)
{
    // The inset keeps 4 pixels free at the sides and 2 at the top, and the column stands on the
    // canvas's bottom edge.
    const QRectF r = QRectF(job.Image.rect()).adjusted(4, 2, -4, 0);
    QColor colour = Glow(job.Theme);
    // "beam-damage" and "beam-pulse" recolour the beam and keep phase 0. Any other beam role is
    // read by its last character: "beam-1" gives phase 0 and "beam-4" gives phase 3.
    int phase = 0;
    if (job.Role == "beam-damage")
        colour = Danger;
    else if (job.Role == "beam-pulse")
        colour = QColor(255, 120, 130);
    else
        phase = job.Role.back() - '1';
    QPolygonF column;
    const qreal narrow = r.width() * 0.08;
    // A trapezoid pinched by 8% of the width at each bottom corner and full width at the top, so
    // the light widens as it rises.
    column << QPointF(r.left() + narrow, r.bottom()) << QPointF(r.right() - narrow, r.bottom()) << r.topRight()
           << r.topLeft();
    QLinearGradient fade(r.bottomLeft(), r.topLeft());
    QColor bottom = colour, top = colour;
    bottom.setAlpha(job.Role == "beam-pulse" ? 190 : 150);
    top.setAlpha(0);
    fade.setColorAt(0, bottom);
    fade.setColorAt(1, top);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPolygon(column);
    QPainterPath clip;
    clip.addPolygon(column);
    p.save();
    p.setClipPath(clip);
    const qreal spacing = 2.0 * job.Scale;
    // The phase shifts the first scan line up by a quarter spacing per step, so four frames cover
    // one spacing. Example at Scale 2: spacing is 4 pixels and phase 2 starts 2 pixels above the
    // bottom. A line's alpha falls from 0.55 at the bottom to 0 at the top.
    for (qreal y = r.bottom() - phase * spacing / 4; y > r.top(); y -= spacing) {
        const qreal height = 1 - (r.bottom() - y) / r.height();
        QColor line = colour.lighter(140);
        line.setAlphaF(0.55 * height);
        p.setPen(QPen(line, job.Scale * 0.35));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    // The noise seed adds the phase, so each numbered column gets its own seven streaks and they
    // flicker with the scan lines.
    const TNoise noise(400 + std::uint32_t(phase));
    for (int i = 0; i < 7; ++i) {
        const qreal x = r.left() + narrow + noise.Hash(i, 1) * (r.width() - 2 * narrow);
        QLinearGradient streak(QPointF(x, r.bottom()), QPointF(x, r.top()));
        streak.setColorAt(0, QColor(255, 255, 255, 120));
        streak.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(streak), job.Scale * (0.3 + noise.Hash(i, 2) * 0.8)));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.top() + r.height() * noise.Hash(i, 3) * 0.6));
    }
    p.restore();
}

// A panel shape that lights up: pick-up flash, soft light, pulse, warnings.
void DrawPanelLight(QPainter& p, const TPanelJob& job, const QRectF& r)
{
    const QPainterPath shape = RoundedRect(r, Radius(job));
    const std::string& role = job.Role;
    if (role == "pickup") {
        // Textured panels flash in the accent colour; the other looks use a lightened glow.
        const QColor flash = job.Theme.Look == TPanelLook::Textured ? Accent(job.Theme) : Glow(job.Theme).lighter(120);
        DrawInnerGlow(p, shape, flash, job.Scale * 1.6);
        DrawGlow(p, shape, flash, job.Scale * 0.8);
    } else if (role == "light") {
        // A soft light falls from the middle of the top edge over 55% of the width, clipped to the
        // panel. A bright line across the middle 60% of the top edge marks its source.
        QRadialGradient light(QPointF(r.center().x(), r.top()), r.width() * 0.55);
        light.setColorAt(0, Accent(job.Theme, 0.75f));
        light.setColorAt(0.5, Accent(job.Theme, 0.25f));
        light.setColorAt(1, Accent(job.Theme, 0.0f));
        p.save();
        p.setClipPath(shape);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawRect(r);
        p.restore();
        p.setPen(QPen(Accent(job.Theme, 0.9f), job.Scale * 0.6));
        p.drawLine(QPointF(r.left() + r.width() * 0.2, r.top() + 1), QPointF(r.right() - r.width() * 0.2, r.top() + 1));
    } else if (role == "pulse") {
        DrawInnerGlow(p, shape, QColor(Danger.red(), Danger.green(), Danger.blue(), 230), job.Scale * 2.0);
        DrawGlow(p, shape, Danger, job.Scale * 0.6);
    } else if (role == "low") {
        // "low" draws translucent red hazard stripes and a red glow. "pulse" instead fills the
        // edge with strong red light.
        DrawHazardStripes(p, shape, r, job.Scale);
        DrawGlow(p, shape, Danger, job.Scale * 0.6);
    } else if (role == "full") {
        DrawInnerGlow(p, shape, Accent(job.Theme, 0.8f), job.Scale * 1.2);
        DrawGlow(p, shape, Glow(job.Theme), job.Scale * 0.7);
    } else if (role == "energy-light") {
        // Any role not named in the branches draws nothing here. DrawPanelRole only calls this for
        // the six listed roles.
        DrawGlow(p, shape, Glow(job.Theme), job.Scale * 0.9);
    }
}

bool DrawPanelRole(QPainter& p, const TPanelJob& job)
{
    // Picks the drawing from the role and returns false for an unknown role, or for icon and beam
    // roles on a shape of the wrong kind. DrawHudPanel then yields a null image.
    const QRectF r = PanelRect(job.Image);
    const std::string& role = job.Role;
    if (role == "panel") {
        DrawPanelFace(p, job, r);
    } else if (role == "pair") {
        for (const QRectF& part : PairRects(job, r))
            DrawPanelFace(p, job, part);
    } else if (role == "disabled") {
        DrawPanelFace(p, job, r);
        // The painter must be ended before Desaturate touches the pixels. It is begun again so the
        // caller's p.end() still ends an active painter.
        p.end();
        Desaturate(job.Image, 0.6);
        p.begin(&job.Image);
    } else if (role.starts_with("icon")) {
        // Icon roles need an "icon-…" shape and beam roles a shape ending in "-beam"; other
        // pairings are unknown variants.
        if (!job.Shape.starts_with("icon-"))
            return false;
        DrawIcon(p, job);
    } else if (role == "frame" || role == "frame-energy") {
        DrawFrame(p, job, r, role == "frame-energy");
    } else if (role == "glass" || role == "glass-damage") {
        DrawGlass(p, job, r, role == "glass-damage");
    } else if (role.starts_with("beam")) {
        if (!job.Shape.ends_with("-beam"))
            return false;
        DrawProjection(p, job);
    } else if (role == "pickup" || role == "light" || role == "pulse" || role == "low" || role == "full" ||
               role == "energy-light") {
        DrawPanelLight(p, job, r);
    } else {
        return false;
    }
    return true;
}

// ---- scoreboard headers -----------------------------------------------------

struct TColumnLabel {
    // Labels are right-aligned in a 120-unit box ending here. FRAGS, for example, fills 350 to 470
    // units.
    qreal RightEdge;  // HUD units from the header's left edge
    const char16_t* English;
    const char16_t* Russian;
};

// Under the scoreboard's columns of frags, deaths and ping (600 units wide).
constexpr std::array<TColumnLabel, 3> ColumnLabels = {{{470, u"FRAGS", u"ФРАГИ"},
                                                       {535, u"DEATHS", u"СМЕРТИ"},
                                                       {590, u"PING", u"ПИНГ"}}};

} // namespace

QImage DrawHudPanel(const TTextureEntry& entry, const TBackdrops&)
{
    // The variant reads "theme:shape:role"; any other count of parts is an unknown variant.
    const auto parts = VariantParts(entry.Variant);
    if (parts.size() != 3)
        return {};
    const TStyleTheme* theme = FindStyleTheme(parts[0]);
    // Flat themes have no textured panels, so they get a null image like an unknown variant.
    if (theme == nullptr || theme->Look == TPanelLook::Flat)
        return {};
    QImage image = ShownCanvas(entry);
    // Scale is canvas height over shown height. Example: a canvas 96 pixels high for a texture
    // shown 48 units high gives 2 pixels per unit.
    TPanelJob job{*theme, parts[1], parts[2], image, qreal(image.height()) / entry.Shown.Height};
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool known = DrawPanelRole(p, job);
    p.end();
    return known ? image : QImage();
}

QImage DrawScoreboardHeader(const TTextureEntry& entry, const TBackdrops&)
{
    const auto parts = VariantParts(entry.Variant);
    // The variant reads "theme:language", and only "en" and "ru" have labels.
    if (parts.size() != 2 || (parts[1] != "en" && parts[1] != "ru"))
        return {};
    const TStyleTheme* theme = FindStyleTheme(parts[0]);
    if (theme == nullptr || theme->Look == TPanelLook::Flat)
        return {};
    QImage image = ShownCanvas(entry);
    const qreal scale = qreal(image.height()) / entry.Shown.Height;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The inset leaves room for the style panel's shadow. DrawScoreboardHeaderGlass uses the same
    // inset, so the two layers line up.
    const QRectF strip = QRectF(image.rect()).adjusted(3, 3, -5, -6);
    if (theme->Look == TPanelLook::Glass) {
        // The glass strip is a texture of its own, under this one.
        p.setPen(QPen(Accent(*theme, 0.8f), scale * 0.6));
        p.drawLine(QPointF(strip.left() + 6 * scale, strip.bottom() - scale), QPointF(strip.right() - 6 * scale,
                                                                                    strip.bottom() - scale));
    } else {
        DrawStylePanel(p, QImage(), strip, *theme, 2.5 * scale);
    }
    // A short accent bar at the left; the game prints the server name beside it.
    p.fillRect(QRectF(strip.left() + 3 * scale, strip.top() + 5 * scale, 1.6 * scale, strip.height() - 10 * scale),
               Glow(*theme));
    // The label font is 10.5 HUD units tall, so a scale of 2 gives a 21-pixel font. int()
    // truncates fractional sizes.
    const QFont font = UiFont(int(10.5 * scale));
    for (const TColumnLabel& label : ColumnLabels) {
        const QString text = QString::fromUtf16(parts[1] == "ru" ? label.Russian : label.English);
        const QRectF box(label.RightEdge * scale - 120 * scale, 0, 120 * scale, image.height());
        DrawShadowedText(p, box, Qt::AlignRight | Qt::AlignVCenter, text, font, Accent(*theme));
    }
    p.end();
    return image;
}

QImage DrawScoreboardHeaderGlass(const TTextureEntry& entry, const TBackdrops&)
{
    // The variant is the theme name alone, and only glass themes have this extra layer.
    const TStyleTheme* theme = FindStyleTheme(entry.Variant);
    if (theme == nullptr || theme->Look != TPanelLook::Glass)
        return {};
    QImage image = ShownCanvas(entry);
    const qreal scale = qreal(image.height()) / entry.Shown.Height;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStylePanel(p, QImage(), QRectF(image.rect()).adjusted(3, 3, -5, -6), *theme, 3 * scale);
    p.end();
    return image;
}

// A quarter of the scope: the game mirrors it into the four quarters of the
// screen with the texture's lower-left corner at the screen's centre. Black,
// for the game tints it.
QImage DrawZoomOverlay(const TTextureEntry& entry, const TBackdrops&)
{
    // Drawn at the stored size rather than on ShownCanvas, since every pixel is computed directly.
    if (entry.Variant != "quarter")
        return {};
    QImage image(entry.Size.Width, entry.Size.Height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // u and v are measured from the lower-left corner at pixel centres, so d is the
            // distance from the screen's centre in texture widths and heights.
            const float u = (x + 0.5f) / image.width(), v = 1.0f - (y + 0.5f) / image.height();
            const float d = std::hypot(u, v);
            // The max of two ramps: a partial darkening up to 0.4 between d 0.55 and 0.86, then
            // full black from 0.84 to 0.9 outwards. The corner, near d ≈ 1.41, comes out opaque.
            const float alpha = std::max(SmoothStep(0.84f, 0.9f, d), 0.4f * SmoothStep(0.55f, 0.86f, d));
            line[x] = qRgba(0, 0, 0, int(alpha * 255.0f + 0.5f));
        }
    }
    return image;
}

QImage DrawCrosshair(const TTextureEntry& entry, const TBackdrops&)
{
    if (entry.Variant != "plain")
        return {};
    QImage image = Transparent(QSize(entry.Size.Width, entry.Size.Height));
    // The crosshair is laid out on a 64-pixel grid and scaled by s. For a 128-pixel texture, s is
    // 2 and the arms run from 14 to 44 pixels out from the centre.
    const qreal s = image.width() / 64.0;
    const QPointF c(image.width() / 2.0, image.height() / 2.0);
    QPainterPath cross;
    for (const QPointF& dir : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        cross.moveTo(c + dir * 7 * s);
        cross.lineTo(c + dir * 22 * s);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A wider translucent black stroke goes under the white one, so the crosshair keeps a dark
    // outline on bright scenes.
    p.setPen(QPen(QColor(0, 0, 0, 170), 5 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(Qt::white, 2.6 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(QColor(0, 0, 0, 170), 1 * s));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2 * s, 2 * s);
    p.end();
    return image;
}

// The microphone meter: "dead" is the silent scale, "live" the lit one that
// the game uncovers as the voice gets louder.
QImage DrawMicMeter(const TTextureEntry& entry, const TBackdrops&)
{
    const bool live = entry.Variant == "live";
    if (!live && entry.Variant != "dead")
        return {};
    QImage image = ShownCanvas(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    constexpr int segments = 20;
    // The padding is 12% of the height and the gaps 0.8% of the width. The segment width shares
    // what remains among the 20 segments. Both variants share this geometry, so every lit segment
    // lies exactly over its dead one.
    const qreal pad = image.height() * 0.12, gap = image.width() * 0.008;
    const qreal width = (image.width() - 2 * pad - gap * (segments - 1)) / segments;
    for (int i = 0; i < segments; ++i) {
        const QRectF r(pad + i * (width + gap), pad, width, image.height() - 2 * pad);
        // t runs from 0 for the first segment to 1 for the last. Live colours blend green to
        // yellow over the first 60% and yellow to red over the rest. Example: segment 12 has t ≈
        // 0.632, which is 0.079 of the way from yellow to red.
        const float t = float(i) / (segments - 1);
        QColor colour = live ? (t < 0.6f ? ToQColor(Mix(Rgb(60, 200, 70), Rgb(240, 214, 40), t / 0.6f))
                                         : ToQColor(Mix(Rgb(240, 214, 40), Rgb(232, 52, 30), (t - 0.6f) / 0.4f)))
                             : QColor(70, 72, 76, 210);
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        // Lit segments get a stronger highlight at the top than dead ones, at 135% against 120%.
        face.setColorAt(0, colour.lighter(live ? 135 : 120));
        face.setColorAt(0.5, colour);
        face.setColorAt(1, colour.darker(140));
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.setBrush(face);
        p.drawRoundedRect(r, 1.5, 1.5);
    }
    p.end();
    return image;
}

} // namespace NS_KVX::TextureMaker
