#include "Jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace zetron::demo {

void runJobs(int count, const std::function<void(int)>& job)
{
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            job(i);
    };
    // Threads of our own, not Qt's pool: the raster engine shares a large fill out over its
    // pool only when the painting thread is not one of the pool's, and cut that way a
    // gradient fill comes out a step different at a few pixels. The pictures have always
    // been drawn so, and stay as they were.
    const int threads = std::clamp(std::min(int(std::thread::hardware_concurrency()), count), 1, 4);
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace zetron::demo
