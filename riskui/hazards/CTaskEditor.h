#pragma once

#include "controls/CDialogExPos.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace RisksAssessmentSpace {
class CAnalisysTask;
class CRiskZone;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Names and describes a task of an access point; a new task may take copies of another
// task's steps, to the depth chosen, which the caller makes after OK.
class CTaskEditor : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 275,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_COPYTASK = 1043,
        IDC_TASKNAME = 1053,
        IDC_ZONE = 1054,
        IDC_BODYPART = 1055,
        IDC_STATICZONE = 1056,
        IDC_DESCRIPTION = 1057,
        IDC_COPYHRNF = 1272,
        IDC_COPYHRNFMC = 1273,
        IDC_COPYHRNFMCGAP = 1274,
        IDC_STATICCOPYOPT = 1349,
        IDC_STATICTASK = 1350,
        IDC_STATICBODYPART = 1351,
        IDC_STATICDESCRIPTION = 1352,
        IDC_SOURCETASK = 1816,
    };
    enum Editing : int { NewTask = 0, ExistingTask = 1 };

    explicit CTaskEditor(int editing, QWidget* parent = nullptr);
    ~CTaskEditor() override;

    // Both are only referenced; OK writes the name, description and body part into the task.
    void SetTask(RisksAssessmentSpace::CAnalisysTask* task, RisksAssessmentSpace::CRiskZone* point);
    int DoModal() { return exec(); }

    // After OK: the task to copy (0 none) and what of it.
    int GetSourceTaskId() const { return m_sourceTaskId; }
    int GetCopyFinalHRN() const { return m_copyFinalHRN; }
    int GetCopyMeasures() const { return m_copyMeasures; }
    int GetCopyGap() const { return m_copyGap; }

private:
    void OnInitDialog();
    void TranslateControls();
    void FillLists();
    void OnNameChanged();
    void OnOK();

    int m_editing;
    RisksAssessmentSpace::CAnalisysTask* m_task = nullptr;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    int m_sourceTaskId = 0;
    int m_copyFinalHRN = 0;
    int m_copyMeasures = 0;
    int m_copyGap = 0;

    QLabel* m_zoneLabel;
    QLineEdit* m_zone;
    QLabel* m_nameLabel;
    QComboBox* m_name;
    QLabel* m_descriptionLabel;
    QPlainTextEdit* m_description;
    QLabel* m_bodyPartLabel;
    QLineEdit* m_bodyPart;
    QCheckBox* m_copy;
    QComboBox* m_source;
    QGroupBox* m_copyOptions;
    QCheckBox* m_copyFinalCheck;
    QCheckBox* m_copyMeasuresCheck;
    QCheckBox* m_copyGapCheck;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
