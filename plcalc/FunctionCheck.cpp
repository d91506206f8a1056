#include "plcalc/FunctionCheck.h"

#include "plcalc/FuncData.h"
#include "plcalc/RequiredLevel.h"
#include "plcalc/SubsystemCheck.h"

namespace PerformanceLevelCalculation {

FunctionCheck::PL FunctionCheck::ComputePL(FuncData& function)
{
    return computePL(function, nullptr);
}

// The correct marks are not stored with the project, and an edit below the function leaves them
// as the tree's last check found them: each subsystem is recalculated and checked again before
// the function is judged on them, and its PFH counts only once it is recalculated.
FunctionCheck::PL FunctionCheck::computePL(FuncData& function, std::set<const Subsistema*>* failing)
{
    bool correct = true;
    if (FuncData::SubsystemList* subsystems = function.GetSubsistemas())
        for (const std::unique_ptr<Subsistema>& subsystem : *subsystems) {
            if (!subsystem)
                continue;
            subsystem->ReCalculate(*subsystem, 1, 0);
            const SubsystemCheck check(*subsystem);
            subsystem->SetCorrect(check.IsCorrect() ? 1 : 0);
            correct = correct && check.IsCorrect();
            if (failing && !check.Passes())
                failing->insert(subsystem.get());
        }
    PL result;
    result.determined = function.ComputePFh() && correct;
    if (result.determined)
        result.pl = function.ComputePLfromPFh(function.GetPFh());
    return result;
}

bool FunctionCheck::IsInsufficient(const PL& result, char plr, bool levelIsSIL)
{
    return !result.determined || RequiredLevel::PLFor(plr, levelIsSIL) > result.pl;
}

FunctionCheck::FunctionCheck(FuncData& function, bool levelIsSIL)
{
    // Also with a failing subsystem: its PFH is summed, as the tree sums it.
    m_reached = computePL(function, &m_failing);
    m_passes = m_failing.empty() && !IsInsufficient(m_reached, function.GetPLr(), levelIsSIL);
}

} // namespace PerformanceLevelCalculation
