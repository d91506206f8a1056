// The document's operations on the hazards of its access points: adding, deleting and
// sorting them, whether they apply, their global HRN changes, the link groups of their
// corrective measures and what the reports ask of them.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskDataServices.h"

#include <algorithm>
#include <map>

using namespace RisksAssessmentSpace;

namespace {

constexpr qintptr HazardsHint = 2;

void showHazardError(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

// After hazards came or went: the PL diagram's view, the measure tree and the report.
void refreshAfterHazardsChanged(IDocumentFrame* frame)
{
    if (!frame)
        return;
    frame->RefreshPLDiagramView(HazardsHint);
    frame->PopulateMCTree();
    frame->UpdateZoneViewReport();
}

// The record's first field.
int leadingIndex(const void* record)
{
    return *static_cast<const int*>(record);
}

} // namespace

// ---------------------------------------------------------------- adding and deleting

int CMovrekDoc::AddNewHazardToAccessPoint(CRiskZone* point, ModeData* mode)
{
    if (!point || !mode || !IsEditAllowed())
        return -1;
    RiskData initial(m_hrnFactors);
    std::vector<int> codes;
    if (!m_dialogs || !m_dialogs->SelectHazards(initial, codes) || codes.empty())
        return -1;
    int type = 0;
    if (const RiskDataServices* services = RiskDataServices::instance())
        services->GetRiskTypeByCode(codes.front(), type);
    const unsigned index = point->AddHazard(codes.front(), type, initial, mode);
    if (index == CRiskZone::NoIndex)
        return -1;
    SetModifiedFlag(true);
    refreshAfterHazardsChanged(m_frame);
    return int(index);
}

int CMovrekDoc::DeleteAccessPointHazard(CRiskZone* point, unsigned index)
{
    if (!point)
        return 0;
    CWaitCursor wait;
    point->UnLockRisk(int(index));
    for (const auto& mode : point->GetModesLst()) {
        RiskData* hazard = mode->GetAt(int(index));
        if (!hazard)
            continue;
        // Copies linked to a key that goes would point at a group nobody keeps once saved: they
        // keep the measures as their own.
        if (hazard->IsKey()) {
            std::vector<RiskData*> clones;
            point->GetClones(hazard->GetKeyGroup(), clones);
            for (RiskData* clone : clones)
                clone->UnClone();
        }
        if (hazard == m_workHazard)
            m_workHazard = nullptr;
    }
    if (!point->DeleteRiskCode(index))
        return 0;
    SetModifiedFlag(true);
    refreshAfterHazardsChanged(m_frame);
    if (m_frame)
        m_frame->ClearHazardDetailPanes();
    return 1;
}

// ---------------------------------------------------------------- applicability

int CMovrekDoc::ChangeHazardApplyStatus(CRiskZone* point, RiskData* hazard, int applied, quint8 modePosition)
{
    if (!point || !hazard)
        return 0;
    const bool wasApplied = hazard->IsApplied();
    hazard->SetApplied(applied);
    hazard->GetGapData().SetApplicable(applied);
    SetModifiedFlag(true);
    showHazardInTree(point, hazard, wasApplied != bool(applied), modePosition);
    return 1;
}

int CMovrekDoc::ChangeHazardGapApplyStatus(CRiskZone* point, RiskData* hazard, int applied, quint8 modePosition)
{
    if (!point || !hazard)
        return 0;
    const bool wasApplied = hazard->GetGapData().IsApplied();
    hazard->GetGapData().SetApplicable(applied);
    SetModifiedFlag(true);
    showHazardInTree(point, hazard, wasApplied != bool(applied), modePosition);
    return 1;
}

void CMovrekDoc::showHazardInTree(CRiskZone* point, RiskData* hazard, bool changed, quint8 modePosition)
{
    if (!m_frame)
        return;
    if (m_frame->IsMCTreeVisible()) {
        if (changed)
            m_frame->PopulateMCTree();
        m_frame->SelectMCTreeHazard(point->GetModeAtPos(m_workMode, modePosition, m_workTask), hazard);
    }
    m_frame->ShowAccessPointPreview(point);
}

// ---------------------------------------------------------------- sorting

int CMovrekDoc::SortHazardsByCode(CRiskZone* point)
{
    return point && point->SortHazardsByCode() ? hazardsSorted(point) : 0;
}

int CMovrekDoc::SortHazardsByType(CRiskZone* point)
{
    return point && point->SortHazardsByType() ? hazardsSorted(point) : 0;
}

int CMovrekDoc::hazardsSorted(CRiskZone* point)
{
    SetModifiedFlag(true);
    m_workAccessPoint = point;
    refreshMCTree();
    return 1;
}

void CMovrekDoc::refreshMCTree()
{
    if (!m_frame)
        return;
    m_frame->UpdateMCTreeModeList();
    m_frame->PopulateMCTree();
}

int CMovrekDoc::SortHazardsManually(QWidget* parent, CRiskZone* point)
{
    std::map<unsigned, unsigned> positions;
    if (!point || !m_dialogs || !IsEditAllowed() || !m_dialogs->SortHazards(parent, *point, positions))
        return 0;
    const int result = point->SortHazardByUserArray(positions);
    refreshMCTree();
    SetModifiedFlag(true);
    return result;
}

int CMovrekDoc::SortRiskDataByIndex(const void* first, const void* second)
{
    const int a = leadingIndex(first);
    const int b = leadingIndex(second);
    return (a > b) - (a < b);
}

int CMovrekDoc::SortRiskDataByIndexDesc(const void* first, const void* second)
{
    return SortRiskDataByIndex(second, first);
}

// ---------------------------------------------------------------- global HRN change

int CMovrekDoc::ApplyGlobalHRNChange(const HRNGlobalChange& change)
{
    if (!change.point)
        return 0;
    int changed = 0;
    if (change.scope == 0) {
        if (!change.mode)
            return 0;
        for (const int index : change.indexes)
            if (index >= 0 && index < change.mode->GetCount())
                changed += ApplyGlobalHRNChangeToHazardInMode(change, index, change.mode);
        return changed;
    }
    std::vector<ModeData*> modes;
    change.point->GetModeStepsForTaks(change.taskId, modes);
    for (ModeData* mode : modes)
        for (int index = 0; mode && index < mode->GetCount(); ++index)
            changed += ApplyGlobalHRNChangeToHazardInMode(change, index, mode);
    return changed;
}

int CMovrekDoc::ApplyGlobalHRNChangeToHazardInMode(const HRNGlobalChange& change, int index, ModeData* mode)
{
    RiskData* hazard = mode ? mode->GetAt(index) : nullptr;
    if (!hazard)
        return 0;
    const std::pair<int, int> stages[] = {{userDefHRN::HRNInitial, change.initial},
                                          {userDefHRN::HRNFinal, change.final},
                                          {userDefHRN::HRNGap, change.gap}};
    int changed = 0;
    for (const auto& [stage, wanted] : stages) {
        if (!wanted)
            continue;
        bool set = false;
        for (const auto& [factor, value] : change.values) {
            if (value == UnchangedFactor)
                continue;
            hazard->SetFactorValue(stage, factor, value, &m_hrnFactors, 1);
            set = true;
        }
        if (!set)
            continue;
        const std::map<int, int>* factors = hazard->GetFactorsIdMap(stage);
        if (!factors) {
            showHazardError(QStringLiteral("ERROR: The actual HRN parameter of the hazard is "
                                           "not on the current scoring definition"));
            return 0;
        }
        const double hrn = m_hrnFactors.CalculateHRNFromIds(*factors);
        int code = 0;
        quint32 colour = userDefHRN::White;
        QString bandName;
        // A figure outside every band is stored in the band the hazard table shows it in; the
        // band it had before would rank it with the values it no longer holds.
        if (m_hrnFactors.GetNearestHRNDesc(hrn, code, colour, bandName)) {
            if (stage == userDefHRN::HRNInitial)
                hazard->SetHRNi(code);
            else if (stage == userDefHRN::HRNFinal)
                hazard->SetHRNf(code);
            else
                hazard->GetGapData().SetHRN(code);
        }
        changed = 1;
    }
    return changed;
}

// ---------------------------------------------------------------- link groups

int CMovrekDoc::ReferenceMCClones()
{
    std::map<quint32, RiskData*> keys;
    for (const auto& point : AccessPoints)
        if (point)
            point->GetKeyGroups(keys);
    int result = 1;
    for (const auto& point : AccessPoints) {
        if (!point)
            continue;
        for (const auto& mode : point->GetModesLst()) {
            for (int i = 0; i < mode->GetCount(); ++i) {
                RiskData& hazard = *mode->GetAt(i);
                if (!hazard.IsClone())
                    continue;
                const auto key = keys.find(hazard.GetGroup());
                if (key != keys.end()) {
                    // A key read without measures still gives its group one list to share.
                    if (!key->second->GetMCData())
                        key->second->AllocateMCArray(0);
                    hazard.RelinkClone(*key->second, hazard.GetGroup());
                    continue;
                }
                // One message for a damaged file is enough; every orphan still has to stop pointing
                // at a group nobody keeps.
                if (result)
                    showHazardError(QStringLiteral("ERROR: The linked hazard %1 is "
                                                   "missing its reference, key group "
                                                   "ID %2.\nIts not recommended to work "
                                                   "with this file,it may be "
                                                   "corrupted")
                                        .arg(hazard.GetDescription())
                                        .arg(hazard.GetGroup()));
                result = 0;
                hazard.UnClone();
                if (!hazard.GetMCData())
                    hazard.AllocateMCArray(0);
            }
        }
    }
    MeasureGroupIdGen.Reset(keys.empty() ? FirstMeasureGroupId : keys.rbegin()->first + 1);
    return result;
}

int CMovrekDoc::ReMapAccessPointMCGroups(CRiskZone* point)
{
    if (!point)
        return 0;
    point->ReMapMCGroups(MeasureGroupIdGen);
    return 1;
}

// ---------------------------------------------------------------- reports

int CMovrekDoc::IsInitialHRNComplete() const
{
    bool seen = false;
    for (const auto& point : AccessPoints) {
        if (!point)
            continue;
        for (const auto& mode : point->GetModesLst()) {
            for (int i = 0; i < mode->GetCount(); ++i) {
                const RiskData& hazard = *mode->GetAt(i);
                if (hazard.IsApplied() && userDefHRN::IsHRNNone(hazard.GetHRNi()))
                    return 0;
                seen = true;
            }
        }
    }
    return seen;
}

QString CMovrekDoc::GetHazardsNames(const CRiskZone* point, const std::vector<std::pair<int, RiskData*>>& hazards,
                                    int first, int last, int withDescription) const
{
    QString names;
    if (!point)
        return names;
    const RiskDataServices* services = RiskDataServices::instance();
    const auto& entries = point->GetGenericRiskData();
    for (int i = std::min(last, int(hazards.size()) - 1); i >= std::max(first, 0); --i) {
        const auto& [index, hazard] = hazards[size_t(i)];
        if (!hazard || !IsReportedHazard(*hazard))
            continue;
        if (!names.isEmpty())
            names += QStringLiteral(", ");
        names += QStringLiteral("%1.%2").arg(point->GetAccessPointTag()).arg(index + 1);
        if (!withDescription)
            continue;
        QString description;
        if (services && index >= 0 && size_t(index) < entries.size())
            services->GetRiskDescByCode(entries[size_t(index)]->GetCode(), description);
        names += QStringLiteral(" - ") + description;
    }
    return names;
}

int CMovrekDoc::GetHRNColorIndex(quint32 colour) const
{
    const std::vector<quint32> colours = m_hrnFactors.GetHRNColorsArray();
    const auto found = std::find(colours.begin(), colours.end(), colour);
    return found == colours.end() ? 0 : int(found - colours.begin()) + 4;
}

int CMovrekDoc::GetColorAfterHRNIndex(int n) const
{
    return int(m_hrnFactors.GetHRNColorsArray().size()) + n + 4;
}

int CMovrekDoc::GetRisksForSF(long id, std::vector<CRiskZone::RiskAndPLrData>& rows, int) const
{
    const size_t before = rows.size();
    for (const auto& point : AccessPoints)
        if (point)
            point->GetRisksForSF(quint32(id), rows, 1);
    return int(rows.size() - before);
}
