// Moving and swapping hazards by dragging rows, row selection and the applicability of all hazards
// at once. The order lives in the access point: the table changes it there and its view reloads.
#include "riskui/hazards/CHazardsGrid.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

namespace {

// The texts come from the language database: each "%u" takes the next number, and nothing else
// in them is read as a format.
QString rowsFormatRows(QString text, unsigned first, unsigned second)
{
    for (const unsigned number : {first, second}) {
        const int at = text.indexOf(QLatin1String("%u"));
        if (at < 0)
            break;
        text.replace(at, 2, QString::number(number));
    }
    return text;
}

} // namespace

int CHazardsGrid::AskYesNoCancel(const char* key) const
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return MsgBox::IDCANCEL;
    return app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QLatin1String(key), QString()),
                             MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
}

IHazardsGridOwner* CHazardsGrid::GetGridOwner() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* owner = dynamic_cast<IHazardsGridOwner*>(parent))
            return owner;
    return nullptr;
}

bool CHazardsGrid::OnHazardstableEndDrag(CustomUICtrls::NMTABLECELL& record, long& result)
{
    result = 0;
    if (!IsModeHRNi(m_gridMode))
        return false;
    if (m_selMode != selSingleRow || record.row <= 0 || record.targetRow <= 0 || !IsEditAllowed())
        return true;
    if (AskConfirmMoveOrSwapOperation(record.insertMode != 0, unsigned(record.row), unsigned(record.targetRow)) ==
        MsgBox::IDYES)
        result = 1;
    return true;
}

int CHazardsGrid::AskConfirmMoveOrSwapOperation(bool swap, unsigned from, unsigned to)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return MsgBox::IDNO;
    return app->DoMessageBox(rowsFormatRows(swap ? m_strSwapHazardsMsg : m_strMoveHazardMsg, from, to),
                             MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
}

CRiskZone* CHazardsGrid::GetReorderableHazards(long a, long b, unsigned& first, unsigned& second) const
{
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    if (!point || !GetWorkingModeOrStep() || !IsEditAllowed() || a >= GetRowCount() || b >= GetRowCount())
        return nullptr;
    first = GetHazardIndexByRow(int(a));
    second = GetHazardIndexByRow(int(b));
    return first == NotFound || second == NotFound ? nullptr : point;
}

void CHazardsGrid::OnHazardsReordered(long row, bool select)
{
    // A new order is a change to save like any other.
    m_pDoc->SetModifiedFlag(true);
    if (select) {
        AutoSizeRowHeight(unsigned(row));
        SelectRow(unsigned(row), true);
    }
}

bool CHazardsGrid::MoveRowFromTo(long from, long to, bool select, bool)
{
    unsigned fromIndex = NotFound;
    unsigned toIndex = NotFound;
    CRiskZone* point = GetReorderableHazards(from, to, fromIndex, toIndex);
    if (!point || !point->MoveHazard(fromIndex, toIndex))
        return false;
    if (IHazardsGridOwner* owner = GetGridOwner())
        owner->OnReloadRequest(m_pDoc->GetWorkMode(), point);
    OnHazardsReordered(to, select);
    return true;
}

bool CHazardsGrid::SwapRows(long a, long b, bool select)
{
    unsigned first = NotFound;
    unsigned second = NotFound;
    CRiskZone* point = GetReorderableHazards(a, b, first, second);
    // The rows follow the hazards only once the access point has swapped them.
    if (!point || !point->SwapHazards(first, second) || !CTableCtrl::SwapRows(a, b, false))
        return false;
    if (IHazardsGridOwner* owner = GetGridOwner())
        owner->OnReloadAndConfirm(m_pDoc->GetWorkMode(), point);
    OnHazardsReordered(b, select);
    InvalidateRow(a);
    InvalidateRow(b);
    return true;
}

bool CHazardsGrid::SelectRow(unsigned row, bool redraw)
{
    const bool selected = CTableCtrl::SelectRow(row, redraw);
    if (redraw && !selected)
        InvalidateRow(long(row));
    UpdateDetailImagePanes();
    return selected;
}

unsigned CHazardsGrid::DeleteNonFixedRows()
{
    m_activeCell.row = -1;
    return CTableCtrl::DeleteNonFixedRows();
}

int CHazardsGrid::SetAllHazardsApplyStatus(int applicable)
{
    if (AskYesNoCancel("MSG_ASKCONFIRMCH_ASTATE") != MsgBox::IDYES || GetNonFixedRowCount() <= 0 ||
        !m_pDoc || !IsEditAllowed())
        return 0;
    bool changed = false;
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        RiskData* hazard = GetHazardByRow(row);
        if (!hazard)
            continue;
        if (IsModeHRNi(m_gridMode) && hazard->IsApplied() != applicable) {
            hazard->SetApplied(applicable);
            changed = true;
        } else if (IsModeHRNGap(m_gridMode) && hazard->GetGapData().IsApplied() != applicable) {
            hazard->GetGapData().SetApplicable(applicable);
            changed = true;
        }
    }
    if (!changed)
        return 0;
    Refill();
    m_pDoc->SetModifiedFlag(true);
    return 1;
}

} // namespace RiskAssessmentUI
