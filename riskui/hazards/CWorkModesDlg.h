#pragma once

#include "controls/CDialogExPos.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
class userDefHRN;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Adds one mode of operation, or one step of a task, to an access point: of a predefined
// type or described by the user, empty or holding copies of another mode's hazards down to
// the depth chosen. The dialog adds the mode itself on OK and stays open while the entry is
// refused.
class CWorkModesDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 112,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_COPYMODE = 1043,
        IDC_MODETYPE = 1050,
        IDC_SOURCEMODE = 1051,
        IDC_DESCRIPTION = 1052,
        IDC_TASK = 1053,
        IDC_ZONE = 1054,
        IDC_STATICZONE = 1056,
        IDC_COPYHRNF = 1272,
        IDC_COPYHRNFMC = 1273,
        IDC_COPYHRNFMCGAP = 1274,
        IDC_STATICMODETYPE = 1347,
        IDC_STATICDESCRIPTION = 1348,
        IDC_STATICCOPYOPT = 1349,
        IDC_STATICTASK = 1350,
    };

    // The scoring resets the factors of the new mode's hazards; it is only referenced.
    explicit CWorkModesDlg(const RisksAssessmentSpace::userDefHRN* scoring, QWidget* parent = nullptr);
    ~CWorkModesDlg() override;

    // A null access point keeps the one set before.
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    int DoModal() { return exec(); }

    // The task the new mode is a step of, with the task flag set; -1 and 0 for a mode of
    // operation.
    int m_taskId = -1;
    int m_byTask = 0;

private:
    void OnInitDialog();
    void TranslateControls();
    void FillSourceModes();
    void OnModeTypeChanged();
    void OnCopyChanged();
    // A deeper copy takes the shallower ones with it; clearing any clears them all.
    void OnCopyOptionToggled(QCheckBox* option);
    void OnOK();
    // The mode to copy, or null after telling the user why there is none.
    const RisksAssessmentSpace::ModeData* sourceMode();
    static void ShowWarning(const QString& key, const QString& english, const QString& argument = QString());

    const RisksAssessmentSpace::userDefHRN* m_scoring;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;

    QLabel* m_zoneLabel;
    QLineEdit* m_zone;
    QLabel* m_taskLabel;
    QLineEdit* m_task;
    QLabel* m_typeLabel;
    QComboBox* m_type;
    QLabel* m_descriptionLabel;
    QLineEdit* m_description;
    QCheckBox* m_copy;
    QComboBox* m_source;
    QGroupBox* m_copyOptions;
    QCheckBox* m_copyFinal;
    QCheckBox* m_copyMeasures;
    QCheckBox* m_copyGap;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
