#include "media/dialogs/CMediaBackends.h"

#include "app/Trace.h"
#include "media/dialogs/MediaBackendEntries.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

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

// The back ends' library lies beside the library of the dialogs, wherever the program (or a
// test) runs from.
QString besideThisLibrary()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&besideThisLibrary), &info) || !info.dli_fname)
        return QStringLiteral(QENTAR_MEDIA_BACKENDS_FILE);
    return QFileInfo(QFile::decodeName(info.dli_fname)).dir().filePath(QStringLiteral(QENTAR_MEDIA_BACKENDS_FILE));
}

// The library, loaded on the first call for a back end and kept: the back ends it made run
// its code. A library that fails is named once in the trace; the dialogs then get no back end.
struct BackendLibrary
{
    QString path = besideThisLibrary();
    bool tried = false;
    decltype(&::CreateQtCaptureManager) createCapture = nullptr;
    decltype(&::CreateQtVideoPlayback) createPlayback = nullptr;

    void load()
    {
        if (tried)
            return;
        tried = true;
        QLibrary library(path);
        if (!library.load()) {
            trace(QStringLiteral("\nError loading library: ") + path + QLatin1Char('\n') + library.errorString());
            return;
        }
        createCapture = reinterpret_cast<decltype(createCapture)>(library.resolve("CreateQtCaptureManager"));
        createPlayback = reinterpret_cast<decltype(createPlayback)>(library.resolve("CreateQtVideoPlayback"));
        if (!createCapture || !createPlayback)
            trace(QStringLiteral("\nError loading library: ") + path
                  + QStringLiteral("\nThe entry point of a required function is missing."));
    }
};

BackendLibrary& backendLibrary()
{
    static BackendLibrary library;
    return library;
}
} // namespace

std::unique_ptr<ICaptureManager> CMediaBackends::CreateCaptureManager()
{
    if (captureFactory())
        return captureFactory()();
    BackendLibrary& library = backendLibrary();
    library.load();
    return std::unique_ptr<ICaptureManager>(library.createCapture ? library.createCapture() : nullptr);
}

std::unique_ptr<IVideoPlayback> CMediaBackends::CreateVideoPlayback()
{
    if (playbackFactory())
        return playbackFactory()();
    BackendLibrary& library = backendLibrary();
    library.load();
    return std::unique_ptr<IVideoPlayback>(library.createPlayback ? library.createPlayback() : nullptr);
}

CMediaBackends::CaptureFactory CMediaBackends::SetCaptureFactory(CaptureFactory factory)
{
    return std::exchange(captureFactory(), std::move(factory));
}

CMediaBackends::PlaybackFactory CMediaBackends::SetPlaybackFactory(PlaybackFactory factory)
{
    return std::exchange(playbackFactory(), std::move(factory));
}

QString CMediaBackends::SetBackendLibrary(const QString& path)
{
    // A library loaded before stays mapped (QLibrary does not unload it): back ends it made may live.
    BackendLibrary& library = backendLibrary();
    const QString previous = library.path;
    library = BackendLibrary{};
    library.path = path.isEmpty() ? besideThisLibrary() : path;
    return previous;
}
