#include "hudbuilder/HudPreviewPainting.h"

#include <QPainter>
#include <QPixmap>

#include "platform/QtText.h"
#include "preview/DamageZoomPreview.h"
#include "preview/HudPresetCells.h"
#include "preview/HudPreview.h"
#include "preview/WeaponSlotsPreview.h"

void PaintHudPreview(QPainter& painter, const QRect& bounds, const NS_KVX::THudBuilderSettings& hud,
                     const QPixmap* background)
{
    NS_KVX::DrawHudPreview(painter, bounds, &hud, background);
}

void PaintHudPresetCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                        const NS_KVX::THudBuilderSettings& hud, const QPixmap* background)
{
    NS_KVX::DrawHudPresetCell(painter, bounds, float(scale), ToU16String(caption), hud, background);
}

void PaintEmptyHudCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                       const QPixmap* background)
{
    NS_KVX::DrawEmptyHudCell(painter, bounds, float(scale), ToU16String(caption), background);
}

void PaintPresetImageCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                          const QPixmap* image)
{
    NS_KVX::DrawPresetImageCell(painter, bounds, float(scale), ToU16String(caption), image);
}

void PaintWeaponSlotsPreview(QPainter& painter, const QRect& bounds)
{
    NS_KVX::DrawWeaponSlotsPreview(painter, bounds);
}

void PaintDamageIndicatorsPreview(QPainter& painter, const QRect& bounds, std::uint8_t animatedAlpha,
                                  bool animatedMode, bool animating)
{
    NS_KVX::DrawDamageIndicatorsPreview(painter, bounds, animatedAlpha, animatedMode, animating);
}

void PaintDamageScreenFillPreview(QPainter& painter, const QRect& bounds, std::uint8_t animatedAlpha,
                                  bool animatedMode, bool animating)
{
    NS_KVX::DrawDamageScreenFillPreview(painter, bounds, animatedAlpha, animatedMode, animating);
}

void PaintZoomPreview(QPainter& painter, const QRect& bounds, double scale, const QPixmap* background)
{
    NS_KVX::DrawZoomPreview(painter, bounds, float(scale), background);
}
