#include "app/StartupTasks.h"

#include <array>
#include <future>

namespace {
// A thread of its own for each task: a small thread pool would run them one after another.
std::future<void> launch(const std::function<void()>& task)
{
    return std::async(std::launch::async, [&task] {
        if (task)
            task();
    });
}
} // namespace

bool StartupTasks::Run() const
{
    std::array<std::future<void>, 3> workers{launch(buildGridImageList), launch(loadUIBitmaps), launch(loadUIIcons)};
    const bool measureResLoaded = !loadMeasureRes || loadMeasureRes();
    for (std::future<void>& worker : workers)
        worker.wait();
    return measureResLoaded;
}
