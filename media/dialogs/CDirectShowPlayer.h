#pragma once

#include "controls/CDialogExPos.h"

#include <QTimer>

#include <array>
#include <memory>

class CPicture;
class CVideoFrameView;
class IVideoPlayback;
class QLineEdit;
class QSlider;
class QSpinBox;
namespace CustomUICtrls {
class CMFCButtonEx;
}

// The video frame capturer: plays a film with a position slider, time fields with spin
// buttons and three speeds, and takes the frame on screen as a picture, which ends the dialog
// with OK.
class CDirectShowPlayer : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 312,
        IDC_HOURS = 1008, IDC_HOURS_SPIN = 1009, IDC_MINUTES = 1012, IDC_MINUTES_SPIN = 1013,
        IDC_SECONDS = 1014, IDC_SECONDS_SPIN = 1015, IDC_HUNDREDTHS = 1016, IDC_HUNDREDTHS_SPIN = 1017,
        IDC_VIDEO = 1539, IDC_SLIDER = 1540, IDC_LOAD = 1541, IDC_PLAY = 1542, IDC_PAUSE = 1543, IDC_STOP = 1544,
        IDC_CAPTURE = 1545, IDC_SPEED2X = 1546, IDC_SPEED1X = 1547, IDC_SPEEDHALF = 1548, IDC_CANCEL = 2
    };
    static constexpr int SliderMax = 999;
    static constexpr int TimerPeriodMs = 89;
    // Stands for the length until a film is loaded, so that the divisions stay finite.
    static constexpr double NoLength = 0.001;

    explicit CDirectShowPlayer(QWidget* parent);
    ~CDirectShowPlayer() override;

    // The film to load when the dialog opens.
    void SetDefaultVideoFile(const QString& path) { m_defaultFile = path; }
    int DoModal() { return exec(); }
    // The captured picture, handed to the caller; null when none.
    std::unique_ptr<CPicture> GetCapturePic();
    // The film loaded; empty when loading failed.
    const QString& GetAviFileName() const { return m_loadedFile; }
    // Runs the player over the parent on the film last used: the frame captured, with videoFile
    // then the film it came from; null on Cancel.
    static std::unique_ptr<CPicture> CaptureFromVideo(QWidget* parent, QString& videoFile);
    // Writes the frame as a 32-bit BMP file: 54 bytes of headers, then the bits; false for no frame.
    static bool CaptureFrame(const QImage& frame, const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void OnInitDialog();
    void TranslateStaticCtrls();
    void LoadMovie(const QString& path);
    bool InitializeVideo(const QString& path);
    void FreeDirectShow();
    void OnLoad();
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnRate(double rate);
    void OnCapture();
    void OnEnded();
    void OnTimer();
    void OnSliderMoved(int position);
    void OnSpin(int field, int delta);
    void seek(double seconds);
    void UpdateTimeDisplay(double seconds);
    void showSliderAt(double seconds);
    void setPlaying(bool playing);

    std::unique_ptr<IVideoPlayback> m_playback;
    QSlider* m_slider;
    CustomUICtrls::CMFCButtonEx* m_stop;
    CustomUICtrls::CMFCButtonEx* m_pause;
    CustomUICtrls::CMFCButtonEx* m_play;
    CustomUICtrls::CMFCButtonEx* m_load;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_capture;
    CVideoFrameView* m_video;
    std::array<QLineEdit*, 4> m_timeFields{};
    std::array<QSpinBox*, 4> m_spins{};
    QTimer m_timer;
    QString m_defaultFile;
    std::unique_ptr<CPicture> m_picture;
    int m_lastSliderPosition = -1;
    double m_length = NoLength;
    bool m_hasFilm = false;
    bool m_initialised = false;
    QString m_loadedFile;
};
