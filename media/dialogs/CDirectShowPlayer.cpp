#include "media/dialogs/CDirectShowPlayer.h"

#include "app/LanguageSections.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "media/dialogs/CMediaBackends.h"
#include "media/dialogs/CVideoFrameView.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"
#include "serialization/imaging/BmpFile.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// What one step of each time field's spin button moves the film, in seconds.
constexpr std::array<double, 4> SpinSteps = {3600.0, 60.0, 1.0, 0.03};

void showError(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

void showWarning(const QString& key, const QString& english)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(key, MovrekUi, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION, english);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

CDirectShowPlayer::CDirectShowPlayer(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_playback(CMediaBackends::CreateVideoPlayback())
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Video frame capturer"));
    const auto button = [this](int id, const QString& text) {
        auto* made = new CustomUICtrls::CMFCButtonEx(this);
        made->setObjectName(QString::number(id));
        made->setText(text);
        return made;
    };
    m_stop = button(IDC_STOP, QString());
    m_pause = button(IDC_PAUSE, QString());
    m_play = button(IDC_PLAY, QString());
    m_load = button(IDC_LOAD, QStringLiteral("Load..."));
    m_cancel = button(IDC_CANCEL, QStringLiteral("&Cancel"));
    m_capture = button(IDC_CAPTURE, QString());
    m_video = new CVideoFrameView(this);
    m_video->setObjectName(QString::number(IDC_VIDEO));
    m_video->setMinimumSize(320, 240);
    m_video->SetFrameSource([this] { return m_playback ? m_playback->CurrentFrame() : QImage(); });
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QString::number(IDC_SLIDER));
    m_slider->setRange(0, SliderMax);
    m_slider->setTickInterval(10);
    m_slider->setTickPosition(QSlider::TicksBelow);

    auto* times = new QHBoxLayout;
    constexpr std::array<int, 4> fieldIds = {IDC_HOURS, IDC_MINUTES, IDC_SECONDS, IDC_HUNDREDTHS};
    for (size_t field = 0; field < fieldIds.size(); ++field) {
        auto* edit = new QLineEdit(QStringLiteral("00"), this);
        edit->setObjectName(QString::number(fieldIds[field]));
        edit->setReadOnly(true);
        edit->setMaximumWidth(40);
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QString::number(fieldIds[field] + 1));
        // Only its arrows count: each step is reported and the value goes back to 0.
        spin->setRange(-1, 1);
        spin->setMaximumWidth(20);
        connect(spin, &QSpinBox::valueChanged, this, [this, spin, field](int steps) {
            if (steps == 0)
                return;
            const QSignalBlocker block(spin);
            spin->setValue(0);
            OnSpin(static_cast<int>(field), steps);
        });
        m_timeFields[field] = edit;
        m_spins[field] = spin;
        times->addWidget(edit);
        times->addWidget(spin);
    }
    times->addStretch();
    const std::array<std::pair<int, double>, 3> speeds = {{{IDC_SPEED2X, 2.0}, {IDC_SPEED1X, 1.0}, {IDC_SPEEDHALF, 0.5}}};
    for (const auto& [id, rate] : speeds) {
        auto* speed = new QPushButton(QStringLiteral("%1x").arg(rate), this);
        speed->setObjectName(QString::number(id));
        connect(speed, &QPushButton::clicked, this, [this, rate = rate] { OnRate(rate); });
        times->addWidget(speed);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {static_cast<QPushButton*>(m_play), static_cast<QPushButton*>(m_pause),
                              static_cast<QPushButton*>(m_stop), static_cast<QPushButton*>(m_capture)})
        buttons->addWidget(each);
    buttons->addStretch();
    buttons->addWidget(m_load);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_video, 1);
    layout->addWidget(m_slider);
    layout->addLayout(times);
    layout->addLayout(buttons);

    connect(m_play, &QPushButton::clicked, this, &CDirectShowPlayer::OnPlay);
    connect(m_pause, &QPushButton::clicked, this, &CDirectShowPlayer::OnPause);
    connect(m_stop, &QPushButton::clicked, this, &CDirectShowPlayer::OnStop);
    connect(m_load, &QPushButton::clicked, this, &CDirectShowPlayer::OnLoad);
    connect(m_capture, &QPushButton::clicked, this, &CDirectShowPlayer::OnCapture);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_slider, &QSlider::valueChanged, this, &CDirectShowPlayer::OnSliderMoved);
    m_timer.setInterval(TimerPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &CDirectShowPlayer::OnTimer);
    // Without a back end (its library failed to load) no film loads: the player stays empty.
    if (m_playback)
        m_playback->SetListeners([this] { m_video->update(); }, [this] { OnEnded(); });
}

CDirectShowPlayer::~CDirectShowPlayer() = default;

std::unique_ptr<CPicture> CDirectShowPlayer::GetCapturePic()
{
    return std::move(m_picture);
}

void CDirectShowPlayer::showEvent(QShowEvent* event)
{
    CDialogExPos::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
}

void CDirectShowPlayer::OnInitDialog()
{
    TranslateStaticCtrls();
    UpdateTimeDisplay(0);
    m_length = NoLength;
    m_lastSliderPosition = -1;
    setPlaying(false);
    m_stop->setEnabled(false);
    if (m_defaultFile.isEmpty())
        return;
    if (QFile::exists(m_defaultFile))
        LoadMovie(m_defaultFile);
    else if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_DLGAVICAP_INVREFX"),
                                                QStringLiteral("Reference to video '%s' is not valid, video file does not exist"))
                              .replace(QStringLiteral("%s"), m_defaultFile),
                          MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

void CDirectShowPlayer::TranslateStaticCtrls()
{
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_DLGAVICAP"), windowTitle()));
    m_load->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LOADVIDEO_BUTTON"), m_load->text()));
    m_cancel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CANCEL_BUTTON"), m_cancel->text()));
    m_play->SetImage(219);
    m_pause->SetImage(220);
    m_stop->SetImage(313);
    m_capture->SetImage(221);
    m_load->SetImage(224);
    m_cancel->SetImage(229);
}

void CDirectShowPlayer::LoadMovie(const QString& path)
{
    m_slider->setValue(0);
    const CWaitCursor wait;
    if (!InitializeVideo(path)) {
        m_loadedFile.clear();
        FreeDirectShow();
        return;
    }
    m_loadedFile = path;
    m_hasFilm = true;
    OnPlay();
}

bool CDirectShowPlayer::InitializeVideo(const QString& path)
{
    if (path.isEmpty())
        return false;
    FreeDirectShow();
    if (!m_playback || !m_playback->Open(path)) {
        showError(QStringLiteral("Could not render video file type."));
        return false;
    }
    m_length = std::max(m_playback->Duration(), NoLength);
    return true;
}

void CDirectShowPlayer::FreeDirectShow()
{
    if (m_hasFilm)
        OnStop();
    m_timer.stop();
    if (m_playback)
        m_playback->Close();
    m_hasFilm = false;
    m_length = NoLength;
    m_video->update();
}

void CDirectShowPlayer::OnLoad()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.filter = QStringLiteral("Movie Files (*.mp4;*.mkv;*.mpg;*.avi;*.mov;*.wmv)|*.mp4;*.mkv;*.mpg;*.avi;*.mov;*.wmv|"
                                    "All Files (*.*)|*.*||");
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, request);
    if (!path.isEmpty())
        LoadMovie(path);
}

void CDirectShowPlayer::setPlaying(bool playing)
{
    m_play->setEnabled(!playing);
    m_pause->setEnabled(playing);
}

void CDirectShowPlayer::OnPlay()
{
    if (!m_hasFilm)
        return;
    setPlaying(true);
    m_stop->setEnabled(true);
    m_playback->Play();
    m_timer.start();
}

void CDirectShowPlayer::OnPause()
{
    setPlaying(false);
    if (!m_hasFilm)
        return;
    m_playback->Pause();
    m_timer.stop();
}

void CDirectShowPlayer::OnStop()
{
    setPlaying(false);
    m_stop->setEnabled(false);
    m_timer.stop();
    {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(0);
    }
    UpdateTimeDisplay(0);
    if (!m_hasFilm)
        return;
    // Paused at the start, the first frame stays in view.
    m_playback->Pause();
    m_playback->Seek(0);
}

void CDirectShowPlayer::OnRate(double rate)
{
    if (m_hasFilm && m_playback->Rate() != rate)
        m_playback->SetRate(rate);
}

void CDirectShowPlayer::OnEnded()
{
    // Films play in a loop.
    OnStop();
    OnPlay();
}

void CDirectShowPlayer::OnTimer()
{
    const double position = m_playback->Position();
    showSliderAt(position);
    UpdateTimeDisplay(position);
}

void CDirectShowPlayer::showSliderAt(double seconds)
{
    const QSignalBlocker block(m_slider);
    m_slider->setValue(static_cast<int>(seconds * SliderMax / m_length));
}

void CDirectShowPlayer::OnSliderMoved(int position)
{
    if (position == m_lastSliderPosition)
        return;
    m_lastSliderPosition = position;
    seek(position * m_length / SliderMax);
}

void CDirectShowPlayer::OnSpin(int field, int steps)
{
    const double position = m_hasFilm ? m_playback->Position() : 0.0;
    const double target = position + steps * SpinSteps[static_cast<size_t>(field)];
    seek(target);
    showSliderAt(std::clamp(target, 0.0, m_length));
}

void CDirectShowPlayer::seek(double seconds)
{
    if (!m_hasFilm)
        return;
    // Outside the film there is nothing to show.
    const double clamped = std::clamp(seconds, 0.0, m_length);
    m_playback->Seek(clamped);
    UpdateTimeDisplay(clamped);
}

void CDirectShowPlayer::UpdateTimeDisplay(double seconds)
{
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>((seconds - 3600.0 * hours) / 60);
    const double rest = seconds - 3600.0 * hours - 60.0 * minutes;
    const int wholeSeconds = static_cast<int>(rest);
    const int hundredths = static_cast<int>((rest - wholeSeconds) * 100);
    const std::array<int, 4> values = {hours, minutes, wholeSeconds, hundredths};
    for (size_t field = 0; field < values.size(); ++field)
        m_timeFields[field]->setText(twoDigits(values[field]));
}

std::unique_ptr<CPicture> CDirectShowPlayer::CaptureFromVideo(QWidget* parent, QString& videoFile)
{
    CDirectShowPlayer player(parent);
    player.SetDefaultVideoFile(videoFile);
    if (player.DoModal() != QDialog::Accepted)
        return nullptr;
    std::unique_ptr<CPicture> picture = player.GetCapturePic();
    if (picture)
        videoFile = player.GetAviFileName();
    return picture;
}

bool CDirectShowPlayer::CaptureFrame(const QImage& frame, const QString& path)
{
    return BmpFile::WriteImage32(path, frame);
}

void CDirectShowPlayer::OnCapture()
{
    if (!m_hasFilm)
        return;
    const CWaitCursor wait;
    const IAppInterface* app = IAppInterface::instance();
    QTemporaryFile file(QDir(app ? app->GetImagePath() : QString()).filePath(QStringLiteral("vcap_XXXXXX.bmp")));
    if (!file.open()) {
        showWarning(QStringLiteral("IDC_DLGAVICAP_TEMPERR"),
                    QStringLiteral("Could not create temporary file for the capture. Make sure the image folder of the "
                                   "application exists."));
        return;
    }
    file.close();
    if (!CaptureFrame(m_playback->CurrentFrame(), file.fileName())) {
        showWarning(QStringLiteral("IDC_DLGAVICAP_INVVIDEOF"),
                    QStringLiteral("Could not capture the frame, the decompression engine installed does not support "
                                   "frames extraction.\nRecode the video with another compressor."));
        return;
    }
    auto picture = std::make_unique<CPicture>();
    m_picture.reset();
    if (picture->Load(file.fileName()))
        m_picture = std::move(picture);
    file.remove();
    if (m_picture)
        accept();
}

void CDirectShowPlayer::done(int result)
{
    FreeDirectShow();
    if (result != QDialog::Accepted)
        m_picture.reset();
    CDialogExPos::done(result);
}
