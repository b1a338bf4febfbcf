#include "shell/ShellResources.h"

#include <QPainter>
#include <QSvgRenderer>

void EnsureShellResources()
{
    // A function-local static is initialised once, so repeated calls register the resources only
    // once.
    static const bool registered = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    (void)registered;
}

QPixmap ShellPicture(const QString& path, const QSize& size)
{
    EnsureShellResources();
    // The transparent fill leaves the undrawn parts clear; for a drawing that cannot be loaded, a
    // null pixmap is returned instead.
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

QIcon ShellIcon(const QString& path, const QSize& size)
{
    QIcon icon;
    icon.addPixmap(ShellPicture(path, size));
    // The copy at twice the size, with pixel ratio 2, is the one a high-density screen picks at
    // the same logical size.
    QPixmap sharp = ShellPicture(path, size * 2);
    sharp.setDevicePixelRatio(2);
    icon.addPixmap(sharp);
    return icon;
}
