#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"

#include <vector>

namespace PerformanceLevelCalculation {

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

int CPLDiagramData::GetSetOfSFSharingElectromechanicalComponentsOfType(const FuncDataPLGfx* safetyFunction,
                                                                       typeOfSB type,
                                                                       std::set<long>& safetyFunctionIds) const
{
    if (!safetyFunction)
        return 0;
    safetyFunctionIds.clear();
    for (long subsystemId : safetyFunction->GetPLGfxSubsystems()->IdRefGetSet()) {
        const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
        if (!subsystem || subsystem->IsPLDirect() || GetSBType(subsystemId) != type)
            continue;
        std::set<long> elementIds;
        subsystem->GetElementsRefs(elementIds, 0);
        for (long elementId : elementIds)
            GetSFRefsForElementRef(elementId, safetyFunctionIds, 1);
    }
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
