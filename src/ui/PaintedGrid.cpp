/*
 * Shows record lists as table views whose cells are all painted by a function the page supplies.
 * The model holds only a row count and column captions, and the delegate hands each cell's
 * rectangle to that function. On top of QTableView the view adds a highlight frame round the
 * current row and a dashed frame on the current cell. It also adds Return and Space to choose a
 * row or press the cell's button, Delete, and a row menu opened by mouse, Menu key or Shift+F10.
 * Cell buttons are index widgets that never take focus, so keys stay with the grid.
 */
#include "ui/PaintedGrid.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "ui/ControlHelpers.h"

namespace {

// Holds no records: data is always empty and rowCount is the count last set, so everything shown
// comes from the delegate.
class TPaintedGridModel final : public QAbstractTableModel {
public:
    TPaintedGridModel(std::vector<TPaintedGridColumn> columns, QObject* parent)
        : QAbstractTableModel(parent), Columns(std::move(columns))
    {
    }

    void SetRecordCount(int count)
    {
        beginResetModel();
        Count = count;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(Columns.size()); }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= int(Columns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return Columns[std::size_t(section)].Caption;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

private:
    std::vector<TPaintedGridColumn> Columns;
    int Count = 0;
};

class TPaintedGridDelegate final : public QStyledItemDelegate {
public:
    TPaintedGridDelegate(TPaintGridCell paint, QObject* parent) : QStyledItemDelegate(parent), Paint(std::move(paint)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Saving and restoring around the page's paint keeps its pen, brush and clip from reaching
        // the next cell.
        painter->save();
        painter->setClipRect(option.rect);
        // The cells' background, also where the page paints nothing (under a
        // cell's buttons): the grid's selection never shows.
        painter->fillRect(option.rect, option.palette.base());
        // The page's painter starts with the base colour as its brush, so a page can fill a
        // background with painter.brush(), as DrawPaintedGridSelection does.
        painter->setBrush(option.palette.base());
        Paint(index.column(), index.row(), *painter, option.rect);
        painter->restore();
    }

private:
    TPaintGridCell Paint;
};

// The skin's focus frame is one pixel; round a large picture two show.
constexpr int FocusFrameWidth = 2;
// The current cell's frame lies inside the row's.
constexpr int CellFrameInset = 4;

Qt::KeyboardModifiers PlainModifiers(const QKeyEvent* event)
{
    return event->modifiers() & ~Qt::KeypadModifier;
}

bool IsReturn(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsChoosingKey(const QKeyEvent* event)
{
    // Only an unmodified Return, Enter or Space chooses; Ctrl+Space or Shift+Return go to the
    // table's own handling.
    return PlainModifiers(event) == Qt::NoModifier && (IsReturn(event) || event->key() == Qt::Key_Space);
}

} // namespace

TPaintedGridView::TPaintedGridView(QWidget* parent) : QTableView(parent)
{
    // Tab leaves the grid; the arrows move within it.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractItemView::doubleClicked, this, &TPaintedGridView::RowChosen);
    // A column set wider or shown again asks the page for the room.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        // Stretch columns already follow the view's width; only a change to another column alters
        // the width the grid needs.
        if (horizontalHeader()->sectionResizeMode(column) != QHeaderView::Stretch)
            updateGeometry();
    });
}

void TPaintedGridView::SetModelAndDelegate(QAbstractItemModel* model, QAbstractItemDelegate* delegate)
{
    setModel(model);
    setItemDelegate(delegate);
}

void TPaintedGridView::SetRowMenu(QMenu* menu, bool outsideRows)
{
    RowMenu = menu;
    MenuOutsideRows = outsideRows;
    // Without a menu the policy is NoContextMenu, so right clicks go to the parent instead of
    // reaching contextMenuEvent.
    setContextMenuPolicy(menu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

QRect TPaintedGridView::RowRect(int row) const
{
    const int columns = model()->columnCount();
    // With no current row (-1) or no columns the rectangle is empty, which the paint and menu code
    // take as no row.
    if (row < 0 || columns == 0)
        return {};
    return visualRect(model()->index(row, 0)).united(visualRect(model()->index(row, columns - 1)));
}

QRect TPaintedGridView::CurrentRowRect() const
{
    return RowRect(currentIndex().row());
}

QRect TPaintedGridView::CurrentCellRect() const
{
    return currentIndex().isValid() ? visualRect(currentIndex()) : QRect();
}

QSize TPaintedGridView::minimumSizeHint() const
{
    QSize least = QTableView::minimumSizeHint();
    const QHeaderView* header = horizontalHeader();
    if (!model())
        return least;
    int columns = 0;
    // Stretch columns count at least their hint and other columns their set width. For example,
    // fixed columns of 200 and 100 with a 1-pixel frame and a 16-pixel scroll bar give 2 + 300 +
    // 16 = 318.
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            columns += header->sectionResizeMode(column) == QHeaderView::Stretch
                           ? std::max(header->minimumSectionSize(), header->sectionSizeHint(column))
                           : header->sectionSize(column);
    const int beside = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : verticalScrollBar()->sizeHint().width();
    // Taking the larger of the table's own hint and this sum makes the layout give the grid room
    // for every visible column.
    least.setWidth(std::max(least.width(), 2 * frameWidth() + beside + columns + bar));
    return least;
}

void TPaintedGridView::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 is tested first and works without a current row; the menu then opens at the
    // viewport's centre.
    if (PlainModifiers(event) == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
        OpenRowMenuFromKeyboard();
        event->accept();
        return;
    }
    // Return and Space act only when a cell is current; without one they fall through to
    // QTableView.
    if (currentIndex().isValid() && IsChoosingKey(event)) {
        if (!PressCellControl(event))
            emit RowChosen();
        event->accept();
        return;
    }
    if (currentIndex().isValid() && PlainModifiers(event) == Qt::NoModifier && event->key() == Qt::Key_Delete) {
        emit RowDeletePressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Space presses the current cell's control; Return presses a button but
// never flips a switch (it chooses the row there). True when the key was
// the control's, pressed or not (a disabled control ignores it).
bool TPaintedGridView::PressCellControl(const QKeyEvent* event)
{
    // The control is the first button inside the current cell's index widget, where
    // SetPaintedGridCellControl puts it.
    QAbstractButton* control = PaintedGridCellControl(this, currentIndex());
    if (!control || (IsReturn(event) && control->isCheckable()))
        return false;
    if (control->isEnabled())
        control->click();
    return true;
}

void TPaintedGridView::OpenRowMenuFromKeyboard()
{
    const QRect row = CurrentRowRect();
    const QPoint at = row.isEmpty() ? viewport()->rect().center() : row.center();
    // A Keyboard-reason event makes contextMenuEvent use the current row and scroll it into view,
    // whatever point is passed here.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
    contextMenuEvent(&menuEvent);
}

void TPaintedGridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const QRect row = CurrentRowRect();
    // The frames show only while the grid has the focus; focus changes repaint the row through
    // UpdateFrames.
    if (!hasFocus() || row.isEmpty())
        return;
    QPainter painter(viewport());
    QPen pen(HighlightQColor(), FocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on the rectangle's edge, so moving each side in by 1 keeps both
    // pixels inside the row.
    const int inset = FocusFrameWidth / 2;
    painter.drawRect(row.adjusted(inset, inset, -inset, -inset));
    // Which cell of the row Return and Space act on.
    if (model()->columnCount() < 2)
        return;
    pen.setWidth(1);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    // With a 1-pixel pen a QRect outline covers width + 1 pixels, so the right and bottom sides
    // come in one more to give an even 4-pixel inset.
    painter.drawRect(CurrentCellRect().adjusted(CellFrameInset, CellFrameInset, -CellFrameInset - 1,
                                                -CellFrameInset - 1));
}

void TPaintedGridView::UpdateFrames(const QModelIndex& index)
{
    viewport()->update(RowRect(index.row()));
}

void TPaintedGridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    UpdateFrames(currentIndex());
}

void TPaintedGridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    UpdateFrames(currentIndex());
}

void TPaintedGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    UpdateFrames(previous);
    UpdateFrames(current);
}

void TPaintedGridView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!RowMenu)
        return;
    // For a mouse click the row is the cell under the pointer, which may be none.
    QPoint at = event->pos();
    QModelIndex row = indexAt(at);
    // The Menu key opens the menu on the current row, brought into view.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        row = currentIndex();
        if (row.isValid())
            scrollTo(row);
        at = row.isValid() ? CurrentRowRect().center() : viewport()->rect().center();
    }
    // A right click on a row makes it current before the menu shows; outside all rows the menu
    // opens only when SetRowMenu allowed it.
    if (row.isValid())
        setCurrentIndex(row);
    else if (!MenuOutsideRows)
        return;
    RowMenu->popup(viewport()->mapToGlobal(at));
}

TPaintedGridView* MakePaintedGrid(QWidget* parent, const QString& name, std::vector<TPaintedGridColumn> columns,
                                  int rowHeight, TPaintGridCell paint)
{
    auto* view = new TPaintedGridView(parent);
    view->setObjectName(name);
    // This copy keeps the widths, since the originals are moved into the model.
    const std::vector<TPaintedGridColumn> widths = columns;
    view->setModel(new TPaintedGridModel(std::move(columns), view));
    view->setItemDelegate(new TPaintedGridDelegate(std::move(paint), view));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSortingEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->horizontalHeader()->setSectionsMovable(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (std::size_t column = 0; column < widths.size(); ++column)
        view->setColumnWidth(int(column), widths[column].Width);
    return view;
}

void SetPaintedGridRowCount(QTableView* view, int count)
{
    // The static_cast assumes a view built by MakePaintedGrid, whose model is a TPaintedGridModel.
    auto* model = static_cast<TPaintedGridModel*>(view->model());
    model->SetRecordCount(0);
    model->SetRecordCount(count);
    // After filling, the first row's first cell is current; with zero rows no cell is current.
    if (count > 0)
        view->setCurrentIndex(model->index(0, 0));
}

bool MovePaintedGridFocus(QTableView* view, bool down, int column)
{
    const int count = view->model()->rowCount();
    const int focused = view->currentIndex().row();
    int next = focused;
    // With 5 rows and row 4 current, down returns false. With no current row (-1), down goes to
    // row 0, while up stays put and returns false.
    if (down && count > 0 && focused < count - 1)
        next = focused + 1;
    else if (!down && count > 0 && focused > 0)
        next = focused - 1;
    if (next == focused)
        return false;
    view->setCurrentIndex(view->model()->index(next, column));
    view->setFocus();
    return true;
}

bool WheelMovesPaintedGrid(QTableView* view, QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != view->viewport())
        return false;
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    // Moves one row per wheel event whatever the delta's size; a negative y moves down. Returns
    // true only when the row moved, and false at either end or for a purely horizontal wheel.
    return delta != 0 && MovePaintedGridFocus(view, delta < 0);
}

void AddPaintedGridButtons(QTableView* view, int column, const QIcon& icon, QSize size,
                           const std::function<void(int row)>& click)
{
    // Makes one button for each row that exists now, so call this after SetPaintedGridRowCount.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        auto* button = new QToolButton(view);
        button->setObjectName(QStringLiteral("Btn_Edit_%1").arg(row));
        button->setIcon(icon);
        // The icon is two thirds of the button: a 30 by 30 button shows a 20 by 20 icon.
        button->setIconSize(size * 2 / 3);
        button->setFixedSize(size);
        QObject::connect(button, &QToolButton::clicked, view, [click, row] { click(row); });
        SetPaintedGridCellControl(view, row, column, button);
    }
}

void SetPaintedGridCellControl(QTableView* view, int row, int column, QAbstractButton* control)
{
    // A persistent index lets the press handler tell whether the row still exists after a reset.
    const QPersistentModelIndex index(view->model()->index(row, column));
    control->setFocusPolicy(Qt::NoFocus);
    // A click on the control makes its cell the current one, in a grid with the focus.
    QObject::connect(control, &QAbstractButton::pressed, view, [view, index] {
        if (!index.isValid())
            return;
        view->setCurrentIndex(index);
        view->setFocus(Qt::MouseFocusReason);
    });
    auto* cell = new QWidget(view);
    // The cell shows the row under it: the focus frames run through it.
    cell->setObjectName(QStringLiteral("Pnl_ButtonCell"));
    cell->setStyleSheet(QStringLiteral("#Pnl_ButtonCell { background: transparent; }"));
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    cellLayout->addWidget(control, 0, Qt::AlignCenter);
    view->setIndexWidget(index, cell);
}

QAbstractButton* PaintedGridCellControl(const QTableView* view, const QModelIndex& index)
{
    QWidget* cell = index.isValid() ? view->indexWidget(index) : nullptr;
    // findChild searches recursively and returns the first button; a cell with no widget or no
    // button gives null.
    return cell ? cell->findChild<QAbstractButton*>() : nullptr;
}

bool DrawPaintedGridSelection(QPainter& painter, const QRect& bounds, bool selected, const QPixmap& glyph,
                              int glyphSize, const QColor& textColor)
{
    painter.fillRect(bounds, painter.brush());
    if (!selected) {
        painter.setPen(textColor);
        painter.drawText(bounds, Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(SelectionInvitation));
        return true;
    }
    // A selected cell without a glyph returns false, with its background already filled.
    if (glyph.isNull())
        return false;
    // Centring: bounds 100 wide at x 10 with glyphSize 64 give left = (100 - 64) * 0.5 + 10 = 28.
    const int left = int((bounds.width() - glyphSize) * 0.5 + bounds.left());
    const int top = int((bounds.height() - glyphSize) * 0.5 + bounds.top());
    painter.drawPixmap(QRect(left, top, glyphSize, glyphSize), glyph);
    return true;
}
