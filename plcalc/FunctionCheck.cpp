#include "plcalc/FunctionCheck.h"

#include "plcalc/FuncData.h"
#include "plcalc/SubsystemCheck.h"

namespace PerformanceLevelCalculation {

FunctionCheck::PL FunctionCheck::ComputePL(FuncData& function)
{
    // The sum is taken first and stays the function's PFH; the recalculation that follows
    // refreshes the subsystems for the next one.
    PL result;
    result.determined = function.ComputePFh() && function.AreComponentsCorrect();
    if (result.determined)
        result.pl = function.ComputePLfromPFh(function.GetPFh());
    return result;
}

bool FunctionCheck::IsInsufficient(const PL& result, char plr)
{
    return !result.determined || plr > result.pl;
}

FunctionCheck::FunctionCheck(FuncData& function)
{
    // The correct marks are not stored with the project: until the tree checked the subsystems
    // they say nothing of them.
    if (FuncData::SubsystemList* subsystems = function.GetSubsistemas())
        for (const std::unique_ptr<Subsistema>& subsystem : *subsystems) {
            if (!subsystem)
                continue;
            const SubsystemCheck check(*subsystem);
            subsystem->SetCorrect(check.IsCorrect() ? 1 : 0);
            if (!check.Passes())
                m_failing.insert(subsystem.get());
        }
    // Also for a failing subsystem: its PFH is summed, as the tree sums it.
    const bool insufficient = IsInsufficient(ComputePL(function), function.GetPLr());
    m_passes = m_failing.empty() && !insufficient;
}

} // namespace PerformanceLevelCalculation
