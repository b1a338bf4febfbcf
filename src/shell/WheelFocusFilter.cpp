#include "shell/WheelFocusFilter.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// The controls whose value a wheel turn changes.
bool TakesValueFromWheel(const QWidget& widget)
{
    if (qobject_cast<const QScrollBar*>(&widget))
        return false;
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractSlider*>(&widget);
}

// The value control the wheel event reached, itself or as its inner part
// (a spin box's line edit), or null.
QWidget* ValueControl(QWidget* widget)
{
    for (QWidget* each = widget; each && !each->isWindow(); each = each->parentWidget())
        if (TakesValueFromWheel(*each))
            return each;
    return nullptr;
}

bool HoldsFocus(const QWidget& control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &control || control.isAncestorOf(focus));
}

QAbstractScrollArea* EnclosingScrollArea(QWidget* widget)
{
    for (QWidget* each = widget->parentWidget(); each; each = each->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(each))
            return area;
    return nullptr;
}

// Scrolls the area as a turn over its viewport would; a locked (disabled)
// area takes no events, so its bar is moved directly.
void ScrollArea(QAbstractScrollArea& area, const QWheelEvent& wheel)
{
    QWidget* viewport = area.viewport();
    if (viewport->isEnabled()) {
        const QPointF position = viewport->mapFromGlobal(wheel.globalPosition());
        QWheelEvent turn(position, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(),
                         wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(), wheel.pointingDevice());
        QCoreApplication::sendEvent(viewport, &turn);
        return;
    }
    QScrollBar* bar = area.verticalScrollBar();
    const int notches = wheel.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
}

} // namespace

bool TWheelFocusFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    const auto& wheel = *static_cast<QWheelEvent*>(event);
    QWidget* control = ValueControl(target);
    if (control && control->isEnabled() && HoldsFocus(*control))
        return false;
    QAbstractScrollArea* area = EnclosingScrollArea(target);
    // A locked column scrolls all the same.
    const bool lockedColumn = area && !area->isEnabled();
    if (!control && !lockedColumn)
        return false;
    if (area)
        ScrollArea(*area, wheel);
    // Accepted, so that Qt offers the turn to no parent a second time.
    event->accept();
    return true;
}

void InstallWheelFocusFilter(QApplication& app)
{
    if (app.findChild<TWheelFocusFilter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new TWheelFocusFilter(&app));
}
