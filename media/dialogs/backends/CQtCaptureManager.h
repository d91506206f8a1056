#pragma once

#include "media/dialogs/ICaptureManager.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaRecorder>
#include <QObject>
#include <QPointer>
#include <QVideoSink>

#include <memory>

// The program's camera: a Qt capture session whose frames go through a video sink, so the
// preview and the photos show them mirrored, rotated and captioned alike.
class CQtCaptureManager : public QObject, public ICaptureManager
{
    Q_OBJECT
public:
    CQtCaptureManager();
    ~CQtCaptureManager() override;

    void SetEventListener(EventListener listener) override { m_listener = std::move(listener); }
    QStringList Devices() const override;
    QStringList Formats(const QString& device) const override;
    bool Initialize(QWidget* preview, const QString& device) override;
    QString CurrentDevice() const override;
    bool IsPreviewing() const override;
    bool IsRecording() const override;
    bool IsPhotoPending() const override { return m_photoPending; }
    int LastError() const override { return m_lastError; }
    bool StartPreview(int format) override;
    bool StopPreview() override;
    bool StartRecording(const QString& path) override;
    bool StopRecording() override;
    bool TakePhoto(const QString& path) override;
    QImage PreviewFrame() const override { return m_frame; }
    int GetRotation() const override { return m_rotation; }
    bool SetRotation(int degrees) override;
    bool GetMirror() const override { return m_mirror; }
    void SetMirror(bool on) override { m_mirror = on; }
    void EnableOverlayText(bool on) override { m_overlayEnabled = on; }
    void SetOverlayText(const QString& text) override { m_overlayText = text; }
    void SetOverlayTextColor(const QColor& colour) override { m_overlayColour = colour; }
    void SetOverlayTextHeight(int height) override { m_overlayHeight = height; }

private:
    void onFrame(const QVideoFrame& frame);
    void onPhoto(int id, const QImage& photo);
    void onPhotoFailed(int id, QImageCapture::Error error);
    void report(int errorCode);
    QImage oriented(const QImage& image) const;
    void drawOverlay(QImage& photo) const;

    QMediaCaptureSession m_session;
    std::unique_ptr<QCamera> m_camera;
    QImageCapture m_imageCapture;
    QMediaRecorder m_recorder;
    QVideoSink m_sink;
    QPointer<QWidget> m_preview;
    EventListener m_listener;
    QImage m_frame;
    QString m_photoPath;
    int m_photoId = -1;
    bool m_photoPending = false;
    int m_lastError = 0;
    int m_rotation = 0;
    bool m_mirror = false;
    bool m_overlayEnabled = false;
    QString m_overlayText;
    QColor m_overlayColour = Qt::white;
    int m_overlayHeight = 24;
};
