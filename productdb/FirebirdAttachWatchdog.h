#pragma once

#include "productdb/FirebirdDatabase.h"

#include <chrono>
#include <functional>

// Waits for an attach no longer than it was given. Until the attach ends there is no handle that
// fb_cancel_operation could cancel, and a file on a share that hangs or a server that never
// answers may hold the call for ever: the call runs on a thread of its own and is given up at
// the limit. An attach given up goes on alone; an attachment it makes after all is detached
// there and then, so that nothing stays attached that nobody holds.
class FirebirdAttachWatchdog
{
public:
    // Attaches into the handle, or throws FirebirdException with the client's message.
    using Attach = std::function<void(FirebirdHandle& handle)>;
    // Detaches an attachment that nobody waits for any more; throws nothing.
    using Detach = std::function<void(FirebirdHandle& handle)>;

    // The handle of the attachment made within the limit. Throws the attach's failure, or
    // FirebirdException with Cause::TimeLimit when the limit passed first.
    static FirebirdHandle Run(std::chrono::milliseconds limit, Attach attach, Detach detach);
};
