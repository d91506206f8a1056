#pragma once

#include "norms/dialogs/CISO15066ContactDlg.h"

namespace CustomUICtrls {
class CColorStaticST;
class CEditNumericButton;
class CNumEditCtrl;
}

namespace NormativeDialogs {

// A clamping (quasi-static contact) of a collaborative robot on the hazard's body region: the
// pressure of the applied force over the contact area against the region's limits of
// ISO/TS 15066, with the pressure over a range of areas.
class CEN15066QSDlg : public CISO15066ContactDlg
{
    Q_OBJECT

public:
    enum : int {
        IDD = 407,
        IDC_FORCE = 1725,
        IDC_AREA = 1726,
        IDC_PRESSURE = 1727,
        IDC_MAXFORCE = 1764,
        IDC_MAXPRESSURE = 1765,
        IDC_BODYMASS = 1760,
        IDC_SPRINGCONSTANT = 1761,
        IDC_LBLFORCE = 1763,
        IDC_LBLAREA = 1762,
        IDC_LBLPRESSURE = 1756,
        IDC_LBLMAXFORCE = 1757,
        IDC_LBLMAXPRESSURE = 1758,
        IDC_MESSAGE = 1733,
    };

    explicit CEN15066QSDlg(QWidget* parent = nullptr);
    ~CEN15066QSDlg() override;

    bool OnInitDialog() override;
    // True after a computation, whatever its verdict; false without the hazard's region.
    bool ComputeContact();
    double GetPressure() const { return m_dPressure; }

private:
    void SetControlTexts();
    void OnInputChanged();
    bool ComputeAreaVsPressureCurve(const iso15066Entry& region);

    double m_dPressure = 0.0;
    QString m_strMsgInvalidInput;

    CustomUICtrls::CNumEditCtrl* m_editForce;
    CustomUICtrls::CNumEditCtrl* m_editArea;
    CustomUICtrls::CEditNumericButton* m_editPressure;
    CustomUICtrls::CNumEditCtrl* m_txtMaxForce;
    CustomUICtrls::CNumEditCtrl* m_txtMaxPressure;
    CustomUICtrls::CNumEditCtrl* m_txtBodyMass;
    CustomUICtrls::CNumEditCtrl* m_txtSpringConstant;
    CustomUICtrls::CColorStaticST* m_lblForce;
    CustomUICtrls::CColorStaticST* m_lblArea;
    CustomUICtrls::CColorStaticST* m_lblPressure;
    QLabel* m_lblMaxForce;
    QLabel* m_lblMaxPressure;
    QLabel* m_txtMessage;
};

} // namespace NormativeDialogs
