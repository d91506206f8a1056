#pragma once

#include <functional>

// The four independent preparations of start-up. Each fills only its own members of the
// application, so they run at the same time without a lock.
struct StartupTasks
{
    std::function<void()> buildGridImageList;
    std::function<void()> loadUIBitmaps;
    std::function<void()> loadUIIcons;
    // Opens the corrective-measure picture library; false when it cannot be opened.
    std::function<bool()> loadMeasureRes;

    // Runs the first three on threads of their own and the last on the calling thread, and
    // returns once all four have finished: false when the picture library could not be opened.
    bool Run() const;
};
