#include "shell/BenchmarkExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace BenchmarkExit {

namespace {

// The window paints every dirty widget in one go and flushes the result to
// the screen on its update request, or on its exposure: an update before the
// window is on screen paints nothing, and the first paint waits for the
// exposure.
class TExitOnPaint : public QObject {
public:
    TExitOnPaint(QWidget& window, QString mode, std::function<bool()> ready, std::function<void()> visitPages)
        : QObject(&window), Window(window), Mode(std::move(mode)), Ready(std::move(ready)),
          VisitPages(std::move(visitPages))
    {
        window.installEventFilter(this);
        if (QWindow* handle = window.windowHandle())
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* handle = Window.windowHandle();
        const bool paints = (watched == &Window && event->type() == QEvent::UpdateRequest) ||
                            (watched == handle && event->type() == QEvent::Expose);
        if (!paints || !handle || !handle->isExposed() || !Ready())
            return false;
        Window.removeEventFilter(this);
        handle->removeEventFilter(this);
        if (Mode == QLatin1String("pages")) {
            QTimer::singleShot(0, this, [this] { VisitEveryPageAndExit(); });
            return false;
        }
        QCoreApplication::sendEvent(watched, event);
        ExitNow();
    }

private:
    void VisitEveryPageAndExit()
    {
        if (VisitPages)
            VisitPages();
        ExitNow();
    }

    // Nothing after the measured moment may run: no later start-up work, no
    // close that would save the settings.
    [[noreturn]] static void ExitNow() { std::_Exit(0); }

    QWidget& Window;
    QString Mode;
    std::function<bool()> Ready;
    std::function<void()> VisitPages;
};

} // namespace

QString RequestedMode()
{
    return qEnvironmentVariable("KVX_BENCHMARK_EXIT");
}

void Install(QWidget& window, std::function<bool()> ready, std::function<void()> visitPages)
{
    const QString mode = RequestedMode();
    if (mode.isEmpty())
        return;
    new TExitOnPaint(window, mode, std::move(ready), std::move(visitPages));
}

} // namespace BenchmarkExit
