#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <array>
#include <memory>

class CCamPreviewWnd;
class ICaptureManager;
class IClock;
namespace CustomUICtrls {
class CMFCButtonStrech;
}
namespace RisksAssessmentSpace {
class CPreferencesConfiguration;
}

// The webcam window: a live preview beside a column of picture buttons chosen by a mask, to
// set the camera up, preview, take a photo, record, mirror, rotate and close. A photo ends the
// dialog with OK and leaves it only as the bitmap: its file is deleted once loaded.
class CCameraCaptureDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 102, IDC_SETUP = 1001, IDC_PREVIEW = 1002, IDC_RECORD = 1004, IDC_MIRROR = 1005,
                     IDC_PHOTO = 1006, IDC_ROTATE = 1007, IDC_CLOSE = 2 };
    enum ButtonMask : unsigned { SetupButton = 0x01, PreviewButton = 0x02, PhotoButton = 0x04, RecordButton = 0x08,
                                 MirrorButton = 0x10, RotateButton = 0x20, CloseButton = 0x40 };
    // A photo for a picture of the program, and a recording from the main window.
    static constexpr unsigned PhotoMask = 0x47;
    static constexpr unsigned VideoMask = 0x4B;
    // How long a photo may stay pending before it counts as failed.
    static constexpr int PhotoTimeoutMs = 30000;
    static constexpr QRgb Background = 0xFF3F3F3F;

    // The clock stamps photos (none: the current clock).
    CCameraCaptureDlg(unsigned mask, QWidget* parent, const IClock* clock = nullptr);
    ~CCameraCaptureDlg() override;

    // The photo taken; null when none.
    const QImage& GetCapturedBitmap() const { return m_captured; }
    // Rejected at once, with no window, when the camera cannot be set up: the errors told why.
    int DoModal();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void done(int result) override;

private:
    struct ButtonEntry;
    static const std::array<ButtonEntry, 7>& buttonTable();

    void OnInitDialog();
    // The capture set up once, its failure told; whether it is ready.
    bool prepareCapture();
    bool setupCapture();
    void refreshButtons();
    void startPreview();
    bool stopPreview();
    void OnSetup();
    void OnPreview();
    void OnPhoto();
    void OnRecord();
    void OnMirror();
    void OnRotate();
    void OnCaptureEvent(int errorCode);
    bool takePhoto(QString& path);
    void layoutControls();
    void showMessage(const QString& text, unsigned icon);
    const RisksAssessmentSpace::CPreferencesConfiguration& preferences() const;

    unsigned m_mask;
    const IClock& m_clock;
    std::array<CustomUICtrls::CMFCButtonStrech*, 7> m_buttons{};
    std::unique_ptr<ICaptureManager> m_manager;
    CCamPreviewWnd* m_preview = nullptr;
    QString m_device;
    int m_format = 0;
    bool m_ready = false;
    bool m_setUpTried = false;
    bool m_initialised = false;
    QImage m_captured;
    QPoint m_dragOffset;
};
