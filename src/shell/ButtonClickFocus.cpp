#include "shell/ButtonClickFocus.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QToolButton>

namespace {

constexpr char FilterName[] = "ButtonClickFocus";

// A tool button Tab reaches but a click would pass by (Qt's own default for
// tool buttons), outside a dialog or a menu; Qt's dialogs keep their own rule.
bool TakesFocusOnClick(QObject* watched)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || !button->isEnabled())
        return false;
    const QWidget* window = button->window();
    if (qobject_cast<const QDialog*>(window) || window->windowType() == Qt::Popup)
        return false;
    const Qt::FocusPolicy policy = button->focusPolicy();
    return (policy & Qt::TabFocus) && !(policy & Qt::ClickFocus);
}

class TButtonClickFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !TakesFocusOnClick(watched))
            return false;
        static_cast<QWidget*>(watched)->setFocus(Qt::MouseFocusReason);
        return false;
    }
};

} // namespace

void InstallButtonClickFocus(QApplication& app)
{
    if (app.findChild<QObject*>(QLatin1String(FilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TButtonClickFocus(&app);
    filter->setObjectName(QLatin1String(FilterName));
    app.installEventFilter(filter);
}
