#pragma once

#include "platform/CImageList.h"

#include <QDialog>
#include <vector>

class CMovrekDoc;
class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class CMultiLineCheckListBoxImg;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class HRNGapData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Picks current safeguards of any hazard of the project: an access point, in a project assessed
// by tasks also a task, a mode or task step, one of its hazards with gap data, and the
// safeguards ticked. It only selects; the caller copies them.
class CGapStatusCopyDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned TemplateId = 1010;

    // byTasks above 0 shows the task choice; any non-zero value assesses by tasks.
    CGapStatusCopyDlg(CMovrekDoc* document, int byTasks, int accessPointId, QWidget* parent);
    ~CGapStatusCopyDlg() override;

    int DoModal() { return exec(); }
    // After OK: the chosen hazard's gap data and the ticked safeguards' positions in it, in
    // list order.
    const RisksAssessmentSpace::HRNGapData* GetSource() const { return m_source; }
    const std::vector<int>& GetPositions() const { return m_positions; }

    CustomUICtrls::CComboBoxImg* AccessPointCombo() const { return m_accessPoints; }
    QComboBox* TaskCombo() const { return m_tasks; }
    QComboBox* ModeCombo() const { return m_modes; }
    CustomUICtrls::CComboBoxImg* HazardCombo() const { return m_hazards; }
    CustomUICtrls::CMultiLineCheckListBoxImg* SafeguardList() const { return m_safeguards; }

    // The selection handlers of the combos, run by their selection changes.
    void OnAccessPointChange();
    void OnTaskChange();
    void OnModeChange();
    void OnHazardChange();
    void OnOK();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void SetTexts();
    RisksAssessmentSpace::CRiskZone* SelectedAccessPoint() const;
    RisksAssessmentSpace::ModeData* SelectedMode() const;
    RisksAssessmentSpace::RiskData* SelectedHazard() const;
    void FillModes(int taskId);
    // Empties the hazard choice and the safeguards shown with it.
    void ClearHazards();
    // The number of hazards listed.
    int FillHazards(RisksAssessmentSpace::ModeData* mode);
    void FillSafeguards();

    CMovrekDoc* m_document;
    int m_byTasks;
    int m_accessPointId;
    const RisksAssessmentSpace::HRNGapData* m_source = nullptr;
    std::vector<int> m_positions;
    CImageList m_accessPointImages;
    CImageList m_hazardImages;
    CImageList m_safeguardImages;
    bool m_initialised = false;

    QLabel* m_heading;
    QLabel* m_accessPointLabel;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QLabel* m_taskLabel;
    QComboBox* m_tasks;
    QLabel* m_modeLabel;
    QComboBox* m_modes;
    QLabel* m_hazardLabel;
    CustomUICtrls::CComboBoxImg* m_hazards;
    QLabel* m_pickLabel;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_safeguards;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
