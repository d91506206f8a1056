#include "app/StartupTasks.h"

#include <future>

bool StartupTasks::Run() const
{
    // A thread of its own: the global pool may be busy with the element pictures.
    std::future<void> worker = std::async(std::launch::async, [this] {
        if (buildGridImageList)
            buildGridImageList();
    });
    const bool measureResLoaded = !loadMeasureRes || loadMeasureRes();
    worker.wait();
    return measureResLoaded;
}
