#pragma once
// One row of picture tiles with captions, of which one is checked.
//
// The current tile wears a frame in the highlight colour; the checked tile
// wears a check mark. The arrow keys (and Home, End) move the current tile
// without checking it. A selection gesture checks the current tile and
// raises activated(index):
//   - a left press on a tile (the tile becomes current first),
//   - any other press inside the strip (the current tile stays current),
//   - Space or Enter.
// When the tiles are wider than the strip, arrow buttons at its ends and the
// mouse wheel scroll it, and the current tile is kept in view.
//
// As a grid (setGridRows), the tiles fill rows from left to right, as many
// columns as the width holds (one at least): a grid is never wider than the
// strip, so nothing round it scrolls sideways. It asks for the width that
// keeps its tiles within the given rows; a grid taller than the widget
// scrolls up and down with the wheel or the scroll bar at its right edge, and
// Up and Down move the current tile by a row.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

class QScrollBar;

class TileStrip : public QWidget {
    Q_OBJECT
public:
    explicit TileStrip(QWidget* parent = nullptr);

    void clear();
    // Returns the new tile's index.
    int addTile(const QIcon& picture, const QString& caption);
    int count() const { return int(Tiles.size()); }
    QString caption(int index) const;

    void setTileSize(const QSize& size);
    QSize tileSize() const { return TileSize; }
    // Space between tiles, and before the first and after the last tile.
    void setSpacing(int gap, int indent);
    // Lays the tiles out as a grid, margin above and below, asking for the
    // width of at most preferredRows rows; 0 makes the strip one row again.
    void setGridRows(int preferredRows, int margin);
    int gridColumns() const;
    void setTextColor(const QColor& color);
    void setHighlightColor(const QColor& color);

    int currentIndex() const { return Current; }
    void setCurrentIndex(int index);
    int checkedIndex() const { return Checked; }
    void setCheckedIndex(int index);

    // Where tile index is drawn now, in the strip's coordinates.
    QRect tileRect(int index) const;
    int tileAt(const QPoint& pos) const;
    bool canScrollLeft() const;
    bool canScrollRight() const;
    void scrollBy(int pixels);

    QSize sizeHint() const override;
    // A grid takes one column's width at least.
    QSize minimumSizeHint() const override;
    // The current tile is where the keyboard is (Qt's cursor rectangle):
    // the scroll areas round the strip keep it in sight.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void currentChanged(int index);
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TTile {
        QIcon Picture;
        QString Caption;
    };

    bool isGrid() const { return GridRows > 0; }
    int gridRowCount() const;
    int contentHeight() const;
    int contentWidth() const;
    int widthOfColumns(int columns) const;
    int maxScroll() const;
    int contentLeft() const;
    QRect leftButtonRect() const;
    QRect rightButtonRect() const;
    int rowPitch() const;
    // The part of the strip its parents leave in sight.
    QRect shownRect() const;
    void ensureVisible(int index);
    void ensureGridRowVisible(int index);
    void activateCurrent();
    void paintTile(QPainter& painter, int index) const;
    void paintScrollButton(QPainter& painter, const QRect& rect, bool left) const;
    // Shows the grid's scroll bar where the grid is taller than the strip.
    void syncScrollBar();

    std::vector<TTile> Tiles;
    QSize TileSize{398, 224};
    int Gap = 32;
    int Indent = 40;
    int Scroll = 0; // horizontal for a strip, vertical for a grid
    int GridRows = 0;
    int GridMargin = 0;
    int Current = -1;
    int Checked = -1;
    int Hovered = -1;
    QColor TextColor{255, 168, 0};
    QColor HighlightColor{255, 168, 0};
    QScrollBar* GridBar = nullptr;
};
