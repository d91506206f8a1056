#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"
#include "riskdata/CAccessPoints.h"

#include <QDebug>

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using RisksAssessmentSpace::CRiskZone;

namespace {

bool referencesNoElement(const SubsistemaPLGfx& subsystem)
{
    std::set<long> ids;
    return subsystem.GetElementsRefs(ids, 0) == 0;
}

} // namespace

// ---- Elements

int CPLDiagramData::DeleteElementRef(long elementId)
{
    if (!ElementsMap.erase(elementId))
        return 0;
    ElementIds.FreeId(quint32(elementId));
    return 1;
}

int CPLDiagramData::DeleteElementFromAllSubsystems(long elementId, const BElement* element)
{
    // Only the layout element is kept: the cascade below may change the element map.
    CLayoutElement* layoutElement = element ? FindLayoutElementByLayoutId(element->GetLayoutElementId()) : nullptr;
    int removed = 0;
    std::vector<long> emptied;
    for (auto& [id, subsystem] : SubsystemsMap) {
        const int here = subsystem.DeleteElementRef(elementId);
        removed += here;
        if (here && referencesNoElement(subsystem))
            emptied.push_back(id);
    }
    for (long id : emptied) {
        if (CIdRefList* references = layoutElement ? layoutElement->GetSBRefs() : nullptr)
            references->IdRefRemove(id);
        DeleteSubsystem(id);
    }
    return removed;
}

int CPLDiagramData::DeleteElement(long elementId)
{
    const BElement* element = GetElById(elementId);
    if (!element)
        return 0;
    DeleteElementFromAllSubsystems(elementId, element);
    return DeleteElementRef(elementId);
}

// ---- Subsystems

int CPLDiagramData::DeleteSubsystem(long subsystemId)
{
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem)
        return 0;
    std::list<long> elementIds;
    subsystem->GetElementsRefs(elementIds, 0);
    // Each deletion may empty and delete this subsystem, so it is looked up every time; an
    // element it no longer names is left to its other users.
    for (long elementId : elementIds) {
        subsystem = GetSBById(subsystemId);
        if (subsystem && subsystem->IsElementRefOnSB(elementId) && IsUniqueElIdRef(elementId))
            DeleteElement(elementId);
    }
    // Gone already when its last element went: it was erased and given back then.
    if (SBExits(subsystemId)) {
        RemoveSubsystemRefFromAllSF(subsystemId);
        EraseSubsystem(subsystemId);
    }
    return 1;
}

void CPLDiagramData::EraseSubsystem(long subsystemId)
{
    SubsystemsMap.erase(subsystemId);
    SubsystemIds.FreeId(quint32(subsystemId));
    // A layout element naming a freed id would carry whatever subsystem takes it next.
    CLayoutObjectList carriers;
    GetLayoutElementWithSubsystemRef(subsystemId, carriers);
    for (CLayoutObject* object : carriers) {
        if (CIdRefList* references = static_cast<CLayoutElement*>(object)->GetSBRefs())
            references->IdRefRemove(subsystemId);
    }
}

int CPLDiagramData::RemoveSubsystemRefFromAllSF(long subsystemId)
{
    int held = 0;
    for (auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (!safetyFunction.DetachSBRef(subsystemId))
            continue;
        held = 1;
        ReCalculate(id);
    }
    return held;
}

int CPLDiagramData::RemoveElementRefFromSB(long subsystemId, long elementId)
{
    SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    return subsystem ? subsystem->DeleteElementRef(elementId) : 0;
}

int CPLDiagramData::DeleteSBRefFromLayoutElement(long subsystemId, long layoutId)
{
    CLayoutElement* layoutElement = FindLayoutElementByLayoutId(layoutId);
    CIdRefList* references = layoutElement ? layoutElement->GetSBRefs() : nullptr;
    return references ? references->IdRefRemove(subsystemId) : 0;
}

int CPLDiagramData::DetachSubsystem(long subsystemId, CLayoutElement* layoutElement, int& deleted)
{
    // Without the layout element going there is nothing to detach from.
    if (!layoutElement)
        return 0;
    CLayoutObjectList carriers;
    if (LayoutObjects && GetLayoutElementWithSubsystemRef(subsystemId, carriers) > 1) {
        deleted = 0;
        int result = 1;
        CIdRefList* references = layoutElement->GetSBRefs();
        if (!references || !references->IdRefRemove(subsystemId)) {
            qDebug().noquote() << QStringLiteral("\nCPLDiagramData::DetachSubsystem: ERROR detaching subsystem %1")
                                      .arg(subsystemId);
            result = 0;
        }
        const long elementId = GetElRefByLayoutId(layoutElement->GetId());
        if (elementId != -1) {
            RemoveElementRefFromSB(subsystemId, elementId);
            if (IsNonReferencedEl(elementId))
                DeleteElementRef(elementId);
        }
        // Its PL and PFH, and so those of its safety functions, must no longer count the
        // device it has just lost.
        if (SubsistemaPLGfx* subsystem = GetSBById(subsystemId))
            subsystem->ReCalculate(*subsystem, 1, elementsContext());
        return result;
    }
    deleted = 1;
    if (DeleteSubsystem(subsystemId))
        return 1;
    qDebug().noquote() << QStringLiteral("\nCPLDiagramData::DetachSubsystem: ERROR deleting subsystem %1").arg(subsystemId);
    return 0;
}

int CPLDiagramData::DetachSubsystems(CLayoutElement* layoutElement)
{
    const CIdRefList* references = layoutElement ? layoutElement->GetSBRefs() : nullptr;
    if (!references || references->IdRefGetcount() == 0)
        return 0;
    const std::set<long> subsystemIds = references->IdRefGetSet();
    int detached = 0;
    for (long id : subsystemIds) {
        int deleted = 0;
        detached += DetachSubsystem(id, layoutElement, deleted);
    }
    return detached;
}

// ---- Subsystems leaving safety functions

int CPLDiagramData::ClearNopForSBComponents(long subsystemId)
{
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem || subsystem->IsPLDirect())
        return 0;
    std::set<long> elementIds;
    subsystem->GetElementsRefs(elementIds, 0);
    int cleared = 0;
    for (long elementId : elementIds) {
        if (BElement* element = GetElById(elementId)) {
            element->SetNop(0);
            ++cleared;
        }
    }
    return cleared;
}

int CPLDiagramData::DeleteSBFromSafetyFunction(FuncDataPLGfx* safetyFunction, long subsystemId, int deleteIfUnshared)
{
    if (!safetyFunction || !safetyFunction->SBExists(subsystemId))
        return 0;
    if (deleteIfUnshared && !IsSharedSB(subsystemId))
        return DeleteSubsystem(subsystemId);
    ClearNopForSBComponents(subsystemId);
    return safetyFunction->DetachSBRef(subsystemId);
}

std::set<long> CPLDiagramData::DeleteAllSubsystemsFromSafetyFunction(long safetyFunctionId)
{
    FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    if (!safetyFunction)
        return {};
    const std::set<long> subsystemIds = safetyFunction->GetPLGfxSubsystems()->IdRefGetSet();
    for (long id : subsystemIds) {
        ClearNopForSBComponents(id);
        safetyFunction->DetachSBRef(id);
    }
    return subsystemIds;
}

int CPLDiagramData::DeleteSafetyFunctionSBsofType(long safetyFunctionId, typeOfSB type)
{
    return DeleteSafetyFunctionSBsofType(GetSafetyFunctionById(safetyFunctionId), type);
}

int CPLDiagramData::DeleteSafetyFunctionSBsofType(FuncDataPLGfx* safetyFunction, typeOfSB type)
{
    if (!safetyFunction)
        return 0;
    std::list<long> ofType;
    GetSafetyFunctionSBsOfType(safetyFunction, type, ofType, false, 0);
    int removed = 0;
    for (long id : ofType) {
        if (!safetyFunction->SBExists(id))
            continue;
        ClearNopForSBComponents(id);
        removed += safetyFunction->DetachSBRef(id);
    }
    return removed;
}

// ---- Safety functions

int CPLDiagramData::DeleteSFRefsOnRiskAssesment(long safetyFunctionId)
{
    if (!AccessPoints)
        return 0;
    int unlinked = 0;
    for (int index = 0; index < AccessPoints->GetCount(); ++index) {
        if (CRiskZone* point = AccessPoints->GetAt(index))
            unlinked += point->DeleteSFRefFromCorrectiveMeasures(quint32(safetyFunctionId));
    }
    return unlinked;
}

int CPLDiagramData::DeleteSafetyFunction(long safetyFunctionId)
{
    if (!SFExits(safetyFunctionId))
        return 0;
    const long accessPointId = GetAccessPointIdForSF(safetyFunctionId);
    DeleteSFRefsOnRiskAssesment(safetyFunctionId);
    DeleteAllSubsystemsFromSafetyFunction(safetyFunctionId);
    SafetyFunctionsMap.erase(safetyFunctionId);
    SafetyFunctionIds.FreeId(quint32(safetyFunctionId));
    ResortSafetyFunctionsOnAP(accessPointId);
    return 1;
}

int CPLDiagramData::DeleteSafetyFunctionsByAccessPoint(long accessPointId, std::set<long>& deleted)
{
    deleted.clear();
    for (long id : GetSafetyFunctionsbyAPId(accessPointId)) {
        if (DeleteSafetyFunction(id))
            deleted.insert(id);
    }
    return deleted.empty() ? 0 : 1;
}

// ---- Cleaning after a project is read

int CPLDiagramData::DeleteEmptySubsystems(const std::list<long>& candidates, std::list<long>& deleted)
{
    deleted.clear();
    for (long id : candidates) {
        const SubsistemaPLGfx* subsystem = GetSBById(id);
        if (!subsystem || !referencesNoElement(*subsystem))
            continue;
        EraseSubsystem(id);
        deleted.push_back(id);
    }
    for (auto& entry : SafetyFunctionsMap) {
        for (long id : deleted)
            entry.second.DetachSBRef(id);
    }
    return int(deleted.size());
}

int CPLDiagramData::RemoveNonExistingLayoutReferences()
{
    // Without the layout every layout id would count as missing.
    if (!LayoutObjects)
        return 0;
    std::set<long> missing;
    std::list<long> candidates;
    for (auto& [id, subsystem] : SubsystemsMap) {
        std::set<long> layoutIds;
        GetAllLayoutIdRefs(&subsystem, layoutIds, 0, true);
        bool candidate = false;
        for (long layoutId : layoutIds) {
            if (FindLayoutElementByLayoutId(layoutId))
                continue;
            subsystem.DeleteElementRef(GetElRefByLayoutId(layoutId));
            missing.insert(layoutId);
            candidate = true;
        }
        if (candidate)
            candidates.push_back(id);
    }
    std::list<long> deleted;
    DeleteEmptySubsystems(candidates, deleted);
    return int(missing.size());
}

void CPLDiagramData::ResetSFArchitecturesToInitialState()
{
    for (auto& entry : SafetyFunctionsMap)
        entry.second.GetPLGfxSubsystems()->IdRefClear();
    for (auto& entry : SubsystemsMap) {
        SubsistemaPLGfx& subsystem = entry.second;
        if (!subsystem.IsMTTFdDirect())
            subsystem.SetChannelsMTTFd(0.0);
        if (!subsystem.IsPLDirect() && !subsystem.IsPLPFhBinded()) {
            subsystem.SetChannelsPFh(0.0);
            subsystem.SetPL(NoPL);
            subsystem.SetCorrect(0);
            subsystem.SetNop(0);
        }
    }
    for (auto& entry : ElementsMap)
        entry.second.SetNop(0);
}

} // namespace PerformanceLevelCalculation
