#pragma once
// The grids of the selection pages: they hold no data, only a row count and
// their column captions, and every cell is painted on demand by the page
// from the settings and the preset tables.

#include <QAbstractButton>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

class QColor;
class QEvent;
class QMenu;
class QObject;
class QPainter;
class QPixmap;
class QRect;
class QWidget;

struct TPaintedGridColumn {
    QString Caption;
    int Width = 0;
};

// Paints cell (column, row) into bounds; the painter's brush is the cell's background.
using TPaintGridCell = std::function<void(int column, int row, QPainter& painter, const QRect& bounds)>;

// A grid of whole-row selection with fixed row height and column widths,
// vertical scrolling by pixel and no editing, sorting or moving. It is one
// stop of the page's Tab order: Tab and Shift+Tab leave it, the arrows move
// its current cell. With the focus the current row wears the focus frame and
// the current cell a thinner one. On a cell with a control (a button, a
// switch), Space presses it and Return presses a button; elsewhere Return
// and Space choose the row as a double click does. Delete asks the page to
// delete the row; the Menu key and Shift+F10 open the row menu on it.
class TPaintedGridView : public QTableView {
    Q_OBJECT
public:
    explicit TPaintedGridView(QWidget* parent);

    // A page's own model and cell painting in place of MakePaintedGrid's.
    void SetModelAndDelegate(QAbstractItemModel* model, QAbstractItemDelegate* delegate);

    // The menu of a row, opened by a right click (on the row under the
    // pointer, which becomes the current one) or the Menu key (on the current
    // row); outsideRows: whether a click beside every row opens it too.
    void SetRowMenu(QMenu* menu, bool outsideRows);
    // The rectangle of the current row in the viewport; empty without one.
    QRect CurrentRowRect() const;
    // The rectangle of the current cell in the viewport; empty without one.
    QRect CurrentCellRect() const;
    // Wide enough for every column of a fixed width and the caption of a
    // column that stretches, beside the scroll bar: a narrower grid would
    // hide its last columns or scroll sideways to them.
    QSize minimumSizeHint() const override;

signals:
    // A double click on a row, or Return or Space on the current row.
    void RowChosen();
    // The Delete key on the current row.
    void RowDeletePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect RowRect(int row) const;
    bool PressCellControl(const QKeyEvent* event);
    void OpenRowMenuFromKeyboard();
    void UpdateFrames(const QModelIndex& index);

    QMenu* RowMenu = nullptr;
    bool MenuOutsideRows = false;
};

TPaintedGridView* MakePaintedGrid(QWidget* parent, const QString& name, std::vector<TPaintedGridColumn> columns,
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
// Puts control centred into the cell (row, column). The grid's keys press it,
// so it is no Tab stop of its own; the cell lets the row's focus frame through.
void SetPaintedGridCellControl(QTableView* view, int row, int column, QAbstractButton* control);
// The control of a cell; null without one.
QAbstractButton* PaintedGridCellControl(const QTableView* view, const QModelIndex& index);
// What the selection cell of a row not chosen shows, in the words players know,
// and its tool tip, which names the key that chooses as well.
inline constexpr char SelectionInvitation[] = "Double-Click\nto Select";
inline constexpr char SelectionInvitationHint[] = "Double-Click or Return to Select";
// The selection column of a selection page: the chosen row shows the glyph
// centred, every other row invites a double click in textColor. False when
// the chosen row has no glyph, so the page decides what stands in for it.
bool DrawPaintedGridSelection(QPainter& painter, const QRect& bounds, bool selected, const QPixmap& glyph,
                              int glyphSize, const QColor& textColor);
