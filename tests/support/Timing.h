// What the benchmarks share.
#pragma once

#include <algorithm>
#include <vector>

namespace zetron::testing {

// The middle one of a set of timings: one figure to hold against a budget, untouched by a
// run that the machine happened to slow down.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace zetron::testing
