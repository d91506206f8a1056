#include "media/dialogs/MediaBackendEntries.h"

#include "media/dialogs/backends/CQtCaptureManager.h"
#include "media/dialogs/backends/CQtVideoPlayback.h"

// The library's only exported symbols: its classes stay hidden.
extern "C" __attribute__((visibility("default"))) ICaptureManager* CreateQtCaptureManager()
{
    return new CQtCaptureManager;
}

extern "C" __attribute__((visibility("default"))) IVideoPlayback* CreateQtVideoPlayback()
{
    return new CQtVideoPlayback;
}
