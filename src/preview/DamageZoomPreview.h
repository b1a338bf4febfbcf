#pragma once
// The previews of the HUD builder's Damage and Zoom pages: the directional
// damage indicators, the damage screen fill and the zoom overlay, drawn in
// proportion to their control from the HUD in use (GetActiveHud).

#include <QLine>
#include <QPolygonF>
#include <QRect>

#include <optional>
#include <vector>

#include "model/Colors.h"
#include "model/HudBuild.h"

class QPainter;
class QPixmap;

namespace NS_KVX {

// The two bracket-shaped bands inside a button's frame; they grow with the
// build's indicator width.
struct TDamageIndicatorsLayout {
    QPolygonF Left;
    QPolygonF Right;
};
TDamageIndicatorsLayout DamageIndicatorsLayout(const QRect& bounds, std::uint16_t indicatorsWide);

// The colour an effect is drawn in: with its stored alpha outside the
// animated mode, with the animation's alpha while it runs, and not at all
// while the animated preview waits for a click.
std::optional<TRgbaColor> DamageEffectColor(const TRgbaColor& color, std::uint8_t animatedAlpha, bool animatedMode,
                                            bool animating);

struct TZoomLayout {
    QPoint Center;
    std::vector<QLine> Lines;
    std::vector<QRect> Circles;
};
// zoom is the page's scale factor; the overlay keeps the game's proportions
// at that scale whatever the control's size.
TZoomLayout ZoomLayout(const QRect& bounds, float zoom, const TZoomSettings& sizes);

// Both damage previews of hud paint the button's face and frame first.
void DrawDamageIndicatorsPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings& hud,
                                 std::uint8_t animatedAlpha, bool animatedMode, bool animating);
void DrawDamageScreenFillPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings& hud,
                                 std::uint8_t animatedAlpha, bool animatedMode, bool animating);
// The zoom overlay of hud over backgroundColor (shown opaque); background is
// the vignette picture, shown only when the build uses it.
void DrawZoomPreview(QPainter& painter, const QRect& bounds, float zoom, const THudBuilderSettings& hud,
                     const TRgbaColor& backgroundColor, const QPixmap* background);

} // namespace NS_KVX
