/*
 * Draws the spectator preview: a dark screen, then the player-name and map-name labels, each
 * unless hidden, then an optional overlay of render numbers, then a bevel frame.
 * SpectatorPreviewScale and SpectatorScaledTall serve both the drawing and the overlay lines, so
 * the overlay reports the same scale and talls the labels were drawn with.
 */
#include "preview/SpectatorPreview.h"

#include <QPainter>

#include <algorithm>

#include "preview/DrawingPrimitives.h"
#include "preview/GameText.h"
#include "preview/PainterScope.h"
#include "preview/PreviewFonts.h"

#include "model/AnchoredPosition.h"

namespace NS_KVX {

float SpectatorPreviewScale(int width)
{
    // The screen is taken as 16:9, so its height is width * 0.5625. Dividing by the virtual height
    // gives pixels per virtual unit. A 1280-wide control is 720 high, so the scale is 720 /
    // VirtualScreenHeight.
    return float(width) * 0.5625f / float(VirtualScreenHeight);
}

float SpectatorScaledTall(float scale, std::uint16_t tall)
{
    // The cap applies after scaling, so a tall of 100 at scale 2 gives 200 and is drawn at 126.
    return std::min(scale * float(tall), SpectatorMaxLabelTall);
}

QStringList SpectatorRenderInfoLines(int width, const TSpectatorSettings& spectator)
{
    const float s = SpectatorPreviewScale(width);
    const auto number = [](int value) { return QString::number(value); };
    // The render height truncates: a width of 1000 shows "1000x562". The scaled talls are shown
    // truncated to int, while the labels receive the float values.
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

// --- drawing ---------------------------------------------------------------------------

namespace {

constexpr TRgbaColor ScreenColor{64, 64, 64, 255};
constexpr TRgbaColor PlayerLabelColor{255, 144, 0, 255};
constexpr TRgbaColor MapLabelColor{192, 192, 192, 255};
const QColor RenderInfoColor(96, 168, 96);

void DrawRenderInfo(QPainter& painter, const QRect& bounds, float zoom, const TSpectatorSettings& spectator)
{
    // The painter state is saved so the overlay's font and pen do not carry into the bevel frame
    // drawn afterwards.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont font = MakeFontByName(u"Consolas", 14 * zoom, FontStyles::Bold);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(RenderInfoColor);
    const QStringList lines = SpectatorRenderInfoLines(bounds.width(), spectator);
    for (int k = 0; k < lines.size(); ++k)
        painter.drawText(QPointF(bounds.left() + 5 * zoom, bounds.top() + 3 * zoom + k * 15 * zoom + metrics.ascent()),
                         lines[k]);
    painter.restore();
}

} // namespace

void DrawSpectatorPreview(QPainter& painter, const QRect& bounds, float zoom, const TSpectatorSettings& spectator,
                          const TPreviewOptions& options, std::u16string_view mapText, std::u16string_view playerText)
{
    const TPainterScope scope(painter, bounds);
    const int width = bounds.width();
    const float s = SpectatorPreviewScale(width);
    painter.fillRect(bounds, ToQColor(ScreenColor));

    // The second and third values are the control's right and bottom edges, followed by its width
    // and the scale.
    const TLabelArea area{&painter, bounds.left() + width, bounds.top() + bounds.height(), width, s};
    // A hidden label is skipped entirely. Both labels take their tall through the same cap.
    if (!spectator.PlayerName_Hide)
        DrawSpectatorLabelText(area, spectator.PlayerName, SpectatorScaledTall(s, spectator.PlayerName.Tall),
                               playerText, spectator.PlayerName_Offset, RgbaToArgb(PlayerLabelColor));
    if (!spectator.MapName_Hide)
        DrawSpectatorLabelText(area, spectator.MapName, SpectatorScaledTall(s, spectator.MapName.Tall), mapText,
                               spectator.MapName_Offset, RgbaToArgb(MapLabelColor));

    // The overlay is drawn after the labels so it lies over them. The frame comes last and borders
    // everything.
    if (options.ShowRenderInfo)
        DrawRenderInfo(painter, bounds, zoom, spectator);
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkHotColor);
}

} // namespace NS_KVX
