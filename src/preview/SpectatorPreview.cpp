#include "preview/SpectatorPreview.h"

#include <algorithm>

#include "model/AnchoredPosition.h"

namespace NS_KVX {

float SpectatorPreviewScale(int width)
{
    return float(width) * 0.5625f / float(VirtualScreenHeight);
}

float SpectatorScaledTall(float scale, std::uint16_t tall)
{
    return std::min(scale * float(tall), SpectatorMaxLabelTall);
}

QStringList SpectatorRenderInfoLines(int width, const TSpectatorSettings& spectator)
{
    const float s = SpectatorPreviewScale(width);
    const auto number = [](int value) { return QString::number(value); };
    return {
        QStringLiteral("render aspect ratio: 16:9"),
        QStringLiteral("render res: ") + QString::number(unsigned(width)) + u'x' + number(int(width * 0.5625)),
        QStringLiteral("render scale: ") + QString::number(double(s), 'f', 6),
        QStringLiteral("hl2dm hud font max tall: ") + number(int(SpectatorMaxLabelTall)),
        QStringLiteral("plr_name picked tall: ") + number(spectator.PlayerName.Tall),
        QStringLiteral("plr_name scaled tall: ") + number(int(SpectatorScaledTall(s, spectator.PlayerName.Tall))),
        QStringLiteral("map_name picked tall: ") + number(spectator.MapName.Tall),
        QStringLiteral("map_name scaled tall: ") + number(int(SpectatorScaledTall(s, spectator.MapName.Tall))),
    };
}

} // namespace NS_KVX
