#pragma once

#include "norms/dialogs/CPreCalculos.h"

class QButtonGroup;
class QComboBox;
class QPlainTextEdit;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// The vibration pre-calculation of a hazard: the daily exposure A(8) of the hand-arm system or
// the whole body over the exposure time, against the limit or action value the engineer picks.
class CEN1032Dlg : public RiskAssessmentUI::CPreCalculos
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 186,
        IdVibrationType = 1219,
        IdHandArmLimit = 1221,
        IdHandArmAction = 1222,
        IdWholeBodyLimit = 1223,
        IdWholeBodyAction = 1224,
        IdTime = 1088,
        IdHandArm = 1092,
        IdAxisX = 1087,
        IdAxisY = 1090,
        IdAxisZ = 1091,
        IdResult = 1089,
    };
    enum : int { HandArm = 1, WholeBody = 2 };

    CEN1032Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    // Fills the texts and lists and restores the saved inputs.
    bool OnInitDialog() override;

    bool SaveUserValues() override;
    bool RestoreUserValues() override;
    void OnOK() override;

    void OnSelChangeVibrationType();
    void ComputeHandArm();
    void ComputeWholeBody();

private:
    void buildControls();
    void initTexts();
    int selectedType() const;
    // The verdict line and the applies flag for a value against the chosen limit.
    void appendVerdict(double value, double limit);
    // The enabled inputs hold numbers in range and the time is not zero.
    bool inputsComplete();

    QComboBox* m_cbVibrationType = nullptr;
    QButtonGroup* m_handArmLimits = nullptr;
    QButtonGroup* m_wholeBodyLimits = nullptr;
    CustomUICtrls::CNumEditCtrl* m_edTime = nullptr;
    CustomUICtrls::CNumEditCtrl* m_edHandArm = nullptr;
    CustomUICtrls::CNumEditCtrl* m_edAxisX = nullptr;
    CustomUICtrls::CNumEditCtrl* m_edAxisY = nullptr;
    CustomUICtrls::CNumEditCtrl* m_edAxisZ = nullptr;
    QPlainTextEdit* m_result = nullptr;
    int m_nHandArmLimit = 0;
    int m_nWholeBodyLimit = 0;
    int m_nVibrationType = 0;
    QString m_strNoMeasures;
    QString m_strMeasuresRequired;
    bool m_initialized = false;
};

} // namespace NormativeDialogs
