#pragma once

#include "platform/CRuntimeClass.h"
#include "riskui/measures/CTreeCtrlSF.h"

#include <QDialog>

#include <vector>

class QLabel;
namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace RiskAssessmentUI {

// Shows which corrective measures of which hazards, modes and access points use one safety
// function, the measures identical to the affected one in red, before that measure is deleted.
// The four lists are the caller's, parallel as CMovrekDoc::GetMCListForSFId fills them; only
// the positions all four have are shown. The access-point list may be filled by the dialog.
class CSFRelationsDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CSFRelationsDlg)
public:
    enum ControlId { IDD = 279, IDC_MESSAGE = 1611, IDC_TREE = 1610, IDC_OK = 1, IDC_CANCEL = 2 };
    static constexpr QRgb AffectedColor = qRgb(255, 0, 0);

    explicit CSFRelationsDlg(QWidget* parent = nullptr);
    ~CSFRelationsDlg() override;

    void SetSFId(long id) { m_sfId = id; }
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_accessPoint = point; }
    void SetZones(std::vector<RisksAssessmentSpace::CRiskZone*>* points) { m_points = points; }
    void SetModes(std::vector<RisksAssessmentSpace::ModeData*>* modes) { m_modes = modes; }
    void SetMCs(std::vector<RisksAssessmentSpace::MCData*>* measures) { m_measures = measures; }
    void SetHazards(std::vector<int>* indexes) { m_hazards = indexes; }
    void SetAffectedMC(RisksAssessmentSpace::MCData* measure) { m_affected = measure; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The measures of the tree that are the affected one.
    int GetIdenticalMCCount() const { return m_identical; }
    // Whether every measure of the measure list is shown as the affected one, so that deleting
    // it leaves the safety function unused; false for an empty list.
    bool AreAllListedMCsAffected() const;
    void OnBnClickedOk();

    CTreeCtrlSF* Tree() const { return m_tree; }

private:
    void OnInitDialog();
    void PopulateTree();
    // The positions the four lists all have.
    size_t commonLength() const;

    long m_sfId = 0;
    RisksAssessmentSpace::MCData* m_affected = nullptr;
    RisksAssessmentSpace::CRiskZone* m_accessPoint = nullptr;
    std::vector<RisksAssessmentSpace::CRiskZone*>* m_points = nullptr;
    std::vector<RisksAssessmentSpace::ModeData*>* m_modes = nullptr;
    std::vector<RisksAssessmentSpace::MCData*>* m_measures = nullptr;
    std::vector<int>* m_hazards = nullptr;
    int m_identical = 0;

    QLabel* m_message;
    CTreeCtrlSF* m_tree;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
