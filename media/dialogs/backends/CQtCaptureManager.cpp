#include "media/dialogs/backends/CQtCaptureManager.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QPainter>
#include <QTransform>
#include <QUrl>
#include <QVideoFrame>
#include <QWidget>

namespace {
QCameraDevice deviceNamed(const QString& name)
{
    if (name.isEmpty())
        return QMediaDevices::defaultVideoInput();
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        if (device.description() == name)
            return device;
    return {};
}

QString formatText(const QCameraFormat& format)
{
    return QStringLiteral("%1 x %2, %3 fps")
        .arg(format.resolution().width())
        .arg(format.resolution().height())
        .arg(format.maxFrameRate(), 0, 'f', 0);
}
} // namespace

CQtCaptureManager::CQtCaptureManager()
{
    m_session.setImageCapture(&m_imageCapture);
    m_session.setRecorder(&m_recorder);
    m_session.setVideoSink(&m_sink);
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &CQtCaptureManager::onFrame);
    connect(&m_imageCapture, &QImageCapture::imageCaptured, this, &CQtCaptureManager::onPhoto);
    connect(&m_imageCapture, &QImageCapture::errorOccurred, this,
            [this](int id, QImageCapture::Error error, const QString&) { onPhotoFailed(id, error); });
    connect(&m_recorder, &QMediaRecorder::recorderStateChanged, this, [this] { report(0); });
    connect(&m_recorder, &QMediaRecorder::errorOccurred, this, [this](QMediaRecorder::Error error) { report(error); });
}

CQtCaptureManager::~CQtCaptureManager()
{
    m_session.setCamera(nullptr);
}

QStringList CQtCaptureManager::Devices() const
{
    QStringList names;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        names << device.description();
    return names;
}

QStringList CQtCaptureManager::Formats(const QString& device) const
{
    QStringList formats;
    for (const QCameraFormat& format : deviceNamed(device).videoFormats())
        formats << formatText(format);
    return formats;
}

bool CQtCaptureManager::Initialize(QWidget* preview, const QString& device)
{
    const QCameraDevice chosen = deviceNamed(device);
    if (chosen.isNull()) {
        m_lastError = QCamera::CameraError;
        return false;
    }
    m_session.setCamera(nullptr);
    m_camera = std::make_unique<QCamera>(chosen);
    m_session.setCamera(m_camera.get());
    connect(m_camera.get(), &QCamera::activeChanged, this, [this] { report(0); });
    connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error error) { report(error); });
    m_preview = preview;
    m_lastError = 0;
    return true;
}

QString CQtCaptureManager::CurrentDevice() const
{
    return m_camera ? m_camera->cameraDevice().description() : QString();
}

bool CQtCaptureManager::IsPreviewing() const
{
    return m_camera && m_camera->isActive();
}

bool CQtCaptureManager::IsRecording() const
{
    return m_recorder.recorderState() == QMediaRecorder::RecordingState;
}

bool CQtCaptureManager::StartPreview(int format)
{
    if (!m_camera)
        return false;
    const QList<QCameraFormat> formats = m_camera->cameraDevice().videoFormats();
    if (format >= 0 && format < formats.size())
        m_camera->setCameraFormat(formats[format]);
    m_camera->start();
    return m_camera->error() == QCamera::NoError;
}

bool CQtCaptureManager::StopPreview()
{
    if (!m_camera)
        return false;
    m_camera->stop();
    return true;
}

bool CQtCaptureManager::StartRecording(const QString& path)
{
    if (!IsPreviewing())
        return false;
    m_recorder.setOutputLocation(QUrl::fromLocalFile(path));
    m_recorder.record();
    return m_recorder.error() == QMediaRecorder::NoError;
}

bool CQtCaptureManager::StopRecording()
{
    m_recorder.stop();
    return m_recorder.error() == QMediaRecorder::NoError;
}

bool CQtCaptureManager::TakePhoto(const QString& path)
{
    if (m_photoPending || !m_imageCapture.isReadyForCapture())
        return false;
    m_photoPath = path;
    m_photoPending = true;
    m_photoId = m_imageCapture.capture();
    if (m_photoId < 0) {
        m_photoPending = false;
        return false;
    }
    return true;
}

bool CQtCaptureManager::SetRotation(int degrees)
{
    if (degrees % 90 != 0)
        return false;
    m_rotation = ((degrees % 360) + 360) % 360;
    return true;
}

void CQtCaptureManager::onFrame(const QVideoFrame& frame)
{
    m_frame = oriented(frame.toImage());
    if (m_preview)
        m_preview->update();
}

void CQtCaptureManager::onPhoto(int id, const QImage& photo)
{
    if (id != m_photoId || !m_photoPending)
        return;
    QImage picture = oriented(photo);
    drawOverlay(picture);
    m_photoPending = false;
    report(picture.save(m_photoPath, "PNG") ? 0 : QImageCapture::FormatError);
}

void CQtCaptureManager::onPhotoFailed(int id, QImageCapture::Error error)
{
    if (id != m_photoId)
        return;
    m_photoPending = false;
    report(error);
}

void CQtCaptureManager::report(int errorCode)
{
    if (errorCode != 0)
        m_lastError = errorCode;
    if (m_listener)
        m_listener(errorCode);
}

QImage CQtCaptureManager::oriented(const QImage& image) const
{
    QImage turned = m_mirror ? image.mirrored(true, false) : image;
    return m_rotation ? turned.transformed(QTransform().rotate(m_rotation)) : turned;
}

void CQtCaptureManager::drawOverlay(QImage& photo) const
{
    if (!m_overlayEnabled || m_overlayText.isEmpty() || m_overlayHeight <= 0 || photo.isNull())
        return;
    photo = photo.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&photo);
    QFont font = painter.font();
    font.setPixelSize(m_overlayHeight);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_overlayColour);
    const int margin = m_overlayHeight / 2;
    painter.drawText(photo.rect().adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignBottom,
                     m_overlayText);
}
