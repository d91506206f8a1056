#include "plcalc/diagram/CPLDiagramData.h"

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

} // namespace PerformanceLevelCalculation
