#pragma once

#include <functional>

// The two independent preparations of start-up. Each fills only its own members of the
// application, so they run at the same time without a lock.
struct StartupTasks
{
    std::function<void()> buildGridImageList;
    // Opens the corrective-measure picture library; false when it cannot be opened.
    std::function<bool()> loadMeasureRes;

    // Runs the first on a thread of its own and the second on the calling thread, and returns
    // once both have finished: false when the picture library could not be opened.
    bool Run() const;
};
