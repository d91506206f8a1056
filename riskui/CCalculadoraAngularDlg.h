#pragma once

#include <QDialog>
#include <QImage>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace CustomUICtrls {
class CMFCButtonEx;
class CNumEditCtrl;
class CStaticPicture;
}

namespace RiskAssessmentUI {

// Converts an angular speed and a radius into a linear speed, or a linear speed back into an
// angular one in rad/s, rpm or °/s. All arithmetic is single precision, as the callers store it.
class CCalculadoraAngularDlg : public QDialog
{
    Q_OBJECT
public:
    enum Direction { AngularToLinear = 0, LinearToAngular = 1 };
    enum ControlId {
        IDD = 530,
        IDC_CONVTYPE = 1014,
        IDC_ANGTOLINEAL = 1008,
        IDC_LINEALTOANG = 1009,
        IDC_CONVERSION = 1005,
        IDC_LBL_ANGSPEED = 1015,
        IDC_ANGSPEED = 1000,
        IDC_ANGUNIT = 1018,
        IDC_LBL_RADIUS = 1016,
        IDC_RADIUS = 1006,
        IDC_RADIUSUNIT = 1019,
        IDC_LBL_LINSPEED = 1017,
        IDC_LINSPEED = 1011,
        IDC_LINUNIT = 1020,
        IDC_PICTURE = 1833,
        IDC_OK = 1248,
        IDC_CANCEL = 1835
    };

    CCalculadoraAngularDlg(int direction, bool directionMayChange, QWidget* parent = nullptr);
    ~CCalculadoraAngularDlg() override;

    int DoModal() { return exec(); }
    // After OK: the linear speed in mm/s (angular to linear) or the angular speed in the
    // unit chosen in the list (linear to angular); 0 before.
    float GetResult() const { return m_result; }

private:
    void OnInitDialog();
    void TranslateStaticCtrls();
    void OnDirectionChange();
    void OnUnitChange();
    void OnCompute();
    bool computeLinear();
    bool computeAngular();
    void OnOK();
    // The direction and the editable speeds and radius into the members.
    void readControls();
    void showDirection();
    void showValues();

    int m_direction;
    bool m_directionMayChange;
    float m_result = 0.0f;
    float m_angular = 0.0f;
    float m_radius = 0.0f;
    float m_linear = 0.0f;
    QString m_prefix = QStringLiteral("Convert from");
    QImage m_picture;

    QGroupBox* m_typeGroup;
    QRadioButton* m_toLinear;
    QRadioButton* m_toAngular;
    QButtonGroup* m_directions;
    QComboBox* m_conversion;
    QLabel* m_angularLabel;
    CustomUICtrls::CNumEditCtrl* m_angularEdit;
    QLabel* m_angularUnit;
    QLabel* m_radiusLabel;
    CustomUICtrls::CNumEditCtrl* m_radiusEdit;
    QLabel* m_linearLabel;
    CustomUICtrls::CNumEditCtrl* m_linearEdit;
    CustomUICtrls::CStaticPicture* m_pictureCtrl;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
