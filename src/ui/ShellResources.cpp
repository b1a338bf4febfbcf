#include "ui/ShellResources.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <array>
#include <memory>

namespace {

// Draws a picture of the resources straight into a pixmap of the size shown,
// kept for the next paint, or straight where it is painted; the picture is
// read when first needed. Qt's own engine reads every picture up front, then
// draws into an image and converts it, several times slower: that was most
// of the first paint.
class TShellPictureEngine final : public QIconEngine {
public:
    explicit TShellPictureEngine(const QString& path) { Paths[QIcon::Normal] = path; }

    QIconEngine* clone() const override { return new TShellPictureEngine(*this); }
    QString key() const override { return QStringLiteral("KvxShellPicture"); }
    bool isNull() override { return Paths[QIcon::Normal].isEmpty(); }

    void addFile(const QString& path, const QSize&, QIcon::Mode mode, QIcon::State) override
    {
        Paths[mode] = path;
        Pictures[mode].reset();
        Shown[mode] = {};
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QSvgRenderer* picture = Picture(mode);
        return picture ? picture->defaultSize().scaled(size, Qt::KeepAspectRatio) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        QPixmap& shown = Shown[mode];
        if (shown.isNull() || shown.size() != actual)
            shown = Draw(actual, mode);
        return shown;
    }

    // Painted straight where it shows: a large picture (a game tile) keeps no
    // pixmap of its own in memory, and the first paint fills none.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize shown = actualSize(rect.size(), mode, state);
        const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect);
        if (mode != QIcon::Normal && Paths[mode].isEmpty()) {
            // The style's look of the mode is made from a drawn pixmap.
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
            painter->drawPixmap(place, pixmap((QSizeF(shown) * ratio).toSize(), mode, state));
        } else if (QSvgRenderer* picture = Picture(mode)) {
            // A drawing may reach past its frame; only the frame shows.
            painter->save();
            painter->setClipRect(place, Qt::IntersectClip);
            picture->render(painter, place);
            painter->restore();
        }
    }

private:
    // A mode without a picture of its own shows the normal one.
    QSvgRenderer* Picture(QIcon::Mode mode)
    {
        if (Paths[mode].isEmpty())
            mode = QIcon::Normal;
        if (!Pictures[mode])
            Pictures[mode] = std::make_shared<QSvgRenderer>(Paths[mode]);
        return Pictures[mode]->isValid() ? Pictures[mode].get() : nullptr;
    }

    // The style makes the modes without a picture of their own (a disabled
    // glyph greyed) from the normal one.
    QPixmap Draw(const QSize& size, QIcon::Mode mode)
    {
        QSvgRenderer* picture = Picture(mode);
        if (!picture || size.isEmpty())
            return {};
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            picture->render(&painter);
        }
        if (mode == QIcon::Normal || !Paths[mode].isEmpty())
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    // By mode: Normal, Disabled, Active, Selected.
    std::array<QString, 4> Paths;
    std::array<std::shared_ptr<QSvgRenderer>, 4> Pictures;
    std::array<QPixmap, 4> Shown;
};

} // namespace

void EnsureShellResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    (void)registered;
}

QIcon ShellIcon(const QString& path)
{
    EnsureShellResources();
    return QIcon(new TShellPictureEngine(path));
}
