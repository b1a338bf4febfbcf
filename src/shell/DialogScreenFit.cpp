#include "shell/DialogScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/WindowFit.h"

namespace {

constexpr char FilterName[] = "DialogScreenFit";
constexpr char MessageTextName[] = "qt_msgbox_label";

// The frame rectangle of a window: as the window manager draws it, or as
// assumed before it has.
QRect FramedGeometry(const QWidget& window)
{
    return window.geometry().marginsAdded(FrameOrAssumed(window.frameGeometry(), window.geometry()));
}

// A message box sizes itself anew whenever its layout asks (Qt's own rule);
// once its text scrolls, that would undo the fit, so it keeps its size.
class TKeepSize final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::LayoutRequest; }
};

// A message box whose text runs taller than room (the free area less the
// frame): first as wide as room, so its lines wrap less; when that is not
// enough, its text scrolls in a box as tall as room, the buttons below it.
void FitTallMessageBox(QMessageBox& box, const QSize& room)
{
    QLayout* layout = box.layout();
    auto* text = box.findChild<QLabel*>(QLatin1String(MessageTextName));
    if (!layout || !text || box.height() <= room.height())
        return;
    int width = box.width();
    if (layout->hasHeightForWidth() && layout->totalHeightForWidth(room.width()) <= room.height()) {
        // The narrowest width at which it fits.
        int narrow = box.width();
        int wide = room.width();
        while (wide - narrow > 1) {
            const int middle = (narrow + wide) / 2;
            (layout->totalHeightForWidth(middle) <= room.height() ? wide : narrow) = middle;
        }
        box.setFixedSize(wide, layout->totalHeightForWidth(wide));
        box.installEventFilter(new TKeepSize(&box));
        return;
    }
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("Scr_MessageText"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    delete layout->replaceWidget(text, scroll);
    text->setWordWrap(true);
    scroll->setWidget(text);
    width = std::max(width, std::min(room.width(), width + scroll->verticalScrollBar()->sizeHint().width()));
    box.installEventFilter(new TKeepSize(&box));
    box.setFixedSize(width, room.height());
}

// Runs as the dialog is shown: after its own show handling (a message box
// takes its size there, and Qt places a dialog over its parent) and before
// the window system sees it.
class TDialogScreenFit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || watched == Delivering)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        // A place the program gave the dialog is kept (made to fit); any
        // other is over the window it belongs to.
        const bool placedByProgram = dialog->testAttribute(Qt::WA_Moved);
        const QPointer<QDialog> shown(dialog);
        QObject* outer = Delivering;
        Delivering = dialog;
        QCoreApplication::sendEvent(dialog, event);
        Delivering = outer;
        if (shown)
            Fit(*shown, placedByProgram);
        return true;
    }

private:
    static void Fit(QDialog& dialog, bool placedByProgram)
    {
        const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
        if (owner && !owner->isVisible())
            owner = nullptr;
        const QScreen* screen = owner ? owner->screen() : dialog.screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        const bool framed = !dialog.windowFlags().testFlag(Qt::FramelessWindowHint);
        const QMargins frame = framed ? FrameOrAssumed(dialog.frameGeometry(), dialog.geometry()) : QMargins();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            FitTallMessageBox(*box, available.marginsRemoved(frame).size());
        const QSize least = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
        const QRect placed = placedByProgram ? FittedInside(dialog.geometry(), least, available, frame)
                                             : PlacedOver(owner ? FramedGeometry(*owner) : available, dialog.size(),
                                                          least, available, frame);
        if (placed != dialog.geometry())
            dialog.setGeometry(placed);
        // Shown again later, the dialog is placed over its window again, as Qt would.
        dialog.setAttribute(Qt::WA_Moved, placedByProgram);
    }

    // The dialog whose Show event is being handed on.
    QObject* Delivering = nullptr;
};

} // namespace

void InstallDialogScreenFit(QApplication& app)
{
    if (app.findChild<QObject*>(QLatin1String(FilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TDialogScreenFit(&app);
    filter->setObjectName(QLatin1String(FilterName));
    app.installEventFilter(filter);
}
