#include "shell/EnterPressFilter.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

bool IsEnter(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A push or tool button outside a dialog; check boxes and switches keep
// Enter for the window.
bool PressedByEnter(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (!qobject_cast<QPushButton*>(widget) && !qobject_cast<QToolButton*>(widget)))
        return false;
    return widget->isEnabled() && !qobject_cast<QDialog*>(widget->window());
}

constexpr char FilterName[] = "EnterPressFilter";

class TEnterPressFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool TEnterPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsEnter(*key) || !PressedByEnter(watched))
        return false;
    // The button's own Space handling, so Enter looks and acts the same:
    // pressed while held, clicked (or its menu opened) on the press and release.
    QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(watched, &space);
    return true;
}

} // namespace

void InstallEnterPressFilter(QApplication& app)
{
    if (app.findChild<QObject*>(QLatin1String(FilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TEnterPressFilter(&app);
    filter->setObjectName(QLatin1String(FilterName));
    app.installEventFilter(filter);
}
