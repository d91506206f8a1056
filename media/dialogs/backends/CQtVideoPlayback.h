#pragma once

#include "media/dialogs/IVideoPlayback.h"

#include <QMediaPlayer>
#include <QObject>
#include <QVideoSink>

// The program's film playback: a Qt media player drawing into a video sink, whose latest
// frame the player dialog shows and captures.
class CQtVideoPlayback : public QObject, public IVideoPlayback
{
    Q_OBJECT
public:
    // How long Open waits for the back end to take a film in.
    static constexpr int OpenTimeoutMs = 20000;

    CQtVideoPlayback();
    ~CQtVideoPlayback() override;

    void SetListeners(std::function<void()> frameChanged, std::function<void()> ended) override;
    bool Open(const QString& path) override;
    void Close() override;
    void Play() override { m_player.play(); }
    void Pause() override { m_player.pause(); }
    double Rate() const override { return m_player.playbackRate(); }
    void SetRate(double rate) override { m_player.setPlaybackRate(rate); }
    void Seek(double seconds) override;
    double Duration() const override { return m_player.duration() / 1000.0; }
    double Position() const override { return m_player.position() / 1000.0; }
    QImage CurrentFrame() const override { return m_frame; }

private:
    bool loaded() const;

    QMediaPlayer m_player;
    QVideoSink m_sink;
    QImage m_frame;
    std::function<void()> m_frameChanged;
    std::function<void()> m_ended;
};
