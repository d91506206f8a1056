#pragma once

#include "riskui/CAssessmentFormView.h"

#include <memory>

class CImageList;
class QLabel;
class QListWidgetItem;

namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class CMultiLineListBox;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// The assessment view of projects assessed by tasks: the table shows one step of one task of
// an access point, chosen in a selector and two lists, and the document's working access
// point, task and step follow that choice. Tasks and steps are added, edited, ordered and
// deleted here.
class CAssessmentByTasksFrm : public CAssessmentFormView
{
    Q_OBJECT
public:
    enum ControlId : int
    {
        IDD = 274,
        IDC_ACCESSPOINTS = 1036,
        IDC_ADDSTEP = 1040,
        IDC_STEPS = 1041,
        IDC_DELETESTEP = 1042,
        IDC_ACCESSPOINTLABEL = 1056,
        IDC_DELETETASK = 1157,
        IDC_STEPSLABEL = 1333,
        IDC_DELETECONTENTS = 1551,
        IDC_EDITSTEP = 1571,
        IDC_TASKS = 1573,
        IDC_ADDTASK = 1574,
        IDC_TASKSLABEL = 1577,
        IDC_EDITTASK = 1578,
        IDC_STEPUP = 1683,
        IDC_STEPDOWN = 1684,
    };
    // The grid mode the view opens in: initial HRN by tasks.
    static constexpr int FirstGridMode = 2;

    explicit CAssessmentByTasksFrm(QWidget* parent = nullptr);
    ~CAssessmentByTasksFrm() override;

    // ---- what the base view asks of it
    RisksAssessmentSpace::CRiskZone* GetCurrentAccessPoint() const override;
    RisksAssessmentSpace::ModeData* GetCurrentMode() const override;
    int ReloadHazards() override;
    void TranslateControls() override;
    qintptr OnHazardPasted(qintptr wParam, RisksAssessmentSpace::CRiskZone* accessPoint) override;
    qintptr OnDocumentClosing() override;
    void LayoutControls(int sizeType, int width, int height) override;
    void OnInitialUpdate() override;
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    // The view became (or stopped being) the active one: it takes the document's working
    // access point, task and step.
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated);

    // The selected task's id, 0 without a selection.
    int GetCurrentTaskId() const;
    // Whether add hazard (32986) is enabled.
    bool IsAddHazardEnabled() const;

    // ---- filling and choosing
    int FillTaskList();
    int FillStepList(RisksAssessmentSpace::CRiskZone* point, int taskId);
    void FillAccessPointSelector();
    bool SelectAccessPoint(const RisksAssessmentSpace::CRiskZone* point);
    bool SelectTask(int taskId);
    void OnAccessPointChanged();
    void OnTaskChanged();
    void OnStepChanged();
    void EnableTaskControls(const RisksAssessmentSpace::CRiskZone* point);

    // ---- the buttons and the step list's double click
    void OnAddTask();
    void OnEditTask();
    void OnDeleteTask();
    void OnAddStep();
    void OnEditStep();
    void OnDeleteStep();
    void OnMoveStepUp();
    void OnMoveStepDown();
    void OnEditStepDescription(QListWidgetItem* item);
    void OnDeleteAccessPointContents();

    CustomUICtrls::CComboBoxImg& GetAccessPointSelector() const { return *m_accessPoints; }
    CustomUICtrls::CMultiLineListBox& GetTaskList() const { return *m_tasks; }
    CustomUICtrls::CMultiLineListBox& GetStepList() const { return *m_steps; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The user may edit and the project is not certified.
    bool EditAllowed() const;
    void ClearTable();
    void EmptyListsAndTable();
    void MoveStep(bool up);
    // Selects the step-list entry and runs the step change.
    void SelectStep(int row);
    // The step's place among the steps of its task, -1 when it is not one of them.
    static int StepPosition(const RisksAssessmentSpace::CRiskZone& point, int taskId,
                            const RisksAssessmentSpace::ModeData* step);
    QWidget* DialogParent();
    static QString TaskText(int number, const QString& name, const QString& description);

    std::unique_ptr<CImageList> m_accessPointImages;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QLabel* m_tasksLabel;
    QLabel* m_stepsLabel;
    QLabel* m_accessPointLabel;
    CustomUICtrls::CMultiLineListBox* m_steps;
    CustomUICtrls::CMultiLineListBox* m_tasks;
    CustomUICtrls::CMFCButtonEx* m_deleteContents;
    CustomUICtrls::CMFCButtonEx* m_addTask;
    CustomUICtrls::CMFCButtonEx* m_deleteTask;
    CustomUICtrls::CMFCButtonEx* m_editTask;
    CustomUICtrls::CMFCButtonEx* m_addStep;
    CustomUICtrls::CMFCButtonEx* m_editStep;
    CustomUICtrls::CMFCButtonEx* m_deleteStep;
    CustomUICtrls::CMFCButtonEx* m_stepUp;
    CustomUICtrls::CMFCButtonEx* m_stepDown;
    bool m_firstUpdateDone = false;
};

} // namespace RiskAssessmentUI
