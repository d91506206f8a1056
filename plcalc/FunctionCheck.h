#pragma once

#include "plcalc/PLTypes.h"

#include <set>

namespace PerformanceLevelCalculation {

class FuncData;
class Subsistema;

// The verdict the PL tree gives a safety function of the standard PL model, for whatever
// judges the function outside the tree: its subsystems checked first, their correct marks left
// as the tree's checks leave them, then its PL against its PLr.
class FunctionCheck
{
public:
    // A function's PL as the tree decides it: its subsystems recalculated in full and checked,
    // their correct marks set by the checks, then the sum of their PFH. Not determined without
    // subsystems or with one not correct.
    struct PL
    {
        bool determined = false;
        char pl = NoPL;
    };
    static PL ComputePL(FuncData& function);
    // No PL, or one below the PLr, or below the PL the SIL needs when the stored level is a SIL
    // code (no level is never above it).
    static bool IsInsufficient(const PL& result, char plr, bool levelIsSIL);

    FunctionCheck(FuncData& function, bool levelIsSIL);

    bool Passes() const { return m_passes; }
    // The PL the function reaches, as the tree shows it: none while a subsystem is not correct.
    char ReachedPL() const { return m_reached.pl; }
    bool SubsystemsPass() const { return m_failing.empty(); }
    bool SubsystemPasses(const Subsistema& subsystem) const { return !m_failing.count(&subsystem); }

private:
    // The failing subsystems are collected into failing when it is given.
    static PL computePL(FuncData& function, std::set<const Subsistema*>* failing);

    std::set<const Subsistema*> m_failing;
    PL m_reached;
    bool m_passes = false;
};

} // namespace PerformanceLevelCalculation
