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

TWorkPool& OwnThreadWorks()
{
    // Never destroyed, as its pools are.
    static TWorkPool& pools = *new TWorkPool(MostOwnThreadWorks);
    return pools;
}

TAsyncWork::~TAsyncWork()
{
    for (QFutureWatcherBase* watcher : Watchers.findChildren<QFutureWatcherBase*>(Qt::FindDirectChildrenOnly))
        watcher->cancel();
}
