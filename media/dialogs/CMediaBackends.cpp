#include "media/dialogs/CMediaBackends.h"

#include "media/dialogs/CQtCaptureManager.h"
#include "media/dialogs/CQtVideoPlayback.h"

namespace {
CMediaBackends::CaptureFactory& captureFactory()
{
    static CMediaBackends::CaptureFactory factory;
    return factory;
}

CMediaBackends::PlaybackFactory& playbackFactory()
{
    static CMediaBackends::PlaybackFactory factory;
    return factory;
}
} // namespace

std::unique_ptr<ICaptureManager> CMediaBackends::CreateCaptureManager()
{
    if (captureFactory())
        return captureFactory()();
    return std::make_unique<CQtCaptureManager>();
}

std::unique_ptr<IVideoPlayback> CMediaBackends::CreateVideoPlayback()
{
    if (playbackFactory())
        return playbackFactory()();
    return std::make_unique<CQtVideoPlayback>();
}

CMediaBackends::CaptureFactory CMediaBackends::SetCaptureFactory(CaptureFactory factory)
{
    return std::exchange(captureFactory(), std::move(factory));
}

CMediaBackends::PlaybackFactory CMediaBackends::SetPlaybackFactory(PlaybackFactory factory)
{
    return std::exchange(playbackFactory(), std::move(factory));
}
