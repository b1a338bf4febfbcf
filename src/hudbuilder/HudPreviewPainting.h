#pragma once
// The one place where the HUD builder and the HUD selection page hand their
// preview controls to the preview painters, with the settings they show.

#include <QString>
#include <cstdint>

class QPainter;
class QPixmap;
class QRect;

namespace NS_KVX {
struct TAppSettings;
struct THudBuilderSettings;
} // namespace NS_KVX

// A HUD build over the background picture (null: the preview colour).
void PaintHudPreview(QPainter& painter, const QRect& bounds, const NS_KVX::THudBuilderSettings& hud,
                     const QPixmap* background, const NS_KVX::TAppSettings& settings);
// A selection-grid cell: a build with its caption.
void PaintHudPresetCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                        const NS_KVX::THudBuilderSettings& hud, const QPixmap* background,
                        const NS_KVX::TAppSettings& settings);
// A selection-grid cell of a slot without a build: background and caption.
void PaintEmptyHudCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                       const QPixmap* background, const NS_KVX::TAppSettings& settings);
// A selection-grid cell: a picture with its caption.
void PaintPresetImageCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                          const QPixmap* image);
// The weapon selection of the HUD in use.
void PaintWeaponSlotsPreview(QPainter& painter, const QRect& bounds, const NS_KVX::TAppSettings& settings);
// The damage effects of the HUD in use: static at their own alpha, or, in
// the animated mode, at the animation's alpha while it runs.
void PaintDamageIndicatorsPreview(QPainter& painter, const QRect& bounds, const NS_KVX::TAppSettings& settings,
                                  std::uint8_t animatedAlpha, bool animatedMode, bool animating);
void PaintDamageScreenFillPreview(QPainter& painter, const QRect& bounds, const NS_KVX::TAppSettings& settings,
                                  std::uint8_t animatedAlpha, bool animatedMode, bool animating);
// The zoom overlay of the HUD in use over its vignette picture (may be null).
void PaintZoomPreview(QPainter& painter, const QRect& bounds, double scale, const QPixmap* background,
                      const NS_KVX::TAppSettings& settings);
