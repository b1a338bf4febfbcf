#pragma once
// The grids of the selection pages: they hold no data, only a row count and
// their column captions, and every cell is painted on demand by the page
// from the settings and the preset tables.

#include <QString>
#include <functional>
#include <vector>

class QPainter;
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
// Moves the focused row one down or up and gives the grid the focus; false
// (nothing moved) at the first or last row or without rows.
bool MovePaintedGridFocus(QTableView* view, bool down);
