#include "riskui/CAssessmentFormView.h"

#include "app/CMovrekAppServices.h"
#include "controls/CModelessWithMenu.h"
#include "controls/grid/cell_image_base.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QAction>
#include <algorithm>
#include <map>

namespace RiskAssessmentUI {

namespace {

using CommandContext = CAssessmentFormView::CommandContext;
using CommandState = CAssessmentFormView::CommandState;

bool hazardRowSelected(const CommandContext& c)
{
    return c.selectedRow > 0;
}

bool mayEdit(const CommandContext& c)
{
    return c.userCanEdit && !c.certified;
}

bool imageRuleA(const CommandContext& c)
{
    return hazardRowSelected(c) && mayEdit(c);
}

bool imageRuleB(const CommandContext& c)
{
    return imageRuleA(c) && c.selectedImageCellHasImage;
}

using EnableRule = bool (*)(const CommandContext&);

const std::map<int, EnableRule>& enableRules()
{
    using V = CAssessmentFormView;
    static const std::map<int, EnableRule> rules = {
        {V::cmdDeleteHazard,
         [](const CommandContext& c) { return mayEdit(c) && V::IsInitialStageMode(c.gridMode) && hazardRowSelected(c); }},
        {V::cmdModifySpecialData,
         [](const CommandContext& c) { return mayEdit(c) && V::IsInitialStageMode(c.gridMode) && c.selectedRowEditable; }},
        {V::cmdSaveHazard, hazardRowSelected},
        {V::cmdLoadHazard, [](const CommandContext& c) { return mayEdit(c) && c.accessPoint && c.mode; }},
        {V::cmdFitColumns, [](const CommandContext& c) { return c.columns > 0; }},
        // Fitting does nothing while the preference is off, so the button says so.
        {V::cmdFitRowHeights, [](const CommandContext& c) { return c.rows > 0 && c.autoSizeRows; }},
        {V::cmdHideNotApplied,
         [](const CommandContext& c) { return c.accessPoint && c.mode && V::IsInitialOrGapStageMode(c.gridMode); }},
        {V::cmdSortManually,
         [](const CommandContext& c) { return V::IsInitialStageMode(c.gridMode) && c.accessPoint && c.mode && c.rows > 1; }},
        {V::cmdCopyMeasures,
         [](const CommandContext& c) { return mayEdit(c) && V::IsFinalStageMode(c.gridMode) && hazardRowSelected(c); }},
        {V::cmdTableSettings, [](const CommandContext&) { return true; }},
        {V::cmdImageMenu, [](const CommandContext& c) { return c.mainWindow && hazardRowSelected(c); }},
        {V::cmdLastRow, [](const CommandContext& c) { return c.nonFixedRows > 0; }},
        {V::cmdFirstRow, [](const CommandContext& c) { return c.canScrollUp; }},
        {V::cmdToggleToolTips, [](const CommandContext&) { return true; }},
        {V::cmdEditCopy, [](const CommandContext& c) { return c.mode && c.accessPoint && hazardRowSelected(c); }},
        {V::cmdEditPaste,
         [](const CommandContext& c) { return mayEdit(c) && c.hazardOnClipboard && c.accessPoint && c.mode; }},
        {V::cmdLoadImage, imageRuleA},
        {V::cmdDeleteImage, imageRuleB},
        {V::cmdCaptureImage, imageRuleA},
        {V::cmdWebcamImage, imageRuleA},
        {V::cmdExportImage, imageRuleB},
        {V::cmdRotateRight, imageRuleB},
        {V::cmdRotateLeft, imageRuleB},
    };
    return rules;
}

bool IsImageCommand(int command)
{
    using V = CAssessmentFormView;
    static constexpr int Commands[] = {V::cmdLoadImage,   V::cmdDeleteImage, V::cmdCaptureImage, V::cmdWebcamImage,
                                       V::cmdExportImage, V::cmdRotateRight, V::cmdRotateLeft};
    return std::find(std::begin(Commands), std::end(Commands), command) != std::end(Commands);
}

} // namespace

std::optional<CommandState> CAssessmentFormView::CommandStateOf(int command, const CommandContext& context)
{
    const auto rule = enableRules().find(command);
    if (rule == enableRules().end())
        return std::nullopt;
    CommandState state{rule->second(context), std::nullopt};
    if (command == cmdHideNotApplied)
        state.checked = context.hideNotAppliedState;
    else if (command == cmdToggleToolTips)
        state.checked = context.toolTips;
    return state;
}

CAssessmentFormView::CommandContext CAssessmentFormView::GetCommandContext() const
{
    CommandContext context;
    const IAppInterface* app = IAppInterface::instance();
    context.userCanEdit = app && app->UserCanEdit();
    context.certified = m_document && m_document->IsPrjCertified();
    context.mainWindow = m_document && m_document->GetFrame();
    context.gridMode = m_grid->GetGridMode();
    context.selectedRow = m_grid->GetSelectedRow();
    context.selectedRowEditable = m_grid->IsHazardEditable(int(context.selectedRow));
    const auto* picture = dynamic_cast<const CustomUICtrls::cell_image_base*>(GetSelectedImageCell());
    context.selectedImageCellHasImage = picture && picture->HasBitmap();
    context.accessPoint = GetCurrentAccessPoint() != nullptr;
    context.mode = GetCurrentMode() != nullptr;
    context.columns = m_grid->GetColCount();
    context.rows = m_grid->GetRowCount();
    context.nonFixedRows = m_grid->GetNonFixedRowCount();
    context.canScrollUp = m_grid->CanScrollUp();
    context.hideNotAppliedState = m_grid->GetHideNoAppliedState();
    context.toolTips = m_document && m_document->IsToolTipsEnabled();
    context.hazardOnClipboard = CMovrekDoc::IsHazardDataOnClipBoard();
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
        context.autoSizeRows = services->GetPreferences().IsAutoSizeHazardRows();
    return context;
}

bool CAssessmentFormView::OnUpdateCommandUI(CCmdUI& state)
{
    // The picture drop-down has no command; it follows the rule of the button it replaced.
    const int command = state.m_nID == -1 && state.m_nIndex == m_imageMenuButton ? int(cmdImageMenu) : state.m_nID;
    const std::optional<CommandState> rule = CommandStateOf(command, GetCommandContext());
    if (!rule)
        return false;
    state.Enable(rule->enabled);
    if (rule->checked)
        state.SetCheck(*rule->checked ? 1 : 0);
    return true;
}

bool CAssessmentFormView::OnCommand(int command)
{
    using Handler = void (CAssessmentFormView::*)();
    static const std::map<int, Handler> handlers = {
        {cmdAddHazard, &CAssessmentFormView::OnAddHazard},
        {cmdDeleteHazard, &CAssessmentFormView::DeleteSelectedHazard},
        {cmdModifySpecialData, &CAssessmentFormView::OnModifySpecialData},
        {cmdSaveHazard, &CAssessmentFormView::OnSaveHazard},
        {cmdLoadHazard, &CAssessmentFormView::OnLoadHazard},
        {cmdCopyMeasures, &CAssessmentFormView::OnCopyMeasures},
        {cmdEditCopy, &CAssessmentFormView::OnEditCopy},
        {cmdFitRowHeights, &CAssessmentFormView::OnFitRowHeights},
        {cmdHideNotApplied, &CAssessmentFormView::OnHideNotApplied},
        {cmdSortManually, &CAssessmentFormView::OnSortManually},
        {cmdTableSettings, &CAssessmentFormView::OnTableSettings},
        {cmdToggleToolTips, &CAssessmentFormView::OnToggleToolTips},
        {cmdEditPaste, &CAssessmentFormView::OnEditPaste},
    };
    if (IsImageCommand(command)) {
        OnImageCommand(command);
        return true;
    }
    if (command == cmdFitColumns) {
        m_grid->AutoFitColumnsToClientWidth(1);
        return true;
    }
    if (command == cmdLastRow) {
        m_grid->ScrollToBottom();
        return true;
    }
    if (command == cmdFirstRow) {
        m_grid->ScrollToTop();
        return true;
    }
    const auto handler = handlers.find(command);
    if (handler == handlers.end())
        return false;
    (this->*handler->second)();
    return true;
}

long CAssessmentFormView::GetSelectedHazardRow() const
{
    const long row = m_grid->GetSelectedRow();
    return row > 0 ? row : -1;
}

CustomUICtrls::base_cell_table* CAssessmentFormView::GetSelectedImageCell() const
{
    const long row = GetSelectedHazardRow();
    const int col = m_grid->GetColumnIndexById(m_grid->GetImageColId());
    return row > 0 && col >= 0 ? m_grid->GetCell(unsigned(row), unsigned(col)) : nullptr;
}

void CAssessmentFormView::OnImageCommand(int command)
{
    const long row = GetSelectedHazardRow();
    CustomUICtrls::base_cell_table* cell = GetSelectedImageCell();
    if (row < 0 || !cell)
        return;
    if (command == cmdDeleteImage) {
        IAppInterface* app = IAppInterface::instance();
        const QString question = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKDELIMG"), QString());
        if (!app || app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
            return;
    }
    // The menu's commands are the table's picture commands moved up by a hundred.
    const int pictureCommand = command - cmdLoadImage + CHazardsGrid::picLoad;
    const int changed = m_grid->RunPictureCommand(pictureCommand, int(row), cell, m_grid->GetImageColId());
    // A picture changed from here must be saved like one changed from the table's own menu.
    if (changed && pictureCommand != CHazardsGrid::picExport && m_document) {
        m_document->SetModifiedFlag(true);
        m_grid->UpdateDetailImagePanes();
    }
}

void CAssessmentFormView::OnLoadHazard()
{
    if (m_document)
        m_document->OnLoadHazardFromFile(this, GetCurrentAccessPoint());
}

void CAssessmentFormView::OnFitRowHeights()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || !services->GetPreferences().IsAutoSizeHazardRows())
        return;
    const RisksAssessmentSpace::CPreferencesConfiguration& preferences = services->GetPreferences();
    m_grid->AutoSizeAllRowsHeight(true, preferences.IsForceImageHeight() ? unsigned(preferences.GetFixedImageHeight())
                                                                         : 0xFFFFFFFFu,
                                  false);
}

void CAssessmentFormView::OnHideNotApplied()
{
    if (!IsInitialOrGapStage())
        return;
    m_hideNotApplied = m_hideNotApplied == 0 ? 1 : 0;
    ReloadHazards();
}

void CAssessmentFormView::OnSortManually()
{
    RisksAssessmentSpace::CRiskZone* accessPoint = GetCurrentAccessPoint();
    if (!accessPoint || !m_document || !m_document->SortHazardsManually(this, accessPoint))
        return;
    OnReloadRequest(m_document->GetWorkMode(), accessPoint);
}

void CAssessmentFormView::OnTableSettings()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (dialogs && dialogs->EditHazardTablePreferences(this))
        ReloadHazards();
}

void CAssessmentFormView::OnToggleToolTips()
{
    if (!m_document)
        return;
    m_document->EnableToolTips(!m_document->IsToolTipsEnabled());
    m_grid->EnableTrackingToolTips(m_document->IsToolTipsEnabled() != 0);
}

void CAssessmentFormView::OnEditPaste()
{
    RisksAssessmentSpace::CRiskZone* accessPoint = GetCurrentAccessPoint();
    if (m_document && m_document->OnPasteHazardFromClipBoard(accessPoint, GetCurrentMode()))
        OnHazardPasted(0, accessPoint);
}

} // namespace RiskAssessmentUI
