// The figure a benchmark prints for its target: the best of ten runs (or of `runs`), in
// milliseconds.
#pragma once

#include <QElapsedTimer>

#include <algorithm>

template <typename Work>
double bestOfMs(Work work, int runs = 10)
{
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
