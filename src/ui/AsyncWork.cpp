#include "ui/AsyncWork.h"

#include <QCoreApplication>

namespace {

// Receives every report. It lives as long as the process, so a work that ends
// after its owner, even while the program quits, never posts to an object
// that is gone; the owner's own pointer is looked at only on its thread.
QObject* Mailbox()
{
    static QObject* const mailbox = new QObject();
    return mailbox;
}

} // namespace

TWorkLane& TWorkLane::Make()
{
    return *new TWorkLane();
}

void TWorkLane::Post(std::function<void()> work)
{
    const std::lock_guard lock(Lock);
    Waiting.push_back(std::move(work));
    if (Running)
        return;
    try {
        std::thread([this] { RunAll(); }).detach();
    } catch (...) {
        Waiting.pop_back();
        throw;
    }
    Running = true;
}

bool TWorkLane::IsBusy()
{
    const std::lock_guard lock(Lock);
    return Running;
}

void TWorkLane::RunAll()
{
    std::unique_lock lock(Lock);
    while (!Waiting.empty()) {
        std::function<void()> work = std::move(Waiting.front());
        Waiting.pop_front();
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
    }
    Running = false;
}

TAsyncWork::TAsyncWork(QObject* context) : Shared(std::make_shared<TShared>())
{
    Shared->Context = context;
    Mailbox();
}

TAsyncWork::~TAsyncWork()
{
    const std::lock_guard lock(Shared->Posting);
    Shared->store(true);
}

std::function<void(std::function<void()>)> TAsyncWork::Reporter() const
{
    return [shared = Shared](std::function<void()> report) {
        const std::lock_guard lock(shared->Posting);
        if (shared->load())
            return;
        QMetaObject::invokeMethod(
            Mailbox(),
            [shared, report = std::move(report)] {
                if (!shared->load() && shared->Context)
                    report();
            },
            Qt::QueuedConnection);
    };
}
