#include "shell/DialogScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>

#include "platform/WindowFit.h"

namespace {

constexpr char FilterName[] = "DialogScreenFit";

// Runs as the dialog is shown, after Qt has placed it over its parent and
// before the window system sees it.
class TDialogScreenFit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow())
            Fit(*dialog);
        return false;
    }

private:
    static void Fit(QDialog& dialog)
    {
        const QScreen* screen = dialog.screen();
        if (!screen)
            return;
        const QSize least = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
        const bool framed = !dialog.windowFlags().testFlag(Qt::FramelessWindowHint);
        const QMargins frame = framed ? FrameOrAssumed(dialog.frameGeometry(), dialog.geometry()) : QMargins();
        const QRect fitted = FittedInside(dialog.geometry(), least, screen->availableGeometry(), frame);
        if (fitted != dialog.geometry())
            dialog.setGeometry(fitted);
    }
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
