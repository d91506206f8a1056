#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"
#include "plcalc/PLWarningTexts.h"

namespace PerformanceLevelCalculation {

int CPLDiagramData::Verify(SubsistemaPLGfx& subsystem, sbVerifyFlags flags, std::vector<SBError>& errors)
{
    return subsystem.PLSubsystemInterface::Verify(subsystem, flags, errors, elementsContext());
}

int CPLDiagramData::Verify(LayoutMatrixSpace::CLayoutElement* element, sbVerifyFlags flags,
                           std::vector<SBError>& errors)
{
    const LayoutMatrixSpace::CIdRefList* references = element ? element->GetSBRefs() : nullptr;
    if (!references || references->IdRefGetcount() == 0)
        return 0;
    int result = 1;
    for (long id : references->IdRefGetSet()) {
        if (SubsistemaPLGfx* subsystem = GetSBById(id))
            result &= Verify(*subsystem, flags, errors);
    }
    return result;
}

int CPLDiagramData::Verify(FuncDataPLGfx* safetyFunction)
{
    std::vector<SBError> discarded;
    if (!safetyFunction)
        return 0;
    std::vector<PLSubsystemInterface*> subsystems = safetyFunction->GetSubsystemInterfaces(subsystemsContext());
    return safetyFunction->Verify(subsystems, ElementsMap, discarded, RequiredLevelsAreSIL());
}

int CPLDiagramData::Verify(FuncDataPLGfx* safetyFunction, std::vector<SBError>& errors)
{
    if (!safetyFunction)
        return 0;
    std::vector<PLSubsystemInterface*> subsystems = safetyFunction->GetSubsystemInterfaces(subsystemsContext());
    const int result = safetyFunction->Verify(subsystems, ElementsMap, errors, RequiredLevelsAreSIL());
    if (safetyFunction->GetNop() == 0.0)
        errors.emplace_back(1, PLWarningTexts::Format(NoOperationsPerYear, {safetyFunction->GetName()}));
    return result;
}

int CPLDiagramData::Verify(sbVerifyFlags flags, std::vector<SBError>& errors)
{
    int result = 1;
    for (auto& [id, subsystem] : SubsystemsMap)
        result &= Verify(subsystem, flags, errors);
    return result;
}

int CPLDiagramData::VerifySFComponentsOfType(FuncDataPLGfx* safetyFunction, int type, std::vector<SBError>& errors)
{
    if (!safetyFunction)
        return 0;
    int result = 1;
    for (long id : safetyFunction->GetPLGfxSubsystems()->IdRefGetSet()) {
        if (GetSBType(id) != type)
            continue;
        SubsistemaPLGfx* subsystem = GetSBById(id);
        result &= subsystem ? Verify(*subsystem, VerifyAll, errors) : 0;
    }
    return result;
}

// Judged by what this call added, so that a caller's earlier entries do not count.
int CPLDiagramData::VerifyZone(long accessPointId, std::vector<SBError>& errors)
{
    const size_t before = errors.size();
    for (auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (safetyFunction.GetAccessPointId() == accessPointId)
            Verify(&safetyFunction, errors);
    }
    return errors.size() == before ? 1 : 0;
}

} // namespace PerformanceLevelCalculation
