#include "platform/BenchmarkExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace BenchmarkExit {

namespace {

// The window's update request paints every dirty widget in one go; an exit
// queued from it runs only after that paint is flushed.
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
        if (!Done && event->type() == QEvent::UpdateRequest && Ready()) {
            Done = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [this] { Finish(); });
        }
        return false;
    }

private:
    void Finish()
    {
        if (Mode == QLatin1String("pages") && VisitPages)
            VisitPages();
        // exit(), not quit(): quit() would close the window and save the settings.
        QCoreApplication::exit(0);
    }

    QString Mode;
    std::function<bool()> Ready;
    std::function<void()> VisitPages;
    bool Done = false;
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
