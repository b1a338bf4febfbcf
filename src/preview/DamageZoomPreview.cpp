/*
 * Computes and paints the damage-indicator, damage-screen-fill and zoom previews.
 * DamageIndicatorsLayout and ZoomLayout turn bounds and settings into polygons, lines and circles,
 * and DamageEffectColor decides whether the damage effect shows and in which colour. Both damage
 * painters go through DrawDamagePreview, which draws the button frame and calls its painting
 * lambda only when a colour comes back. The zoom painter fills the background, adds the vignette
 * when asked, draws lines and circles with antialiasing, then draws a bevel frame.
 */
#include "preview/DamageZoomPreview.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "model/AppSettings.h"
#include "preview/DrawingPrimitives.h"
#include "preview/PainterScope.h"

namespace NS_KVX {

TDamageIndicatorsLayout DamageIndicatorsLayout(const QRect& bounds, std::uint16_t indicatorsWide)
{
    // Inside the button's 1-pixel frame; right and bottom are exclusive here.
    const float x1 = float(bounds.left() + 1);
    const float y1 = float(bounds.top() + 1);
    const float right = float(bounds.left() + bounds.width());
    const float bottom = float(bounds.top() + bounds.height());
    const float w = float(bounds.width() - 2);
    const float h = float(bounds.height() - 2);

    // Each band is a trapezoid whose outer edge sits at 15% of the width and whose inner edge
    // moves in by 0.111% of the width per unit of indicatorsWide. For example, width 200 with wide
    // 100 gives outer 30 and inner 52.2. The outer edge spans from 18% of the height and the inner
    // edge from 33%, each measured from both top and bottom.
    const float outer = w * 0.15f;
    const float inner = w * (float(indicatorsWide) * 0.00111f + 0.15f);
    const float outerInset = h * 0.18f;
    const float innerInset = h * 0.33f;

    TDamageIndicatorsLayout layout;
    layout.Left << QPointF(x1 + outer, y1 + outerInset) << QPointF(x1 + inner, y1 + innerInset)
                << QPointF(x1 + inner, bottom - 1 - innerInset) << QPointF(x1 + outer, bottom - 1 - outerInset);
    // The right band mirrors the left about the vertical centre, measured back from right - 1.
    layout.Right << QPointF(right - 1 - outer, y1 + outerInset) << QPointF(right - 1 - inner, y1 + innerInset)
                 << QPointF(right - 1 - inner, bottom - 1 - innerInset)
                 << QPointF(right - 1 - outer, bottom - 1 - outerInset);
    return layout;
}

std::optional<TRgbaColor> DamageEffectColor(const TRgbaColor& color, std::uint8_t animatedAlpha, bool animatedMode,
                                            bool animating)
{
    // In static mode the colour shows unchanged; in animated mode nothing shows unless an
    // animation is running, and then the colour takes animatedAlpha.
    if (!animatedMode)
        return color;
    if (!animating)
        return std::nullopt;
    TRgbaColor animated = color;
    animated.A = animatedAlpha;
    return animated;
}

namespace {

// A size of 1 pixel or less would vanish; the game keeps such widgets visible.
int AtLeastTwo(int size)
{
    // Zero and negative sizes also become 2.
    return size <= 1 ? 2 : size;
}

} // namespace

TZoomLayout ZoomLayout(const QRect& bounds, float zoom, const TZoomSettings& sizes)
{
    // Settings values are multiplied by zoom × 0.62 to get preview pixels.
    const float s = zoom * 0.62f;
    const int w = bounds.width();
    const int h = bounds.height();

    TZoomLayout layout;
    layout.Center = QPoint(bounds.left() + w / 2, bounds.top() + h / 2);
    const int cx = w / 2;
    const int cy = h / 2;

    // If either the height or the gap is zero, no lines are drawn.
    if (sizes.LinesHeight != 0 && sizes.LinesGap != 0) {
        const int lineHeight = AtLeastTwo(int(s * sizes.LinesHeight));
        const int gap = AtLeastTwo(int(s * sizes.LinesGap));
        const auto addLine = [&](int x) {
            layout.Lines.emplace_back(bounds.left() + x, bounds.top() + cy - lineHeight / 2, bounds.left() + x,
                                      bounds.top() + cy + lineHeight / 2);
        };
        // The centre and the first gap on each side stay empty.
        for (int x = cx - 2 * gap; x > gap; x -= gap)
            addLine(x);
        for (int x = cx + 2 * gap; x < w - gap; x += gap)
            addLine(x);
    }
    for (const std::uint16_t radius : {sizes.Circle1Radius, sizes.Circle2Radius}) {
        if (radius == 0)
            continue;
        // Each circle is a square box of side 2r centred on the preview, and a radius of zero adds
        // no circle.
        const int r = AtLeastTwo(int(s * radius));
        layout.Circles.emplace_back(layout.Center.x() - r, layout.Center.y() - r, 2 * r, 2 * r);
    }
    return layout;
}

// --- drawing ---------------------------------------------------------------------------

namespace {

// Both damage previews: the button's frame, then the effect when the alpha rule shows it.
template <typename PaintEffect>
void DrawDamagePreview(QPainter& painter, const QRect& bounds, const TRgbaColor& color, std::uint8_t animatedAlpha,
                       bool animatedMode, bool animating, PaintEffect paintEffect)
{
    const TPainterScope scope(painter, bounds);
    PaintButtonWithFrame(painter, bounds, false);
    if (const auto shown = DamageEffectColor(color, animatedAlpha, animatedMode, animating))
        paintEffect(ToQColor(*shown));
}

} // namespace

void DrawDamageIndicatorsPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings& hud,
                                 std::uint8_t animatedAlpha, bool animatedMode, bool animating)
{
    DrawDamagePreview(painter, bounds, hud.Colors.Color_DamageIndicators, animatedAlpha, animatedMode, animating,
                      [&](const QColor& color) {
                          const TDamageIndicatorsLayout layout =
                              DamageIndicatorsLayout(bounds, hud.Damage.DamageIndicatorsWide);
                          QPainterPath bands;
                          // With odd-even filling, where the two bands overlap, the overlap is
                          // left unfilled.
                          bands.setFillRule(Qt::OddEvenFill);
                          bands.addPolygon(layout.Left);
                          bands.closeSubpath();
                          bands.addPolygon(layout.Right);
                          bands.closeSubpath();
                          painter.fillPath(bands, color);
                      });
}

void DrawDamageScreenFillPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings& hud,
                                 std::uint8_t animatedAlpha, bool animatedMode, bool animating)
{
    DrawDamagePreview(painter, bounds, hud.Colors.Color_DamageScreenFill, animatedAlpha, animatedMode, animating,
                      [&](const QColor& color) { painter.fillRect(bounds.adjusted(1, 1, -1, -1), color); });
}

void DrawZoomPreview(QPainter& painter, const QRect& bounds, float zoom, const THudBuilderSettings& hud,
                     const TRgbaColor& backgroundColor, const QPixmap* background)
{
    const TPainterScope scope(painter, bounds);
    painter.fillRect(bounds, QColor(backgroundColor.R, backgroundColor.G, backgroundColor.B));
    // The vignette is drawn only when a non-null pixmap is given and the setting is on; otherwise
    // the flat colour shows.
    if (background != nullptr && !background->isNull() && hud.Zoom.UseZoomVignette)
        painter.drawPixmap(bounds, *background);

    const TZoomLayout layout = ZoomLayout(bounds, zoom, hud.Zoom);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The pen width follows the zoom, so the lines thicken with the page.
    painter.setPen(QPen(ToQColor(hud.Colors.Color_ZoomWidgets), zoom));
    painter.setBrush(Qt::NoBrush);
    for (const QLine& line : layout.Lines)
        painter.drawLine(line);
    for (const QRect& circle : layout.Circles)
        painter.drawEllipse(circle);
    // Antialiasing is switched off before the frame so its bevel lines stay sharp.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkColor);
}

} // namespace NS_KVX
