#include "installpage/InstallPageParts.h"

#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include "ui/ShellResources.h"

namespace {

class TReadableProgressBar final : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        option.textVisible = false;
        painter.drawControl(QStyle::CE_ProgressBar, option);
        const int span = maximum() - minimum();
        const int filled = span > 0 ? width() * (value() - minimum()) / span : 0;
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        // Without a range the bar moves to and fro: it shows what it waits for.
        const QString caption = maximum() == minimum() ? format() : text();
        painter.setClipRect(QRect(0, 0, filled, height()));
        painter.setPen(QColor(16, 16, 16));
        painter.drawText(rect(), Qt::AlignCenter, caption);
        painter.setClipRect(QRect(filled, 0, width() - filled, height()));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, caption);
    }
};

} // namespace

QIcon FolderGlyph(int size)
{
    const QSize extent(size, size);
    QIcon glyph = ShellIcon(QStringLiteral(":/shell/folder.svg"));
    glyph.addFile(QStringLiteral(":/shell/folder_hot.svg"), extent, QIcon::Active);
    return glyph;
}

QProgressBar* MakeReadableProgressBar(QWidget* parent)
{
    return new TReadableProgressBar(parent);
}
