#pragma once
// The grids of the selection pages: they hold no data, only a row count and
// their column captions, and every cell is painted on demand by the page
// from the settings and the preset tables.

#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QColor;
class QEvent;
class QObject;
class QPainter;
class QPixmap;
class QRect;
class QTableView;
class QWidget;

struct TPaintedGridColumn {
    QString Caption;
    int Width = 0;
};

// Paints cell (column, row) into bounds; the painter's brush is the cell's background.
using TPaintGridCell = std::function<void(int column, int row, QPainter& painter, const QRect& bounds)>;

// A grid of whole-row selection with fixed row height and column widths,
// vertical scrolling by pixel and no editing, sorting or moving.
QTableView* MakePaintedGrid(QWidget* parent, const QString& name, std::vector<TPaintedGridColumn> columns,
                            int rowHeight, TPaintGridCell paint);
// Sets the row count anew (all rows repaint) and focuses row 0 when there is one.
void SetPaintedGridRowCount(QTableView* view, int count);
// Moves the focused row one down or up (its cell in column becoming the
// current one) and gives the grid the focus; false (nothing moved) at the
// first or last row or without rows.
bool MovePaintedGridFocus(QTableView* view, bool down, int column = 0);
// The wheel over the grid's viewport moves the focus by one row; true when
// it did (the event is then used up), false to leave the grid its scrolling.
bool WheelMovesPaintedGrid(QTableView* view, QObject* watched, QEvent* event);
// A button centred in the cell of column in every row; a click calls click(row).
void AddPaintedGridButtons(QTableView* view, int column, const QIcon& icon, QSize size,
                           const std::function<void(int row)>& click);
// The selection column of a selection page: the chosen row shows the glyph
// centred, every other row invites a double click in textColor. False when
// the chosen row has no glyph, so the page decides what stands in for it.
bool DrawPaintedGridSelection(QPainter& painter, const QRect& bounds, bool selected, const QPixmap& glyph,
                              int glyphSize, const QColor& textColor);
