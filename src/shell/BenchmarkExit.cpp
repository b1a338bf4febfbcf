#include "shell/BenchmarkExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace BenchmarkExit {

namespace {

// The window's update request paints every dirty widget in one go and
// flushes the result to the screen.
class TExitOnPaint : public QObject {
public:
    TExitOnPaint(QWidget& window, QString mode, std::function<bool()> ready, std::function<void()> visitPages)
        : QObject(&window), Mode(std::move(mode)), Ready(std::move(ready)), VisitPages(std::move(visitPages))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !Ready())
            return false;
        watched->removeEventFilter(this);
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
