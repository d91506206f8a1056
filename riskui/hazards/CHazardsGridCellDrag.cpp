// Dragging a cell's value over the rows below or above it: each target hazard takes the source
// hazard's description, factor value, applicability, current safeguards or picture.
#include "riskui/hazards/CHazardsGrid.h"

#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CellPos;
using CustomUICtrls::checkbox_cell_data;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGenData;

namespace RiskAssessmentUI {

namespace {

int cellDragFactorId(const base_cell_table& header)
{
    return int(reinterpret_cast<quintptr>(header.GetItemDataPtr()));
}

RiskGenData* cellDragGeneric(const base_cell_table* cell)
{
    return cell ? static_cast<RiskGenData*>(cell->GetItemDataPtr()) : nullptr;
}

// The picture of the kind the hazard holds itself: the final column may show the initial picture,
// which is not the final column's to copy.
const CPicture* cellDragOwnPicture(const RiskGenData& generic, int kind)
{
    switch (kind) {
    case RiskGenData::InitialPicture: return generic.GetInitialImg();
    case RiskGenData::FinalPicture: return generic.GetFinalImg();
    case RiskGenData::GapPicture: return generic.GetGapImage();
    default: return nullptr;
    }
}

} // namespace

int CHazardsGrid::PictureKindOfColumn(int columnId) const
{
    if (columnId < 0)
        return -1;
    if (columnId == m_initialImgColId)
        return RiskGenData::InitialPicture;
    if (columnId == m_finalImgColId)
        return RiskGenData::FinalPicture;
    if (columnId == m_gapImgColId)
        return RiskGenData::GapPicture;
    return -1;
}

bool CHazardsGrid::CanDragCellContents(const CellPos& cell)
{
    const bool tableAnswer = CTableCtrl::CanDragCellContents(cell);
    if (!tableAnswer || !IsEditAllowed())
        return false;
    const base_cell_table* header = cell.col >= 0 ? GetCell(0, unsigned(cell.col)) : nullptr;
    if (!header)
        return tableAnswer;
    const int id = int(header->GetItemData());
    if (id == colDescription || cellDragFactorId(*header) > 0)
        return true;
    if (const int kind = PictureKindOfColumn(id); kind >= 0) {
        const RiskGenData* generic = cellDragGeneric(GetCell(cell));
        return generic && cellDragOwnPicture(*generic, kind);
    }
    return tableAnswer;
}

bool CHazardsGrid::OnEndCellDragger(const CellPos&, const CustomUICtrls::base_cell_range&)
{
    return AskYesNoCancel("MSG_ASKCONFIRMCELLDRAG") == MsgBox::IDYES;
}

bool CHazardsGrid::CopyCellToCell(const CellPos& source, const CellPos& target)
{
    if (source.col != target.col || !IsEditAllowed() || !CTableCtrl::CopyCellToCell(source, target))
        return false;
    RiskData* from = GetHazardByRow(source.row);
    RiskData* to = GetHazardByRow(target.row);
    const base_cell_table* header = GetCell(0, unsigned(target.col));
    if (!from || !to || !header)
        return false;
    const int id = int(header->GetItemData());
    bool copied = false;
    if (id == colApplicable && IsModeHRNi(m_gridMode)) {
        copied = CopyApplicableCell(source, target);
    } else if (id == colDescription || cellDragFactorId(*header) > 0) {
        const base_cell_table* sourceCell = GetCell(source);
        copied = sourceCell && GetCell(target) &&
                 OnEndEditHazardRow(target.row, target.col, sourceCell->GetItemData()) > 0;
        if (copied)
            InvalidateRow(target.row);
    } else if (IsModeHRNGap(m_gridMode) && id == GetCurrentSafeGuardsCol()) {
        to->GetGapData().CopySafeguards(from->GetGapData());
        copied = FillGapMeasures(unsigned(target.row), target.col, to);
    } else if (const int kind = PictureKindOfColumn(id); kind >= 0) {
        copied = CopyPictureCell(source, target, kind);
    }
    if (copied && m_pDoc)
        m_pDoc->SetModifiedFlag(true);
    return copied;
}

bool CHazardsGrid::CopyApplicableCell(const CellPos& source, const CellPos& target)
{
    const auto* from = dynamic_cast<const checkbox_cell_data*>(GetCell(source));
    auto* to = dynamic_cast<checkbox_cell_data*>(GetCell(target));
    if (!from || !to)
        return false;
    const int state = from->GetCheck();
    const int old = to->GetCheck();
    to->SetCheck(state);
    // Told the box was the other way before the click, the hazard ends as the source is.
    if (OnClickCheckCell(unsigned(target.row), unsigned(target.col), QPoint(-1, -1), to, this, state ? 0 : 1) > 0)
        return true;
    // The refusal may have filled the row again: the box is looked up anew.
    if (auto* box = dynamic_cast<checkbox_cell_data*>(GetCell(target)))
        box->SetCheck(old);
    RedrawCell(target);
    return false;
}

bool CHazardsGrid::CopyPictureCell(const CellPos& source, const CellPos& target, int kind)
{
    const RiskGenData* from = cellDragGeneric(GetCell(source));
    RiskGenData* to = cellDragGeneric(GetCell(target));
    if (!from || !to || !to->CopyPicture(from, kind))
        return false;
    const unsigned row = unsigned(target.row);
    switch (kind) {
    case RiskGenData::InitialPicture: return FillInitialImage(row, target.col, to);
    case RiskGenData::FinalPicture: return FillFinalImage(row, target.col, to);
    default: return FillGapImage(row, target.col, to);
    }
}

} // namespace RiskAssessmentUI
