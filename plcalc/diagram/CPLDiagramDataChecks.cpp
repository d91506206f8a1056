#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"

#include <algorithm>
#include <list>
#include <vector>

namespace PerformanceLevelCalculation {

namespace {

// The elements of the function's subsystems of the kind whose PL is not given directly.
std::set<long> electromechanicalElementRefs(const CPLDiagramData& model, const FuncDataPLGfx& safetyFunction,
                                            CPLDiagramData::typeOfSB type)
{
    std::set<long> elementIds;
    for (long subsystemId : safetyFunction.GetPLGfxSubsystems()->IdRefGetSet()) {
        const SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
        if (subsystem && !subsystem->IsPLDirect() && model.GetSBType(subsystemId) == type)
            subsystem->GetElementsRefs(elementIds, 1);
    }
    return elementIds;
}

} // namespace

int CPLDiagramData::AreSFIdsCorrelative() const
{
    long expected = 1;
    for (const auto& entry : SafetyFunctionsMap) {
        if (entry.first != expected++)
            return 0;
    }
    return 1;
}

int CPLDiagramData::AreSafetyComponentsCorrect(FuncDataPLGfx* safetyFunction)
{
    if (!safetyFunction || (SubsystemsMap.empty() && ElementsMap.empty()))
        return 0;
    return safetyFunction->AreComponentsCorrect(safetyFunction->GetSubsystemInterfaces(subsystemsContext()), ElementsMap);
}

int CPLDiagramData::SBIsFaultExclusion(const SubsistemaPLGfx* subsystem) const
{
    if (!subsystem || subsystem->IsPLDirect())
        return 0;
    return subsystem->IsFaultExclusion(*subsystem, elementsContext());
}

int CPLDiagramData::AreElementsIdRefsUnique(const std::list<long>& elementIds) const
{
    return std::all_of(elementIds.begin(), elementIds.end(), [this](long id) { return IsUniqueElIdRef(id) != 0; })
        ? 1
        : 0;
}

int CPLDiagramData::AreSFElectromechanicalElementsNonShared(long safetyFunctionId) const
{
    const FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    return safetyFunction ? AreSFElectromechanicalElementsNonShared(safetyFunction) : -1;
}

int CPLDiagramData::AreSFElectromechanicalElementsNonShared(const FuncDataPLGfx* safetyFunction) const
{
    if (!safetyFunction)
        return -1;
    const std::set<long>& subsystemIds = safetyFunction->GetPLGfxSubsystems()->IdRefGetSet();
    if (subsystemIds.empty())
        return -1;
    bool electromechanical = false;
    for (long subsystemId : subsystemIds) {
        const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
        if (!subsystem || subsystem->IsPLDirect())
            continue;
        electromechanical = true;
        std::list<long> elementIds;
        subsystem->GetElementsRefs(elementIds, 0);
        if (!AreElementsIdRefsUnique(elementIds))
            return 0;
    }
    // Levels given directly, or subsystem ids a damaged file left without a subsystem, are no
    // electromechanical part that could be judged unshared.
    return electromechanical ? 1 : 0;
}

bool CPLDiagramData::HasAnyElectromechanicalComponentShared(const FuncDataPLGfx* safetyFunction, typeOfSB type) const
{
    if (!safetyFunction)
        return false;
    const std::set<long> elementIds = electromechanicalElementRefs(*this, *safetyFunction, type);
    return std::any_of(elementIds.begin(), elementIds.end(), [this](long id) { return IsUniqueElIdRefOnSFs(id) == 0; });
}

int CPLDiagramData::GetSetOfSFSharingElectromechanicalComponentsOfType(const FuncDataPLGfx* safetyFunction,
                                                                       typeOfSB type,
                                                                       std::set<long>& safetyFunctionIds) const
{
    if (!safetyFunction)
        return 0;
    safetyFunctionIds.clear();
    for (long elementId : electromechanicalElementRefs(*this, *safetyFunction, type))
        GetSFRefsForElementRef(elementId, safetyFunctionIds, 1);
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::IsLogicSBListValidForLinking(const std::list<long>& subsystemIds, long& logicId,
                                                 LayoutMatrixSpace::CLayoutObjectList& ioModules) const
{
    ioModules.clear();
    std::set<long> layoutIds;
    for (long subsystemId : subsystemIds) {
        if (GetAllLayoutIdRefs(subsystemId, layoutIds, true) > 0)
            break;
    }
    if (layoutIds.empty())
        return 0;
    std::vector<long> candidates;
    for (long layoutId : layoutIds) {
        LayoutMatrixSpace::CLayoutElement* element = FindLayoutElementByLayoutId(layoutId);
        if (!element)
            continue;
        if (element->IsPLC() || element->IsSafetyRelay())
            candidates.push_back(element->GetId());
        else if (element->IsIOModule())
            ioModules.push_back(element);
    }
    logicId = candidates.size() == 1 ? candidates.front() : -1;
    return logicId != -1 ? 1 : 0;
}

} // namespace PerformanceLevelCalculation
