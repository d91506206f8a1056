#pragma once

#include "norms/dialogs/CPreCalculos.h"
#include "platform/CImageList.h"
#include "riskdata/collabHazardParams.h"

#include <QString>

#include <map>
#include <vector>

class QLabel;
class QRadioButton;
struct CollaborativeCalculation;

namespace CustomUICtrls {
class CBodyPartSelector;
class CColorStaticST;
class CComboBoxImg;
class CMFCButtonEx;
class CNumEditCtrl;
class CNumEditCtrl2Dec;
}

namespace NormativeDialogs {

// A known robot: the largest force, speed and moving mass its maker gives.
struct RobotPreset
{
    QString strName;
    QString strDescription;
    double dMaxForce;  // N
    double dMaxSpeed;  // mm/s
    double dMass;      // kg
};

// The pre-calculation of a collaborative-robot contact hazard: the engineer picks the body
// region on the chart, clamping (quasi-static, hazard 118) or impact (transient, hazard 119)
// and the robot's values, and the dialog checks them against the region's limits of
// ISO/TS 15066. The verdict is the hazard's applies flag; the values entered become the
// hazard's contact data.
class CPreCollaborativeCalcDlg : public RiskAssessmentUI::CPreCalculos
{
    Q_OBJECT

public:
    enum : int {
        IDD = 405,
        IDC_QUASISTATIC = 1559,
        IDC_TRANSIENT = 1560,
        IDC_ROBOTS = 1766,
        IDC_USEROBOT = 1767,
        IDC_BODYCHART = 1750,
        IDC_SELBODYPART = 1751,
        IDC_LBLFMAX = 1757,
        IDC_FMAX = 1764,
        IDC_LBLPMAX = 1758,
        IDC_PMAX = 1765,
        IDC_LBLMH = 1732,
        IDC_MH = 1760,
        IDC_LBLK = 1730,
        IDC_K = 1761,
        IDC_LBLFORCEQS = 1763,
        IDC_FORCEQS = 1725,
        IDC_LBLAREAQS = 1762,
        IDC_AREAQS = 1726,
        IDC_LBLPRESSUREQS = 1756,
        IDC_PRESSUREQS = 1727,
        IDC_MSGQS = 1733,
        IDC_LBLMASS = 1753,
        IDC_MASS = 1742,
        IDC_LBLPAYLOAD = 1755,
        IDC_PAYLOAD = 1745,
        IDC_LBLSPEED = 1754,
        IDC_SPEED = 1740,
        IDC_SPEEDCALC = 1834,
        IDC_LBLAREAT = 1768,
        IDC_AREAT = 1769,
        IDC_LBLPRESSURET = 1770,
        IDC_PRESSURET = 1056,
        IDC_LBLMR = 1737,
        IDC_MR = 1738,
        IDC_LBLU = 1752,
        IDC_U = 1746,
        IDC_LBLFORCET = 1748,
        IDC_FORCET = 1087,
        IDC_LBLENERGY = 1741,
        IDC_ENERGY = 1055,
        IDC_LBLEMAX = 1735,
        IDC_EMAX = 1736,
        IDC_MSGT = 1747,
        IDC_RESULTTITLE = 1734,
        IDC_RESULT = 3103,
    };
    enum ContactType { QuasiStatic = 0, Transient = 1 };

    explicit CPreCollaborativeCalcDlg(QWidget* parent = nullptr);
    ~CPreCollaborativeCalcDlg() override;

    // Set by the opener before DoModal, read back after OK.
    RisksAssessmentSpace::collabHazardParams m_params;
    int m_nContactType = QuasiStatic;
    // False fixes the contact type the dialog was opened with.
    bool m_bAllowTypeChange = true;

    // The dialog over the parent for a hazard's contact: true on OK, with the contact type,
    // the parameters, the result text and the applies flag written back into the run.
    static bool Run(QWidget* parent, CollaborativeCalculation& run);

    int DoModal();
    // Fills the controls from the members; DoModal runs it once.
    bool OnInitDialog();

    // The body region by its id (1 to 29): its limits shown and the contact computed again.
    void SelectBodyPart(int id);
    int GetBodyPart() const { return m_nBodyPart; }
    // Each returns false when the region is unknown or nothing could be computed.
    bool ComputeQuasiStatic();
    bool ComputeTransient();
    bool ValidateQuasiStatic();
    bool ValidateTransient();
    // Closes with OK only when the contact could be computed.
    void OnOK() override;
    // A click on the chart, in its client coordinates.
    void OnBodyPartClicked(const QPoint& point);
    void OnBnClickedContactType(int type);
    void OnSelChangeRobot(int index);
    // A speed in mm/s taken from the speed calculator.
    void TakeSpeed(float speed);

    const std::vector<RobotPreset>& GetRobots() const { return m_vecRobots; }
    // The picture of the robot at that place of the list, 64 x 64; null outside the list.
    static QImage RobotPicture(int index);

private:
    void buildControls();
    void TranslateTexts();
    void FillRobotList();
    void EnableByContactType();
    void OnBnClickedSpeedCalc();
    void showResult();
    // The contact of the current type computed again; while its inputs are refused no verdict
    // is shown, not the one of the inputs before.
    void recompute();
    void onQuasiStaticInput();
    void onTransientInput();
    const iso15066Entry* region() const;

    QString m_strMsgInvalidForceArea;
    QString m_strMsgInvalidSpeedMass;
    QString m_strMsgZeroRobotMass;
    QString m_strUnknownRobotDescription;
    QString m_strUnknownRobotName;
    CImageList m_imgRobots;
    std::map<int, iso15066Entry> m_mapBodyParts;
    int m_nBodyPart = 0;
    double m_dPressureQS = 0.0;
    std::vector<RobotPreset> m_vecRobots;
    bool m_initialized = false;

    QRadioButton* m_radioQS;
    QRadioButton* m_radioT;
    CustomUICtrls::CComboBoxImg* m_cmbRobots;
    CustomUICtrls::CBodyPartSelector* m_bodySelector;
    CustomUICtrls::CColorStaticST* m_stcSelectBodyPart;
    CustomUICtrls::CNumEditCtrl* m_editFMax;
    CustomUICtrls::CNumEditCtrl* m_editPMax;
    CustomUICtrls::CNumEditCtrl* m_editMh;
    CustomUICtrls::CNumEditCtrl* m_editK;
    CustomUICtrls::CColorStaticST* m_stcForceLabelQS;
    CustomUICtrls::CNumEditCtrl* m_editForceQS;
    CustomUICtrls::CColorStaticST* m_stcAreaLabelQS;
    CustomUICtrls::CNumEditCtrl* m_editAreaQS;
    CustomUICtrls::CColorStaticST* m_stcPressureLabelQS;
    CustomUICtrls::CNumEditCtrl* m_editPressureQS;
    QLabel* m_stcMsgQS;
    CustomUICtrls::CNumEditCtrl* m_editMass;
    CustomUICtrls::CNumEditCtrl* m_editPayload;
    CustomUICtrls::CNumEditCtrl* m_editSpeed;
    CustomUICtrls::CMFCButtonEx* m_btnSpeedCalc;
    CustomUICtrls::CNumEditCtrl* m_editAreaT;
    CustomUICtrls::CColorStaticST* m_stcPressureLabelT;
    CustomUICtrls::CNumEditCtrl2Dec* m_editPressureT;
    CustomUICtrls::CNumEditCtrl* m_editMr;
    CustomUICtrls::CNumEditCtrl2Dec* m_editU;
    CustomUICtrls::CColorStaticST* m_stcForceLabelT;
    CustomUICtrls::CNumEditCtrl2Dec* m_editForceT;
    CustomUICtrls::CColorStaticST* m_stcEnergyLabel;
    CustomUICtrls::CNumEditCtrl2Dec* m_editEnergy;
    CustomUICtrls::CColorStaticST* m_stcEMaxLabel;
    QLabel* m_stcEMaxValue;
    QLabel* m_stcMsgT;
    QLabel* m_stcResult;
};

} // namespace NormativeDialogs
