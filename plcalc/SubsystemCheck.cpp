#include "plcalc/SubsystemCheck.h"

#include "plcalc/PLCCFData.h"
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
    const auto require = [&](sbRequeriments requirement, Finding missing) {
        if (!subsystem.GetRequeriment(requirement))
            m_findings.push_back(missing);
    };
    require(BasicPrinciplesUsed, NoBasicPrinciples);
    if (category >= Category1) {
        require(WellTriedPrinciples, NoWellTriedPrinciples);
        // Well-tried components are what category 1 rests on; the higher categories cover them.
        if (subsystem.GetRequiredTestLvl() == 0)
            require(WellTriedComponents, NoWellTriedComponents);
    }
    if (category >= Category3)
        require(SingleFault, NoSingleFaultTolerance);
    if (category == Category2)
        require(DemandRateLow, HighDemandRate);
    if (category == Category4)
        require(AccumulatedFaultsNoLoss, AccumulatedFaultsLost);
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
        if (subsystem.GetCCFFrom() == CCFFromDirect && subsystem.GetDirectCCF() < PLCCFData::RequiredScore)
            m_findings.push_back(DirectCCFTooLow);
        else if (subsystem.GetCCFFrom() == CCFFromMeasures && subsystem.GetMeasuresCCF() < PLCCFData::RequiredScore)
            m_findings.push_back(MeasuresCCFTooLow);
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
    // A CCF below its score is a warning on the node, though it takes the subsystem's PL.
    return finding != ShortMissionTime && finding != NoDiagnostics && finding != DirectCCFTooLow
        && finding != MeasuresCCFTooLow;
}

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
        return false;
    default:
        return true;
    }
}

bool SubsystemCheck::IsCorrect() const
{
    return std::none_of(m_findings.begin(), m_findings.end(), &SubsystemCheck::ClearsCorrect);
}

bool SubsystemCheck::Passes() const
{
    return std::none_of(m_findings.begin(), m_findings.end(),
                        [](Finding finding) { return MarksFaulty(finding) || ClearsCorrect(finding); });
}

} // namespace PerformanceLevelCalculation
