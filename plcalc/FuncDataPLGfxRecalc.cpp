#include "plcalc/FuncDataPLGfx.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

// Every subsystem is recalculated, also after one has failed.
int FuncDataPLGfx::ReCalculate(const std::vector<PLSubsystemInterface*>& subsystems, ElementMap& elements,
                               int recalcBlocks)
{
    int result = 1;
    for (PLSubsystemInterface* subsystem : subsystems) {
        PLCommonSubsystemData* data = subsystem ? subsystem->GetSubsystemData() : nullptr;
        if (data && !subsystem->ReCalculate(*data, recalcBlocks, BloquePLGfx::ContextOf(elements)))
            result = 0;
    }
    return result;
}

int FuncDataPLGfx::ComputePFh(const std::vector<PLSubsystemInterface*>& subsystems)
{
    double pfh = 0.0;
    int complete = subsystems.empty() ? 0 : 1;
    for (PLSubsystemInterface* subsystem : subsystems) {
        if (const PLCommonSubsystemData* data = subsystem ? subsystem->GetSubsystemData() : nullptr)
            pfh += data->GetPFh();
        else
            complete = 0;
    }
    SetPFh(pfh);
    return complete;
}

// As in the standard model, a subsystem excluded from faults through all its elements has
// no PFH to give a letter and counts with its category's letter, as one excluded as a
// whole does.
char FuncDataPLGfx::ComputePLfromPFh(double pfh, const std::vector<PLSubsystemInterface*>& subsystems,
                                     long context) const
{
    char lowest = NoPL;
    bool first = true;
    bool allExcluded = !subsystems.empty();
    for (PLSubsystemInterface* subsystem : subsystems) {
        const PLCommonSubsystemData* data = subsystem ? subsystem->GetSubsystemData() : nullptr;
        if (!data) {
            allExcluded = false;
            continue;
        }
        const bool excluded = subsystem->IsFaultExclusion(*data, context) != 0;
        allExcluded = allExcluded && excluded;
        const char pl = excluded ? data->GetPLForFEByCat() : data->GetPL();
        lowest = first ? pl : std::min(lowest, pl);
        first = false;
    }
    if (allExcluded)
        return lowest;
    return std::min(lowest, PLCommonSubsystemData::ComputePLfromPFh(pfh));
}

} // namespace PerformanceLevelCalculation
