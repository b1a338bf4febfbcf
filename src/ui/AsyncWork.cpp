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

TAsyncWork::TAsyncWork(QObject* context) : Shared(std::make_shared<TShared>())
{
    Shared->Context = context;
    Mailbox();
}

TAsyncWork::~TAsyncWork()
{
    Shared->store(true);
}

std::function<void(std::function<void()>)> TAsyncWork::Reporter() const
{
    return [shared = Shared](std::function<void()> report) {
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
