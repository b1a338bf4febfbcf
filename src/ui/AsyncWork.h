#pragma once
// Work off the window's thread, on Qt's pools and futures, whose result comes
// back to the window. Nothing ever waits for a work: an owner that goes (a
// page left, the program quitting) cancels its works, each of which ends at
// its next look at its promise, and drops what they would report.

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A pool made once and never destroyed, unlike Qt's global one, which waits
// for its threads when the program quits: a work stuck on a dead disk never
// holds the program up. With one thread it is a lane, whose works run one at
// a time in the order given.
QThreadPool& MakeWorkPool(int threads);

// Works of one kind, on pools made once and never destroyed. A thread the
// system refuses keeps its place in its pool for good, and the work handed
// to it never runs (Qt only warns), so a pool in which a work did not begin
// in time is left to what waits in it, and later works go to a new one.
// Asked on the window's thread only.
class TWorkPool {
public:
    explicit TWorkPool(int threads) : Threads(threads) { Add(); }
    TWorkPool(const TWorkPool&) = delete;
    TWorkPool& operator=(const TWorkPool&) = delete;

    // Where a new work goes.
    QThreadPool& Pool() const { return *Made.back().Pool; }
    // How many works begun in that pool have not ended yet.
    std::shared_ptr<std::atomic<int>> Running() const { return Made.back().Running; }
    // A work handed to `stuck` has not begun in time: later works go elsewhere.
    void Leave(const QThreadPool& stuck)
    {
        if (&Pool() == &stuck)
            Add();
    }

private:
    struct TMade {
        QThreadPool* Pool;
        std::shared_ptr<std::atomic<int>> Running;
    };
    void Add() { Made.push_back({&MakeWorkPool(Threads), std::make_shared<std::atomic<int>>(0)}); }

    const int Threads;
    // Every pool made, the one in use last: those left stay known while this lives.
    std::vector<TMade> Made;
};

// Why a work did not begin in time: the system refused its thread, or every
// thread of its pool still runs an earlier work (one stuck on a slow disk).
enum class TNotBegun { NoThread, BehindRunningWorks };

// For works that wait for none other: each starts at once.
TWorkPool& OwnThreadWorks();

// How long a work may wait for a thread before it is told as one that could
// not start: a thread starts in milliseconds even on a busy machine.
inline constexpr std::chrono::milliseconds WorkStartLimit{5000};

// Whether a work has begun on its thread or was given up before it did:
// whichever comes first decides, once.
class TWorkStart {
public:
    // On the work's thread: false when it was given up.
    bool Begin() { return Decide(TState::Begun); }
    // False when it has begun.
    bool GiveUp() { return Decide(TState::GivenUp); }

private:
    enum class TState { Waiting, Begun, GivenUp };
    bool Decide(TState state)
    {
        TState waiting = TState::Waiting;
        return State.compare_exchange_strong(waiting, state) || waiting == state;
    }
    std::atomic<TState> State{TState::Waiting};
};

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
        return Watch<T>(
            pool, [work = std::move(work)](QPromise<T>& promise) mutable { Report(promise, work); },
            std::move(callback));
    }

    // The same in the pool's current pool, where a work that has not begun
    // within `startLimit` never begins: `notStarted`, void(TNotBegun), is
    // called instead of the callback, what the work holds is dropped at once, and
    // later works go to another pool. A work whose watcher goes before it
    // began never begins either, and drops what it holds. `pools` outlives
    // the work, as the program's do.
    template <typename T, typename TWork, typename TCallback, typename TNotStarted>
    QFutureWatcher<T>& RunThenCallback(TWorkPool& pools, TWork work, TCallback callback, TNotStarted notStarted,
                                       std::chrono::milliseconds startLimit = WorkStartLimit)
    {
        struct TWaiting {
            TWorkStart Start;
            std::optional<TWork> Work;
        };
        QThreadPool& pool = pools.Pool();
        const std::shared_ptr<std::atomic<int>> running = pools.Running();
        const auto waiting = std::make_shared<TWaiting>();
        waiting->Work.emplace(std::move(work));
        QFutureWatcher<T>& watcher = Watch<T>(
            pool,
            [waiting, running](QPromise<T>& promise) {
                if (!waiting->Start.Begin())
                    return;
                ++*running;
                Report(promise, *waiting->Work);
                --*running;
            },
            std::move(callback));
        // What a work that never begins holds (a lock, a folder's descriptor) is let go on this thread.
        QObject::connect(&watcher, &QObject::destroyed, [waiting] {
            if (waiting->Start.GiveUp())
                waiting->Work.reset();
        });
        auto* const timer = new QTimer(&watcher);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &watcher,
                         [&watcher, &pools, &pool, waiting, running, notStarted = std::move(notStarted)]() mutable {
                             if (!waiting->Start.GiveUp())
                                 return;
                             const TNotBegun why = *running >= pool.maxThreadCount() ? TNotBegun::BehindRunningWorks
                                                                                     : TNotBegun::NoThread;
                             waiting->Work.reset();
                             pools.Leave(pool);
                             QObject::disconnect(&watcher, &QFutureWatcherBase::finished, nullptr, nullptr);
                             watcher.cancel();
                             watcher.setParent(nullptr);
                             watcher.deleteLater();
                             notStarted(why);
                         });
        timer->start(startLimit);
        return watcher;
    }

    // Without a start limit, in the pool's current pool.
    template <typename T, typename TWork, typename TCallback>
    QFutureWatcher<T>& RunThenCallback(TWorkPool& pools, TWork work, TCallback callback)
    {
        return RunThenCallback<T>(pools.Pool(), std::move(work), std::move(callback));
    }

private:
    // The work's result, or the exception it ended with, to its promise.
    template <typename T, typename TWork> static void Report(QPromise<T>& promise, TWork& work)
    {
        try {
            promise.addResult(work(promise));
        } catch (...) {
            promise.setException(std::current_exception());
        }
    }

    // Runs `run`, void(QPromise<T>&), which reports to its promise, and hands
    // what it reported to `callback` while this lives.
    template <typename T, typename TRun, typename TCallback>
    QFutureWatcher<T>& Watch(QThreadPool& pool, TRun run, TCallback callback)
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
        watching->setFuture(QtConcurrent::run(&pool, std::move(run)));
        return *watcher.release();
    }

    // The parent of the watchers of the works under way.
    QObject Watchers;
};
