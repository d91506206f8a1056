#include "riskui/CAssessmentFormView.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/CImageList.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace RiskAssessmentUI {

namespace {

const QString FormViewMovrekUi = QStringLiteral("MOVREK_UI");

// The stage pictures in the selector's order: initial HRN, final HRN, gap.
constexpr int StageBitmaps[] = {292, 293, 1000};
constexpr QRgb StageMaskColour = qRgb(192, 192, 192);

} // namespace

bool CAssessmentFormView::IsInitialStageMode(int mode)
{
    return CHazardsGrid::IsModeHRNi(mode);
}

bool CAssessmentFormView::IsFinalStageMode(int mode)
{
    return CHazardsGrid::IsModeHRNf(mode);
}

bool CAssessmentFormView::IsInitialOrGapStageMode(int mode)
{
    return CHazardsGrid::IsModeHRNi(mode) || CHazardsGrid::IsModeHRNGap(mode);
}

CAssessmentFormView::CAssessmentFormView(int templateId, QWidget* parent)
    : CFormView(parent)
    , m_templateId(templateId)
    , m_stageImages(std::make_unique<CImageList>())
{
    setObjectName(QString::number(templateId));
    // A light dialog colour behind the form and its static texts.
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xF5, 0xF6, 0xF7));
    setPalette(background);
    setAutoFillBackground(true);

    BuildStageImages();
    CreateToolBar();
    m_stageLabel = new QLabel(
        IAppInterface::TextOf(FormViewMovrekUi, QStringLiteral("IDC_ASSESSMENTSTAGE"), QStringLiteral("Assessment stage:")),
        this);
    m_stageLabel->setObjectName(QString::number(StageLabelId));
    m_stageSelector = new CustomUICtrls::CComboBoxImg(this);
    m_stageSelector->setObjectName(QString::number(StageSelectorId));
    m_grid = new CHazardsGrid(this);
    m_grid->Create(this, QRect(), TableId);
    m_grid->setObjectName(QString::number(TableId));

    connect(m_stageSelector, qOverload<int>(&QComboBox::activated), this, [this] { OnStageChanged(); });
    // Keys meant for the stage selector are taken before the focused child sees them.
    qApp->installEventFilter(this);
}

CAssessmentFormView::~CAssessmentFormView()
{
    qApp->removeEventFilter(this);
}

void CAssessmentFormView::BuildStageImages()
{
    m_stageImages->Create(QSize(StageImageSize, StageImageSize));
    for (int bitmap : StageBitmaps) {
        const QImage picture = CProgramResources::LoadBitmap(bitmap, QSize(StageImageSize, StageImageSize));
        if (!picture.isNull())
            m_stageImages->Add(picture, StageMaskColour);
    }
}

void CAssessmentFormView::CreateToolBar()
{
    m_toolBar = new CMyViewToolBar(this);
    m_toolBar->setObjectName(QString::number(ToolBarId));
    m_toolBar->SetOwner(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(ToolBarButtonSize, ToolBarButtonSize));

    int buttons = 0;
    for (int command : ToolBarButtons)
        buttons += command != 0;
    const QImage strip = CProgramResources::LoadBitmap(ToolBarId, QSize(buttons * ToolBarButtonSize, ToolBarButtonSize));
    int picture = 0;
    for (int command : ToolBarButtons) {
        if (command == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        const QImage face = strip.copy(picture++ * ToolBarButtonSize, 0, ToolBarButtonSize, ToolBarButtonSize);
        QAction* button = m_toolBar->addAction(face.isNull() ? QIcon() : QIcon(QPixmap::fromImage(face)), QString());
        button->setData(command);
        connect(button, &QAction::triggered, this, [this, command] { OnCommand(command); });
    }
    InstallImageMenu();
    const QList<QAction*> actions = m_toolBar->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (!actions[i]->isSeparator())
            actions[i]->setToolTip(GetToolBarTipText(i));
}

std::unique_ptr<QMenu> CAssessmentFormView::CreateImageMenu(bool withCamera)
{
    struct Item
    {
        int command;
        const char* key;
        const char* text;
    };
    static constexpr Item Acquire[] = {{cmdLoadImage, "IDC_LOADDETAILIMG", "Load Image..."},
                                       {cmdDeleteImage, "IDC_DELETEIMG", "Delete Image..."},
                                       {cmdCaptureImage, "IDC_LOADDETAILIMGVID", "Capture..."},
                                       {cmdWebcamImage, "IDC_WEBCAMCAP", "From Webcam..."}};
    static constexpr Item Handle[] = {{cmdExportImage, "IDC_RISKDATAFRM_SAVEIMG_DETALLE", "Export..."},
                                      {cmdRotateRight, "MNU_ROTATECWISE", "Rotate right..."},
                                      {cmdRotateLeft, "MNU_ROTATECCWISE", "Rotate left..."}};
    auto menu = std::make_unique<QMenu>();
    const auto add = [&menu](const Item& item) {
        QAction* action = menu->addAction(IAppInterface::TextOf(FormViewMovrekUi, QLatin1String(item.key),
                                                                QLatin1String(item.text)));
        action->setData(item.command);
    };
    for (const Item& item : Acquire)
        if (item.command != cmdWebcamImage || withCamera)
            add(item);
    menu->addSeparator();
    for (const Item& item : Handle)
        add(item);
    return menu;
}

void CAssessmentFormView::InstallImageMenu()
{
    m_imageMenu = CreateImageMenu(CMovrekAppServices::OSCanUseCamera());
    connect(m_imageMenu.get(), &QMenu::triggered, this, [this](QAction* action) { OnCommand(action->data().toInt()); });
    const QList<QAction*> actions = m_toolBar->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->data().toInt() != cmdImageMenu)
            continue;
        // The drop-down keeps the picture of 33001 and has no command of its own.
        actions[i]->setData(-1);
        actions[i]->setMenu(m_imageMenu.get());
        m_imageMenuButton = i;
        return;
    }
}

QString CAssessmentFormView::GetToolBarTipText(int buttonIndex) const
{
    QString text;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->GetToolTipTextForToolBar(m_toolBar, m_imageMenuButton, buttonIndex, text);
    return text;
}

// ---- initial update and view messages

void CAssessmentFormView::OnInitialUpdate()
{
    if (!m_initialUpdateDone) {
        m_initialUpdateDone = true;
        TranslateControls();
        m_stageSelector->ResetContent();
        m_stageSelector->EnableBoldFontMainTxt(true);
        m_stageSelector->SetImageList(m_stageImages.get());
        m_stageSelector->setFixedHeight(StageSelectorHeight);
        if (CMovrekAppServices* services = CMovrekAppServices::Instance()) {
            m_grid->SetDefaultSpellChecker(services->GetDefaultSpellChecker());
            m_grid->SetSpellCheckingFactory(services->GetSpellCheckingFactory());
        }
    } else {
        m_grid->SetDocument(m_document);
    }
    m_grid->EnableTrackingToolTips(m_document && m_document->IsToolTipsEnabled());
}

void CAssessmentFormView::OnUpdate(QWidget*, qintptr, CObject*)
{
    update();
}

qintptr CAssessmentFormView::OnAppUpdateMessage(QWidget* sender, qintptr hint)
{
    if (sender != this)
        OnUpdate(sender, hint, nullptr);
    return 0;
}

qintptr CAssessmentFormView::OnReloadRequest(int, RisksAssessmentSpace::CRiskZone*)
{
    return ReloadHazards() != 0 ? 1 : 0;
}

qintptr CAssessmentFormView::OnReloadAndConfirm(int, RisksAssessmentSpace::CRiskZone*)
{
    ReloadHazards();
    return 1;
}

qintptr CAssessmentFormView::OnHazardPasted(qintptr, RisksAssessmentSpace::CRiskZone*)
{
    return 0;
}

qintptr CAssessmentFormView::OnDocumentClosing()
{
    return 0;
}

qintptr CAssessmentFormView::OnReloadKeepSelection()
{
    const long row = m_grid->GetSelectedRow();
    if (ReloadHazards() != 0 && row >= 0)
        m_grid->SelectRow(unsigned(row), true);
    return 0;
}

qintptr CAssessmentFormView::OnScoringChanged()
{
    m_grid->DeleteAllRows(true);
    // Sent also when a project was read or begun after the old one went, which detached the
    // table: it works on the document again.
    m_grid->SetDocument(m_document);
    m_grid->UpdateScoring();
    return 0;
}

bool CAssessmentFormView::event(QEvent* event)
{
    const auto* message = dynamic_cast<const CViewMessage*>(event);
    if (!message)
        return CFormView::event(event);
    switch (message->message()) {
    case CViewMessage::UpdateView:
        OnAppUpdateMessage(message->sender(), message->lParam());
        break;
    case CViewMessage::ContentsDeleted:
        OnDocumentClosing();
        break;
    case CViewMessage::HazardChanged:
        RefreshHazardRow(int(message->wParamNumber()), reinterpret_cast<RisksAssessmentSpace::RiskData*>(message->lParam()));
        break;
    case CViewMessage::MeasuresReviewed:
        OnReloadKeepSelection();
        break;
    case CViewMessage::OtherHazardChanged:
        RefreshHazardLockState(reinterpret_cast<RisksAssessmentSpace::RiskData*>(message->lParam()));
        break;
    case CViewMessage::DocumentNotification:
        OnScoringChanged();
        break;
    case CViewMessage::Command:
        OnCommand(message->commandId());
        break;
    default:
        return CFormView::event(event);
    }
    event->accept();
    return true;
}

void CAssessmentFormView::resizeEvent(QResizeEvent* event)
{
    CFormView::resizeEvent(event);
    LayoutControls(0, width(), height());
}

void CAssessmentFormView::LayoutControls(int, int, int) {}

void CAssessmentFormView::TranslateControls() {}

int CAssessmentFormView::ReloadHazards()
{
    return 0;
}

RisksAssessmentSpace::CRiskZone* CAssessmentFormView::GetCurrentAccessPoint() const
{
    return nullptr;
}

RisksAssessmentSpace::ModeData* CAssessmentFormView::GetCurrentMode() const
{
    return nullptr;
}

// ---- stages

bool CAssessmentFormView::IsInitialOrGapStage() const
{
    return IsInitialOrGapStageMode(m_grid->GetGridMode());
}

bool CAssessmentFormView::IsInitialStage() const
{
    return IsInitialStageMode(m_grid->GetGridMode());
}

bool CAssessmentFormView::IsFinalStage() const
{
    return IsFinalStageMode(m_grid->GetGridMode());
}

int CAssessmentFormView::FillStageSelector(int assessmentType)
{
    struct Stage
    {
        const char* section;
        const char* key;
        const char* text;
        int byHazards;
        int byTasks;
    };
    static constexpr Stage Stages[] = {
        {"MOVREK_UI", "IDC_TABINITIALHRN", "Initial HRN", CHazardsGrid::HRNi_Hazards, CHazardsGrid::HRNi_Tasks},
        {"MOVREK_UI", "IDC_TABFINALHRN", "Final HRN", CHazardsGrid::HRNf_Hazards, CHazardsGrid::HRNf_Tasks},
        {"HRNGAP_UI", "GAP_TABNAME", "GAP Analysis", CHazardsGrid::HRNGap_Hazards, CHazardsGrid::HRNGap_Tasks}};
    m_stageSelector->SetRedraw(false);
    m_stageSelector->ResetContent();
    if (assessmentType == 0 || assessmentType == 1) {
        int image = 0;
        for (const Stage& stage : Stages) {
            const int index = m_stageSelector->InsertItem(
                m_stageSelector->GetCount(),
                IAppInterface::TextOf(QLatin1String(stage.section), QLatin1String(stage.key), QLatin1String(stage.text)),
                image++);
            m_stageSelector->SetItemData(index, assessmentType == 0 ? stage.byHazards : stage.byTasks);
        }
    }
    m_stageSelector->SetRedraw(true);
    m_stageSelector->AdjustDropWidthToData();
    if (m_stageSelector->GetCount() > 0)
        m_stageSelector->SetCurSel(0);
    return m_stageSelector->GetCount();
}

int CAssessmentFormView::EnableStageSelector(bool enable)
{
    const IAppInterface* app = IAppInterface::instance();
    const bool certified = m_document && m_document->IsPrjCertified();
    m_stageSelector->setEnabled(enable && app && app->UserCanEdit() && !certified);
    return enable ? 1 : 0;
}

bool CAssessmentFormView::ChangeGridMode(int mode)
{
    bool initiated = false;
    if (mode != m_grid->GetGridMode())
        initiated = m_grid->Init(CHazardsGrid::gridMode(mode));
    m_grid->SetDocument(m_document);
    return initiated;
}

void CAssessmentFormView::OnStageChanged()
{
    const int selected = m_stageSelector->GetCurSel();
    if (selected < 0)
        return;
    const qintptr mode = m_stageSelector->GetItemData(selected);
    if (mode < CHazardsGrid::HRNi_Hazards || mode > CHazardsGrid::HRNGap_Tasks) {
        m_grid->DeleteAllRows(true);
        return;
    }
    const bool laterStage = !IsInitialStageMode(int(mode));
    if (laterStage && !(m_document && m_document->GetAccessPointsArray().HaveHazards())) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QStringLiteral("There are no hazards defined yet, you must create at least a hazard an a "
                                             "mode on the Initial HRN stage first."),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        m_stageSelector->SetCurSel(0);
        return;
    }
    m_grid->SetGridMode(CHazardsGrid::gridMode(mode));
    if (ReloadHazards() == 0)
        return;
    m_grid->AutoFitColumnsToClientWidth(1);
    if (m_document)
        m_grid->SelectedHazard(m_document->GetWorkHazard());
}

bool CAssessmentFormView::IsStageKey(int key) const
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F3 && m_stageSelector->isEnabled();
}

bool CAssessmentFormView::HandleStageKey(int key)
{
    if (!IsStageKey(key))
        return false;
    const int item = key - Qt::Key_F1;
    if (item < m_stageSelector->GetCount() && item != m_stageSelector->GetCurSel()) {
        m_stageSelector->SetCurSel(item);
        OnStageChanged();
    }
    return true;
}

bool CAssessmentFormView::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    auto* widget = key ? qobject_cast<QWidget*>(watched) : nullptr;
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return CFormView::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed so that no shortcut of the frame takes the key before the view does.
        if (!IsStageKey(press->key()))
            return false;
        press->accept();
        return true;
    }
    return HandleStageKey(press->key());
}

// ---- the table's notifications

long CAssessmentFormView::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    switch (record.hdr.code) {
    case CustomUICtrls::TableNotify::BeginRowDrag:
        return 0;
    case CustomUICtrls::TableNotify::DeleteRow:
        EnableStageSelector(GetCurrentAccessPoint() != nullptr);
        return 1;
    case CustomUICtrls::TableNotify::CellClick:
        return OnCellClick(record);
    default:
        return 0;
    }
}

long CAssessmentFormView::OnCellClick(const CustomUICtrls::NMTABLECELL& record)
{
    if (record.row < 0 || record.hdr.idFrom != TableId || record.hdr.hwndFrom != m_grid)
        return 0;
    if (!CHazardsGrid::IsModeHRNGap(m_grid->GetGridMode()))
        return 0;
    m_grid->SelectRow(unsigned(record.row), true);
    const int column = m_grid->GetColumnIndexById(m_grid->GetCurrentSafeGuardsCol());
    if (column < 0 || record.col != column || !m_grid->IsEditAllowed())
        return 0;
    const RisksAssessmentSpace::CRiskZone* accessPoint = GetCurrentAccessPoint();
    return m_grid->EditHazardGapMeasures(record.row, record.col, accessPoint ? accessPoint->GetID() : 0, record.cell) ? -1
                                                                                                                    : 0;
}

long CAssessmentFormView::OnTableHeaderClick(CustomUICtrls::NMHEADER&)
{
    return 0;
}

void CAssessmentFormView::OnTableMenuCommand(unsigned command, QMenu*)
{
    OnCommand(int(command));
}

// ---- the measure tree pane

void CAssessmentFormView::RefreshMeasureTree()
{
    if (IDocumentFrame* frame = m_document ? m_document->GetFrame() : nullptr)
        frame->PopulateMCTree();
}

void CAssessmentFormView::RefreshMeasureTreeModes()
{
    if (IDocumentFrame* frame = m_document ? m_document->GetFrame() : nullptr)
        frame->UpdateMCTreeModeList();
}

void CAssessmentFormView::RepopulateMeasureTree()
{
    RefreshMeasureTree();
}

} // namespace RiskAssessmentUI
