#pragma once

#include <functional>

// Calls body(i) for every i from 0 to count - 1 on the calling thread and the global thread
// pool, and returns once every call has finished. A body must write only what belongs to its
// own index, so the result does not depend on how many threads ran. One index runs on the
// calling thread; none runs nothing.
void ParallelFor(int count, const std::function<void(int)>& body);
