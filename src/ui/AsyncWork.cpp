#include "ui/AsyncWork.h"

namespace {

// Works stuck on a dead disk each hold one of these; past this many at once
// a new work waits for one to end.
constexpr int MostOwnThreadWorks = 64;

} // namespace

QThreadPool& MakeWorkPool(int threads)
{
    auto* const pool = new QThreadPool();
    pool->setMaxThreadCount(threads);
    return *pool;
}

QThreadPool& OwnThreadWorks()
{
    static QThreadPool& pool = MakeWorkPool(MostOwnThreadWorks);
    return pool;
}

TAsyncWork::~TAsyncWork()
{
    for (QFutureWatcherBase* watcher : Watchers.findChildren<QFutureWatcherBase*>(Qt::FindDirectChildrenOnly))
        watcher->cancel();
}
