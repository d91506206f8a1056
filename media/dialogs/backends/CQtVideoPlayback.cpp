#include "media/dialogs/backends/CQtVideoPlayback.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>

CQtVideoPlayback::CQtVideoPlayback()
{
    m_player.setVideoSink(&m_sink);
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        const QImage image = frame.toImage();
        if (image.isNull())
            return;
        m_frame = image.convertToFormat(QImage::Format_ARGB32);
        if (m_frameChanged)
            m_frameChanged();
    });
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && m_ended)
            m_ended();
    });
}

CQtVideoPlayback::~CQtVideoPlayback()
{
    m_player.stop();
}

void CQtVideoPlayback::SetListeners(std::function<void()> frameChanged, std::function<void()> ended)
{
    m_frameChanged = std::move(frameChanged);
    m_ended = std::move(ended);
}

bool CQtVideoPlayback::loaded() const
{
    switch (m_player.mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    default:
        return false;
    }
}

bool CQtVideoPlayback::Open(const QString& path)
{
    Close();
    QEventLoop waiting;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &waiting, &QEventLoop::quit);
    const auto settled = [this, &waiting] {
        if (loaded() || m_player.mediaStatus() == QMediaPlayer::InvalidMedia || m_player.error() != QMediaPlayer::NoError)
            waiting.quit();
    };
    const QMetaObject::Connection status = connect(&m_player, &QMediaPlayer::mediaStatusChanged, &waiting, settled);
    const QMetaObject::Connection error = connect(&m_player, &QMediaPlayer::errorOccurred, &waiting, settled);
    m_player.setSource(QUrl::fromLocalFile(path));
    timeout.start(OpenTimeoutMs);
    if (!loaded() && m_player.error() == QMediaPlayer::NoError)
        waiting.exec();
    disconnect(status);
    disconnect(error);
    if (loaded() && m_player.error() == QMediaPlayer::NoError && m_player.hasVideo())
        return true;
    Close();
    return false;
}

void CQtVideoPlayback::Close()
{
    m_player.stop();
    m_player.setSource(QUrl());
    m_frame = QImage();
}

void CQtVideoPlayback::Seek(double seconds)
{
    m_player.setPosition(static_cast<qint64>(seconds * 1000.0));
}
