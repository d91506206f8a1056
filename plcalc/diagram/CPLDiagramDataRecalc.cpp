#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutElement;

int CPLDiagramData::ReCalculate(long safetyFunctionId)
{
    FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    if (!safetyFunction)
        return 0;
    return safetyFunction->ReCalculate(safetyFunction->GetSubsystemInterfaces(subsystemsContext()), ElementsMap, 1);
}

int CPLDiagramData::ReCalculateSetOfSF(const std::set<long>& safetyFunctionIds)
{
    int recalculated = 0;
    for (long id : safetyFunctionIds) {
        if (SFExits(id)) {
            ReCalculate(id);
            ++recalculated;
        }
    }
    return recalculated;
}

// A shared subsystem is recalculated with each of its safety functions.
int CPLDiagramData::ReCalculateAllSafetyFunctions()
{
    int result = 1;
    for (const auto& entry : SafetyFunctionsMap) {
        if (!ReCalculate(entry.first))
            result = 0;
    }
    return result;
}

int CPLDiagramData::ReCalculateAllSubsystems()
{
    int result = 1;
    for (auto& entry : SubsystemsMap) {
        if (!entry.second.ReCalculate(entry.second, 1, elementsContext()))
            result = 0;
    }
    return result;
}

int CPLDiagramData::ReCalculateElement(const CLayoutElement* element)
{
    const CIdRefList* references = element ? element->GetSBRefs() : nullptr;
    if (!references || references->IdRefGetcount() == 0)
        return 0;
    for (long id : references->IdRefGetSet()) {
        if (SubsistemaPLGfx* subsystem = GetSBById(id))
            subsystem->ReCalculate(*subsystem, 1, elementsContext());
    }
    return 1;
}

int CPLDiagramData::SBComputeDCAvg(SubsistemaPLGfx* subsystem)
{
    return subsystem ? subsystem->ComputeDCAvgCh(*subsystem, elementsContext()) : 0;
}

int CPLDiagramData::SBComputeMMTFdCh(SubsistemaPLGfx* subsystem)
{
    return subsystem ? subsystem->ComputeMMTFdCh(*subsystem, elementsContext()) : 0;
}

int CPLDiagramData::ComputePFh(FuncDataPLGfx* safetyFunction)
{
    return safetyFunction ? safetyFunction->ComputePFh(safetyFunction->GetSubsystemInterfaces(subsystemsContext()))
                          : 0;
}

char CPLDiagramData::ComputePLfromPFh(FuncDataPLGfx* safetyFunction)
{
    if (!safetyFunction)
        return NoPL;
    return safetyFunction->ComputePLfromPFh(safetyFunction->GetPFh(),
                                            safetyFunction->GetSubsystemInterfaces(subsystemsContext()),
                                            elementsContext());
}

char CPLDiagramData::ReachedPL(FuncDataPLGfx* safetyFunction)
{
    if (!ComputePFh(safetyFunction) || !AreSafetyComponentsCorrect(safetyFunction))
        return NoPL;
    return ComputePLfromPFh(safetyFunction);
}

double CPLDiagramData::ComputeNopForElement(long elementId) const
{
    if (!BElementExists(elementId))
        return 0.0;
    std::set<long> users;
    GetSFRefsForElementRef(elementId, users, 0);
    return GetNopForSFSet(users);
}

// An element of several subsystems of the kind counts once for each.
int CPLDiagramData::AssignNoptoSBRefSetOfType(const std::set<long>* subsystemIds, typeOfSB type, double nop)
{
    if (!subsystemIds)
        return 0;
    int assigned = 0;
    for (long id : *subsystemIds) {
        const SubsistemaPLGfx* subsystem = GetSBById(id);
        if (!subsystem || subsystem->IsPLDirect() || GetSBType(id) != type)
            continue;
        std::set<long> elementIds;
        subsystem->GetElementsRefs(elementIds, 0);
        for (long elementId : elementIds) {
            if (BElement* element = GetElById(elementId)) {
                element->SetNop(nop);
                ++assigned;
            }
        }
    }
    return assigned;
}

} // namespace PerformanceLevelCalculation
