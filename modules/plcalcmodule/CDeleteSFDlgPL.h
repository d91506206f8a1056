#pragma once

#include <QDialog>

#include <set>
#include <vector>

class CTreeCtrlSFCheck;
class QLabel;
namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
}

// Asked when a safety function that corrective measures name is deleted: the function with the
// tasks, hazards and measures related to it, from which the user ticks the measures to delete
// with it. OK without a tick closes as Cancel.
class CDeleteSFDlgPL : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 1171, IDC_OK = 1, IDC_CANCEL = 2, IDC_MESSAGE = 1611, IDC_TREE = 1610 };

    explicit CDeleteSFDlgPL(QWidget* parent = nullptr);
    ~CDeleteSFDlgPL() override;

    // The relations, four parallel lists: relation i is measure i of hazard i of task i in
    // access point i. An empty access-point list is filled with the access point.
    void SetRelations(RisksAssessmentSpace::CRiskZone* accessPoint, long sfCode,
                      const std::vector<RisksAssessmentSpace::CRiskZone*>& accessPoints,
                      const std::vector<RisksAssessmentSpace::ModeData*>& tasks,
                      const std::vector<RisksAssessmentSpace::MCData*>& measures, const std::vector<int>& hazards);
    // The measures ticked, each once, after OK.
    const std::set<RisksAssessmentSpace::MCData*>& GetChosenMeasures() const { return m_chosen; }

    // Sets the texts and fills the tree, then runs through the program's services:
    // MsgBox::IDOK with a chosen measure, MsgBox::IDCANCEL otherwise. A scripted run finds the
    // tree filled and ticks its measure items (GetTree) before it calls OnOK.
    int DoModal();
    void OnInitDialog();
    void OnOK();

    CTreeCtrlSFCheck* GetTree() const { return m_tree; }
    QLabel* GetMessage() const { return m_message; }
    CustomUICtrls::CMFCButtonEx* GetOkButton() const { return m_ok; }
    CustomUICtrls::CMFCButtonEx* GetCancelButton() const { return m_cancel; }

private:
    void setTexts();
    void fillTree();

    RisksAssessmentSpace::CRiskZone* m_accessPoint = nullptr;
    long m_sfCode = 0;
    std::vector<RisksAssessmentSpace::CRiskZone*> m_accessPoints;
    std::vector<RisksAssessmentSpace::ModeData*> m_tasks;
    std::vector<RisksAssessmentSpace::MCData*> m_measures;
    std::vector<int> m_hazards;
    std::set<RisksAssessmentSpace::MCData*> m_chosen;

    QLabel* m_message;
    CTreeCtrlSFCheck* m_tree;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
