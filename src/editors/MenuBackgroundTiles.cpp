#include "editors/MenuBackgroundTiles.h"

#include <QLinearGradient>
#include <QPainter>

using namespace NS_KVX;

namespace {

constexpr QSize TileSize(320, 180);

// The game's own menu is not unpacked, so there is no picture of it to show:
// a plain dark picture with a grey horizon stands for it.
QPixmap GameOwnBackground()
{
    QPixmap picture(TileSize);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, TileSize.height());
    sky.setColorAt(0, QColor(70, 78, 88));
    sky.setColorAt(1, QColor(28, 30, 34));
    painter.fillRect(QRect(QPoint(0, 0), TileSize), sky);
    painter.fillRect(QRect(0, TileSize.height() * 2 / 3, TileSize.width(), 4), QColor(150, 150, 150));
    return picture;
}

} // namespace

QPixmap MenuBackgroundTilePicture(TMenuThemePreset background, bool darker)
{
    const int index = background < MenuThemePresetCount ? background : MenuThemePresetCount - 1;
    if (index == 0)
        return GameOwnBackground();
    // Drawn at build time with the background textures the install writes.
    return QPixmap(QStringLiteral(":/menutiles/%1_%2.png")
                       .arg(index, 2, 10, QLatin1Char('0'))
                       .arg(darker ? QStringLiteral("dark") : QStringLiteral("normal")));
}
