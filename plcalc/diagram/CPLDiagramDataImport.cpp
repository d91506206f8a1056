#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"
#include "platform/CWaitCursor.h"
#include "productdb/catalog/ESafetySolution.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/MCData.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutElement;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;

namespace {

// Every id of the set that the map holds becomes its mapped id at once, so that a new id
// that is also an old one (1 to 2, 2 to 3) is not taken on. Unmapped ids stay when kept.
std::set<long> remapped(const std::set<long>& ids, const CPLDiagramData::IdMap& map, bool keepUnmapped)
{
    std::set<long> result;
    for (long id : ids) {
        if (const auto entry = map.find(id); entry != map.end())
            result.insert(entry->second);
        else if (keepUnmapped)
            result.insert(id);
    }
    return result;
}

// The element references of a template subsystem renumbered at once: each first to the
// negative of its new id, which no template id is, then to the new id.
void renumberElementRefs(SubsistemaPLGfx& subsystem, const CPLDiagramData::IdMap& newIds)
{
    for (const auto& [oldId, newId] : newIds)
        subsystem.ReplaceElementRef(oldId, -newId);
    for (const auto& [oldId, newId] : newIds)
        subsystem.ReplaceElementRef(-newId, newId);
}

} // namespace

CRiskZone* CPLDiagramData::FindListedAccessPoint(const CRiskZone* accessPoint) const
{
    if (!accessPoint || !AccessPoints || AccessPoints->GetCount() == 0)
        return nullptr;
    return AccessPoints->GetById(accessPoint->GetID());
}

// ---- The standard model

int CPLDiagramData::ImportSafetyFunctionsFromOldPL(const CRiskZone* accessPoint, IdMap& codes)
{
    CWaitCursor wait;
    codes.clear();
    CRiskZone* listed = FindListedAccessPoint(accessPoint);
    if (!listed)
        return 0;
    int added = 0;
    for (const auto& standard : listed->GetSFList()) {
        const long id = AddSafetyFunction(FuncDataPLGfx(listed->GetID(), *standard));
        if (id < 1)
            continue;
        ++added;
        if (standard->GetCode() != 0)
            codes.emplace(long(standard->GetCode()), id);
    }
    return added;
}

int CPLDiagramData::ReplaceSFIdsOnAPForCorrectiveMeasures(const CRiskZone* accessPoint, const IdMap& ids)
{
    CWaitCursor wait;
    CRiskZone* listed = FindListedAccessPoint(accessPoint);
    if (!listed)
        return 0;
    // All are gathered before any changes; clones of a key hazard share its measures, so
    // one measure may be met more than once.
    std::vector<MCData*> gathered;
    for (const auto& entry : ids) {
        std::vector<RisksAssessmentSpace::ModeData*> modes;
        std::vector<MCData*> measures;
        std::vector<int> indexes;
        listed->GetMCListForSFId(quint32(entry.first), modes, measures, indexes, 1);
        for (MCData* measure : measures) {
            if (std::find(gathered.begin(), gathered.end(), measure) == gathered.end())
                gathered.push_back(measure);
        }
    }
    int changed = 0;
    for (MCData* measure : gathered) {
        if (const auto entry = ids.find(long(measure->GetSFId())); entry != ids.end()) {
            measure->SetSFId(quint32(entry->second));
            ++changed;
        }
    }
    return changed;
}

int CPLDiagramData::MigrateStandardPLToGraphicPL(int deleteStandard, int& created, int& linked)
{
    created = 0;
    linked = 0;
    if (!AccessPoints)
        return 0;
    for (int index = 0; index < AccessPoints->GetCount(); ++index) {
        CRiskZone* accessPoint = AccessPoints->GetAt(index);
        IdMap codes;
        const int imported = ImportSafetyFunctionsFromOldPL(accessPoint, codes);
        if (imported < 1)
            continue;
        created += imported;
        if (!codes.empty())
            linked += ReplaceSFIdsOnAPForCorrectiveMeasures(accessPoint, codes);
        if (deleteStandard)
            accessPoint->DeleteAllSFs(0, 0);
    }
    return created;
}

// ---- Exchange files

long CPLDiagramData::MigrateCorvaneSafetyFunction(CRiskZone* accessPoint, FuncData* safetyFunction, long existingId,
                                                  int replace)
{
    if (!accessPoint || !safetyFunction)
        return -1;
    long id = existingId;
    if (existingId < 1) {
        id = AddSafetyFunction(FuncDataPLGfx(accessPoint->GetID(), *safetyFunction));
        if (id < 1)
            return -1;
    }
    FuncDataPLGfx* target = GetSafetyFunctionById(id);
    if (!target)
        return 0;
    // A standard function has no drive type, SIL probability or limits to give: the existing
    // function keeps its own.
    if (existingId >= 1)
        target->CommonSFData::Copy(*safetyFunction, 1);
    target->AttachSBRefList(safetyFunction->GetPLGfxSubsystems());
    FuncData::SubsystemList* subsystems = safetyFunction->GetSubsistemas();
    if (!subsystems)
        return 0;
    for (const auto& subsystem : *subsystems)
        MigrateCorvaneSubsystem(*subsystem, *target);
    if (replace)
        accessPoint->ReplaceSFIdForCorrectiveMeasures(safetyFunction->GetCode(), quint32(id));
    return id;
}

long CPLDiagramData::MigrateCorvaneSubsystem(Subsistema& subsystem, FuncDataPLGfx& target)
{
    const bool emptyArchitecture = subsystem.IsEmptyArchitecture();
    if ((subsystem.IsPLDirect() || emptyArchitecture) && subsystem.GetLayoutId() != -1) {
        if (emptyArchitecture) {
            subsystem.SetCorrect(0);
            subsystem.SetPLFrom(PLDirect);
        }
        const long id = TransformSBToPLGfxData(subsystem.GetLayoutId(), &subsystem, 0, 1);
        CLayoutElement* element = id >= 1 ? FindLayoutElementByLayoutId(subsystem.GetLayoutId()) : nullptr;
        CIdRefList* references = element ? element->GetSBRefs() : nullptr;
        if (!references)
            return 0;
        element->SetDocumentation(subsystem.GetDocumentation());
        // The conversion has already recorded the subsystem on its layout element.
        references->IdRefAdd(id);
        target.AttachSBRef(id);
        return id;
    }
    std::set<long> layoutIds;
    for (const BElement* element : subsystem.GetElements(0)) {
        if (element->IsLinkedToLayout())
            layoutIds.insert(element->GetLayoutElementId());
    }
    if (layoutIds.empty())
        return 0;
    const long id = TransformSBToPLGfxData(*layoutIds.begin(), &subsystem, 0, 1);
    if (id < 1)
        return 0;
    target.AttachSBRef(id);
    return id;
}

// ---- Templates

int CPLDiagramData::InsertMapsIntoPL(const ElementMap& elements, const SubsystemMap& subsystems, const IdMap& layoutIds,
                                     const LayoutMatrixSpace::CLayoutObjectList& objects, FuncDataPLGfx* safetyFunction)
{
    // An element whose addition failed is treated as one not placed: its template id could
    // name an unrelated element of this model.
    IdMap newElementIds;
    for (const auto& [templateId, element] : elements) {
        const auto placed = layoutIds.find(element.GetLayoutElementId());
        if (placed == layoutIds.end())
            continue;
        BElement added(element);
        added.SetLayoutElementId(placed->second);
        if (const long id = AddElement(added); id >= 1)
            newElementIds.emplace(templateId, id);
    }

    IdMap newSubsystemIds;
    std::set<long> dropped;
    for (const auto& [templateId, templateSubsystem] : subsystems) {
        std::set<long> references;
        templateSubsystem.GetElementsRefs(references, 0);
        if (std::any_of(references.begin(), references.end(), [&](long id) { return !newElementIds.count(id); })) {
            dropped.insert(templateId);
            continue;
        }
        SubsistemaPLGfx subsystem(templateSubsystem);
        renumberElementRefs(subsystem, newElementIds);
        // A failed addition leaves 0 in the safety function, which names no subsystem and
        // which every lookup passes over.
        newSubsystemIds.emplace(templateId, AddSubsystem(subsystem));
    }

    if (safetyFunction) {
        std::set<long>& ids = safetyFunction->GetPLGfxSubsystems()->IdRefGetSetNonConst();
        for (long id : dropped)
            ids.erase(id);
        ids = remapped(ids, newSubsystemIds, true);
    }
    std::erase_if(newSubsystemIds, [](const auto& entry) { return entry.second == 0; });
    for (LayoutMatrixSpace::CLayoutObject* object : objects) {
        auto* element = dynamic_cast<CLayoutElement*>(object);
        if (CIdRefList* references = element ? element->GetSBRefs() : nullptr)
            references->IdRefGetSetNonConst() = remapped(references->IdRefGetSet(), newSubsystemIds, false);
    }
    return int(newSubsystemIds.size());
}

// ---- Device catalogs

long CPLDiagramData::AddESSolutionAsSB(CLayoutElement* element, ESDCatalogData::ESafetySolution* solution,
                                       const QString* manufacturer, int replaceImage)
{
    if (!element)
        return 0;
    if (!solution || !element->CouldBeSubsystem() || !element->GetSBRefs() || !solution->HasPLData())
        return -1;
    if (manufacturer)
        element->SetManufacturer(*manufacturer);
    const long id = TransformSBToPLGfxData(element->GetId(), solution, 1, replaceImage);
    if (id >= 1)
        element->GetSBRefs()->IdRefAdd(id);
    return id;
}

long CPLDiagramData::AddESSolutionAsSF(const QString& prefix, long accessPointId,
                                       const ESDCatalogData::ESafetySolution& solution)
{
    if (!solution.IsSafety())
        return -1;
    FuncDataPLGfx safetyFunction;
    safetyFunction.SetName(prefix.isEmpty() ? solution.GetName()
                                            : QStringLiteral("%1-%2").arg(prefix, solution.GetName()));
    safetyFunction.SetIEC61800Type(solution.GetIECType());
    safetyFunction.SetPLrOption(PLrDirect);
    safetyFunction.SetDirectPLr(solution.GetPL());
    safetyFunction.SetAccessPointId(qint32(accessPointId));
    return AddSafetyFunction(safetyFunction);
}

} // namespace PerformanceLevelCalculation
