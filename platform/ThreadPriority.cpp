#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

void LowerCurrentThreadPriority()
{
    // On Linux the nice value belongs to each thread, named by its id. A refusal leaves the
    // thread as it was, which is only slower for the others.
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), 19);
}
