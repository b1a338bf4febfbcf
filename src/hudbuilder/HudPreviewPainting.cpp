/*
 * Thin adapters between the HUD builder's Qt widgets and the NS_KVX preview painters. Each one
 * narrows the double scale to float, turns the QString caption into the UTF-16 string the painters
 * take, and passes the painter and bounds through unchanged. The weapon-slot, damage and zoom
 * previews take no build argument; they always draw the build that GetActiveHud picks from the
 * settings, so they follow whatever the builder has made active.
 */
#include "hudbuilder/HudPreviewPainting.h"

#include <QPainter>
#include <QPixmap>

#include "model/AppSettings.h"
#include "platform/QtText.h"
#include "preview/DamageZoomPreview.h"
#include "preview/HudPresetCells.h"
#include "preview/HudPreview.h"
#include "preview/WeaponSlotsPreview.h"

void PaintHudPreview(QPainter& painter, const QRect& bounds, const NS_KVX::THudBuilderSettings& hud,
                     const QPixmap* background, const NS_KVX::TAppSettings& settings)
{
    NS_KVX::DrawHudPreview(painter, bounds, &hud, background, settings);
}

void PaintHudPresetCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                        const NS_KVX::THudBuilderSettings& hud, const QPixmap* background,
                        const NS_KVX::TAppSettings& settings)
{
    // The painter takes the settings before the background, which is the reverse of this
    // function's own parameter order.
    NS_KVX::DrawHudPresetCell(painter, bounds, float(scale), ToU16String(caption), hud, settings, background);
}

void PaintEmptyHudCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                       const QPixmap* background, const NS_KVX::TAppSettings& settings)
{
    NS_KVX::DrawEmptyHudCell(painter, bounds, float(scale), ToU16String(caption), settings, background);
}

void PaintPresetImageCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                          const QPixmap* image)
{
    NS_KVX::DrawPresetImageCell(painter, bounds, float(scale), ToU16String(caption), image);
}

void PaintWeaponSlotsPreview(QPainter& painter, const QRect& bounds, const NS_KVX::TAppSettings& settings)
{
    // The weapon-slot preview gets no picture, only the builder's preview background colour to
    // draw on.
    NS_KVX::DrawWeaponSlotsPreview(painter, bounds, *NS_KVX::GetActiveHud(settings),
                                   settings.HudBuilder.PreviewBackgroundColor);
}

void PaintDamageIndicatorsPreview(QPainter& painter, const QRect& bounds, const NS_KVX::TAppSettings& settings,
                                  std::uint8_t animatedAlpha, bool animatedMode, bool animating)
{
    // The three animation arguments pass through untouched; choosing between the static alpha and
    // the animated alpha happens inside the painter.
    NS_KVX::DrawDamageIndicatorsPreview(painter, bounds, *NS_KVX::GetActiveHud(settings), animatedAlpha, animatedMode,
                                        animating);
}

void PaintDamageScreenFillPreview(QPainter& painter, const QRect& bounds, const NS_KVX::TAppSettings& settings,
                                  std::uint8_t animatedAlpha, bool animatedMode, bool animating)
{
    NS_KVX::DrawDamageScreenFillPreview(painter, bounds, *NS_KVX::GetActiveHud(settings), animatedAlpha, animatedMode,
                                        animating);
}

void PaintZoomPreview(QPainter& painter, const QRect& bounds, double scale, const QPixmap* background,
                      const NS_KVX::TAppSettings& settings)
{
    // The pointer GetActiveHud returns is dereferenced here, so an active HUD must exist whenever
    // the zoom page paints.
    NS_KVX::DrawZoomPreview(painter, bounds, float(scale), *NS_KVX::GetActiveHud(settings),
                            settings.HudBuilder.PreviewBackgroundColor, background);
}
