#include "riskui/hazards/CHazardsGrid.h"

#include "services/IAppInterface.h"
#include "app/CFormView.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"

#include <algorithm>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGenData;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

namespace {

// What the view's hint 1 asks of the module views: reload the hazards they show.
constexpr qintptr HazardsChangedHint = 1;
constexpr qintptr PLDiagramRefreshHint = 2;

} // namespace

bool CHazardsGrid::FillHRNOfSet(unsigned row, RiskData* hazard, int factorSet)
{
    const int col = GetColumnIndexById(m_hrnColId);
    switch (factorSet) {
    case userDefHRN::HRNInitial: return FillHRN(row, col, hazard);
    case userDefHRN::HRNFinal: return FillHRNF(row, col, hazard);
    default: return FillHRNGap(row, col, hazard);
    }
}

int CHazardsGrid::OnEndEditHazardRow(int row, int col, quint32 value)
{
    if (m_gridMode < HRNi_Hazards || m_gridMode > HRNGap_Tasks || !IsEditAllowed())
        return 0;
    int done = 0;
    if (IsModeHRNi(m_gridMode))
        done = OnEndEditHazardRowHRNi(row, col, value);
    else if (IsModeHRNf(m_gridMode))
        done = OnEndEditHazardRowHRNf(row, col, value);
    else
        done = OnEndEditHazardRowHRNGap(row, col, value);
    if (!done)
        return 0;
    UpdateDetailImagePanes();
    m_pDoc->SetModifiedFlag(true);
    ShowScoresInMCTree(GetHazardByRow(row));
    return 1;
}

void CHazardsGrid::ShowScoresInMCTree(const RiskData* hazard)
{
    if (IDocumentFrame* frame = hazard && m_pDoc ? m_pDoc->GetFrame() : nullptr)
        frame->UpdateMCTreeHazard(GetWorkingModeOrStep(), hazard);
}

int CHazardsGrid::OnEndEditHazardRowHRNi(int row, int col, quint32 value)
{
    return OnEndEditHazardRowForSet(row, col, value, userDefHRN::HRNInitial);
}

int CHazardsGrid::OnEndEditHazardRowHRNf(int row, int col, quint32 value)
{
    return OnEndEditHazardRowForSet(row, col, value, userDefHRN::HRNFinal);
}

int CHazardsGrid::OnEndEditHazardRowHRNGap(int row, int col, quint32 value)
{
    return OnEndEditHazardRowForSet(row, col, value, userDefHRN::HRNGap);
}

int CHazardsGrid::OnEndEditHazardRowForSet(int row, int col, quint32 value, int factorSet)
{
    if (row < 1 || col < 0)
        return 0;
    CustomUICtrls::base_cell_table* cell = GetCell(unsigned(row), unsigned(col));
    RiskData* hazard = GetHazardByRow(row);
    const CustomUICtrls::base_cell_table* header = GetCell(0, unsigned(col));
    if (!cell || !hazard || !header || !m_pScoringTemplate)
        return 0;
    const int factorId = int(reinterpret_cast<quintptr>(header->GetItemDataPtr()));
    if (int(header->GetItemData()) == colDescription && factorId == 0) {
        hazard->SetDescription(cell->GetText());
        UpdateHazardDescription(row, cell->GetText());
        return 1;
    }
    if (factorId <= 0)
        return 0;
    const std::vector<int> ids = GetCbArrayForFactorId(factorId);
    if (std::find(ids.begin(), ids.end(), int(value)) == ids.end())
        return 0;
    hazard->SetFactorValue(factorSet, factorId, int(value), m_pScoringTemplate, 1);
    cell->SetItemData(value);
    if (!RefreshScoringColumns(factorSet, unsigned(row), *hazard, m_pScoringTemplate->HasFunctionFactor()))
        return 0;
    FillHRNOfSet(unsigned(row), hazard, factorSet);
    return 1;
}

void CHazardsGrid::OnClickHRNButton(unsigned row, unsigned, const QPoint&, CustomUICtrls::button_cell_data*,
                                    const CustomUICtrls::CTableCtrl*)
{
    SelectRow(row, true);
    if (m_gridMode >= HRNi_Hazards && m_gridMode <= HRNGap_Tasks)
        EditHazardHRNParameters(int(row), GetHazardByRow(int(row)), GridModeToFactorMode(m_gridMode));
}

int CHazardsGrid::EditHazardHRNiParameters(int row, RiskData* hazard)
{
    return EditHazardHRNParameters(row, hazard, userDefHRN::HRNInitial);
}

int CHazardsGrid::EditHazardHRNfParameters(int row, RiskData* hazard)
{
    return EditHazardHRNParameters(row, hazard, userDefHRN::HRNFinal);
}

int CHazardsGrid::EditHazardHRNGapParameters(int row, RiskData* hazard)
{
    return EditHazardHRNParameters(row, hazard, userDefHRN::HRNGap);
}

int CHazardsGrid::EditHazardHRNParameters(int row, RiskData* hazard, int factorSet)
{
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    if (!hazard || !dialogs || !m_pScoringTemplate || !IsEditAllowed())
        return 0;
    std::map<int, int> factors;
    if (const std::map<int, int>* chosen = hazard->GetFactorsIdMap(factorSet))
        factors = *chosen;
    int hrn = 0;
    if (!dialogs->EditHazardHRN(this, *m_pScoringTemplate, *hazard, factorSet, factors, hrn))
        return 0;
    if (!hazard->SetAllFactors(factorSet, factors, m_pScoringTemplate))
        return 0;
    if (factorSet == userDefHRN::HRNInitial)
        hazard->SetHRNi(hrn);
    else if (factorSet == userDefHRN::HRNFinal)
        hazard->SetHRNf(hrn);
    else
        hazard->GetGapData().SetHRN(hrn);
    if (RefreshScoringColumns(factorSet, unsigned(row), *hazard, 1) && FillHRNOfSet(unsigned(row), hazard, factorSet))
        InvalidateRow(row);
    m_pDoc->SetModifiedFlag(true);
    UpdateDetailImagePanes();
    ShowScoresInMCTree(hazard);
    return 1;
}

bool CHazardsGrid::UpdateHazardHRNParameters(int row, RiskData* hazard)
{
    if (m_gridMode < HRNi_Hazards || m_gridMode > HRNGap_Tasks)
        return false;
    const int factorSet = GridModeToFactorMode(m_gridMode);
    if (hazard && row >= 1 && FillScoringColumns(unsigned(row), hazard, HazardAppliesIn(*hazard, factorSet)) == 0)
        FillHRNOfSet(unsigned(row), hazard, factorSet);
    return true;
}

int CHazardsGrid::OnClickCheckCell(unsigned row, unsigned col, const QPoint&, const CustomUICtrls::checkbox_cell_data*,
                                   const CustomUICtrls::CTableCtrl* table, int checkBefore)
{
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    RiskData* hazard = GetHazardByRow(int(row));
    if (table != this || !point || !hazard || !m_pScoringTemplate
        || (!IsModeHRNi(m_gridMode) && !IsModeHRNGap(m_gridMode)) || !IsEditAllowed())
        return 0;
    const int applicable = checkBefore ? 0 : 1;
    const quint8 byTasks = m_gridMode == HRNi_Tasks || m_gridMode == HRNGap_Tasks ? 1 : 0;
    const int changed = IsModeHRNi(m_gridMode) ? m_pDoc->ChangeHazardApplyStatus(point, hazard, applicable, byTasks)
                                               : m_pDoc->ChangeHazardGapApplyStatus(point, hazard, applicable, byTasks);
    if (!changed)
        return 0;
    const auto enable = [this, row, applicable](int columnId) {
        const int index = GetColumnIndexById(columnId);
        if (CustomUICtrls::base_cell_table* cell = index >= 0 ? GetCell(row, unsigned(index)) : nullptr)
            cell->EnableTxtEditing(applicable);
    };
    for (const auto& entry : m_pScoringTemplate->GetFactorsMap())
        if (const int columnId = GetFactorColId(entry.first); IsColumnIdVisible(columnId))
            enable(columnId);
    FillHRNOfSet(row, hazard, GridModeToFactorMode(m_gridMode));
    enable(m_hrnColId);
    if (IsModeHRNGap(m_gridMode))
        enable(GetCurrentSafeGuardsCol());
    RedrawCell(long(row), long(col));
    return 1;
}

void CHazardsGrid::OnClickMCButton(unsigned row, unsigned, const QPoint&, CustomUICtrls::base_cell_table*,
                                   const CustomUICtrls::CTableCtrl*)
{
    if (!IsModeHRNf(m_gridMode) || !IsEditAllowed())
        return;
    SelectRow(row, true);
    if (EditCorrectiveMeasures(int(row), GetHazardByRow(int(row))))
        AutoSizeRowHeight(row);
}

int CHazardsGrid::EditCorrectiveMeasures(int row, RiskData* hazard)
{
    RisksAssessmentSpace::ModeData* mode = GetWorkingModeOrStep();
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    if (!hazard || !mode || !point || !dialogs) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_NOMODESDEF"),
                                                    QStringLiteral("There are no selected modes, or there is no data "
                                                                   "on current mode")),
                              MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    const int descriptionCol = GetColumnIndexById(colDescription);
    const CustomUICtrls::base_cell_table* description =
        descriptionCol >= 0 ? GetCell(unsigned(row), unsigned(descriptionCol)) : nullptr;
    auto* entry = description ? static_cast<RiskGenData*>(description->GetItemDataPtr()) : nullptr;
    if (!entry)
        return 0;
    IDocumentFrame* frame = m_pDoc->GetFrame();
    IDocumentDialogs::HazardMeasureChoice choice;
    const bool byTasks = !IsGridByHazards(m_gridMode);
    const bool chosen = dialogs->SelectHazardMeasure(this, byTasks, *hazard, *entry, *point, row, choice);
    if (choice.changed)
        m_pDoc->SetModifiedFlag(true);
    if (frame)
        frame->UpdateZoneViewReport();
    if (!chosen)
        return 0;
    if (!dialogs->EditHazardMeasure(this, *point, *hazard, choice.measure, *entry)) {
        if (choice.created && hazard->GetMCData())
            hazard->DeleteMCByPos(choice.measure);
        return 0;
    }
    if (hazard->IsKey()) {
        // A key's measures are its clones' too: their rows change with it.
        Refill();
    } else {
        FillMCs(unsigned(row), hazard);
    }
    if (EditHazardHRNfParameters(row, hazard)) {
        m_pDoc->RecalculatePLrForAssocSF(point, hazard);
        if (frame) {
            frame->RefreshPLDiagramView(PLDiagramRefreshHint);
            frame->UpdateZoneViewReport();
            if (dynamic_cast<CFormView*>(parentWidget()))
                frame->UpdateModuleViews(nullptr, HazardsChangedHint, false);
        }
    }
    m_pDoc->SetModifiedFlag(true);
    return 1;
}

int CHazardsGrid::EditHazardGapMeasures(int row, int, int accessPointId, CustomUICtrls::base_cell_table* cell)
{
    RiskData* hazard = GetHazardByRow(row);
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    if (!cell || !hazard || !dialogs || !IsEditAllowed())
        return 0;
    RisksAssessmentSpace::HRNGapData edited(hazard->GetGapData());
    // By tasks the copy source may be a step of another task.
    if (!dialogs->EditGapStatuses(this, *m_pDoc, IsGridByHazards(m_gridMode) ? 0 : 1, accessPointId,
                                  hazard->GetGapData(), edited))
        return 0;
    CWaitCursor wait;
    hazard->GetGapData().CopySafeguards(edited);
    m_pDoc->SetModifiedFlag(true);
    FillGapMeasures(unsigned(row), GetColumnIndexById(GetCurrentSafeGuardsCol()), hazard);
    AutoSizeRowHeight(unsigned(row));
    return 1;
}

} // namespace RiskAssessmentUI
