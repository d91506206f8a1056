#include "plcalc/SubsystemCheck.h"

#include "plcalc/Subsistema.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

SubsystemCheck::SubsystemCheck(Subsistema& subsystem)
{
    if (subsystem.GetMT() < PLCommonSubsystemData::DefaultMissionTime)
        m_findings.push_back(ShortMissionTime);
    m_faultExcluded = subsystem.IsFaultExclusion(subsystem, 0) != 0;
    if (m_faultExcluded)
        return;
    m_missesCategory = subsystem.MissesCategoryRequirement();
    checkCategory(subsystem);
    checkDiagnostics(subsystem);
    const double firstMTTFd = subsystem.GetFirstCanal().GetMTTFd();
    const double testMTTFd = subsystem.GetTestCanal().GetMTTFd();
    if (subsystem.GetCategory() == Category2 && 0.5 * firstMTTFd > testMTTFd && !subsystem.IsMTTFdDirect())
        m_findings.push_back(TestChannelMTTFdTooLow);
}

void SubsystemCheck::checkCategory(Subsistema& subsystem)
{
    const sbCategories category = subsystem.GetCategory();
    if (subsystem.GetPLFrom() != PLFromCategory || category < CategoryB || category > Category4)
        return;
    // By requirement index.
    static constexpr Finding unconfirmed[] = {NoBasicPrinciples,      NoWellTriedPrinciples, NoWellTriedComponents,
                                              NoSingleFaultTolerance, HighDemandRate,        AccumulatedFaultsLost};
    for (const sbRequeriments requirement : subsystem.UnconfirmedRequirements())
        m_findings.push_back(unconfirmed[requirement]);
    const bool high = category == Category1 || category == Category4;
    const double lowest = high ? PLCommonSubsystemData::HighMTTFd : PLCommonSubsystemData::MinimumMTTFd;
    if (subsystem.PLCommonSubsystemData::GetMTTFd() < lowest)
        m_findings.push_back(CategoryMTTFdTooLow);
}

void SubsystemCheck::checkDiagnostics(Subsistema& subsystem)
{
    const sbCategories category = subsystem.GetCategory();
    const bool fromTables = subsystem.GetPLFrom() == PLFromCategory;
    const double mttfd = subsystem.PLCommonSubsystemData::GetMTTFd();
    if (subsystem.GetRequiredTestLvl() != 0 && fromTables) {
        // A score of unknown source counts as too low, as the diagram's verification takes it.
        if (subsystem.MissesCCFRequirement())
            m_findings.push_back(subsystem.GetCCFFrom() == CCFFromMeasures ? MeasuresCCFTooLow : DirectCCFTooLow);
        const double dcAvg = subsystem.GetDCFrom() == DCDirect ? subsystem.GetDirectDCAvg() : subsystem.GetChDCAvg();
        if ((category == Category2 || category == Category3) && dcAvg < PLCommonSubsystemData::LowDCAvg)
            m_findings.push_back(DCAvgBelowLow);
        if (category == Category4 && dcAvg < PLCommonSubsystemData::HighDCAvg)
            m_findings.push_back(DCAvgBelowHigh);
        return;
    }
    if (fromTables && (category == CategoryB || category == Category1))
        m_findings.push_back(NoDiagnostics);
    if (subsystem.GetMTTFdFrom() == MTTFdFromChannels && fromTables && mttfd < PLCommonSubsystemData::MinimumMTTFd)
        m_findings.push_back(ChannelsMTTFdTooLow);
    if (category == Category1 && !fromTables && mttfd < PLCommonSubsystemData::HighMTTFd)
        m_findings.push_back(Category1MTTFdTooLow);
    if (subsystem.PLCommonSubsystemData::GetPFh() == 0.0)
        m_findings.push_back(NoPFh);
}

bool SubsystemCheck::MarksFaulty(Finding finding)
{
    // A CCF below its score is logged as a warning, yet the category and the PL claimed for it
    // are not reached: the node is faulty.
    return finding != ShortMissionTime && finding != NoDiagnostics;
}

// The requirements and the CCF score are judged by the rule the diagram shares, not here.
bool SubsystemCheck::ClearsCorrect(Finding finding)
{
    switch (finding) {
    case ShortMissionTime:
    case NoDiagnostics:
    case NoBasicPrinciples:
    case NoWellTriedPrinciples:
    case NoWellTriedComponents:
    case NoSingleFaultTolerance:
    case HighDemandRate:
    case AccumulatedFaultsLost:
    case DirectCCFTooLow:
    case MeasuresCCFTooLow:
        return false;
    default:
        return true;
    }
}

bool SubsystemCheck::IsCorrect() const
{
    return !m_missesCategory && std::none_of(m_findings.begin(), m_findings.end(), &SubsystemCheck::ClearsCorrect);
}

bool SubsystemCheck::Passes() const
{
    return IsCorrect() && std::none_of(m_findings.begin(), m_findings.end(), &SubsystemCheck::MarksFaulty);
}

} // namespace PerformanceLevelCalculation
