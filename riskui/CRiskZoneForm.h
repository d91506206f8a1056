#pragma once

#include "riskdata/MachineData.h"

#include <QDialog>
#include <QImage>

#include <memory>

class CMovrekDoc;
class CPicture;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace CustomUICtrls {
class CMFCButtonEx;
class CStaticPicture;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

class CMachineLimitsTab;

// The data of one access point: its number, description and type, the detail picture that
// illustrates it (the background under it, a picture file, a video frame or a camera shot)
// and, when it is a machine of its own, that machine's limits. OK stores number, description,
// type and picture; the caller stores the machine data and the picture flag it reads after.
// Without the document's edit rights the form changes nothing.
class CRiskZoneForm : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 109,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_STATICDESCRIPTION = 1020,
        IDC_DESCRIPTION = 1021,
        IDC_NUMBER = 1026,
        IDC_EXTERNALFILE = 1027,
        IDC_BACKGROUND = 1028,
        IDC_STATICCODE = 1029,
        IDC_NEXTID = 1034,
        IDC_VIDEOCAPTURE = 1279,
        IDC_VIDEOPATH = 1311,
        IDC_STATICSELECTIMG = 1336,
        IDC_STATICVIDEOPATH = 1337,
        IDC_TYPES = 1536,
        IDC_DEFINESMACHINE = 1636,
        IDC_STATICTYPE = 1679,
        IDC_LIMITS = 1819,
        IDC_ROTATERIGHT = 1900,
        IDC_ROTATELEFT = 1901,
        IDC_CAMERA = 1902,
        IDC_PICTURE = 3107,
    };
    static constexpr int MaxDescription = 128;
    static constexpr int MaxNumberDigits = 4;
    static constexpr quint16 NoType = 65535;
    // The option the webcam capture is opened with.
    static constexpr int CameraCaptureTemplate = 71;

    CRiskZoneForm(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CRiskZoneForm() override;

    int SetAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    // With the flag the form edits a copy of the data, else an empty one.
    void SetMachineInfo(int hasMachine, const RisksAssessmentSpace::MachineData& data);
    // The picture of the background under the access point.
    void SetMetaFiletoShow(const QImage& detail) { m_detail = detail; }
    int DoModal() { return exec(); }

    int HasMachineInfo() const { return m_hasMachine; }
    const RisksAssessmentSpace::MachineData& GetMachineInfo() const { return m_machine; }
    int GetUsesExternalImg() const { return m_usesOwnPicture; }
    // The selected type's id; NoType without one.
    quint16 GetSelAPType() const;
    // Empties the data without the flag, then shows it on the pages.
    void UpdateMachineInfo();
    // Shrinks the picture to the sampling resolution of the preferences; 1.
    int AskForResizePicture(std::unique_ptr<CPicture>& picture) const;
    // The contour an access point of that type takes when its type changes (0xBBGGRR).
    static quint32 ContourColourOf(quint16 type);

private:
    void OnInitDialog();
    void TranslateControls();
    void FillTypes();
    // Shows the picture held; only the access point's own picture may be turned.
    void ShowPicture(bool own);
    void EnableRotation();
    void ShowMachineTabs();
    void ForgetVideo();

    void OnDefinesMachine();
    void OnNextId();
    void OnExternalFile();
    void OnMainBackground();
    void OnVideoCapture();
    void OnCamera();
    void OnRotate(int clockwise);
    void OnOK();
    void OnCancel();
    bool EditAllowed() const;
    int NextFreeNumber() const;

    CMovrekDoc* m_document;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    RisksAssessmentSpace::MachineData m_machine;
    int m_hasMachine = 0;
    QImage m_detail;
    std::unique_ptr<CPicture> m_picture;
    int m_usesOwnPicture = 0;

    QLabel* m_codeLabel;
    QPushButton* m_nextId;
    QLineEdit* m_number;
    QLabel* m_descriptionLabel;
    QLineEdit* m_description;
    QLabel* m_typeLabel;
    QComboBox* m_types;
    QLabel* m_selectImageLabel;
    QPushButton* m_background;
    CustomUICtrls::CMFCButtonEx* m_externalFile;
    CustomUICtrls::CMFCButtonEx* m_videoCapture;
    CustomUICtrls::CMFCButtonEx* m_rotateLeft;
    CustomUICtrls::CMFCButtonEx* m_rotateRight;
    CustomUICtrls::CMFCButtonEx* m_camera;
    CustomUICtrls::CStaticPicture* m_pictureCtrl;
    QLabel* m_videoPathLabel;
    QLabel* m_videoPath;
    QCheckBox* m_definesMachine;
    QWidget* m_limitsPlaceholder;
    CMachineLimitsTab* m_limits;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
