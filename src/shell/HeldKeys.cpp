/*
 * While holding, one application-wide filter swallows every key press and release aimed at any
 * widget of the window and stores a clone of each. Release removes the filter and replays the
 * clones, in their order, to the control that has the focus at that moment. Calls of Hold while
 * holding, or of Release while not, do nothing.
 */
#include "shell/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

THeldKeys::THeldKeys(QWidget& window) : QObject(&window), Window(window) {}

THeldKeys::~THeldKeys() = default;

void THeldKeys::Hold()
{
    if (Holding)
        return;
    Holding = true;
    // On the application: a disabled window's keys reach no filter of its own.
    qApp->installEventFilter(this);
}

void THeldKeys::Release()
{
    if (!Holding)
        return;
    Holding = false;
    qApp->removeEventFilter(this);
    // Held is moved out before the replay, so a replayed key that starts a new Hold fills an empty
    // Held without disturbing this loop.
    std::vector<std::unique_ptr<QKeyEvent>> held = std::move(Held);
    const QPointer<QWidget> window(&Window);
    for (const std::unique_ptr<QKeyEvent>& key : held) {
        // A key may move the focus (Tab) or close the window.
        if (!window || !window->isEnabled())
            return;
        QWidget* focused = QApplication::focusWidget();
        // The application's focus counts only if it lies in this window; otherwise the window's
        // own focus widget is used, and failing that the window itself.
        QWidget* target = focused && focused->window() == window ? focused : window->focusWidget();
        std::unique_ptr<QKeyEvent> copy(key->clone());
        QCoreApplication::sendEvent(target ? target : window.data(), copy.get());
    }
}

bool THeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &Window)
        return false;
    // Returning true keeps the key from the widget it was meant for until Release.
    Held.emplace_back(static_cast<QKeyEvent*>(event)->clone());
    return true;
}
