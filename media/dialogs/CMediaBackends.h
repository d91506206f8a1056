#pragma once

#include "media/dialogs/ICaptureManager.h"
#include "media/dialogs/IVideoPlayback.h"

#include <QString>

#include <functional>
#include <memory>

// Where the webcam dialog and the video player get their camera and film back ends: Qt
// Multimedia's unless a factory was set, so tests run the dialogs on fakes and never open a
// real device. Qt Multimedia's back ends live in a library beside this one, loaded on the
// first call; when it cannot be loaded (the trace says why) the answer is null.
class CMediaBackends
{
public:
    using CaptureFactory = std::function<std::unique_ptr<ICaptureManager>()>;
    using PlaybackFactory = std::function<std::unique_ptr<IVideoPlayback>()>;

    static std::unique_ptr<ICaptureManager> CreateCaptureManager();
    static std::unique_ptr<IVideoPlayback> CreateVideoPlayback();
    // An empty factory gives back the program's; each answers the factory it replaced.
    static CaptureFactory SetCaptureFactory(CaptureFactory factory);
    static PlaybackFactory SetPlaybackFactory(PlaybackFactory factory);
    // The file of the back ends' library; empty gives back the one beside this library.
    // Answers the path it replaced.
    static QString SetBackendLibrary(const QString& path);
};
