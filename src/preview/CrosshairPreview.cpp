#include "preview/CrosshairPreview.h"

namespace NS_KVX {

int CrosshairPreviewMargin(float zoom)
{
    return int(zoom * 3.0f);
}

std::vector<const TCrosshairElement*> SingleCrosshairLayers(const TCrosshairSettings& crosshair)
{
    std::vector<const TCrosshairElement*> layers;
    for (std::size_t i = 0; i < crosshair.Single.size(); ++i)
        if (crosshair.SingleEnabled[i])
            layers.push_back(&crosshair.Single[i]);
    return layers;
}

std::vector<const TCrosshairElement*> WeaponCrosshairLayers(const TCrosshairSettings& crosshair,
                                                            const TCrosshairElement& weapon,
                                                            const TCrosshairElement& top)
{
    std::vector<const TCrosshairElement*> layers;
    if (crosshair.DifferentCrosshairs)
        layers.push_back(&weapon);
    else
        layers = SingleCrosshairLayers(crosshair);
    layers.push_back(&top);
    return layers;
}

namespace {

QString YesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

TPropertyBrush FlagBrush(bool on)
{
    return on ? TPropertyBrush::Highlight : TPropertyBrush::Normal;
}

} // namespace

TCrosshairPropertyCellLayout CrosshairPropertyCellLayout(const QRect& bounds, const TCrosshairElement& element,
                                                         bool isSingle)
{
    const double h = bounds.height() - 20;
    const double w = bounds.width() - 20;
    const int step = int(h * 0.15);
    const double top = bounds.top() + 10;
    const double valueX = bounds.left() + 10 + 0.73 * w;

    TCrosshairPropertyCellLayout layout;
    layout.FontSize = float(h * 0.09);
    const int swatchLeft = int(valueX);
    layout.Swatch = QRect(QPoint(swatchLeft, int(top)),
                          QPoint(int(swatchLeft + 0.7 * step) - 1, int(top + 0.7 * step) - 1));

    const TPropertyBrush antialiasCaption = isSingle ? TPropertyBrush::Normal : TPropertyBrush::Disabled;
    const QString captions[] = {QStringLiteral("Color:"),        QStringLiteral("Font height:"),
                                QStringLiteral("Outline:"),      QStringLiteral("Outline Antialiasing:"),
                                QStringLiteral("Antialiasing:"), QStringLiteral("Transparency:"),
                                QStringLiteral("Scanlines:")};
    const double captionX = bounds.left() + 10 + 0.03 * w;
    for (int row = 0; row < int(std::size(captions)); ++row)
        layout.Texts.push_back({captions[row], QPointF(captionX, top + row * step),
                                row == 3 ? antialiasCaption : TPropertyBrush::Normal});

    const QString tall = QString::number(element.Tall);
    const bool outline = TCrosshairElement_IsOutlineDrawn(element);
    const bool outlineAntialias = TCrosshairElement_IsOutlineAntialiased(element);
    const TPropertyBrush outlineAntialiasBrush =
        outlineAntialias ? TPropertyBrush::Highlight : antialiasCaption;
    const TPropertyCellText values[] = {
        {tall, {}, tall == QStringLiteral("40") ? TPropertyBrush::Normal : TPropertyBrush::Highlight},
        {YesNo(outline), {}, FlagBrush(outline)},
        {YesNo(outlineAntialias), {}, outlineAntialiasBrush},
        {YesNo(element.Antialias), {}, FlagBrush(element.Antialias)},
        {YesNo(element.Transparency), {}, FlagBrush(element.Transparency)},
        {YesNo(element.Scanlines), {}, FlagBrush(element.Scanlines)},
    };
    for (int row = 0; row < int(std::size(values)); ++row) {
        TPropertyCellText value = values[row];
        value.Origin = QPointF(valueX, top + (row + 1) * step);
        layout.Texts.push_back(value);
    }
    return layout;
}

QRect WeaponIconCellBox(const QRect& bounds, float zoom)
{
    const int m = CrosshairPreviewMargin(zoom);
    return QRect(bounds.left() + m, bounds.top() + m, bounds.width() - 2 * m, bounds.height() - 2 * m);
}

TWeaponIconGroupLayout WeaponIconGroupLayout(const QRect& box)
{
    const int w = box.width();
    const int h = box.height();
    const int halfWidth = int(0.5 * w);
    const int halfHeight = int(0.5 * h);
    const int rightX = int(box.left() + w - 0.5 * w);

    TWeaponIconGroupLayout layout;
    layout.Areas = {QRect(box.left(), box.top(), halfWidth, halfHeight),
                    QRect(rightX, box.top(), halfWidth, halfHeight),
                    QRect(box.left(), box.top() + halfHeight, w, halfHeight)};
    layout.SmallFontSize = float(h * 0.6);
    layout.LargeFontSize = float(h * 0.75);
    return layout;
}

} // namespace NS_KVX
