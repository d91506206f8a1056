#include "ParallelFor.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <utility>
#include <vector>

void ParallelFor(int count, const std::function<void(int)>& body)
{
    if (count <= 0)
        return;
    if (count == 1) {
        body(0);
        return;
    }
    // A few ranges per thread even out rows of unequal cost without paying a task per index.
    const int threads = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    const int ranges = std::min(count, threads * 4);
    std::vector<std::pair<int, int>> bounds;
    bounds.reserve(ranges);
    for (int r = 0; r < ranges; ++r)
        bounds.emplace_back(int(qint64(count) * r / ranges), int(qint64(count) * (r + 1) / ranges));
    QtConcurrent::blockingMap(bounds, [&body](const std::pair<int, int>& range) {
        for (int i = range.first; i < range.second; ++i)
            body(i);
    });
}
