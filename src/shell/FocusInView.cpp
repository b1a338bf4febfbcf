#include "shell/FocusInView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethod>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

constexpr char FilterName[] = "FocusInView";
// The room shown round the keyboard's place once it has to scroll, so its
// focus frame and a little of what lies round it show.
constexpr int Margin = 8;

// Scrolls area just far enough that rect (in the coordinates of the area's
// widget) shows, with the margin round it where there is room; of a rect
// larger than the area, its start shows (unless it shows already, or the
// rect fills the area). Each direction on its own.
void ScrollAreaToShow(QScrollArea& area, const QRect& rect)
{
    const QRect visible(-area.widget()->pos(), area.viewport()->size());
    const auto show = [](QScrollBar& bar, int start, int length, int shownStart, int room) {
        const int end = start + length;
        const int shownEnd = shownStart + room;
        if ((start >= shownStart && end <= shownEnd) || (start <= shownStart && end >= shownEnd))
            return;
        if (length > room) {
            if (start < shownStart || start >= shownEnd)
                bar.setValue(start);
        } else if (length + 2 * Margin > room) {
            bar.setValue(start - (room - length) / 2);
        } else if (end > shownEnd)
            bar.setValue(end + Margin - room);
        else
            bar.setValue(start - Margin);
    };
    show(*area.horizontalScrollBar(), rect.left(), rect.width(), visible.left(), visible.width());
    show(*area.verticalScrollBar(), rect.top(), rect.height(), visible.top(), visible.height());
}

// Shows rect of widget (in its own coordinates) in every scroll area round
// it, the innermost first; each area further out shows what the inner ones
// show of it.
void ShowInScrollAreas(const QWidget* widget, QRect rect)
{
    const QWidget* from = widget;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        const QWidget* content = area ? area->widget() : nullptr;
        if (content && (content == from || content->isAncestorOf(from))) {
            const QRect inContent(from->mapTo(content, rect.topLeft()), rect.size());
            ScrollAreaToShow(*area, inContent);
            from = area->viewport();
            rect = QRect(content->mapTo(from, inContent.topLeft()), inContent.size()).intersected(from->rect());
            if (rect.isEmpty())
                return;
        }
        if (up->isWindow())
            return;
    }
}

// A grid's current cell in the grid's coordinates, the grid scrolled to it
// first; without one, the grid's first line (its header and first row), where
// the keyboard starts.
QRect CurrentCell(QAbstractItemView& view)
{
    const QWidget* viewport = view.viewport();
    const QPoint offset = viewport->mapTo(&view, QPoint(0, 0));
    if (!view.currentIndex().isValid()) {
        const QModelIndex first = view.model() ? view.model()->index(0, 0) : QModelIndex();
        const int firstRow = first.isValid() ? view.visualRect(first).height() : 0;
        return QRect(0, 0, view.width(), std::min(view.height(), offset.y() + firstRow));
    }
    view.scrollTo(view.currentIndex());
    const QRect cell = view.visualRect(view.currentIndex()).intersected(viewport->rect());
    return cell.isEmpty() ? QRect() : cell.translated(offset);
}

// Where a control reports its cursor or current item (Qt's cursor
// rectangle), in its own coordinates; empty for a control that reports none.
QRect CursorPlace(QWidget& widget)
{
    const QRect cursor = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor == widget.QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect())
        return {};
    return cursor.intersected(widget.rect());
}

// Only as far as the keyboard's place needs. A grid shows its current cell,
// never itself whole: one nearly the page's height would push the page's
// tabs and first lines out of sight. Another control shows whole where it
// fits, then the place inside it.
void ShowKeyboardPlace(QWidget& widget)
{
    if (!widget.isVisible())
        return;
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        if (const QRect cell = CurrentCell(*view); !cell.isEmpty())
            ShowInScrollAreas(view, cell);
        return;
    }
    ShowInScrollAreas(&widget, widget.rect());
    if (const QRect place = CursorPlace(widget); !place.isEmpty())
        ShowInScrollAreas(&widget, place);
}

class TFocusInView final : public QObject {
public:
    explicit TFocusInView(QObject* parent) : QObject(parent)
    {
        // A text cursor or a current tile that moves inside the control.
        connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this, [] {
            if (!Clicking())
                ShowFocus();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::FocusIn && type != QEvent::Show) || !watched->isWidgetType())
            return false;
        if (auto* view = qobject_cast<QAbstractItemView*>(watched))
            Follow(*view);
        if (type == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
            !Clicking())
            ShowFocusNowAndSoon();
        return false;
    }

private:
    struct TFollowed {
        QPointer<QItemSelectionModel> Model;
        QMetaObject::Connection Connection;
    };

    // A click moves the focus or the current cell under the pointer: the
    // page stays where it is, so a double click lands where the first did.
    static bool Clicking() { return QApplication::mouseButtons() != Qt::NoButton; }

    static void ShowFocus()
    {
        if (QWidget* focus = QApplication::focusWidget())
            ShowKeyboardPlace(*focus);
    }

    // Now, and again once the events waiting have run: a page just shown
    // lays itself out over them.
    void ShowFocusNowAndSoon()
    {
        ShowFocus();
        if (FocusPending)
            return;
        FocusPending = true;
        QTimer::singleShot(0, this, [this] {
            FocusPending = false;
            if (!Clicking())
                ShowFocus();
        });
    }

    // Listens to the grid's current cell, through whichever selection model it has now.
    void Follow(QAbstractItemView& view)
    {
        QItemSelectionModel* model = view.selectionModel();
        if (!model)
            return;
        const bool known = Followed.contains(&view);
        TFollowed& followed = Followed[&view];
        if (followed.Model == model)
            return;
        disconnect(followed.Connection);
        followed.Model = model;
        followed.Connection = connect(model, &QItemSelectionModel::currentChanged, this,
                                      [this, grid = QPointer<QAbstractItemView>(&view)](const QModelIndex& current) {
                                          if (grid && current.isValid() && grid->isVisible() && !Clicking())
                                              ShowCurrentSoon(grid);
                                      });
        if (!known)
            connect(&view, &QObject::destroyed, this,
                    [this, key = static_cast<QObject*>(&view)] { Followed.remove(key); });
    }

    // Once the grid has taken in the change (a row just added has its
    // place), its current cell shows; the focus, when elsewhere, stays in
    // sight too.
    void ShowCurrentSoon(const QPointer<QAbstractItemView>& grid)
    {
        QTimer::singleShot(0, this, [grid] {
            if (!grid || !grid->isVisible() || !grid->currentIndex().isValid() || Clicking())
                return;
            ShowKeyboardPlace(*grid);
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus != grid && focus->window() == grid->window())
                ShowKeyboardPlace(*focus);
        });
    }

    QHash<const QObject*, TFollowed> Followed;
    bool FocusPending = false;
};

} // namespace

void InstallFocusInView(QApplication& app)
{
    if (app.findChild<QObject*>(QLatin1String(FilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TFocusInView(&app);
    filter->setObjectName(QLatin1String(FilterName));
    app.installEventFilter(filter);
}
