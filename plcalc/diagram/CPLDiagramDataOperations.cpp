#include "plcalc/diagram/CPLDiagramData.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

int CPLDiagramData::SubsystemHasSF(long subsystemId) const
{
    if (!AccessPoints)
        return 0;
    return std::any_of(SafetyFunctionsMap.begin(), SafetyFunctionsMap.end(),
                       [subsystemId](const auto& entry) {
                           return entry.second.GetPLGfxSubsystems()->IdRefExists(subsystemId) != 0;
                       })
        ? 1
        : 0;
}

// ---- Operations per year

int CPLDiagramData::UpdateSFNop(long safetyFunctionId)
{
    FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    return safetyFunction ? UpdateSFNop(safetyFunction) : 0;
}

// Each element's nop follows from the functions that use it alone. Other functions'
// elements are not given this element's value: an output element of another function
// would lose the sum of its own functions' nops.
int CPLDiagramData::UpdateSFNop(FuncDataPLGfx* safetyFunction)
{
    if (!safetyFunction)
        return 0;
    std::set<long> toRecalculate;
    for (long subsystemId : safetyFunction->GetPLGfxSubsystems()->IdRefGetSet()) {
        const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
        if (!subsystem || subsystem->IsPLDirect())
            continue;
        const typeOfSB type = GetSBType(subsystemId);
        if (type != SBOutput && type != SBInput)
            continue;
        std::list<long> elementIds;
        subsystem->GetElementsRefs(elementIds, 0);
        for (long elementId : elementIds) {
            std::set<long> users;
            if (GetSFRefsForElementRef(elementId, users, 0) == 0)
                continue;
            // Outputs switch for every function's demand, inputs see the busiest one.
            const double nop = type == SBOutput ? GetNopForSFSet(users) : GetMaxNopForSFSet(users);
            if (BElement* element = GetElById(elementId))
                element->SetNop(nop);
            toRecalculate.insert(users.begin(), users.end());
        }
    }
    if (!toRecalculate.empty())
        ReCalculateSetOfSF(toRecalculate);
    return 1;
}

int CPLDiagramData::UpdateSFNopsBySBRef(long subsystemId)
{
    std::set<long> users;
    if (GetSFRefsForSB(subsystemId, users, 0) == 0)
        return 0;
    UpdateSetSFNop(users);
    return 1;
}

void CPLDiagramData::UpdateSetSFNop(const std::set<long>& safetyFunctionIds)
{
    for (long id : safetyFunctionIds)
        UpdateSFNop(id);
}

int CPLDiagramData::UpdateRedundantSubsystemElements(long subsystemId, const BElement& source, int copyLayoutId,
                                                     int copyPicture)
{
    const long elementId = GetElementSelfRedundantOrDirectId(subsystemId);
    if (elementId < 1 || IsSBDirect(subsystemId))
        return 0;
    BElement* element = GetElById(elementId);
    if (!element)
        return 0;
    // Two elements on one layout element would make the layout look-ups ambiguous.
    if (copyLayoutId && source.IsLinkedToLayout()) {
        const long carrier = GetElRefByLayoutId(source.GetLayoutElementId());
        if (carrier != -1 && carrier != elementId)
            return 0;
    }
    element->CopyBasicInfo(source, copyLayoutId, copyPicture);
    return 1;
}

} // namespace PerformanceLevelCalculation
