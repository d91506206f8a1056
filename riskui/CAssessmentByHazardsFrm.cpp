#include "riskui/CAssessmentByHazardsFrm.h"

#include "app/CMainFrame.h"
#include "app/LanguageSections.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CModelessWithMenu.h"
#include "controls/CMultiLineListBox.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskui/DialogControls.h"
#include "riskui/hazards/CEditModeDlg.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "riskui/measures/CMCTreePane.h"

#include <QLabel>
#include <QSignalBlocker>

namespace RiskAssessmentUI {

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

ModeData* byHazardsModeOf(const QListWidgetItem* item)
{
    return item ? reinterpret_cast<ModeData*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

} // namespace

CAssessmentByHazardsFrm::CAssessmentByHazardsFrm(QWidget* parent)
    : CAssessmentFormView(IDD, parent)
    , m_accessPointImages(std::make_unique<CImageList>())
    , m_accessPointLabel(WithControlId(new QLabel(QStringLiteral("Access point:"), this), IDC_ACCESSPOINTLABEL))
    , m_modesLabel(WithControlId(new QLabel(QStringLiteral("Defined work modes:"), this), IDC_MODESLABEL))
    , m_deleteContents(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETECONTENTS))
    , m_modeUp(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MODEUP))
    , m_modeDown(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MODEDOWN))
    , m_addMode(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADDMODE))
    , m_deleteMode(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETEMODE))
    , m_editMode(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EDITMODE))
    , m_accessPoints(WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_ACCESSPOINTS))
    , m_modes(WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_MODES))
{
    GetStageLabel().setText(QStringLiteral("Assessment stage:"));
    m_addMode->setText(QStringLiteral("Add"));
    m_deleteMode->setText(QStringLiteral("Delete"));
    m_editMode->setText(QStringLiteral("Edit"));
    m_modes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(m_accessPoints, &QComboBox::currentIndexChanged, this, &CAssessmentByHazardsFrm::OnSelchangeAccessPoint);
    connect(m_modes, &QListWidget::currentRowChanged, this, &CAssessmentByHazardsFrm::OnSelchangeMode);
    connect(m_modes, &QListWidget::itemDoubleClicked, this, &CAssessmentByHazardsFrm::OnDblclkMode);
    connect(m_addMode, &QPushButton::clicked, this, &CAssessmentByHazardsFrm::OnAddMode);
    connect(m_deleteMode, &QPushButton::clicked, this, &CAssessmentByHazardsFrm::OnDeleteMode);
    connect(m_editMode, &QPushButton::clicked, this, &CAssessmentByHazardsFrm::OnEditMode);
    connect(m_modeUp, &QPushButton::clicked, this, &CAssessmentByHazardsFrm::OnMoveModeUp);
    connect(m_modeDown, &QPushButton::clicked, this, &CAssessmentByHazardsFrm::OnMoveModeDown);
    connect(m_deleteContents, &QPushButton::clicked, this, &CAssessmentByHazardsFrm::OnDeleteAccessPointContents);
}

CAssessmentByHazardsFrm::~CAssessmentByHazardsFrm() = default;

// ---------------------------------------------------------------- current choice

CRiskZone* CAssessmentByHazardsFrm::GetCurrentAccessPoint() const
{
    return SelectedAccessPoint(*m_accessPoints);
}

ModeData* CAssessmentByHazardsFrm::GetCurrentMode() const
{
    return byHazardsModeOf(m_modes->currentItem());
}

bool CAssessmentByHazardsFrm::EditAllowed() const
{
    return GetDocument() && GetDocument()->IsEditAllowed();
}

bool CAssessmentByHazardsFrm::IsAddHazardEnabled() const
{
    // Without a work mode the button stays usable: the table then says which step comes first,
    // where a greyed button would say nothing.
    return EditAllowed() && IsInitialStage() && GetCurrentAccessPoint();
}

// ---------------------------------------------------------------- filling and choosing

int CAssessmentByHazardsFrm::FillModesList(CRiskZone* point)
{
    if (!point) {
        GetGrid().SetEditable(false);
        m_modeUp->setEnabled(false);
        m_modeDown->setEnabled(false);
        return 0;
    }
    const int remembered = m_modes->currentRow();
    {
        const QSignalBlocker quiet(m_modes);
        m_modes->clear();
        for (const auto& mode : point->GetModesLst()) {
            if (mode->GetTaskId() != -1)
                continue;
            auto* item = new QListWidgetItem(mode->DisplayText());
            item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(mode.get())));
            m_modes->addItem(item);
        }
    }
    const int modes = int(point->GetModesLst().size());
    const bool editable = modes > 0 && EditAllowed();
    m_deleteMode->setEnabled(editable);
    m_editMode->setEnabled(editable);
    const int selected = remembered >= 0 && remembered < m_modes->count() ? remembered : (m_modes->count() > 0 ? 0 : -1);
    if (selected >= 0) {
        {
            const QSignalBlocker quiet(m_modes);
            m_modes->setCurrentRow(selected);
        }
        OnSelchangeMode();
    }
    GetGrid().SetEditable(modes > 0);
    // Reordering is a change of the project like any other.
    m_modeUp->setEnabled(modes > 1 && EditAllowed());
    m_modeDown->setEnabled(modes > 1 && EditAllowed());
    return modes;
}

void CAssessmentByHazardsFrm::ReloadAccessPoints()
{
    const int filled = FillAccessPointsInto(*m_accessPoints, *m_accessPointImages);
    m_accessPoints->setEnabled(filled > 0);
    m_modes->setEnabled(filled > 0);
    OnSelchangeAccessPoint();
}

bool CAssessmentByHazardsFrm::SelectAccessPointInCombo(const CRiskZone* point)
{
    const int index = AccessPointEntry(*m_accessPoints, point);
    if (index < 0)
        return false;
    if (index != m_accessPoints->currentIndex()) {
        {
            const QSignalBlocker quiet(m_accessPoints);
            m_accessPoints->setCurrentIndex(index);
        }
        OnSelchangeAccessPoint();
    }
    return true;
}

bool CAssessmentByHazardsFrm::SelectModeIndex(int index)
{
    if (index < 0 || index >= m_modes->count() || index == m_modes->currentRow())
        return false;
    {
        const QSignalBlocker quiet(m_modes);
        m_modes->setCurrentRow(index);
    }
    if (CMovrekDoc* document = GetDocument())
        document->SetWorkingMode(index);
    return true;
}

bool CAssessmentByHazardsFrm::ShowAccessPoint(CRiskZone* point)
{
    const int remembered = m_modes->currentRow();
    const int index = AccessPointEntry(*m_accessPoints, point);
    if (index < 0)
        return false;
    {
        const QSignalBlocker quiet(m_accessPoints);
        m_accessPoints->setCurrentIndex(index);
    }
    if (CMovrekDoc* document = GetDocument())
        document->SetWorkingAccessPoint(point);
    FillModesList(point);
    if (remembered >= 0 && remembered < m_modes->count() && remembered != m_modes->currentRow()) {
        SelectModeIndex(remembered);
    }
    if (ReloadHazards() == 0)
        return false;
    const int last = GetGrid().GetNonFixedRowCount();
    GetGrid().AutoSizeRowHeight(unsigned(last));
    GetGrid().SelectRow(unsigned(last), true);
    return true;
}

void CAssessmentByHazardsFrm::UpdateAccessPointButtons(CRiskZone* point)
{
    EnableStageSelector(point != nullptr);
    if (!point) {
        for (QWidget* button : {static_cast<QWidget*>(m_deleteContents), static_cast<QWidget*>(m_modeDown),
                                static_cast<QWidget*>(m_modeUp)})
            button->setEnabled(false);
        return;
    }
    const bool editable = EditAllowed();
    m_addMode->setEnabled(editable);
    const bool several = editable && m_modes->count() > 1;
    m_deleteContents->setEnabled(several);
    m_modeDown->setEnabled(several);
    m_modeUp->setEnabled(several);
}

void CAssessmentByHazardsFrm::OnSelchangeAccessPoint()
{
    CRiskZone* point = GetCurrentAccessPoint();
    CMovrekDoc* document = GetDocument();
    if (!point || !document) {
        GetGrid().DeleteNonFixedRows();
        UpdateAccessPointButtons(nullptr);
        return;
    }
    document->SetWorkingAccessPoint(point);
    FillModesList(point);
    ReloadHazards();
    if (auto* frame = dynamic_cast<CMainFrame*>(document->GetFrame()); frame && frame->GetActiveView() == this) {
        frame->ShowAccessPointPreview(point);
        if (CMCTreePane* tree = frame->GetMCTreePane())
            tree->SelectNode(tree->FindAccessPoint(point));
        frame->ClearHazardDetailPanes();
    }
    UpdateAccessPointButtons(point);
}

void CAssessmentByHazardsFrm::OnSelchangeMode()
{
    if (m_modes->currentRow() < 0 && m_modes->count() > 0) {
        const QSignalBlocker quiet(m_modes);
        m_modes->setCurrentRow(0);
    }
    if (CMovrekDoc* document = GetDocument())
        document->SetWorkingMode(m_modes->currentRow());
    ReloadHazards();
}

int CAssessmentByHazardsFrm::ReloadHazards()
{
    const CWaitCursor wait;
    if (IsInitialOrGapStage())
        return int(GetGrid().Populate(GetHideNotApplied(), -1, -1));
    if (IsFinalStage())
        return int(GetGrid().Populate(1, -1, -1));
    return 0;
}

void CAssessmentByHazardsFrm::EmptyModesAndTable()
{
    {
        const QSignalBlocker quiet(m_modes);
        m_modes->clear();
    }
    GetGrid().DeleteNonFixedRows();
}

// ---------------------------------------------------------------- messages of the base view

qintptr CAssessmentByHazardsFrm::OnHazardPasted(qintptr, CRiskZone* accessPoint)
{
    ShowAccessPoint(accessPoint);
    return 0;
}

qintptr CAssessmentByHazardsFrm::OnDocumentClosing()
{
    EmptyModesAndTable();
    ForgetAccessPoints(*m_accessPoints, *m_accessPointImages);
    return 0;
}

void CAssessmentByHazardsFrm::TranslateControls()
{
    GetStageLabel().setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_ASTAGE"),
                                                  QStringLiteral("Assessment Stage"))
                            + QLatin1Char(':'));
    TranslateControl(m_accessPointLabel, MovrekUi, QStringLiteral("IDC_STATICZONE"));
    TranslateControl(m_modesLabel, MovrekUi, QStringLiteral("IDC_STATICDEFWORKMODES"));
    TranslateControl(m_addMode, MovrekUi, QStringLiteral("IDC_ADD"));
    TranslateControl(m_deleteMode, MovrekUi, QStringLiteral("IDC_DELETE"));
    TranslateControl(m_editMode, MovrekUi, QStringLiteral("IDC_EDIT"));
}

void CAssessmentByHazardsFrm::OnInitialUpdate()
{
    CAssessmentFormView::OnInitialUpdate();
    if (!m_firstUpdateDone) {
        m_firstUpdateDone = true;
        FillStageSelector(0);
        ChangeGridMode(FirstGridMode);
        if (IAppInterface* app = IAppInterface::instance()) {
            m_accessPointLabel->setFont(app->GetFont());
            GetStageLabel().setFont(app->GetFont());
        }
        const std::pair<CustomUICtrls::CMFCButtonEx*, int> images[] = {
            {m_deleteContents, 299}, {m_modeUp, 387},     {m_modeDown, 388},
            {m_addMode, 225},        {m_deleteMode, 226}, {m_editMode, 244},
        };
        for (const auto& [button, bitmap] : images)
            button->SetImage(bitmap);
    }
    m_deleteMode->setEnabled(false);
    if (!EditAllowed()) {
        m_addMode->setEnabled(false);
        m_editMode->setEnabled(false);
    }
}

void CAssessmentByHazardsFrm::OnUpdate(QWidget* sender, qintptr hint, CObject*)
{
    if (!m_firstUpdateDone || sender == this)
        return;
    CMovrekDoc* document = GetDocument();
    const bool hasAccessPoints = document && document->GetAccessPointCount() > 0;
    const bool editing = EditAllowed() && hasAccessPoints;
    for (QWidget* button : {static_cast<QWidget*>(m_addMode), static_cast<QWidget*>(m_deleteMode),
                            static_cast<QWidget*>(m_editMode)})
        button->setEnabled(editing);
    GetGrid().SetEditable(editing);
    if (!hasAccessPoints || hint == 1) {
        EmptyModesAndTable();
        const QSignalBlocker quiet(m_accessPoints);
        m_accessPoints->ResetContent();
    }
    ReloadAccessPoints();
}

void CAssessmentByHazardsFrm::showEvent(QShowEvent* event)
{
    CAssessmentFormView::showEvent(event);
    OnActivateView(true, this, nullptr);
}

void CAssessmentByHazardsFrm::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    CMovrekDoc* document = GetDocument();
    if (!activate || activated == deactivated || !m_firstUpdateDone || !document)
        return;
    // Refilling and choosing move the document's working access point and mode: take them
    // first.
    CRiskZone* point = document->GetWorkAccessPoint();
    const int workMode = document->GetWorkMode();
    RiskData* workHazard = document->GetWorkHazard();
    if (m_accessPoints->count() != document->GetAccessPointCount()) {
        EmptyModesAndTable();
        ReloadAccessPoints();
    }
    if (!point || !SelectAccessPointInCombo(point)) {
        EmptyModesAndTable();
        const QSignalBlocker quiet(m_accessPoints);
        m_accessPoints->setCurrentIndex(-1);
        return;
    }
    if (FillModesList(point) == 0 || m_modes->count() == 0) {
        GetGrid().DeleteNonFixedRows();
        return;
    }
    SelectModeIndex(workMode);
    OnSelchangeMode();
    GetGrid().SelectedHazard(workHazard);
}

// ---------------------------------------------------------------- commands

bool CAssessmentByHazardsFrm::OnUpdateCommandUI(CCmdUI& state)
{
    if (state.m_nID != cmdAddHazard)
        return CAssessmentFormView::OnUpdateCommandUI(state);
    state.Enable(IsAddHazardEnabled());
    return true;
}

CMovrekDoc* CAssessmentByHazardsFrm::DocumentToChangeModes() const
{
    CMovrekDoc* document = DocumentToChange();
    return document && document->IsEditAllowed() ? document : nullptr;
}

void CAssessmentByHazardsFrm::OnAddMode()
{
    CMovrekDoc* document = DocumentToChangeModes();
    CRiskZone* point = GetCurrentAccessPoint();
    if (!document || !point || !document->AddModeToAccessPoint(point, 0, -1))
        return;
    SelectAccessPointInCombo(point);
    FillModesList(point);
    ReloadHazards();
    // The new mode is the last of those that belong to no task.
    if (m_modes->count() > 0) {
        {
            const QSignalBlocker quiet(m_modes);
            m_modes->setCurrentRow(m_modes->count() - 1);
        }
        OnSelchangeMode();
    }
}

void CAssessmentByHazardsFrm::OnDeleteMode()
{
    CMovrekDoc* document = DocumentToChangeModes();
    CRiskZone* point = GetCurrentAccessPoint();
    ModeData* mode = GetCurrentMode();
    if (!document || !point || !mode)
        return;
    const CWaitCursor wait;
    if (!document->DeleteAccessPointModes(point, {mode}))
        return;
    FillModesList(point);
    if (point->GetModesLst().empty())
        document->SetWorkingMode(-1);
    ReloadHazards();
}

void CAssessmentByHazardsFrm::OnEditMode()
{
    CRiskZone* point = GetCurrentAccessPoint();
    ModeData* mode = GetCurrentMode();
    CMovrekDoc* document = GetDocument();
    if (!document || !point || !mode || !EditAllowed())
        return;
    if (document->EditAccessPointMode(point, mode))
        FillModesList(point);
}

int CAssessmentByHazardsFrm::ModePosition(const CRiskZone& point, const ModeData* mode)
{
    int position = 0;
    for (const auto& listed : point.GetModesLst()) {
        if (listed->GetTaskId() != -1)
            continue;
        if (listed.get() == mode)
            return position;
        ++position;
    }
    return -1;
}

void CAssessmentByHazardsFrm::MoveMode(bool up)
{
    CRiskZone* point = GetCurrentAccessPoint();
    const ModeData* mode = GetCurrentMode();
    CMovrekDoc* document = GetDocument();
    if (!point || !mode || !EditAllowed())
        return;
    const int from = ModePosition(*point, mode);
    const int to = from + (up ? -1 : 1);
    if (from < 0 || to < 0 || to >= m_modes->count())
        return;
    // The access point moves a mode past its neighbour among all its modes, where steps of
    // tasks may stand between two listed modes.
    while (ModePosition(*point, mode) == from)
        if (!(up ? point->MoveModeUp(mode) : point->MoveModeDown(mode)))
            return;
    document->SetModifiedFlag(true);
    FillModesList(point);
    // The document keeps its working mode by place: it follows the moved mode to its new one.
    {
        const QSignalBlocker quiet(m_modes);
        m_modes->setCurrentRow(to);
    }
    OnSelchangeMode();
    RefreshMeasureTreeModes();
    RepopulateMeasureTree();
}

void CAssessmentByHazardsFrm::OnMoveModeUp()
{
    MoveMode(true);
}

void CAssessmentByHazardsFrm::OnMoveModeDown()
{
    MoveMode(false);
}

void CAssessmentByHazardsFrm::OnDblclkMode(QListWidgetItem* item)
{
    CMovrekDoc* document = GetDocument();
    CRiskZone* point = GetCurrentAccessPoint();
    ModeData* mode = byHazardsModeOf(item);
    QString text;
    if (!document || !point || !mode || mode != GetCurrentMode() || !AskNewModeDescription(*mode, text))
        return;
    if (!point->RenameMode(mode, text)) {
        CEditModeDlg::ShowModeExists(text);
        return;
    }
    FillModesList(point);
    document->SetModifiedFlag(true);
    RefreshMeasureTreeModes();
    RepopulateMeasureTree();
}

void CAssessmentByHazardsFrm::OnDeleteAccessPointContents()
{
    CRiskZone* point = GetCurrentAccessPoint();
    if (AskToEmptyAccessPoint(point)) {
        GetDocument()->SetWorkingMode(-1);
        EmptyModesAndTable();
    }
    UpdateAccessPointButtons(point);
}

// ---------------------------------------------------------------- layout

void CAssessmentByHazardsFrm::LayoutControls(int sizeType, int width, int height)
{
    CAssessmentFormView::LayoutControls(sizeType, width, height);
    // The top band keeps the form's places; what follows takes the selector's height.
    GetStageLabel().setGeometry(FormDialogRect(3, 1, 117, 10));
    GetStageSelector().setGeometry(FormDialogRect(2, 13, 117, 14));
    m_accessPointLabel->setGeometry(FormDialogRect(122, 2, 170, 10));
    m_modesLabel->setGeometry(FormDialogRect(329, 2, 200, 10));
    const QRect selector = FormDialogRect(123, 13, 170, 14);
    m_accessPoints->setGeometry(selector.x(), selector.y(), selector.width(), TopBandExtent(*m_accessPoints, *m_addMode));
    if (!m_firstUpdateDone)
        return;
    const int top = m_accessPoints->geometry().top();
    const int extent = m_accessPoints->geometry().height();
    const auto band = [&](QWidget* control, int x, int w, int y, int h) {
        const QRect place = FormDialogRect(x, 0, w, 0);
        control->setGeometry(place.x(), y, place.width(), h);
    };
    band(m_deleteContents, 297, 18, top, extent);
    band(m_modes, 349, 200, top, extent);
    const int half = extent / 2;
    band(m_modeUp, 329, 18, top, half);
    band(m_modeDown, 329, 18, top + half, extent - half);
    const int third = extent / 3;
    band(m_addMode, 552, 71, top, third);
    band(m_deleteMode, 552, 71, top + third, third);
    band(m_editMode, 552, 71, top + 2 * third, third);
    PlaceToolBarAndTable(m_accessPointLabel->height() + extent + 8, width, height);
}

} // namespace RiskAssessmentUI
