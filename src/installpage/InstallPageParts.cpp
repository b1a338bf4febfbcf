/*
 * Draws two pieces of the install page that the style cannot: a folder icon with its own picture
 * for the hovered state, and a progress bar that paints its own caption. The bar has the style
 * draw the frame and chunk with text turned off. It then draws the caption twice, under two clip
 * rectangles that split at the end of the fill, so each part gets a colour that stands out from
 * what lies beneath it. With an empty range it shows the caption on a plate of its own instead.
 */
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
        // Turned off so the style's own caption cannot show under the two clipped passes below.
        option.textVisible = false;
        painter.drawControl(QStyle::CE_ProgressBar, option);
        const int span = maximum() - minimum();
        // Fill width in pixels, multiplied before dividing so small ranges still step: width 200,
        // range 0..100, value 25 gives 200 * 25 / 100 = 50.
        const int filled = span > 0 ? width() * (value() - minimum()) / span : 0;
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        // Equal minimum and maximum is Qt's busy mode: there is no value to split the caption at.
        if (span == 0) {
            PaintWaitingText(painter);
            return;
        }
        const QString caption = text();
        // First pass covers only the filled columns, in a fixed dark colour that reads on the
        // chunk.
        painter.setClipRect(QRect(0, 0, filled, height()));
        painter.setPen(QColor(16, 16, 16));
        painter.drawText(rect(), Qt::AlignCenter, caption);
        // Second pass covers the remaining columns, in the palette's text colour for the empty
        // groove.
        painter.setClipRect(QRect(filled, 0, width() - filled, height()));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, caption);
    }

private:
    // Without a range the bar moves to and fro under what it waits for, told
    // on a plate of its own so the moving part never hides a letter.
    void PaintWaitingText(QPainter& painter)
    {
        // The raw format is used because Qt's text() is empty in busy mode.
        const QString caption = format();
        if (caption.isEmpty())
            return;
        const QRect text = painter.fontMetrics().boundingRect(rect(), Qt::AlignCenter, caption);
        // The plate stays inside a one-pixel border and spans the caption plus PlatePadding on
        // each side, at full inner height.
        const QRect inside = rect().adjusted(1, 1, -1, -1);
        const QRect plate =
            QRect(text.left() - PlatePadding, inside.top(), text.width() + 2 * PlatePadding, inside.height())
                .intersected(inside);
        // Active-group colours keep the plate the same when the window loses focus.
        painter.fillRect(plate, palette().color(QPalette::Active, QPalette::Window));
        painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, caption);
    }

    static constexpr int PlatePadding = 10;
};

} // namespace

QIcon FolderGlyph(int size)
{
    const QSize extent(size, size);
    // The hot picture is registered for QIcon::Active at size by size, the mode a button uses
    // while hovered.
    QIcon glyph = ShellIcon(QStringLiteral(":/shell/folder.svg"));
    glyph.addFile(QStringLiteral(":/shell/folder_hot.svg"), extent, QIcon::Active);
    return glyph;
}

QProgressBar* MakeReadableProgressBar(QWidget* parent)
{
    // Returned as a plain QProgressBar; the parent owns it by Qt's object tree.
    return new TReadableProgressBar(parent);
}
