#include "editors/MenuBackgroundTiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

using namespace NS_KVX;

namespace {

constexpr QSize TileSize(320, 180);
constexpr int DarkerPercent = 160;

struct TTileColors {
    QColor Top;
    QColor Bottom;
    QColor Mark;
};

// Sky, ground and emblem colours per background, in background order.
constexpr std::array<TTileColors, MenuThemePresetCount> TileColors = {{
    {QColor(70, 78, 88), QColor(28, 30, 34), QColor(150, 150, 150)},
    {QColor(96, 110, 128), QColor(40, 44, 52), QColor(255, 168, 0)},
    {QColor(120, 24, 20), QColor(30, 8, 8), QColor(255, 90, 40)},
    {QColor(20, 70, 120), QColor(6, 20, 40), QColor(80, 200, 255)},
    {QColor(40, 100, 50), QColor(10, 30, 14), QColor(160, 240, 110)},
    {QColor(60, 80, 110), QColor(14, 18, 28), QColor(120, 170, 230)},
    {QColor(110, 96, 70), QColor(36, 30, 20), QColor(230, 200, 140)},
    {QColor(150, 110, 40), QColor(40, 26, 8), QColor(255, 200, 60)},
    {QColor(200, 120, 20), QColor(60, 30, 4), QColor(255, 230, 160)},
    {QColor(40, 60, 90), QColor(10, 14, 24), QColor(200, 220, 255)},
    {QColor(90, 40, 110), QColor(24, 10, 30), QColor(230, 160, 255)},
}};

// A lambda-like emblem: a ring with a slanted stroke and a shorter leg.
void DrawEmblem(QPainter& painter, const QColor& colour, int background)
{
    const QPointF centre(TileSize.width() * (0.3 + 0.04 * (background % 5)), TileSize.height() * 0.45);
    const qreal radius = 44 + 3 * (background % 4);
    QPen pen(colour, 9, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath lambda;
    lambda.moveTo(centre + QPointF(-radius * 0.35, -radius * 0.6));
    lambda.lineTo(centre + QPointF(radius * 0.45, radius * 0.6));
    lambda.moveTo(centre + QPointF(0.05 * radius, 0));
    lambda.lineTo(centre + QPointF(-radius * 0.45, radius * 0.6));
    painter.drawPath(lambda);
}

} // namespace

QPixmap MenuBackgroundTilePicture(TMenuThemePreset background, bool darker)
{
    const int index = background < MenuThemePresetCount ? background : MenuThemePresetCount - 1;
    // The game's own background is not unpacked, so it has no darker form.
    const bool dark = darker && index != 0;
    const TTileColors& colours = TileColors[std::size_t(index)];
    const auto shade = [dark](const QColor& colour) { return dark ? colour.darker(DarkerPercent) : colour; };

    QPixmap picture(TileSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, TileSize.height());
    sky.setColorAt(0, shade(colours.Top));
    sky.setColorAt(1, shade(colours.Bottom));
    painter.fillRect(QRect(QPoint(0, 0), TileSize), sky);
    if (index == 0) {
        // The game's own menu: a plain dark picture with a grey horizon.
        painter.fillRect(QRect(0, TileSize.height() * 2 / 3, TileSize.width(), 4), shade(colours.Mark));
        return picture;
    }
    DrawEmblem(painter, shade(colours.Mark), index);
    return picture;
}
