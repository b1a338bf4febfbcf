#include "hudbuilder/HudPreviewPainting.h"

#include <QPainter>
#include <QPixmap>

#include "preview/HudPreview.h"

void PaintHudPreview(QPainter& painter, const QRect& bounds, const NS_KVX::THudBuilderSettings& hud,
                     const QPixmap* background)
{
    NS_KVX::DrawHudPreview(painter, bounds, &hud, background);
}

void PaintHudPresetCell(QPainter& painter, const QRect& bounds, double, const QString&,
                        const NS_KVX::THudBuilderSettings& hud, const QPixmap* background)
{
    PaintHudPreview(painter, bounds, hud, background);
}

void PaintPresetImageCell(QPainter& painter, const QRect& bounds, double, const QString&, const QPixmap* image)
{
    if (image && !image->isNull())
        painter.drawPixmap(bounds, *image);
}
