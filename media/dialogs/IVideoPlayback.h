#pragma once

#include <QImage>
#include <QString>

#include <functional>

// What the video player needs of a film: open it, run it at a rate, pause, seek, its length,
// where it is and the frame on screen. The program's playback drives Qt Multimedia; tests give
// a fake one.
class IVideoPlayback
{
public:
    virtual ~IVideoPlayback() = default;

    // Told on the UI thread when a new frame is on screen and when the film reaches its end.
    virtual void SetListeners(std::function<void()> frameChanged, std::function<void()> ended) = 0;
    // Loads the film and waits until it can be shown; false when it has no video that plays here.
    virtual bool Open(const QString& path) = 0;
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual double Rate() const = 0;
    virtual void SetRate(double rate) = 0;
    // Seconds from the start.
    virtual void Seek(double seconds) = 0;
    virtual double Duration() const = 0;
    virtual double Position() const = 0;
    // Null while no frame has been shown.
    virtual QImage CurrentFrame() const = 0;
};
