#include "riskui/CAssessmentByTasksFrm.h"

#include "app/CMainFrame.h"
#include "app/LanguageSections.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CModelessWithMenu.h"
#include "controls/CMultiLineListBox.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/CImageList.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskui/DialogControls.h"
#include "riskui/hazards/CEditModeDlg.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QSignalBlocker>

namespace RiskAssessmentUI {

using RisksAssessmentSpace::CAnalisysTask;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

ModeData* byTasksStepOf(const QListWidgetItem* item)
{
    return item ? reinterpret_cast<ModeData*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

class ByTasksWaitCursor
{
public:
    ByTasksWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ByTasksWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    ByTasksWaitCursor(const ByTasksWaitCursor&) = delete;
    ByTasksWaitCursor& operator=(const ByTasksWaitCursor&) = delete;
};

CMainFrame* byTasksMainFrame()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(window))
            return frame;
    return nullptr;
}

} // namespace

CAssessmentByTasksFrm::CAssessmentByTasksFrm(QWidget* parent)
    : CAssessmentFormView(IDD, parent)
    , m_accessPointImages(std::make_unique<CImageList>())
    , m_accessPoints(WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_ACCESSPOINTS))
    , m_tasksLabel(WithControlId(new QLabel(QStringLiteral("Task list:"), this), IDC_TASKSLABEL))
    , m_stepsLabel(WithControlId(new QLabel(QStringLiteral("Task Job list:"), this), IDC_STEPSLABEL))
    , m_accessPointLabel(WithControlId(new QLabel(QStringLiteral("Access point:"), this), IDC_ACCESSPOINTLABEL))
    , m_steps(WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_STEPS))
    , m_tasks(WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_TASKS))
    , m_deleteContents(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETECONTENTS))
    , m_addTask(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADDTASK))
    , m_deleteTask(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETETASK))
    , m_editTask(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EDITTASK))
    , m_addStep(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADDSTEP))
    , m_editStep(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EDITSTEP))
    , m_deleteStep(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETESTEP))
    , m_stepUp(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_STEPUP))
    , m_stepDown(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_STEPDOWN))
{
    GetStageLabel().setText(QStringLiteral("Assessment stage:"));
    m_addTask->setText(QStringLiteral("Add"));
    m_deleteTask->setText(QStringLiteral("Delete"));
    m_editTask->setText(QStringLiteral("Edit"));
    m_addStep->setText(QStringLiteral("Add"));
    m_deleteStep->setText(QStringLiteral("Delete"));
    m_editStep->setText(QStringLiteral("Edit"));
    for (QWidget* button : {static_cast<QWidget*>(m_addTask), static_cast<QWidget*>(m_deleteTask),
                            static_cast<QWidget*>(m_editTask)})
        button->setEnabled(false);
    for (CustomUICtrls::CMultiLineListBox* list : {m_tasks, m_steps})
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(m_accessPoints, &QComboBox::currentIndexChanged, this, &CAssessmentByTasksFrm::OnAccessPointChanged);
    connect(m_tasks, &QListWidget::currentRowChanged, this, &CAssessmentByTasksFrm::OnTaskChanged);
    connect(m_steps, &QListWidget::currentRowChanged, this, &CAssessmentByTasksFrm::OnStepChanged);
    connect(m_steps, &QListWidget::itemDoubleClicked, this, &CAssessmentByTasksFrm::OnEditStepDescription);
    connect(m_addTask, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnAddTask);
    connect(m_deleteTask, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnDeleteTask);
    connect(m_editTask, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnEditTask);
    connect(m_addStep, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnAddStep);
    connect(m_deleteStep, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnDeleteStep);
    connect(m_editStep, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnEditStep);
    connect(m_stepUp, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnMoveStepUp);
    connect(m_stepDown, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnMoveStepDown);
    connect(m_deleteContents, &QPushButton::clicked, this, &CAssessmentByTasksFrm::OnDeleteAccessPointContents);
}

CAssessmentByTasksFrm::~CAssessmentByTasksFrm() = default;

// ---------------------------------------------------------------- current choice

CRiskZone* CAssessmentByTasksFrm::GetCurrentAccessPoint() const
{
    return SelectedAccessPoint(*m_accessPoints);
}

ModeData* CAssessmentByTasksFrm::GetCurrentMode() const
{
    return GetCurrentAccessPoint() ? byTasksStepOf(m_steps->currentItem()) : nullptr;
}

int CAssessmentByTasksFrm::GetCurrentTaskId() const
{
    const QListWidgetItem* task = m_tasks->currentItem();
    return task ? task->data(Qt::UserRole).toInt() : 0;
}

bool CAssessmentByTasksFrm::EditAllowed() const
{
    return GetDocument() && GetDocument()->IsEditAllowed();
}

bool CAssessmentByTasksFrm::IsAddHazardEnabled() const
{
    // Without a task or a step the button stays usable: the table then says which step comes
    // first, where a greyed button would say nothing.
    return EditAllowed() && IsInitialStage() && GetCurrentAccessPoint();
}

// ---------------------------------------------------------------- lists

QString CAssessmentByTasksFrm::TaskText(int number, const QString& name, const QString& description)
{
    return description.isEmpty() ? QStringLiteral("%1 - %2").arg(number).arg(name)
                                 : QStringLiteral("%1 - %2\n\t%3").arg(number).arg(name, description);
}

int CAssessmentByTasksFrm::FillTaskList()
{
    const QSignalBlocker quiet(m_tasks);
    m_tasks->clear();
    const CRiskZone* point = GetCurrentAccessPoint();
    int number = 0;
    if (point)
        for (const auto& [id, task] : point->GetHazardTasks().GetTasks()) {
            auto* item = new QListWidgetItem(TaskText(++number, task->GetName(), task->GetDescription()));
            item->setData(Qt::UserRole, id);
            m_tasks->addItem(item);
        }
    m_tasks->update();
    const bool editable = number > 0 && EditAllowed();
    m_deleteTask->setEnabled(editable);
    m_editTask->setEnabled(editable);
    return number;
}

int CAssessmentByTasksFrm::FillStepList(CRiskZone* point, int taskId)
{
    const QSignalBlocker quiet(m_steps);
    if (!point) {
        m_steps->clear();
        return 0;
    }
    const int selected = m_steps->currentRow();
    m_steps->clear();
    std::vector<ModeData*> steps;
    point->GetModeStepsForTaks(taskId, steps);
    int number = 0;
    for (ModeData* step : steps) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(++number).arg(step->GetDescription()));
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(step)));
        m_steps->addItem(item);
    }
    if (steps.empty()) {
        m_addStep->setEnabled(taskId != 0);
        m_deleteStep->setEnabled(false);
        m_editStep->setEnabled(false);
    } else {
        const bool editable = EditAllowed();
        m_deleteStep->setEnabled(editable);
        m_editStep->setEnabled(editable);
        m_addStep->setEnabled(taskId != 0 && editable);
    }
    if (selected >= 0 && selected < m_steps->count())
        m_steps->setCurrentRow(selected);
    else
        GetGrid().SetEditable(false);
    const bool several = m_steps->count() > 1;
    m_stepUp->setEnabled(several);
    m_stepDown->setEnabled(several);
    return m_steps->count();
}

void CAssessmentByTasksFrm::FillAccessPointSelector()
{
    const int filled = FillAccessPointsInto(*m_accessPoints, *m_accessPointImages);
    m_accessPoints->setEnabled(filled > 0);
    m_tasks->setEnabled(filled > 0);
    m_steps->setEnabled(filled > 0);
    OnAccessPointChanged();
}

bool CAssessmentByTasksFrm::SelectAccessPoint(const CRiskZone* point)
{
    const int index = AccessPointEntry(*m_accessPoints, point);
    if (index < 0)
        return false;
    if (index != m_accessPoints->currentIndex()) {
        const QSignalBlocker quiet(m_accessPoints);
        m_accessPoints->setCurrentIndex(index);
        OnAccessPointChanged();
    }
    return true;
}

bool CAssessmentByTasksFrm::SelectTask(int taskId)
{
    for (int row = 0; row < m_tasks->count(); ++row)
        if (m_tasks->item(row)->data(Qt::UserRole).toInt() == taskId) {
            {
                const QSignalBlocker quiet(m_tasks);
                m_tasks->setCurrentRow(row);
            }
            OnTaskChanged();
            return true;
        }
    ClearTable();
    return false;
}

void CAssessmentByTasksFrm::ClearTable()
{
    GetGrid().DeleteNonFixedRows();
}

void CAssessmentByTasksFrm::EmptyListsAndTable()
{
    const QSignalBlocker quietTasks(m_tasks);
    const QSignalBlocker quietSteps(m_steps);
    m_tasks->clear();
    m_steps->clear();
    ClearTable();
}

// ---------------------------------------------------------------- selection changes

void CAssessmentByTasksFrm::OnAccessPointChanged()
{
    CRiskZone* point = GetCurrentAccessPoint();
    CMovrekDoc* document = GetDocument();
    if (!point || !document) {
        ClearTable();
        EnableTaskControls(nullptr);
        return;
    }
    document->SetWorkingAccessPoint(point);
    FillTaskList();
    FillStepList(point, 0);
    ReloadHazards();
    if (const CMainFrame* frame = byTasksMainFrame(); frame && frame->GetActiveView() == this)
        GetGrid().UpdateDetailImagePanes();
    EnableTaskControls(point);
}

void CAssessmentByTasksFrm::EnableTaskControls(const CRiskZone* point)
{
    EnableStageSelector(point != nullptr);
    if (!point) {
        m_deleteContents->setEnabled(false);
        m_stepUp->setEnabled(false);
        m_stepDown->setEnabled(false);
        return;
    }
    const bool editable = EditAllowed();
    const bool several = editable && m_steps->count() > 1;
    m_addStep->setEnabled(editable && m_tasks->count() > 0);
    m_deleteContents->setEnabled(several);
    m_stepUp->setEnabled(several);
    m_stepDown->setEnabled(several);
}

void CAssessmentByTasksFrm::OnTaskChanged()
{
    const int taskId = GetCurrentTaskId();
    CRiskZone* point = GetCurrentAccessPoint();
    if (m_tasks->currentRow() < 0 || taskId <= 0 || !point) {
        m_addStep->setEnabled(false);
        GetGrid().UnSelectAll(true);
        return;
    }
    if (CMovrekDoc* document = GetDocument())
        document->SetWorkingTask(taskId);
    if (FillStepList(point, taskId) > 0) {
        SelectStep(0);
    } else {
        if (CMovrekDoc* document = GetDocument())
            document->SetWorkStep(-1);
        ClearTable();
    }
    EnableTaskControls(point);
    GetGrid().UpdateDetailImagePanes();
    GetGrid().UnSelectAll(true);
}

void CAssessmentByTasksFrm::OnStepChanged()
{
    const ByTasksWaitCursor wait;
    if (m_steps->currentRow() < 0 && m_steps->count() > 0) {
        const QSignalBlocker quiet(m_steps);
        m_steps->setCurrentRow(0);
    }
    if (CMovrekDoc* document = GetDocument())
        document->SetWorkStep(m_steps->currentRow());
    ReloadHazards();
    GetGrid().UpdateDetailImagePanes();
}

int CAssessmentByTasksFrm::ReloadHazards()
{
    const ByTasksWaitCursor wait;
    const int task = m_tasks->currentRow() + 1;
    const int step = m_steps->currentRow() + 1;
    if (IsInitialOrGapStage())
        return int(GetGrid().Populate(GetHideNotApplied(), task, step));
    if (IsFinalStage())
        return int(GetGrid().Populate(1, task, step));
    return 0;
}

// ---------------------------------------------------------------- messages of the base view

qintptr CAssessmentByTasksFrm::OnHazardPasted(qintptr, CRiskZone* accessPoint)
{
    SelectAccessPoint(accessPoint);
    if (CMovrekDoc* document = GetDocument())
        document->SetWorkingAccessPoint(accessPoint);
    FillStepList(accessPoint, GetCurrentTaskId());
    ReloadHazards();
    GetGrid().SelectRow(unsigned(GetGrid().GetNonFixedRowCount()), true);
    return 0;
}

qintptr CAssessmentByTasksFrm::OnDocumentClosing()
{
    EmptyListsAndTable();
    ForgetAccessPoints(*m_accessPoints, *m_accessPointImages);
    return 0;
}

void CAssessmentByTasksFrm::TranslateControls()
{
    TranslateControl(m_tasksLabel, MovrekUi, QStringLiteral("LABEL_TASKLIST"));
    for (QWidget* add : {static_cast<QWidget*>(m_addTask), static_cast<QWidget*>(m_addStep)})
        TranslateControl(add, MovrekUi, QStringLiteral("IDC_ADD"));
    for (QWidget* remove : {static_cast<QWidget*>(m_deleteTask), static_cast<QWidget*>(m_deleteStep)})
        TranslateControl(remove, MovrekUi, QStringLiteral("IDC_DELETE"));
    for (QWidget* edit : {static_cast<QWidget*>(m_editTask), static_cast<QWidget*>(m_editStep)})
        TranslateControl(edit, MovrekUi, QStringLiteral("IDC_EDIT"));
    TranslateControl(m_stepsLabel, MovrekUi, QStringLiteral("LABEL_STEPS"));
    TranslateControl(m_accessPointLabel, MovrekUi, QStringLiteral("IDC_STATICZONE"));
    GetStageLabel().setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_ASTAGE"),
                                                  QStringLiteral("Assessment Stage")));
}

void CAssessmentByTasksFrm::OnInitialUpdate()
{
    if (m_firstUpdateDone) {
        CAssessmentFormView::OnInitialUpdate();
        m_deleteStep->setEnabled(false);
        return;
    }
    CAssessmentFormView::OnInitialUpdate();
    m_firstUpdateDone = true;
    FillStageSelector(1);
    ChangeGridMode(FirstGridMode);
    if (IAppInterface* app = IAppInterface::instance()) {
        m_accessPointLabel->setFont(app->GetFont());
        GetStageLabel().setFont(app->GetFont());
    }
    const std::pair<CustomUICtrls::CMFCButtonEx*, int> images[] = {
        {m_stepDown, 388}, {m_stepUp, 387},  {m_deleteContents, 299}, {m_addTask, 225},  {m_addStep, 225},
        {m_deleteTask, 226}, {m_deleteStep, 226}, {m_editTask, 244},     {m_editStep, 244},
    };
    for (const auto& [button, bitmap] : images)
        button->SetImage(bitmap);
    m_deleteStep->setEnabled(false);
}

void CAssessmentByTasksFrm::OnUpdate(QWidget* sender, qintptr, CObject*)
{
    if (!m_firstUpdateDone || sender == this)
        return;
    CMovrekDoc* document = GetDocument();
    const bool hasAccessPoints = document && document->GetAccessPointCount() > 0;
    const bool editing = EditAllowed() && hasAccessPoints;
    m_addTask->setEnabled(editing);
    m_deleteContents->setEnabled(editing);
    m_editTask->setEnabled(editing);
    m_addStep->setVisible(editing);
    m_deleteStep->setVisible(editing);
    m_editStep->setVisible(editing);
    GetGrid().SetEditable(editing);
    if (!hasAccessPoints) {
        EmptyListsAndTable();
        const QSignalBlocker quiet(m_accessPoints);
        m_accessPoints->ResetContent();
    }
    FillAccessPointSelector();
}

void CAssessmentByTasksFrm::showEvent(QShowEvent* event)
{
    CAssessmentFormView::showEvent(event);
    OnActivateView(true, this, nullptr);
}

void CAssessmentByTasksFrm::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    if (!activate || activated == deactivated || !m_firstUpdateDone)
        return;
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    // Refilling and choosing move the document's working access point, task and step: take
    // them first.
    CRiskZone* point = document->GetWorkAccessPoint();
    const int workTask = document->GetWorkTask();
    const int workStep = document->GetWorkStep();
    RiskData* workHazard = document->GetWorkHazard();
    if (m_accessPoints->count() != document->GetAccessPointCount())
        FillAccessPointSelector();
    if (const CMainFrame* frame = byTasksMainFrame(); frame && frame->GetActiveView() == this)
        document->UpdatePreviewPicture();

    if (!point || !SelectAccessPoint(point)) {
        const QSignalBlocker quiet(m_accessPoints);
        m_accessPoints->setCurrentIndex(-1);
        EmptyListsAndTable();
        return;
    }
    if (FillTaskList() <= 0) {
        EmptyListsAndTable();
        return;
    }
    const int task = workTask > 0 ? workTask : m_tasks->item(0)->data(Qt::UserRole).toInt();
    std::vector<ModeData*> steps;
    if (!SelectTask(task) || point->GetModeStepsForTaks(task, steps) == 0) {
        const QSignalBlocker quiet(m_steps);
        m_steps->clear();
        ClearTable();
        return;
    }
    if (workStep < 0 || workStep >= m_steps->count()) {
        ClearTable();
        return;
    }
    SelectStep(workStep);
    GetGrid().SelectedHazard(workHazard);
}

// ---------------------------------------------------------------- commands

bool CAssessmentByTasksFrm::OnUpdateCommandUI(CCmdUI& state)
{
    if (state.m_nID != cmdAddHazard)
        return CAssessmentFormView::OnUpdateCommandUI(state);
    state.Enable(IsAddHazardEnabled());
    return true;
}

QWidget* CAssessmentByTasksFrm::DialogParent()
{
    return window();
}

void CAssessmentByTasksFrm::OnAddTask()
{
    CRiskZone* point = GetCurrentAccessPoint();
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!point || !EditAllowed() || !dialogs)
        return;
    CAnalisysTask task;
    TaskEditorChoice choice;
    if (!dialogs->EditTask(DialogParent(), 0, task, *point, choice))
        return;
    if (!document->AddTaskToAccessPoint(point, task, choice.sourceTaskId, choice.copyFinalHRN,
                                        choice.copyFinalHRNAndMeasures, choice.copyGap))
        return;
    FillTaskList();
    SelectTask(point->GetHazardTasks().GetLastId());
}

void CAssessmentByTasksFrm::OnEditTask()
{
    CRiskZone* point = GetCurrentAccessPoint();
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!point || !EditAllowed() || !dialogs)
        return;
    CAnalisysTask* task = point->GetHazardTasks().FindTask(GetCurrentTaskId());
    if (!task)
        return;
    // The editor works on a copy, so that Cancel leaves the task as it was.
    CAnalisysTask edited(*task);
    TaskEditorChoice choice;
    if (!dialogs->EditTask(DialogParent(), 1, edited, *point, choice))
        return;
    const int id = task->GetId();
    *task = edited;
    task->SetId(id);
    document->SetModifiedFlag(true);
    FillTaskList();
    SelectTask(id);
    document->SetWorkingTask(id);
}

void CAssessmentByTasksFrm::OnDeleteTask()
{
    CRiskZone* point = GetCurrentAccessPoint();
    CMovrekDoc* document = GetDocument();
    if (!document || !EditAllowed())
        return;
    const int had = m_steps->count();
    int deleted = 0;
    if (document->DeleteAccessPointModesByTask(point, GetCurrentTaskId(), deleted) && deleted < had)
        IAppInterface::instance()->ShowErrorMsgBox(
            QStringLiteral("MSG_MODEHASKEYGROUP"), MovrekUi, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION,
            QStringLiteral("A mode/step has key hazards on it, could not delete it until you unlock the parent hazards."));
    FillTaskList();
    SelectTask(0);
    FillStepList(point, 0);
}

void CAssessmentByTasksFrm::SelectStep(int row)
{
    {
        const QSignalBlocker quiet(m_steps);
        m_steps->setCurrentRow(row);
    }
    OnStepChanged();
}

void CAssessmentByTasksFrm::OnAddStep()
{
    CMovrekDoc* document = DocumentToChange();
    if (!document)
        return;
    CRiskZone* point = GetCurrentAccessPoint();
    if (!EditAllowed() || !point || m_tasks->currentRow() < 0)
        return;
    const int taskId = GetCurrentTaskId();
    if (!document->AddModeToAccessPoint(point, 1, taskId))
        return;
    SelectAccessPoint(point);
    SelectTask(taskId);
    SelectStep(m_steps->count() - 1);
}

void CAssessmentByTasksFrm::OnEditStep()
{
    CRiskZone* point = GetCurrentAccessPoint();
    ModeData* step = GetCurrentMode();
    CMovrekDoc* document = GetDocument();
    if (!document || !point || !step || GetCurrentTaskId() <= 0)
        return;
    if (document->EditAccessPointMode(point, step))
        FillStepList(point, GetCurrentTaskId());
}

void CAssessmentByTasksFrm::OnDeleteStep()
{
    CMovrekDoc* document = DocumentToChange();
    if (!document)
        return;
    CRiskZone* point = GetCurrentAccessPoint();
    ModeData* step = GetCurrentMode();
    if (!point || !step)
        return;
    const ByTasksWaitCursor wait;
    if (!document->DeleteAccessPointModes(point, {step}))
        return;
    if (!SelectTask(GetCurrentTaskId())) {
        ClearTable();
        EnableTaskControls(point);
    }
}

int CAssessmentByTasksFrm::StepPosition(const CRiskZone& point, int taskId, const ModeData* step)
{
    std::vector<ModeData*> steps;
    point.GetModeStepsForTaks(taskId, steps);
    const auto found = std::find(steps.begin(), steps.end(), step);
    return found == steps.end() ? -1 : int(found - steps.begin());
}

void CAssessmentByTasksFrm::MoveStep(bool up)
{
    CRiskZone* point = GetCurrentAccessPoint();
    const ModeData* step = GetCurrentMode();
    const int taskId = GetCurrentTaskId();
    if (!point || !step || m_tasks->currentRow() < 0)
        return;
    const int from = StepPosition(*point, taskId, step);
    const int to = from + (up ? -1 : 1);
    if (from < 0 || to < 0 || to >= m_steps->count())
        return;
    // The access point moves a mode past its neighbour in the list of all its modes, where
    // modes of operation and other tasks' steps may stand between two steps of a task.
    while (StepPosition(*point, taskId, step) == from)
        if (!(up ? point->MoveModeUp(step) : point->MoveModeDown(step)))
            return;
    FillStepList(point, taskId);
    // The document keeps the step by its place in the list, which has just changed.
    SelectStep(to);
}

void CAssessmentByTasksFrm::OnMoveStepUp()
{
    MoveStep(true);
}

void CAssessmentByTasksFrm::OnMoveStepDown()
{
    MoveStep(false);
}

void CAssessmentByTasksFrm::OnEditStepDescription(QListWidgetItem* item)
{
    CMovrekDoc* document = GetDocument();
    CRiskZone* point = GetCurrentAccessPoint();
    ModeData* step = byTasksStepOf(item);
    QString text;
    if (!document || !point || !step || step != GetCurrentMode() || !AskNewModeDescription(*step, text))
        return;
    if (!point->RenameMode(step, text)) {
        CEditModeDlg::ShowModeExists(text);
        return;
    }
    FillStepList(point, step->GetTaskId());
    SelectStep(StepPosition(*point, step->GetTaskId(), step));
    document->SetModifiedFlag(true);
    RefreshMeasureTreeModes();
    RepopulateMeasureTree();
}

void CAssessmentByTasksFrm::OnDeleteAccessPointContents()
{
    if (!AskToEmptyAccessPoint(GetCurrentAccessPoint()))
        return;
    GetDocument()->SetWorkingTask(-1);
    GetDocument()->SetWorkStep(-1);
    EmptyListsAndTable();
    EnableTaskControls(nullptr);
}

// ---------------------------------------------------------------- layout

void CAssessmentByTasksFrm::LayoutControls(int sizeType, int width, int height)
{
    CAssessmentFormView::LayoutControls(sizeType, width, height);
    // The top band keeps the template's places; what follows takes the selector's height.
    GetStageLabel().setGeometry(FormDialogRect(3, 1, 117, 10));
    GetStageSelector().setGeometry(FormDialogRect(2, 13, 117, 14));
    m_accessPointLabel->setGeometry(FormDialogRect(122, 2, 170, 10));
    m_tasksLabel->setGeometry(FormDialogRect(329, 2, 135, 10));
    m_stepsLabel->setGeometry(FormDialogRect(547, 2, 119, 10));
    const QRect selector = FormDialogRect(123, 13, 170, 14);
    m_accessPoints->setGeometry(selector.x(), selector.y(), selector.width(), TopBandExtent(*m_accessPoints, *m_addTask));
    if (!m_firstUpdateDone)
        return;
    const int top = m_accessPoints->geometry().top();
    const int extent = m_accessPoints->geometry().height();
    const auto band = [&](QWidget* control, int x, int w) {
        const QRect place = FormDialogRect(x, 0, w, 0);
        control->setGeometry(place.x(), top, place.width(), extent);
    };
    band(m_deleteContents, 297, 18);
    band(m_tasks, 329, 135);
    band(m_steps, 566, 119);
    const QRect arrows = FormDialogRect(547, 0, 18, 0);
    const int half = extent / 2;
    m_stepUp->setGeometry(arrows.x(), top, arrows.width(), half);
    m_stepDown->setGeometry(arrows.x(), top + half, arrows.width(), extent - half);
    const int third = extent / 3;
    const auto column = [&](std::initializer_list<QWidget*> buttons, int x, int w) {
        const QRect place = FormDialogRect(x, 0, w, 0);
        int y = top;
        for (QWidget* button : buttons) {
            button->setGeometry(place.x(), y, place.width(), third);
            y += third;
        }
    };
    column({m_addTask, m_deleteTask, m_editTask}, 466, 71);
    column({m_addStep, m_deleteStep, m_editStep}, 687, 74);
    PlaceToolBarAndTable(m_accessPointLabel->height() + extent + 8, width, height);
}

} // namespace RiskAssessmentUI
