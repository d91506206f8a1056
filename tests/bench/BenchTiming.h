#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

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

// Medians of the runs after the warm-ups, the two ways alternating as in bestOf; each prepare
// step runs untimed before its way.
inline Pair medianOf(int warmUps, int runs, const std::function<void()>& prepareMeasured,
                     const std::function<bool()>& measured, const std::function<void()>& prepareBaseline,
                     const std::function<bool()>& baseline)
{
    std::vector<double> measuredTimes;
    std::vector<double> baselineTimes;
    for (int i = 0; i < warmUps + runs; ++i) {
        prepareMeasured();
        const double measuredTime = timed(measured);
        prepareBaseline();
        const double baselineTime = timed(baseline);
        if (i < warmUps)
            continue;
        measuredTimes.push_back(measuredTime);
        baselineTimes.push_back(baselineTime);
    }
    const auto median = [](std::vector<double>& times) {
        std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
        return times[times.size() / 2];
    };
    return {median(measuredTimes), median(baselineTimes)};
}

inline Pair medianOf(int warmUps, int runs, const std::function<bool()>& measured,
                     const std::function<bool()>& baseline)
{
    const auto nothing = [] {};
    return medianOf(warmUps, runs, nothing, measured, nothing, baseline);
}

// The baseline of the writers' benchmarks: the bytes written with QFile in 64 KiB chunks.
inline bool writeInChunks(const QByteArray& bytes, const QString& path)
{
    constexpr qint64 ChunkSize = 64 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (qint64 at = 0; at < bytes.size(); at += ChunkSize)
        if (file.write(bytes.constData() + at, std::min(ChunkSize, bytes.size() - at)) < 0)
            return false;
    return true;
}

inline bool report(const char* what, double ratio, double bound)
{
    const bool kept = ratio <= bound;
    std::printf("%-44s %6.2f (bound %.1f)%s\n", what, ratio, bound, kept ? "" : "  MISSED");
    return kept;
}

} // namespace BenchTiming
