#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

// Timing of the benchmarks that hold a way of working to a bound over a baseline.
namespace BenchTiming {

// Best of the runs, in milliseconds; the runs of the measured way and its baseline alternate,
// so that a busy moment of the machine weighs on both alike.
struct Pair
{
    double measured = 1e300;
    double baseline = 1e300;
    double ratio() const { return measured / baseline; }
};

inline double timed(const std::function<bool()>& run)
{
    QElapsedTimer timer;
    timer.start();
    if (!run()) {
        std::fprintf(stderr, "a run failed\n");
        std::exit(2);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

inline Pair bestOf(int runs, const std::function<bool()>& measured, const std::function<bool()>& baseline)
{
    Pair best;
    for (int i = 0; i < runs; ++i) {
        best.measured = std::min(best.measured, timed(measured));
        best.baseline = std::min(best.baseline, timed(baseline));
    }
    return best;
}

inline bool report(const char* what, double ratio, double bound)
{
    const bool kept = ratio <= bound;
    std::printf("%-44s %6.2f (bound %.1f)%s\n", what, ratio, bound, kept ? "" : "  MISSED");
    return kept;
}

} // namespace BenchTiming
