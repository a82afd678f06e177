// Spreads independent pieces of work over a few threads.
#pragma once

#include <functional>

namespace zetron::demo {

// Runs job(0) .. job(count - 1), each once, on up to four threads that each take the next
// index not yet taken, so the jobs start in order; returns when all have ended. A job must
// not throw.
void runJobs(int count, const std::function<void(int)>& job);

} // namespace zetron::demo
