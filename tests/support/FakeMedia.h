#pragma once

#include "media/dialogs/CMediaBackends.h"

#include <QImage>
#include <QStringList>

#include <vector>

// What a fake camera did and is to answer; the test owns it, the dialog's manager points at it.
struct FakeCameraState
{
    QStringList devices{QStringLiteral("Fake camera")};
    bool initializeFails = false;
    bool photoPending = false;
    QImage photo;
    bool previewing = false;
    bool recording = false;
    bool mirror = false;
    int rotation = 0;
    bool overlayEnabled = false;
    QString overlayText;
    std::vector<int> previewFormats;
    std::vector<QString> photoPaths;
    std::vector<QString> recordings;
    std::vector<int> rotationsSet;
};

// A camera that answers from its state at once: a photo is written before TakePhoto returns.
class FakeCaptureManager : public ICaptureManager
{
public:
    explicit FakeCaptureManager(FakeCameraState& state) : m_state(state) {}

    void SetEventListener(EventListener) override {}
    QStringList Devices() const override { return m_state.devices; }
    QStringList Formats(const QString&) const override { return {QStringLiteral("640 x 480, 30 fps")}; }
    bool Initialize(QWidget*, const QString& device) override
    {
        m_device = device;
        return !m_state.initializeFails;
    }
    QString CurrentDevice() const override { return m_device; }
    bool IsPreviewing() const override { return m_state.previewing; }
    bool IsRecording() const override { return m_state.recording; }
    bool IsPhotoPending() const override { return m_state.photoPending; }
    int LastError() const override { return 0; }
    bool StartPreview(int format) override
    {
        m_state.previewFormats.push_back(format);
        return m_state.previewing = true;
    }
    bool StopPreview() override
    {
        m_state.previewing = false;
        return true;
    }
    bool StartRecording(const QString& path) override
    {
        m_state.recordings.push_back(path);
        return m_state.recording = true;
    }
    bool StopRecording() override
    {
        m_state.recording = false;
        return true;
    }
    bool TakePhoto(const QString& path) override
    {
        m_state.photoPaths.push_back(path);
        return m_state.photo.save(path, "PNG");
    }
    QImage PreviewFrame() const override { return m_state.photo; }
    int GetRotation() const override { return m_state.rotation; }
    bool SetRotation(int degrees) override
    {
        m_state.rotationsSet.push_back(degrees);
        m_state.rotation = degrees;
        return true;
    }
    bool GetMirror() const override { return m_state.mirror; }
    void SetMirror(bool on) override { m_state.mirror = on; }
    void EnableOverlayText(bool on) override { m_state.overlayEnabled = on; }
    void SetOverlayText(const QString& text) override { m_state.overlayText = text; }
    void SetOverlayTextColor(const QColor&) override {}
    void SetOverlayTextHeight(int) override {}

private:
    FakeCameraState& m_state;
    QString m_device;
};

// What a fake film did and is to answer.
struct FakeFilmState
{
    bool openFails = false;
    double duration = 120;
    double position = 0;
    double rate = 1;
    bool playing = false;
    QImage frame;
    QString opened;
    std::vector<double> seeks;
    std::vector<double> ratesSet;
};

// A film that stands where the test puts it.
class FakeVideoPlayback : public IVideoPlayback
{
public:
    explicit FakeVideoPlayback(FakeFilmState& state) : m_state(state) {}

    void SetListeners(std::function<void()>, std::function<void()>) override {}
    bool Open(const QString& path) override
    {
        m_state.opened = path;
        return !m_state.openFails;
    }
    void Close() override { m_state.playing = false; }
    void Play() override { m_state.playing = true; }
    void Pause() override { m_state.playing = false; }
    double Rate() const override { return m_state.rate; }
    void SetRate(double rate) override
    {
        m_state.ratesSet.push_back(rate);
        m_state.rate = rate;
    }
    void Seek(double seconds) override
    {
        m_state.seeks.push_back(seconds);
        m_state.position = seconds;
    }
    double Duration() const override { return m_state.duration; }
    double Position() const override { return m_state.position; }
    QImage CurrentFrame() const override { return m_state.frame; }

private:
    FakeFilmState& m_state;
};

// While it lives, the webcam dialog and the video player run on the fakes over these states.
class ScopedFakeMedia
{
public:
    ScopedFakeMedia()
        : m_capture(CMediaBackends::SetCaptureFactory([this] { return std::make_unique<FakeCaptureManager>(camera); }))
        , m_playback(CMediaBackends::SetPlaybackFactory([this] { return std::make_unique<FakeVideoPlayback>(film); }))
    {
    }
    ~ScopedFakeMedia()
    {
        CMediaBackends::SetCaptureFactory(m_capture);
        CMediaBackends::SetPlaybackFactory(m_playback);
    }
    ScopedFakeMedia(const ScopedFakeMedia&) = delete;
    ScopedFakeMedia& operator=(const ScopedFakeMedia&) = delete;

    FakeCameraState camera;
    FakeFilmState film;

private:
    CMediaBackends::CaptureFactory m_capture;
    CMediaBackends::PlaybackFactory m_playback;
};
