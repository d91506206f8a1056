#include "media/dialogs/CCameraCaptureDlg.h"

#include "app/LanguageSections.h"
#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "controls/CMFCButtonStrech.h"
#include "controls/IBrowseDialogs.h"
#include "media/dialogs/CCamPreviewWnd.h"
#include "media/dialogs/CChooseCamDevice.h"
#include "media/dialogs/CMediaBackends.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"
#include "platform/IClock.h"
#include "platform/MessageBoxStyles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>

namespace {
// The button column is an eighth of the width, each button a seventh of the height.
constexpr int ColumnDivisor = 8;
constexpr int RowDivisor = 7;
constexpr int InitialColumnWidth = 145;
} // namespace

struct CCameraCaptureDlg::ButtonEntry
{
    unsigned maskBit;
    int controlId;
    int bitmapId;
    const char* tooltipKey;
    const char* tooltip;
    void (CCameraCaptureDlg::*handler)();
};

// In layout order, top to bottom.
const std::array<CCameraCaptureDlg::ButtonEntry, 7>& CCameraCaptureDlg::buttonTable()
{
    static const std::array<ButtonEntry, 7> table = {{
        {SetupButton, IDC_SETUP, 566, "BT_CFGWEBCAM", "Change or setup webcam", &CCameraCaptureDlg::OnSetup},
        {PreviewButton, IDC_PREVIEW, 567, "BT_STARTPREVIEW", "Start preview mode", &CCameraCaptureDlg::OnPreview},
        {PhotoButton, IDC_PHOTO, 568, "BT_TAKEPHOTO", "Take Photo", &CCameraCaptureDlg::OnPhoto},
        {RecordButton, IDC_RECORD, 569, nullptr, nullptr, &CCameraCaptureDlg::OnRecord},
        {MirrorButton, IDC_MIRROR, 570, nullptr, nullptr, &CCameraCaptureDlg::OnMirror},
        {RotateButton, IDC_ROTATE, 572, nullptr, nullptr, &CCameraCaptureDlg::OnRotate},
        {CloseButton, IDC_CLOSE, 571, nullptr, nullptr, &CCameraCaptureDlg::reject},
    }};
    return table;
}

CCameraCaptureDlg::CCameraCaptureDlg(unsigned mask, QWidget* parent, const IClock* clock)
    : QDialog(parent)
    , m_mask(mask)
    , m_clock(clock ? *clock : IClock::Current())
{
    setObjectName(QString::number(IDD));
    setWindowIcon(QIcon(QPixmap::fromImage(CProgramResources::LoadIcon(128, QSize()))));
    // With its own close button the window needs no frame; any free point of it drags it.
    if (m_mask & CloseButton)
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    for (size_t i = 0; i < buttonTable().size(); ++i) {
        const ButtonEntry& entry = buttonTable()[i];
        auto* button = new CustomUICtrls::CMFCButtonStrech(this);
        button->setObjectName(QString::number(entry.controlId));
        button->SetBitmap(CProgramResources::LoadBitmap(entry.bitmapId, QSize()));
        if (entry.tooltipKey)
            button->setToolTip(
                IAppInterface::TextOf(MovrekUi, QLatin1String(entry.tooltipKey), QLatin1String(entry.tooltip)));
        button->setVisible(m_mask & entry.maskBit);
        button->setEnabled(entry.controlId == IDC_CLOSE);
        connect(button, &QPushButton::clicked, this, entry.handler);
        m_buttons[i] = button;
    }
    resize(InitialColumnWidth * ColumnDivisor, 600);
}

CCameraCaptureDlg::~CCameraCaptureDlg() = default;

const RisksAssessmentSpace::CPreferencesConfiguration& CCameraCaptureDlg::preferences() const
{
    static const RisksAssessmentSpace::CPreferencesConfiguration defaults;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetPreferences() : defaults;
}

void CCameraCaptureDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
}

int CCameraCaptureDlg::DoModal()
{
    return prepareCapture() ? exec() : int(QDialog::Rejected);
}

void CCameraCaptureDlg::OnInitDialog()
{
    if (!prepareCapture())
        return;
    layoutControls();
    QString saved;
    int32_t format = 0;
    const bool hasSaved = preferences().GetCameraAndFormat(saved, format);
    m_format = format;
    if (!hasSaved)
        startPreview();
    else if (CChooseCamDevice::CreateCamDevice(m_preview, *m_manager, saved)) {
        m_device = saved;
        startPreview();
    }
    refreshButtons();
}

bool CCameraCaptureDlg::prepareCapture()
{
    if (m_setUpTried)
        return m_ready;
    m_setUpTried = true;
    if (!setupCapture())
        showMessage(QStringLiteral("No webcam capture device was found."), MsgBox::MB_ICONERROR);
    return m_ready;
}

bool CCameraCaptureDlg::setupCapture()
{
    m_preview = new CCamPreviewWnd(this);
    m_preview->show();
    layoutControls();
    m_manager = CMediaBackends::CreateCaptureManager();
    if (!m_manager) {
        showMessage(QStringLiteral("Could not instatiate capture manager"), MsgBox::MB_ICONERROR);
        return false;
    }
    m_preview->SetCaptureManager(m_manager.get());
    m_manager->SetEventListener([this](int errorCode) { OnCaptureEvent(errorCode); });
    if (!m_manager->Initialize(m_preview, m_device)) {
        showMessage(QStringLiteral("Error initializing capture manager"), MsgBox::MB_ICONERROR);
        return false;
    }
    const auto& settings = preferences();
    m_manager->EnableOverlayText(settings.IsCameraOverlayTxtEnabled());
    if (settings.IsCameraOverlayTxtEnabled()) {
        m_manager->SetOverlayTextColor(toQColor(settings.GetCameraOverlayColor()));
        m_manager->SetOverlayTextHeight(settings.GetCameraOverlayFontHeight());
    }
    m_ready = true;
    refreshButtons();
    return true;
}

void CCameraCaptureDlg::refreshButtons()
{
    // Without a working capture manager only closing is left.
    const bool recording = m_ready && m_manager->IsRecording();
    for (size_t i = 0; i < buttonTable().size(); ++i) {
        const int id = buttonTable()[i].controlId;
        bool enabled = m_ready;
        if (id == IDC_PHOTO)
            enabled = m_ready && !m_manager->IsPhotoPending();
        else if (id == IDC_CLOSE)
            enabled = !recording;
        else if (id == IDC_SETUP || id == IDC_PREVIEW)
            enabled = m_ready && !recording;
        m_buttons[i]->setEnabled(enabled);
        if (recording && id == IDC_RECORD)
            m_buttons[i]->setFocus();
    }
}

void CCameraCaptureDlg::startPreview()
{
    if (!m_manager->StartPreview(m_format))
        showMessage(QStringLiteral("Error occured while starting the preview %1.").arg(m_format),
                    MsgBox::MB_ICONEXCLAMATION);
    refreshButtons();
}

bool CCameraCaptureDlg::stopPreview()
{
    const bool stopped = m_manager->StopPreview();
    if (!stopped)
        showMessage(QStringLiteral("Error occured while stopping the preview"), MsgBox::MB_ICONEXCLAMATION);
    refreshButtons();
    return stopped;
}

void CCameraCaptureDlg::OnSetup()
{
    if (!m_ready)
        return;
    if (m_manager->IsPreviewing())
        stopPreview();
    if (!CChooseCamDevice::OnChooseCamDevice(this, m_preview, *m_manager, m_device, m_format))
        return;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance(); services && !m_device.isEmpty())
        services->SetCameraAndFormat(m_device, m_format);
    refreshButtons();
    startPreview();
}

void CCameraCaptureDlg::OnPreview()
{
    if (!m_ready)
        return;
    const CWaitCursor wait;
    if (m_manager->IsPreviewing())
        stopPreview();
    else
        startPreview();
}

void CCameraCaptureDlg::OnPhoto()
{
    if (!m_ready)
        return;
    const CWaitCursor wait;
    if (m_manager->IsPhotoPending()) {
        showMessage(QStringLiteral("Image capture is pending, please wait."), MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    QString path;
    if (!takePhoto(path) || !QFile::exists(path)) {
        showMessage(QStringLiteral("Failed to take the photo.\nCheck you've a correctly installed webcam."),
                    MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_captured = QImageReader(path).read();
    QFile::remove(path);
    if (m_captured.isNull())
        return;
    refreshButtons();
    accept();
}

bool CCameraCaptureDlg::takePhoto(QString& path)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const auto& settings = preferences();
    const QDateTime now = m_clock.Now().toLocalTime();
    const QDate date = now.date();
    const QTime time = now.time();
    const QString name = QString::asprintf("CamCap%04u_%02u%02u_%02u%02u%02u.png", date.year(), date.month(),
                                           date.day(), time.hour(), time.minute(), time.second());
    if (settings.IsCameraOverlayTxtEnabled())
        m_manager->SetOverlayText(settings.GetCameraOverlayStamp(now));
    const QString target = QDir(folder).filePath(name);
    const bool accepted = m_manager->TakePhoto(target);
    // Capture events go on arriving while the photo is written.
    const QDeadlineTimer deadline(PhotoTimeoutMs);
    while (accepted && m_manager->IsPhotoPending() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (accepted && !m_manager->IsPhotoPending())
        path = target;
    refreshButtons();
    return accepted && !path.isEmpty();
}

void CCameraCaptureDlg::OnRecord()
{
    if (!m_ready)
        return;
    if (m_manager->IsRecording()) {
        if (m_manager->StopRecording())
            showMessage(QStringLiteral("Recording stopped"), MsgBox::MB_ICONINFORMATION);
        else
            showMessage(QStringLiteral("Error occured while stopping the recording"), MsgBox::MB_ICONEXCLAMATION);
    } else {
        CustomUICtrls::IBrowseDialogs::FileRequest request;
        request.initialDirectory = QStringLiteral("MyVideo.mp4");
        request.defaultExtension = QStringLiteral("mp4");
        request.filter = QStringLiteral("MP4 (H.264/AAC) |*.mp4|Windows Media Video |*.wmv|All Files|*.*||");
        const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
        if (!path.isEmpty())
            m_manager->StartRecording(path);
    }
    refreshButtons();
}

void CCameraCaptureDlg::OnMirror()
{
    if (m_ready && m_manager->IsPreviewing())
        m_manager->SetMirror(!m_manager->GetMirror());
}

void CCameraCaptureDlg::OnRotate()
{
    if (!m_ready || !m_manager->IsPreviewing())
        return;
    const int degrees = m_manager->GetRotation();
    if (degrees < 0)
        return;
    const int next = degrees + 90;
    m_manager->SetRotation(next > 270 ? 0 : next);
}

void CCameraCaptureDlg::OnCaptureEvent(int errorCode)
{
    if (errorCode != 0) {
        showMessage(QStringLiteral("Capture event error: %1").arg(m_manager->LastError()), MsgBox::MB_ICONERROR);
        update();
    }
    refreshButtons();
}

void CCameraCaptureDlg::layoutControls()
{
    const bool noButtons = m_mask == 0;
    const int columnWidth = noButtons ? 0 : width() / ColumnDivisor;
    const int rowHeight = height() / RowDivisor;
    if (m_preview)
        m_preview->setGeometry(0, 0, width() - columnWidth, height());
    int row = 0;
    for (auto* button : m_buttons)
        button->setGeometry(width() - columnWidth, rowHeight * row++, columnWidth, rowHeight);
}

void CCameraCaptureDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void CCameraCaptureDlg::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgb(Background));
}

void CCameraCaptureDlg::mousePressEvent(QMouseEvent* event)
{
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void CCameraCaptureDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CCameraCaptureDlg::done(int result)
{
    // Closing stops what still runs before the manager goes.
    if (m_ready) {
        if (m_manager->IsRecording())
            m_manager->StopRecording();
        if (m_manager->IsPreviewing())
            m_manager->StopPreview();
    }
    QDialog::done(result);
}

void CCameraCaptureDlg::showMessage(const QString& text, unsigned icon)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | icon);
}
