#pragma once

#include <vector>

namespace PerformanceLevelCalculation {

class Subsistema;

// The checks a subsystem of the standard PL model is held against, as the PL tree and its
// report judge it. The subsystem is only read: the correct mark its function's PL rests on is
// left for the caller to set, because a report must mark it just as the tree does.
class SubsystemCheck
{
public:
    // What a check found, in the order the tree lists it.
    enum Finding {
        ShortMissionTime,
        NoBasicPrinciples,
        NoWellTriedPrinciples,
        NoWellTriedComponents,
        NoSingleFaultTolerance,
        HighDemandRate,
        AccumulatedFaultsLost,
        CategoryMTTFdTooLow,
        DirectCCFTooLow,
        MeasuresCCFTooLow,
        DCAvgBelowLow,
        DCAvgBelowHigh,
        NoDiagnostics,
        ChannelsMTTFdTooLow,
        Category1MTTFdTooLow,
        NoPFh,
        TestChannelMTTFdTooLow,
    };

    explicit SubsystemCheck(Subsistema& subsystem);

    const std::vector<Finding>& Findings() const { return m_findings; }
    // A subsystem that cannot fail has nothing more to meet, down to its channels.
    bool IsFaultExcluded() const { return m_faultExcluded; }
    // The findings that show the subsystem as faulty.
    static bool MarksFaulty(Finding finding);
    // The findings that leave the subsystem without a PL its function could be judged on, beside
    // a category that is not reached.
    static bool ClearsCorrect(Finding finding);
    bool IsCorrect() const;
    // Neither shown as faulty nor without a usable PL.
    bool Passes() const;

private:
    void checkCategory(Subsistema& subsystem);
    void checkDiagnostics(Subsistema& subsystem);

    std::vector<Finding> m_findings;
    bool m_faultExcluded = false;
    bool m_missesCategory = false;
};

} // namespace PerformanceLevelCalculation
