// The hazard table's context menu, its enabling and commands, and the column menu of its header row.
#include "riskui/hazards/CHazardsGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/MenuTranslator.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "riskdata/CRiskZone.h"

#include <QAction>
#include <QMenu>

using RisksAssessmentSpace::CRiskZone;

namespace RiskAssessmentUI {

namespace {

enum HazardCommand : quint16
{
    CopyHazard = 32905,
    PasteHazard = 32906,
    SaveHazard = 32908,
    LoadHazard = 32909,
    ExportCSV = 32910,
    ExportExcel = 32911,
    SortByType = 32912,
    SortByCode = 32913,
    SortManually = 32915,
    FitRowHeights = 32940,
    AddHazard = 32941,
    DeleteHazard = 32942,
    FitColumnWidths = 32943,
    MarkApplicable = 32984,
    MarkNotApplicable = 32985,
};

} // namespace

std::map<int, bool> CHazardsGrid::HazardMenuEnabled(const HazardMenuContext& context)
{
    const bool edit = context.mayEdit;
    const bool rowSelected = context.selectedRow > 0;
    const bool sortable = edit && context.accessPoint && context.accessPointHazards >= 2;
    const bool markable = context.nonFixedColumns && edit && !IsModeHRNf(context.gridMode);
    return {
        {AddHazard, edit && context.accessPoint && IsModeHRNi(context.gridMode)},
        {DeleteHazard, context.byMouse && edit && context.rowUnderMouse >= 1},
        {CopyHazard, context.byMouse && edit && rowSelected && context.hazardRows > 0},
        {PasteHazard, edit && context.hazardOnClipboard && context.accessPoint && context.mode},
        {MarkApplicable, markable},
        {MarkNotApplicable, markable},
        {SaveHazard, context.byMouse && edit && rowSelected},
        {LoadHazard, edit && context.accessPoint},
        {ExportCSV, context.accessPoint},
        {ExportExcel, context.accessPointCount > 0},
        {SortByType, sortable},
        {SortByCode, sortable},
        {SortManually, sortable},
        // Fitting the heights is the preference's work: without it there is nothing to fit to.
        {FitRowHeights, context.hazardRows > 0 && context.autoRowHeight},
        {FitColumnWidths, context.nonFixedColumns},
    };
}

CHazardsGrid::HazardMenuContext CHazardsGrid::GetHazardMenuContext(const QPoint& screenPoint) const
{
    HazardMenuContext context;
    context.mayEdit = IsEditAllowed();
    context.byMouse = screenPoint.x() != -1 && screenPoint.y() != -1;
    context.gridMode = m_gridMode;
    if (context.byMouse)
        context.rowUnderMouse = GetCellInPt(viewport()->mapFromGlobal(screenPoint)).row;
    context.selectedRow = GetSelectedRow();
    context.hazardRows = GetNonFixedRowCount();
    context.nonFixedColumns = GetNonFixedColCount() > 0;
    const CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    context.accessPoint = point != nullptr;
    context.mode = GetWorkingModeOrStep() != nullptr;
    context.accessPointHazards = point ? point->GetRiskCount() : 0;
    context.accessPointCount = m_pDoc ? m_pDoc->GetAccessPointCount() : 0;
    context.hazardOnClipboard = CMovrekDoc::IsHazardDataOnClipBoard();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    context.autoRowHeight = services && services->GetPreferences().IsAutoSizeHazardRows();
    return context;
}

bool CHazardsGrid::OnBeforeShowContextMnu(QMenu& menu, QPoint& point)
{
    if (!m_pDoc)
        return false;
    const std::map<int, bool> enabled = HazardMenuEnabled(GetHazardMenuContext(point));
    for (QAction* action : menu.actions())
        if (const auto rule = enabled.find(MenuTranslator::CommandId(action)); rule != enabled.end())
            action->setEnabled(rule->second);
    return true;
}

std::vector<CHazardsGrid::ContextCommand> CHazardsGrid::ContextCommands()
{
    // The access point and mode the menu was opened on, whatever the command makes of them.
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    const int mode = m_pDoc ? m_pDoc->GetWorkMode() : 0;
    IHazardsGridOwner* owner = GetGridOwner();
    // A new order reloads the view; without a view to answer there is no answer.
    auto sorted = [=](int done) -> long { return done > 0 && owner ? long(owner->OnReloadRequest(mode, point)) : 0; };
    auto pasted = [=](bool done) -> long { return done && owner ? long(owner->OnHazardPasted(0, point)) : 0; };
    return {
        {ExportCSV, false, [this](unsigned) -> long { OnSaveToCSV(); return 0; }},
        {ExportExcel, false, [this](unsigned) -> long { m_pDoc->OnExcelExport(); return 1; }},
        {FitColumnWidths, false, [this](unsigned) -> long { return AutoFitColumnsToClientWidth(1); }},
        {FitRowHeights, false, [this](unsigned) -> long { return FitRowHeightsToContents(); }},
        {CopyHazard, true,
         [this, point](unsigned row) -> long {
             return m_pDoc->OnCopyHazardToClipBoard(point, GetWorkingModeOrStep(), GetHazardIndexByRow(int(row)));
         }},
        {PasteHazard, true,
         [this, point, pasted](unsigned) { return pasted(m_pDoc->OnPasteHazardFromClipBoard(point, GetWorkingModeOrStep()) > 0); }},
        {SaveHazard, true,
         [this, point](unsigned row) -> long { return m_pDoc->OnSaveHazardToFile(this, point, GetHazardIndexByRow(int(row))); }},
        {LoadHazard, true, [this, point, pasted](unsigned) { return pasted(m_pDoc->OnLoadHazardFromFile(this, point) > 0); }},
        {SortByType, true, [this, point, sorted](unsigned) { return sorted(m_pDoc->SortHazardsByType(point)); }},
        {SortByCode, true, [this, point, sorted](unsigned) { return sorted(m_pDoc->SortHazardsByCode(point)); }},
        {SortManually, true, [this, point, sorted](unsigned) { return sorted(m_pDoc->SortHazardsManually(this, point)); }},
        {AddHazard, true, [this](unsigned) -> long { return AddNewHazard(false); }},
        {DeleteHazard, true,
         [this](unsigned row) -> long {
             if (row >= 1 && OnDeleteHazard(row, GetSelectedCell()))
                 DeleteRow(row, true);
             return 0;
         }},
        {MarkApplicable, true, [this](unsigned) -> long { return SetAllHazardsApplyStatus(1); }},
        {MarkNotApplicable, true, [this](unsigned) -> long { return SetAllHazardsApplyStatus(0); }},
    };
}

std::vector<int> CHazardsGrid::ContextCommandIds()
{
    return ContextCommandIdsOf(ContextCommands());
}

long CHazardsGrid::FitRowHeightsToContents()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services && services->GetPreferences().IsAutoSizeHazardRows()) {
        const auto& preferences = services->GetPreferences();
        AutoSizeAllRowsHeight(true, preferences.IsForceImageHeight() ? unsigned(preferences.GetFixedImageHeight())
                                                                    : 0xFFFFFFFFu,
                              false);
    }
    return 1;
}

long CHazardsGrid::ContextMenuHandler(QMenu* menu, quint16 command, unsigned, unsigned row)
{
    if (!m_pDoc || !menu || menu != m_hazardMenu)
        return 0;
    const std::vector<ContextCommand> commands = ContextCommands();
    const ContextCommand* chosen = ContextCommandOf(commands, command);
    return chosen && (!chosen->edits || IsEditAllowed()) ? chosen->run(row) : 0;
}

bool CHazardsGrid::OnDoFixedColumHeadersRightClick(const QPoint& point)
{
    QMenu menu;
    for (const auto& [id, column] : m_columns) {
        // The hazard and its description identify the row: they always show.
        if (id == colHazard || id == colDescription)
            continue;
        QAction* item = menu.addAction(column.header);
        item->setData(id);
        item->setCheckable(true);
        item->setChecked(!column.hidden);
    }
    const QAction* chosen = menu.exec(viewport()->mapToGlobal(point));
    if (!chosen)
        return false;
    const int id = chosen->data().toInt();
    HideColumnById(id, IsColumnIdVisible(id));
    return true;
}

} // namespace RiskAssessmentUI
