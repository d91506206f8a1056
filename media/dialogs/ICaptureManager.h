#pragma once

#include <QImage>
#include <QColor>
#include <QStringList>

#include <functional>

class QWidget;

// What the webcam dialog needs of a camera: its devices and formats, a live preview, photos,
// recordings, and the mirror, rotation and caption applied to what it shows and shoots. The
// program's manager drives Qt Multimedia; tests give a fake one.
class ICaptureManager
{
public:
    // Told of every change of state (previewing, recording, photo pending) on the UI thread;
    // a non-zero code is a capture error.
    using EventListener = std::function<void(int errorCode)>;

    virtual ~ICaptureManager() = default;

    virtual void SetEventListener(EventListener listener) = 0;
    // The devices' names, and the formats one of them offers, in the order an index picks them.
    virtual QStringList Devices() const = 0;
    virtual QStringList Formats(const QString& device) const = 0;
    // Prepares the device of that name (empty: the default one) to show into the preview
    // window, which the manager repaints on every frame; false when there is no such device.
    virtual bool Initialize(QWidget* preview, const QString& device) = 0;
    virtual QString CurrentDevice() const = 0;

    virtual bool IsPreviewing() const = 0;
    virtual bool IsRecording() const = 0;
    virtual bool IsPhotoPending() const = 0;
    virtual int LastError() const = 0;

    // The format is an index into Formats(CurrentDevice()); one out of range keeps the device's.
    virtual bool StartPreview(int format) = 0;
    virtual bool StopPreview() = 0;
    virtual bool StartRecording(const QString& path) = 0;
    virtual bool StopRecording() = 0;
    // Writes a PNG to the path once the frame arrives; the photo is pending until then.
    virtual bool TakePhoto(const QString& path) = 0;
    // The last frame as the preview shows it: mirrored and rotated.
    virtual QImage PreviewFrame() const = 0;

    // Degrees clockwise, a multiple of 90; GetRotation answers -1 when it cannot tell.
    virtual int GetRotation() const = 0;
    virtual bool SetRotation(int degrees) = 0;
    virtual bool GetMirror() const = 0;
    virtual void SetMirror(bool on) = 0;
    // The caption burnt into photos.
    virtual void EnableOverlayText(bool on) = 0;
    virtual void SetOverlayText(const QString& text) = 0;
    virtual void SetOverlayTextColor(const QColor& colour) = 0;
    virtual void SetOverlayTextHeight(int height) = 0;
};
