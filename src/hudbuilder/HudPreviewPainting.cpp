#include "hudbuilder/HudPreviewPainting.h"

#include <QPainter>
#include <QPixmap>

#include "platform/QtText.h"
#include "preview/HudPresetCells.h"
#include "preview/HudPreview.h"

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

void PaintPresetImageCell(QPainter& painter, const QRect& bounds, double scale, const QString& caption,
                          const QPixmap* image)
{
    NS_KVX::DrawPresetImageCell(painter, bounds, float(scale), ToU16String(caption), image);
}
