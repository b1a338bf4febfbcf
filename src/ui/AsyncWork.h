#pragma once
// Work off the window's thread, on Qt's pools and futures, whose result comes
// back to the window. Nothing ever waits for a work: an owner that goes (a
// page left, the program quitting) cancels its works, each of which ends at
// its next look at its promise, and drops what they would report.

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

// A pool made once and never destroyed, unlike Qt's global one, which waits
// for its threads when the program quits: a work stuck on a dead disk never
// holds the program up. With one thread it is a lane, whose works run one at
// a time in the order given.
QThreadPool& MakeWorkPool(int threads);
// For works that wait for none other: each starts at once.
QThreadPool& OwnThreadWorks();

// What an ended work left: its result, or the exception it ended with; one
// cancelled before it began left neither.
template <typename T> std::pair<std::optional<T>, std::exception_ptr> OutcomeOf(QFuture<T> future)
{
    if (future.resultCount() > 0)
        return {future.result(), nullptr};
    try {
        // The work has ended: this returns at once, or throws what it threw.
        future.waitForFinished();
    } catch (...) {
        return {std::nullopt, std::current_exception()};
    }
    return {};
}

// The works of one owner on the window's thread.
//
// A result reaches the owner through a QFutureWatcher this holds. Qt 6.4's
// QFuture::then(context, ...) posts to the context from the work's thread
// through a QPointer, which is not safe while the context is being destroyed
// on the window's thread; a watcher takes itself off its future under the
// future's own lock when it is destroyed, so a report is either posted before
// that, and dropped with the watcher, or never.
class TAsyncWork {
public:
    TAsyncWork() = default;
    // Cancels the works under way; none reports after this.
    ~TAsyncWork();
    TAsyncWork(const TAsyncWork&) = delete;
    TAsyncWork& operator=(const TAsyncWork&) = delete;

    // Runs `work`, T(QPromise<T>&), in `pool`, and hands its result, or the
    // exception it ended with, to `callback`, void(std::optional<T>,
    // std::exception_ptr), on this thread while this lives. The work may look
    // at its promise's isCanceled() and report progress to it, which reaches
    // the watcher returned; connect to it at once, it goes after the callback.
    // Throws when the work cannot be handed to the pool;
    // a thread the system refuses the pool, Qt only warns of, and the work
    // handed to it never runs.
    template <typename T, typename TWork, typename TCallback>
    QFutureWatcher<T>& RunThenCallback(QThreadPool& pool, TWork work, TCallback callback)
    {
        auto watcher = std::make_unique<QFutureWatcher<T>>(&Watchers);
        QFutureWatcher<T>* const watching = watcher.get();
        QObject::connect(watching, &QFutureWatcherBase::finished, watching,
                         [watching, callback = std::move(callback)]() mutable {
                             // Out of this owner's hands: the callback may end the owner.
                             watching->setParent(nullptr);
                             watching->deleteLater();
                             auto [result, failure] = OutcomeOf(watching->future());
                             callback(std::move(result), failure);
                         });
        watching->setFuture(QtConcurrent::run(&pool, [work = std::move(work)](QPromise<T>& promise) mutable {
            try {
                promise.addResult(work(promise));
            } catch (...) {
                promise.setException(std::current_exception());
            }
        }));
        return *watcher.release();
    }

private:
    // The parent of the watchers of the works under way.
    QObject Watchers;
};
