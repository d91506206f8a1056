#pragma once

#include "norms/dialogs/CISO15066ContactDlg.h"

class QRadioButton;

namespace CustomUICtrls {
class CColorStaticST;
class CEditNumericButton;
class CNumEditCtrl;
class CNumEditCtrl2Dec;
}

namespace NormativeDialogs {

// An impact (transient contact) of a collaborative robot on the hazard's body region, by the
// two-body model of ISO/TS 15066: effective and reduced mass, transferred energy, peak force
// and pressure against the region's transient limits, with a curve of permissible values.
class CEN15066Dlg : public CISO15066ContactDlg
{
    Q_OBJECT

public:
    enum : int {
        IDD = 406,
        IDC_ROBOTMASS = 1742,
        IDC_PAYLOAD = 1745,
        IDC_SPEED = 1740,
        IDC_AREA = 1769,
        IDC_EFFECTIVEMASS = 1738,
        IDC_REDUCEDMASS = 1746,
        IDC_FORCE = 1087,
        IDC_ENERGY = 1055,
        IDC_PRESSURE = 1056,
        IDC_MAXENERGY = 1736,
        IDC_LBLENERGY = 1741,
        IDC_LBLFORCE = 1748,
        IDC_LBLPRESSURE = 1770,
        IDC_MESSAGE = 1747,
        IDC_SPEEDVSFORCE = 1559,
        IDC_MASSVSFORCE = 1560,
        IDC_AREAVSPRESSURE = 1562,
    };
    enum GraphType { SpeedVsForce = 0, MassVsForce = 1, AreaVsPressure = 2 };

    explicit CEN15066Dlg(QWidget* parent = nullptr);
    ~CEN15066Dlg() override;

    bool OnInitDialog() override;
    // False, with the reason on the message line, for inputs no contact can be computed from.
    bool ValidateInputs();
    // True when force, pressure and energy are all within the region's limits.
    bool ComputeContact();
    void UpdateGraph();
    int GetGraphType() const { return m_nGraphType; }

private:
    void SetControlTexts();
    void OnInputChanged();
    void setGraphType(int type);

    int m_nGraphType = SpeedVsForce;
    QString m_strMsgInvalidInput;
    QString m_strMsgZeroMass;
    QString m_strMsgInvalidArea;
    QString m_strTitleSpeedVsForce;
    QString m_strTitleMassVsForce;
    QString m_strTitleAreaVsPressure;

    CustomUICtrls::CNumEditCtrl* m_editRobotMass;
    CustomUICtrls::CNumEditCtrl* m_editPayload;
    CustomUICtrls::CNumEditCtrl* m_editSpeed;
    CustomUICtrls::CNumEditCtrl* m_editArea;
    CustomUICtrls::CNumEditCtrl2Dec* m_editEffectiveMass;
    CustomUICtrls::CNumEditCtrl2Dec* m_editReducedMass;
    CustomUICtrls::CEditNumericButton* m_editForce;
    CustomUICtrls::CEditNumericButton* m_editEnergy;
    CustomUICtrls::CEditNumericButton* m_editPressure;
    QLabel* m_txtMaxEnergy;
    CustomUICtrls::CColorStaticST* m_lblEnergy;
    CustomUICtrls::CColorStaticST* m_lblForce;
    CustomUICtrls::CColorStaticST* m_lblPressure;
    QLabel* m_txtMessage;
    QRadioButton* m_radios[3];
};

} // namespace NormativeDialogs
