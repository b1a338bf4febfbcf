/*
 * Implements a strip or grid of tiles, each a picture and a caption, moved through by mouse, wheel
 * and keys. In a strip it scrolls sideways with arrow buttons painted over its ends; in a grid it
 * scrolls down by whole rows with a child QScrollBar, as isGrid decides. Scroll holds the pixel
 * offset in either mode, and changes to the tiles, sizes, spacing or widget size clamp it to
 * maxScroll and call syncScrollBar so the bar mirrors it. Current is the keyboard tile, Checked
 * the activated one drawn with a tick, and Hovered the one under the mouse. tileRect is the one
 * layout source that painting, hit testing and scrolling share.
 */
#include "platform/widgets/TileStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include "platform/widgets/FocusFrame.h"
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

namespace {
constexpr int ScrollButtonWidth = 28;
constexpr int FrameWidth = 3;
constexpr int TextMargin = 8;

// The mark of the checked tile, a tick half as tall again as the caption:
// drawn with the pen, since a check-mark character is not in the interface
// face and Qt would search the system's fonts for one.
void PaintCheckMark(QPainter& painter, const QRect& area, const QFont& font, const QColor& color)
{
    // The tick's box is 1.6 times the font's ascent and sits in the area's top-right corner; the
    // stroke is 0.18 of the box.
    const qreal size = 1.6 * QFontMetricsF(font).ascent();
    const QRectF box(area.right() + 1 - size, area.top(), size, size);
    QPainterPath tick;
    tick.moveTo(box.left() + 0.12 * size, box.top() + 0.55 * size);
    tick.lineTo(box.left() + 0.4 * size, box.top() + 0.85 * size);
    tick.lineTo(box.left() + 0.92 * size, box.top() + 0.15 * size);
    painter.strokePath(tick, QPen(color, 0.18 * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

TileStrip::TileStrip(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    GridBar = new QScrollBar(Qt::Vertical, this);
    GridBar->setObjectName("GridScrollBar");
    GridBar->hide();
    // The bar's value becomes a relative scroll, so scrollBy clamps it and then calls
    // syncScrollBar, which sets the value back with signals blocked.
    connect(GridBar, &QScrollBar::valueChanged, this, [this](int value) { scrollBy(value - Scroll); });
}

void TileStrip::syncScrollBar()
{
    // The bar shows only in a grid and only while there is something to scroll.
    const int range = isGrid() ? maxScroll() : 0;
    if (range == 0) {
        GridBar->hide();
        return;
    }
    const int barWidth = GridBar->sizeHint().width();
    GridBar->setGeometry(width() - barWidth, 0, barWidth, height());
    // Without the blocker, setRange and setValue would emit valueChanged and re-enter scrollBy.
    const QSignalBlocker blocker(GridBar);
    GridBar->setRange(0, range);
    // One page is the visible height and one step is one row, matching how the grid scrolls.
    GridBar->setPageStep(height());
    GridBar->setSingleStep(rowPitch());
    GridBar->setValue(Scroll);
    GridBar->show();
}

void TileStrip::clear()
{
    Tiles.clear();
    // Every index returns to -1 because no tile remains; no currentChanged is emitted.
    Current = Checked = Hovered = -1;
    Scroll = 0;
    updateGeometry();
    syncScrollBar();
    update();
}

int TileStrip::addTile(const QIcon& picture, const QString& caption)
{
    Tiles.push_back({picture, caption});
    updateGeometry();
    syncScrollBar();
    update();
    return count() - 1;
}

QString TileStrip::caption(int index) const
{
    return index >= 0 && index < count() ? Tiles[std::size_t(index)].Caption : QString();
}

void TileStrip::setTileSize(const QSize& size)
{
    TileSize = size;
    // maxScroll depends on the tile size, so the old offset may now lie past the end.
    Scroll = std::clamp(Scroll, 0, maxScroll());
    updateGeometry();
    syncScrollBar();
    update();
}

void TileStrip::setSpacing(int gap, int indent)
{
    Gap = std::max(0, gap);
    Indent = std::max(0, indent);
    Scroll = std::clamp(Scroll, 0, maxScroll());
    updateGeometry();
    syncScrollBar();
    update();
}

void TileStrip::setGridRows(int preferredRows, int margin)
{
    GridRows = std::max(0, preferredRows);
    GridMargin = std::max(0, margin);
    // A grid grows in height like in width, while a strip keeps a fixed height. Scroll resets
    // because it changes axis between the two modes.
    setSizePolicy(QSizePolicy::Expanding, isGrid() ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    Scroll = 0;
    updateGeometry();
    syncScrollBar();
    update();
}

// As many columns as the width holds: a column more would reach past the
// strip's edge, where the page would have to scroll sideways to show it.
int TileStrip::gridColumns() const
{
    if (!isGrid() || Tiles.empty())
        return std::max(1, count());
    // Every column takes a tile width plus a gap except the last, so one gap is added to the room:
    // width 500, Indent 10, Gap 8 and tiles 100 wide give 488/108 = 4 columns. The clamp keeps at
    // least one column and no more than there are tiles; a strip or an empty grid counts all tiles
    // as one row.
    const int fit = (width() - 2 * Indent + Gap) / std::max(1, TileSize.width() + Gap);
    return std::clamp(fit, 1, count());
}

int TileStrip::gridRowCount() const
{
    const int columns = gridColumns();
    // Ceiling division: 10 tiles in 4 columns give 3 rows.
    return (count() + columns - 1) / columns;
}

int TileStrip::contentHeight() const
{
    const int rows = gridRowCount();
    return 2 * GridMargin + rows * TileSize.height() + std::max(0, rows - 1) * Gap;
}

void TileStrip::setTextColor(const QColor& color)
{
    TextColor = color;
    update();
}

void TileStrip::setHighlightColor(const QColor& color)
{
    HighlightColor = color;
    update();
}

void TileStrip::setCurrentIndex(int index)
{
    // Out-of-range and unchanged indices are ignored; -1 clears the current tile and still emits.
    if (index < -1 || index >= count() || index == Current)
        return;
    Current = index;
    ensureVisible(index);
    update();
    // Tells the input method that the cursor rectangle, the current tile as inputMethodQuery
    // reports it, has moved.
    updateMicroFocus(Qt::ImCursorRectangle);
    emit currentChanged(index);
}

QVariant TileStrip::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle && Current >= 0)
        return tileRect(Current).intersected(rect());
    return QWidget::inputMethodQuery(query);
}

void TileStrip::setCheckedIndex(int index)
{
    // Duplicates are accepted, and no signal is emitted.
    if (index < -1 || index >= count())
        return;
    Checked = index;
    update();
}

int TileStrip::contentWidth() const
{
    if (Tiles.empty())
        return 0;
    return widthOfColumns(isGrid() ? gridColumns() : count());
}

int TileStrip::widthOfColumns(int columns) const
{
    // Indent on both sides, then tiles with a gap between each pair: one column is the tile width
    // plus 2*Indent.
    return 2 * Indent + columns * TileSize.width() + (columns - 1) * Gap;
}

// A grid scrolls by whole rows, to its last row whole at the bottom.
int TileStrip::maxScroll() const
{
    if (isGrid()) {
        const int over = Tiles.empty() ? 0 : std::max(0, contentHeight() - GridMargin - height());
        // The overflow, less the bottom margin, is rounded up to whole rows: an overflow of 130
        // with a pitch of 108 gives 216, two rows.
        return (over + rowPitch() - 1) / rowPitch() * rowPitch();
    }
    return std::max(0, contentWidth() - width());
}

// Tiles that fit are centred; tiles that do not start at the left edge and scroll.
int TileStrip::contentLeft() const
{
    const int spare = width() - contentWidth();
    if (isGrid())
        return std::max(0, spare / 2);
    // A grid is centred and never shifts sideways; a strip that overflows starts at its left edge
    // and moves left by Scroll.
    return spare > 0 ? spare / 2 : -Scroll;
}

QRect TileStrip::tileRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    if (isGrid()) {
        const int columns = gridColumns();
        const int spare = height() - contentHeight();
        // Centred down the widget when the grid fits; otherwise it starts at the top margin, moved
        // up by Scroll.
        const int top = (spare > 0 ? spare / 2 : -Scroll) + GridMargin;
        // index%columns gives the column and index/columns the row.
        return {QPoint(contentLeft() + Indent + index % columns * (TileSize.width() + Gap),
                       top + index / columns * (TileSize.height() + Gap)),
                TileSize};
    }
    const int left = contentLeft() + Indent + index * (TileSize.width() + Gap);
    const int top = (height() - TileSize.height()) / 2;
    return {QPoint(left, top), TileSize};
}

int TileStrip::tileAt(const QPoint& pos) const
{
    // The first tile whose rectangle holds the point wins; -1 means none.
    for (int i = 0; i < count(); ++i)
        if (tileRect(i).contains(pos))
            return i;
    return -1;
}

bool TileStrip::canScrollLeft() const
{
    // Only a strip scrolls sideways, so a grid never shows the arrow buttons.
    return !isGrid() && Scroll > 0 && maxScroll() > 0;
}

bool TileStrip::canScrollRight() const
{
    return !isGrid() && Scroll < maxScroll();
}

void TileStrip::scrollBy(int pixels)
{
    const int scroll = std::clamp(Scroll + pixels, 0, maxScroll());
    // An unchanged offset returns early, with no repaint or bar sync.
    if (scroll == Scroll)
        return;
    Scroll = scroll;
    syncScrollBar();
    update();
    // The current tile's on-screen rectangle moves with the scroll.
    updateMicroFocus(Qt::ImCursorRectangle);
}

QRect TileStrip::leftButtonRect() const
{
    return canScrollLeft() ? QRect(0, 0, ScrollButtonWidth, height()) : QRect();
}

QRect TileStrip::rightButtonRect() const
{
    return canScrollRight() ? QRect(width() - ScrollButtonWidth, 0, ScrollButtonWidth, height()) : QRect();
}

int TileStrip::rowPitch() const
{
    // At least 1, so that maxScroll and ensureGridRowVisible never divide by zero when the tile
    // height and gap are both 0.
    return std::max(1, TileSize.height() + Gap);
}

QRect TileStrip::shownRect() const
{
    QRect shown = rect();
    // Intersects the widget with each ancestor up to its window, in this widget's coordinates,
    // giving the part that a surrounding scroll area leaves visible; an empty result falls back to
    // the whole widget.
    for (const QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        shown &= QRect(mapFrom(up, QPoint(0, 0)), up->size());
        if (up->isWindow())
            break;
    }
    return shown.isEmpty() ? rect() : shown;
}

// By whole rows and only as far as needed, to what the page shows of the
// grid: a row never shows cut at the top, and a tile taller than that room
// shows its top.
void TileStrip::ensureGridRowVisible(int index)
{
    const QRect shown = shownRect();
    const int pitch = rowPitch();
    // The row's top with the scroll at 0. For example, pitch 108, margin 10 and row 3 give 334;
    // keepsTop is the largest whole-row scroll that keeps that top, frame included, below the
    // shown top.
    const int top = GridMargin + index / gridColumns() * pitch;
    const int keepsTop = std::max(0, (top - shown.top() - FrameWidth) / pitch);
    const int over = top + TileSize.height() + FrameWidth - 1 - shown.bottom();
    // Rows needed to bring the row's bottom and frame into view: with shown rows 0..299 and tile
    // height 100, over = 334+100+3-1-299 = 137, so 2 rows. Scroll 0 then moves to min(2, 3)*108 =
    // 216.
    const int showsBottom = over > 0 ? (over + pitch - 1) / pitch : 0;
    if (Scroll > keepsTop * pitch)
        scrollBy(keepsTop * pitch - Scroll);
    else if (Scroll < showsBottom * pitch)
        scrollBy(std::min(showsBottom, keepsTop) * pitch - Scroll);
}

void TileStrip::ensureVisible(int index)
{
    const QRect tile = tileRect(index);
    if (tile.isNull() || maxScroll() == 0)
        return;
    if (isGrid()) {
        ensureGridRowVisible(index);
        return;
    }
    // Where only the indent would stay out of sight, the strip shows its end
    // instead, if the tile still shows: the arrow button there would offer
    // nothing but the indent.
    const int margin = ScrollButtonWidth + FrameWidth;
    // Tiles must clear the arrow button and the frame at each end.
    const int shownRight = width() - 1 - margin;
    int scroll = Scroll;
    if (tile.left() < margin) {
        scroll += tile.left() - margin;
        // Adding Scroll gives the tile's position with the strip at its start, to check that it
        // still clears the right button once the scroll snaps to 0.
        if (scroll <= Indent && tile.right() + Scroll <= shownRight)
            scroll = 0;
    } else if (tile.right() > shownRight) {
        scroll += tile.right() - shownRight;
        // Subtracting maxScroll gives the tile's position with the strip at its end, checked
        // against the left button before snapping there.
        if (scroll >= maxScroll() - Indent && tile.left() + Scroll - maxScroll() >= margin)
            scroll = maxScroll();
    }
    scrollBy(scroll - Scroll);
}

void TileStrip::activateCurrent()
{
    if (Current < 0)
        return;
    // Checks and emits even when the tile is already checked.
    setCheckedIndex(Current);
    emit activated(Current);
}

QSize TileStrip::sizeHint() const
{
    if (isGrid()) {
        if (Tiles.empty())
            return minimumSizeHint();
        // Spreads the tiles over about GridRows rows: 10 tiles with GridRows 3 give 4 columns and
        // then 3 rows.
        const int columns = (count() + GridRows - 1) / GridRows;
        const int rows = (count() + columns - 1) / columns;
        return {widthOfColumns(columns), 2 * GridMargin + rows * TileSize.height() + (rows - 1) * Gap};
    }
    const int width = Tiles.empty() ? TileSize.width() + 2 * Indent : contentWidth();
    // The tile's height plus its frame above and below, and 2 pixels more.
    return {width, TileSize.height() + 2 * FrameWidth + 2};
}

QSize TileStrip::minimumSizeHint() const
{
    if (!isGrid())
        return QWidget::minimumSizeHint();
    return {widthOfColumns(1), 2 * GridMargin + TileSize.height()};
}

void TileStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Focus is taken first, so the focus frame shows for any press.
    setFocus(Qt::MouseFocusReason);
    // The arrow buttons take a press of any button and scroll by one tile pitch.
    if (leftButtonRect().contains(pos)) {
        scrollBy(-(TileSize.width() + Gap));
        return;
    }
    if (rightButtonRect().contains(pos)) {
        scrollBy(TileSize.width() + Gap);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const int tile = tileAt(pos);
        if (tile >= 0)
            setCurrentIndex(tile);
    }
    // Any press that misses the buttons ends by activating the current tile, whether or not it hit
    // one.
    activateCurrent();
}

void TileStrip::mouseMoveEvent(QMouseEvent* event)
{
    const int tile = tileAt(event->position().toPoint());
    // Mouse tracking, set in the constructor, brings moves with no button held; the widget
    // repaints only when the hovered tile changes.
    if (tile != Hovered) {
        Hovered = tile;
        update();
    }
}

void TileStrip::leaveEvent(QEvent*)
{
    Hovered = -1;
    update();
}

void TileStrip::keyPressEvent(QKeyEvent* event)
{
    // In a grid Up and Down move by a row; in a strip, like Left and Right.
    const int row = isGrid() ? gridColumns() : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentIndex(std::max(0, Current - 1));
        break;
    case Qt::Key_Up:
        // From the first row a grid stays put, while a strip, whose row is 1, goes to tile 0.
        setCurrentIndex(Current - row >= 0 ? Current - row : (isGrid() ? Current : 0));
        break;
    case Qt::Key_Right:
        setCurrentIndex(std::min(count() - 1, Current + 1));
        break;
    case Qt::Key_Down:
        setCurrentIndex(std::min(count() - 1, Current + row));
        break;
    case Qt::Key_Home:
        // On an empty strip this gives -1, which equals Current, so nothing happens.
        setCurrentIndex(count() > 0 ? 0 : -1);
        break;
    case Qt::Key_End:
        setCurrentIndex(count() - 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activateCurrent();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TileStrip::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // One step per 120 units, and the horizontal delta wins when present; smaller deltas round to
    // 0 and are ignored so that the event passes to the parent.
    const int steps = (delta.x() != 0 ? delta.x() : delta.y()) / 120;
    if (steps == 0 || maxScroll() == 0) {
        event->ignore();
        return;
    }
    // A notch moves a grid by one row and a strip by half a tile pitch; a positive delta scrolls
    // back toward the start.
    scrollBy(isGrid() ? -steps * rowPitch() : -steps * (TileSize.width() + Gap) / 2);
    event->accept();
}

void TileStrip::resizeEvent(QResizeEvent*)
{
    // maxScroll depends on the new size, so the offset is clamped first, then the current tile is
    // brought into view, and then the bar is resized to the new height.
    Scroll = std::clamp(Scroll, 0, maxScroll());
    ensureVisible(Current);
    syncScrollBar();
}

void TileStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A tile scrolled under a scroll button shows neither its picture nor its caption there.
    painter.save();
    // An empty button rectangle has width 0, so the clip narrows only where a button shows.
    painter.setClipRect(rect().adjusted(leftButtonRect().width(), 0, -rightButtonRect().width(), 0));
    for (int i = 0; i < count(); ++i)
        if (tileRect(i).adjusted(-FrameWidth, -FrameWidth, FrameWidth, FrameWidth).intersects(rect()))
            paintTile(painter, i);
    painter.restore();
    if (canScrollLeft())
        paintScrollButton(painter, leftButtonRect(), true);
    if (canScrollRight())
        paintScrollButton(painter, rightButtonRect(), false);
    PaintFocusFrame(painter, *this);
}

void TileStrip::paintTile(QPainter& painter, int index) const
{
    const TTile& tile = Tiles[std::size_t(index)];
    const QRect area = tileRect(index);
    // A tile without a picture is filled with the palette's Dark colour.
    if (tile.Picture.isNull())
        painter.fillRect(area, palette().color(QPalette::Dark));
    else
        tile.Picture.paint(&painter, area);

    painter.setFont(font());
    painter.setPen(TextColor);
    // The caption sits at the bottom left, wrapped inside the margins, and the tick at the top
    // right of the same area.
    const QRect textArea = area.adjusted(TextMargin, TextMargin, -TextMargin, -TextMargin);
    if (!tile.Caption.isEmpty())
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, tile.Caption);
    if (index == Checked)
        PaintCheckMark(painter, textArea, font(), TextColor);

    painter.setBrush(Qt::NoBrush);
    if (index == Current) {
        QPen frame(HighlightColor, FrameWidth);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        // The 3-pixel pen is centred on a line half its width outside the tile, so the frame lies
        // entirely outside the picture.
        painter.drawRect(QRectF(area).adjusted(-FrameWidth / 2.0, -FrameWidth / 2.0, FrameWidth / 2.0,
                                               FrameWidth / 2.0));
    } else if (index == Hovered) {
        QColor hover = HighlightColor;
        hover.setAlpha(140);
        painter.setPen(QPen(hover, 1));
        // A 1-pixel line on half-pixel coordinates stays crisp just inside the tile's edge.
        painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void TileStrip::paintScrollButton(QPainter& painter, const QRect& rect, bool left) const
{
    QColor face = palette().color(QPalette::Window);
    face.setAlpha(200);
    painter.fillRect(rect, face);
    const QPointF centre = QRectF(rect).center();
    const qreal half = 7;
    const qreal tip = left ? -half : half;
    // The tip points half (7 pixels) from the centre toward the scroll direction, and the base is
    // 28 pixels tall on the other side.
    const QPointF arrow[] = {{centre.x() + tip, centre.y()},
                             {centre.x() - tip, centre.y() - 2 * half},
                             {centre.x() - tip, centre.y() + 2 * half}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.drawPolygon(arrow, 3);
}
