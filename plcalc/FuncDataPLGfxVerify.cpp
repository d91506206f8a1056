#include "plcalc/FuncDataPLGfx.h"

#include "plcalc/PLWarningTexts.h"
#include "plcalc/RequiredLevel.h"

namespace PerformanceLevelCalculation {

int FuncDataPLGfx::AreComponentsCorrect(const std::vector<PLSubsystemInterface*>& subsystems, ElementMap& elements)
{
    if (subsystems.empty())
        return 0;
    const long context = BloquePLGfx::ContextOf(elements);
    for (PLSubsystemInterface* subsystem : subsystems) {
        PLCommonSubsystemData* data = subsystem ? subsystem->GetSubsystemData() : nullptr;
        if (!data)
            continue;
        // The recalculation alone would let a subsystem that fails its category give its
        // function the PL of its table row, whatever the verification found. A PL entered
        // from a data sheet carries its category's requirements with it, as the subsystem's
        // verification holds: left unticked, they do not fail a function the log gives no
        // reason for.
        const int computed = subsystem->ReCalculate(*data, 1, context);
        const bool requirementsMet = subsystem->IsFaultExclusion(*data, context) || data->IsPLDirect()
                                     || !data->MissesCategoryRequirement();
        data->SetCorrect(computed && requirementsMet ? 1 : 0);
        if (!data->IsCorrect())
            return 0;
    }
    return 1;
}

// The subsystems first, so that a function is judged on its PL only when every part of
// it is sound.
int FuncDataPLGfx::Verify(std::vector<PLSubsystemInterface*>& subsystems, ElementMap& elements,
                          std::vector<SBError>& errors, bool levelIsSIL)
{
    const long context = BloquePLGfx::ContextOf(elements);
    int verdict = 1;
    int warnings = 0;
    for (PLSubsystemInterface* subsystem : subsystems) {
        PLCommonSubsystemData* data = subsystem ? subsystem->GetSubsystemData() : nullptr;
        if (!data) {
            verdict = 0;
            warnings = 1;
            continue;
        }
        verdict &= subsystem->Verify(*data, VerifyAll, errors, context);
        if (data->HasWarnings())
            warnings = 1;
    }
    if (verdict) {
        const auto fail = [&](int text) {
            errors.emplace_back(0, PLWarningTexts::Format(text, {GetName()}));
            verdict = 0;
        };
        if (!AreComponentsCorrect(subsystems, elements) || !ComputePFh(subsystems)) {
            fail(SafetyFunctionNotComputable);
        } else {
            const char achieved = ComputePLfromPFh(GetPFh(), subsystems, context);
            const char required = RequiredLevel::PLFor(GetPLr(), levelIsSIL);
            if (achieved == '-' || required == '-')
                fail(PLBelowPLr);
            // '-' sorts below 'a', so an undetermined PL is reported a second time here.
            if (required > achieved)
                fail(PLBelowPLr);
        }
    }
    SetWarnings(warnings);
    SetCorrect(verdict);
    return verdict;
}

} // namespace PerformanceLevelCalculation
