#include "riskui/hazards/CHazardsGrid.h"

#include "services/IAppInterface.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGenData;

namespace RiskAssessmentUI {

namespace {

const QString HazardsUi = QStringLiteral("MOVREK_UI");

int IsChemicalCode(int code)
{
    constexpr int ChemicalHazardCode = 26;
    return code == ChemicalHazardCode;
}

int askUser(const QString& prompt, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(prompt, style) : int(MsgBox::IDCANCEL);
}

} // namespace

bool CHazardsGrid::IsHazardOfKind(int row, int (*isKind)(int)) const
{
    if (row < GetFixedRowCount() || row >= GetRowCount())
        return false;
    const int column = GetColumnIndexById(colHazard);
    const CustomUICtrls::base_cell_table* cell = column >= 0 ? GetCell(unsigned(row), unsigned(column)) : nullptr;
    return cell && cell->GetItemData() != 0 && isKind(int(cell->GetItemData()));
}

bool CHazardsGrid::IsHazardAcoustic(int row) const { return IsHazardOfKind(row, &RiskGenData::IsHazardCodeAcoustic); }
bool CHazardsGrid::IsHazardChemical(int row) const { return IsHazardOfKind(row, &IsChemicalCode); }
bool CHazardsGrid::IsHazardCollaborative(int row) const
{
    return IsHazardOfKind(row, &RiskGenData::IsHazardCodeCollaborative);
}
bool CHazardsGrid::IsHazardRadiations(int row) const
{
    return IsHazardOfKind(row, &RiskGenData::IsHazardCodeRadiations);
}
bool CHazardsGrid::IsHazardThermal(int row) const { return IsHazardOfKind(row, &RiskGenData::IsHazardCodeThermal); }
bool CHazardsGrid::IsHazardVibrations(int row) const
{
    return IsHazardOfKind(row, &RiskGenData::IsHazardCodeVibrations);
}

bool CHazardsGrid::IsHazardEditable(int row) const
{
    if (row == 0 || row > GetRowCount() - GetFixedRowCount())
        return false;
    return IsHazardRadiations(row) || IsHazardAcoustic(row) || IsHazardVibrations(row) || IsHazardChemical(row)
           || IsHazardCollaborative(row) || IsHazardThermal(row);
}

RiskData* CHazardsGrid::SelectedHazardOfKind(int (*isKind)(int), int& row) const
{
    row = int(GetSelectedRow());
    return IsHazardOfKind(row, isKind) ? GetHazardByRow(row) : nullptr;
}

int CHazardsGrid::ModifySelectedHazard(int (*isKind)(int), int (CMovrekDoc::*edit)(RiskData*), bool withoutHazard)
{
    if (!IsEditAllowed())
        return 0;
    int row = -1;
    RiskData* hazard = SelectedHazardOfKind(isKind, row);
    if (!IsHazardOfKind(row, isKind) || (!hazard && !withoutHazard))
        return 0;
    const int result = (m_pDoc->*edit)(hazard);
    // The calculation may have changed whether the hazard applies, which its row shows.
    if (result && hazard)
        RefillHazardRow(unsigned(row), EntryOfRow(row), hazard);
    return result;
}

RiskGenData* CHazardsGrid::EntryOfRow(int row) const
{
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    const unsigned index = GetHazardIndexByRow(row);
    if (!point || index == NotFound || index >= point->GetGenericRiskData().size())
        return nullptr;
    return point->GetGenericRiskData()[index].get();
}

int CHazardsGrid::OnModifyAcousticHazard()
{
    return ModifySelectedHazard(&RiskGenData::IsHazardCodeAcoustic, &CMovrekDoc::OnModifyAcousticHazard, false);
}

int CHazardsGrid::OnModifyChemicalHazard()
{
    return ModifySelectedHazard(&IsChemicalCode, &CMovrekDoc::OnModifyChemicalHazard, true);
}

int CHazardsGrid::OnModifyRadiationsHazard()
{
    return ModifySelectedHazard(&RiskGenData::IsHazardCodeRadiations, &CMovrekDoc::OnModifyRadiationsHazard, false);
}

int CHazardsGrid::OnModifyThermalHazard()
{
    return ModifySelectedHazard(&RiskGenData::IsHazardCodeThermal, &CMovrekDoc::OnModifyThermalHazard, true);
}

int CHazardsGrid::OnModifyVibrationHazard()
{
    return ModifySelectedHazard(&RiskGenData::IsHazardCodeVibrations, &CMovrekDoc::OnModifyVibrationHazard, false);
}

int CHazardsGrid::OnModifyCollabHazard()
{
    if (!IsEditAllowed())
        return 0;
    int row = -1;
    RiskData* hazard = SelectedHazardOfKind(&RiskGenData::IsHazardCodeCollaborative, row);
    RiskGenData* entry = EntryOfRow(row);
    if (!hazard || !entry)
        return 0;
    int code = entry->GetCode();
    const int result = m_pDoc->OnModifyCollaborativeHazard(hazard, code);
    if (result) {
        entry->SetCode(code);
        // The contact type chosen names the row, and the calculation may have changed whether it applies.
        RefillHazardRow(unsigned(row), entry, hazard);
    }
    return result;
}

bool CHazardsGrid::UpdateHazardLockState(int row, const RiskData* hazard)
{
    if (!hazard || row < 0 || !IsColumnIdVisible(colDescription))
        return false;
    CustomUICtrls::base_cell_table* description = GetCell(unsigned(row), unsigned(GetColumnIndexById(colDescription)));
    if (!description)
        return false;
    description->SetImgIndx(hazard->IsKey() ? m_keyImgIndex : hazard->IsClone() ? m_cloneImgIndex : -1);
    if (IsColumnIdVisible(m_mcColId))
        if (CustomUICtrls::base_cell_table* measures = GetCell(unsigned(row), unsigned(GetColumnIndexById(m_mcColId))))
            measures->SetImgIndx(hazard->IsClone() ? m_cloneImgIndex : hazard->IsKey() ? m_keyImgIndex : -1);
    return true;
}

void CHazardsGrid::ShowHazardReferences(const RiskData* hazard)
{
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    if (!hazard || !point || !dialogs)
        return;
    const quint32 group = hazard->IsKey() ? hazard->GetKeyGroup() : hazard->IsClone() ? hazard->GetGroup() : 0;
    if (group != 0)
        dialogs->ShowHazardReferences(this, *point, group, 0, QString());
}

int CHazardsGrid::ShowHazardKeyOrCloneInfo(const ModeData* mode, const RiskData* hazard)
{
    if (!mode || !hazard)
        return 0;
    ShowHazardReferences(hazard);
    return 1;
}

void CHazardsGrid::ShowHazardIsKeyOfGroupMessage(unsigned index)
{
    const ModeData* mode = GetWorkingModeOrStep();
    const RiskData* hazard = mode ? mode->GetAt(int(index)) : nullptr;
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    if (!hazard || !dialogs)
        return;
    const QString message =
        IAppInterface::TextOf(HazardsUi, QStringLiteral("MSG_RISKISKEYGROUP"),
                              QStringLiteral("The selected hazard has linked hazards to it, you must remove the "
                                             "dependencies first"));
    dialogs->ShowHazardReferences(this, *m_pDoc->GetWorkAccessPoint(), hazard->GetKeyGroup(), 0, message);
}

int CHazardsGrid::OnDeleteHazard(unsigned row, CustomUICtrls::base_cell_table* cell)
{
    const RiskData* hazard = GetHazardByRow(int(row));
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    if (!hazard || !point || !IsEditAllowed())
        return 0;
    const unsigned index = GetHazardIndexByRow(int(row));
    if (index == NotFound) {
        // The index is printed signed: a missing hazard reads -1, not a huge number.
        askUser(QStringLiteral("ERROR: Could not delete hazard, hazard not found , index = %1").arg(int(index)),
                MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    if (hazard->IsKey()) {
        ShowHazardIsKeyOfGroupMessage(index);
        return 0;
    }
    const QString question = IAppInterface::TextOf(HazardsUi, QStringLiteral("MSG_ASK_DELETERISK"),
                                                   QStringLiteral("Are you sure you want to delete the selected risk?"));
    if (askUser(question, MsgBox::MB_YESNO) != MsgBox::IDYES)
        return 0;
    // The parent may still keep the row: the hazard's data goes only once it agreed.
    SelectRow(row, true);
    if (!CTableCtrl::OnDeleteRow(row, cell))
        return 0;
    if (!m_pDoc->DeleteAccessPointHazard(point, index)) {
        askUser(QStringLiteral("ERROR: Could not delete hazard, invalid hazard index %1").arg(index),
                MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    RenumberHazardRows();
    return 1;
}

bool CHazardsGrid::OnDeleteRow(unsigned row, CustomUICtrls::base_cell_table* cell)
{
    return OnDeleteHazard(row, cell) != 0;
}

} // namespace RiskAssessmentUI
