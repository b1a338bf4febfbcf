#pragma once
// Runs work(i) for i in [0, count) on up to `jobs` threads; a shared
// counter hands out the indices.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace NS_KVX::TextureMaker {

template <typename TWork>
void ParallelFor(int count, int jobs, TWork work)
{
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::min(jobs, count); ++t)
        threads.emplace_back(worker);
    worker();
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace NS_KVX::TextureMaker
