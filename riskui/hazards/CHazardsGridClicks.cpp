#include "riskui/hazards/CHazardsGrid.h"

#include "app/CMovrekAppServices.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_multi_cell.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "riskdata/RiskData.h"

using CustomUICtrls::NMTABLECELL;
using CustomUICtrls::base_cell_table;
namespace TableNotify = CustomUICtrls::TableNotify;

namespace RiskAssessmentUI {

namespace {

constexpr int HitRightIcon = 1;
constexpr int HitLeftImage = 2;

} // namespace

bool CHazardsGrid::OnReflectTableNotify(NMTABLECELL& record, long& result)
{
    switch (record.hdr.code) {
    case TableNotify::CellEdited: return OnEndEditCell(record, result);
    case TableNotify::DblClick: return OnDblClickCell(record, result);
    case TableNotify::CellClick: return OnHazardSelChange(record, result);
    case TableNotify::SubCellClick: return OnSubCellClick(record, result);
    case TableNotify::MiddleButtonUp: return OnHazardsTableMiddleClick(record, result);
    // The view alone decides whether a row drag starts.
    case TableNotify::BeginRowDrag: return false;
    case TableNotify::EndRowDrag: return OnHazardstableEndDrag(record, result);
    default: return CTableCtrl::OnReflectTableNotify(record, result);
    }
}

bool CHazardsGrid::OnEndEditCell(NMTABLECELL& record, long& result)
{
    // A refused value is answered 1, not a refusal: the cell keeps what the editor left.
    if (record.row == 0 || !OnEndEditHazardRow(record.row, record.col, record.value)) {
        result = 1;
        return false;
    }
    InvalidateRow(record.row);
    result = 0;
    return true;
}

bool CHazardsGrid::OnDblClickCell(NMTABLECELL& record, long& result)
{
    result = 0;
    if (record.hdr.hwndFrom != this || record.row < 1)
        return true;
    SelectRow(unsigned(record.row), true);
    result = DoDoubleClickOnCell(record.row, record.col, record.pt, record.cell) ? 1 : 0;
    return true;
}

bool CHazardsGrid::OnHazardSelChange(NMTABLECELL& record, long& result)
{
    result = 0;
    if (record.hdr.hwndFrom != this || record.row < 0)
        return false;
    SelectRow(unsigned(record.row), true);
    const base_cell_table* header = record.col >= 0 ? GetCell(0, unsigned(record.col)) : nullptr;
    if (!header)
        return false;
    if (m_pDoc)
        m_pDoc->SetWorkHazard(GetHazardByRow(record.row));
    if (int(header->GetItemData()) != m_mcColId)
        return false;
    OnClickMCButton(unsigned(record.row), unsigned(record.col), record.pt, record.cell, this);
    // The press arms no row drag.
    result = -1;
    return true;
}

bool CHazardsGrid::OnSubCellClick(NMTABLECELL& record, long& result)
{
    result = 1;
    if (record.hdr.hwndFrom != this)
        return false;
    const auto* composite = dynamic_cast<const CustomUICtrls::cell_multi_cell*>(record.parentCell);
    QRect subRect;
    if (!composite || !composite->GetSubCellOnPoint(record.pt, subRect))
        return false;
    result = 0;
    return true;
}

long CHazardsGrid::OnIconClickHandler(int hit, unsigned row, unsigned col, base_cell_table* cell)
{
    if (IsModeHRNi(m_gridMode))
        return OnIconClickHandlerForHRNi(hit, row, col, cell);
    if (IsModeHRNf(m_gridMode))
        return OnIconClickHandlerForHRNf(hit, row, col, cell);
    if (IsModeHRNGap(m_gridMode))
        return OnIconClickHandlerForHRNGap(hit, row, col, cell);
    return 0;
}

long CHazardsGrid::OnIconClickHandlerForHRNi(int hit, unsigned row, unsigned col, base_cell_table* cell)
{
    // The initial scoring opens its editors whatever the table's own editability.
    return OnScoringIconClick(hit, row, col, cell, m_initialImgColId, false);
}

long CHazardsGrid::OnIconClickHandlerForHRNf(int hit, unsigned row, unsigned col, base_cell_table* cell)
{
    return OnScoringIconClick(hit, row, col, cell, m_finalImgColId, true);
}

long CHazardsGrid::OnIconClickHandlerForHRNGap(int hit, unsigned row, unsigned col, base_cell_table* cell)
{
    return OnScoringIconClick(hit, row, col, cell, m_gapImgColId, true);
}

long CHazardsGrid::OnScoringIconClick(int hit, unsigned row, unsigned col, base_cell_table* cell, int imageColumnId,
                                      bool needsEditableTable)
{
    const base_cell_table* header = GetCell(0, col);
    if (!header)
        return 0;
    const int columnId = int(header->GetItemData());
    if (hit & HitLeftImage) {
        if (columnId == colDescription)
            ShowHazardKeyOrCloneInfo(GetWorkingModeOrStep(), GetHazardByRow(int(row)));
        // Only the final scoring has a measures column.
        if (columnId != m_mcColId)
            return 0;
        ShowHazardReferences(GetHazardByRow(int(row)));
        return 1;
    }
    if (!(hit & HitRightIcon) || (needsEditableTable && !IsEditable()) || !IsEditAllowed())
        return 0;
    int changed = 0;
    if (columnId == imageColumnId)
        changed = DoImagePopupMenu(int(row), int(col), cell, columnId);
    else if (columnId == colDescription)
        changed = EditHazardDescription(int(row), cell, GetHazardByRow(int(row)));
    if (!changed)
        return 0;
    RedrawCell(long(row), long(col));
    return 1;
}

int CHazardsGrid::DoDoubleClickOnCell(int row, int col, const QPoint&, base_cell_table* cell)
{
    const base_cell_table* header = col >= 0 ? GetCell(0, unsigned(col)) : nullptr;
    if (!cell || !header)
        return 0;
    const int columnId = int(header->GetItemData());
    if (columnId == colDescription)
        return EditHazardDescription(row, cell, GetHazardByRow(row));
    if (columnId != m_initialImgColId && columnId != m_finalImgColId && columnId != m_gapImgColId)
        return 0;
    if (!IsEditAllowed())
        return 0;
    const auto* services = dynamic_cast<const CMovrekAppServices*>(IAppInterface::instance());
    int changed = 0;
    switch (services ? services->GetPreferences().GetImgSourceCellClick() : 0) {
    case 0: changed = LoadHazardDetailImage(row, cell, columnId); break;
    case 1: changed = CaptureHazardDetailImgFromWebCam(row, cell, columnId); break;
    case 2: changed = CaptureHazardDetailImgFromVideo(row, cell, columnId); break;
    default: break;
    }
    if (!changed)
        return 0;
    m_pDoc->SetModifiedFlag(true);
    UpdateDetailImagePanes();
    return 1;
}

} // namespace RiskAssessmentUI
