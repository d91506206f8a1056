#include "plcalc/PLSubsystemInterface.h"

#include "plcalc/PLBlockInterface.h"
#include "plcalc/PLChannelInterface.h"
#include "plcalc/PLCommonDCData.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLWarningTexts.h"

#include <cmath>

namespace PerformanceLevelCalculation {

namespace {

// The tenth of the T10d, in single precision as the files made so far hold it.
constexpr double Tenth = double(0.1f);
constexpr double TwoThirds = 2.0 / 3.0;
// The lowest MTTFd of each channel by category, B to 4.
constexpr double LowestCategoryMTTFd[] = {3.0, 30.0, 3.0, 3.0, 30.0};

// The MTTFd of two channels of unequal MTTFd (ISO 13849-1, equation D.2).
double symmetrised(double first, double second)
{
    if (first == second)
        return first;
    return TwoThirds * (first + second - 1.0 / (1.0 / first + 1.0 / second));
}

double capped(double mttfd, double cap)
{
    return mttfd < cap ? mttfd : cap;
}

bool hasBlocks(const PLChannelInterface* channel)
{
    return channel && !channel->IsEmpty();
}

int blockCount(const PLChannelInterface* channel)
{
    return channel ? channel->GetBlockCount() : 0;
}

} // namespace

int PLSubsystemInterface::ComputeMMTFdCh(PLCommonSubsystemData& data, long context)
{
    return mttfdOfChannels(data, context, false);
}

// With blocksRecalculated, recalculateBlocks has just refreshed the blocks of the first
// and the second channel.
int PLSubsystemInterface::mttfdOfChannels(PLCommonSubsystemData& data, long context, bool blocksRecalculated)
{
    data.SetChannelsMTTFd(0.0);
    const sbCategories category = data.GetCategory();
    PLChannelInterface* first = GetFirstChannel();
    const auto computesMTTFd = [&](PLChannelInterface* channel) {
        const bool refreshed = blocksRecalculated && (channel == first || channel == GetSecondChannel());
        return channel && channel->ComputeMTTFd(category, context, refreshed);
    };
    switch (category) {
    case CategoryB:
    case Category1:
        if (!computesMTTFd(first))
            return 0;
        data.SetT10d(first->GetMTTFd() * Tenth);
        data.SetChannelsMTTFd(capped(first->GetMTTFd(), PLChannelInterface::MTTFdLimit));
        return 1;
    case Category2: {
        PLChannelInterface* test = GetTestChannel();
        if (!computesMTTFd(first) || !computesMTTFd(test))
            return 0;
        const double functional = capped(first->GetMTTFd(), PLChannelInterface::MTTFdLimit);
        data.SetT10d(first->GetMTTFd() * Tenth);
        // The test equipment must reach half the MTTFd of the functional channel.
        if (0.5 * functional > capped(test->GetMTTFd(), PLChannelInterface::MTTFdLimit))
            return 0;
        data.SetChannelsMTTFd(functional);
        return 1;
    }
    case Category3:
    case Category4: {
        PLChannelInterface* second = GetSecondChannel();
        if (!computesMTTFd(first) || !computesMTTFd(second))
            return 0;
        const double m1 = first->GetMTTFd();
        const double m2 = second->GetMTTFd();
        const double cap = category == Category4 ? PLChannelInterface::MTTFdLimitCat4 : PLChannelInterface::MTTFdLimit;
        data.SetT10d(symmetrised(m1, m2) * Tenth);
        data.SetChannelsMTTFd(symmetrised(capped(m1, cap), capped(m2, cap)));
        return 1;
    }
    default:
        return 1;
    }
}

int PLSubsystemInterface::ComputeDCAvgCh(PLCommonSubsystemData& data, long context)
{
    return dcAvgOfChannels(data, context, true);
}

// Right after ComputeMMTFdCh there is no need to compute the channels' MTTFd again: a
// channel's computation succeeded exactly when it left a positive MTTFd, and a channel
// that ComputeMMTFdCh skipped is one the DCavg never reaches either.
int PLSubsystemInterface::dcAvgOfChannels(PLCommonSubsystemData& data, long context, bool computeChannelsMTTFd)
{
    const sbCategories category = data.GetCategory();
    if (category == CategoryB || category == Category1)
        return 0;
    double weighted = 0.0;
    double rate = 0.0;
    const auto addChannel = [&](PLChannelInterface* channel) {
        if (!hasBlocks(channel))
            return false;
        if (computeChannelsMTTFd ? !channel->ComputeMTTFd(category, context) : !(channel->GetMTTFd() > 0.0))
            return false;
        weighted += channel->ComputeDCAvg(context) / channel->GetMTTFd();
        rate += 1.0 / channel->GetMTTFd();
        return true;
    };
    if (category == Category2) {
        if (!addChannel(GetFirstChannel()))
            return 0;
    } else if (category == Category3 || category == Category4) {
        if (!addChannel(GetFirstChannel()) || !addChannel(GetSecondChannel()))
            return 0;
    }
    if (!(rate > 0.0)) {
        data.SetChannelsDCAvg(0.0);
        return 0;
    }
    data.SetChannelsDCAvg(WeightedDC(weighted, rate));
    return 1;
}

int PLSubsystemInterface::IsFaultExclusion(const PLCommonSubsystemData& data, long context) const
{
    if (data.GetMTTFdFrom() == MTTFdDirect || data.IsPLPFhBinded() || data.GetPLFrom() == PLDirect)
        return data.GetFaultExclusion();
    const PLChannelInterface* first = GetFirstChannel();
    // A channel without blocks is excluded only when the subsystem itself is: an empty
    // architecture must never pass for one that cannot fail.
    const auto excluded = [&data, context](const PLChannelInterface* channel) {
        if (!channel)
            return false;
        return hasBlocks(channel) ? channel->IsFaultExclusion(context) != 0 : data.GetFaultExclusion() != 0;
    };
    switch (data.GetCategory()) {
    case CategoryB:
    case Category1:
        return excluded(first) ? 1 : 0;
    case Category2:
        return excluded(first) && excluded(GetTestChannel()) ? 1 : 0;
    case Category3:
    case Category4:
        return excluded(first) && excluded(GetSecondChannel()) ? 1 : 0;
    default:
        return 0;
    }
}

void PLSubsystemInterface::recalculateBlocks(long context)
{
    for (PLChannelInterface* channel : {GetFirstChannel(), GetSecondChannel()}) {
        if (channel)
            channel->ForEachBlock([context](PLBlockInterface& block) { block.ReCalculate(context); });
    }
}

int PLSubsystemInterface::ReCalculate(PLCommonSubsystemData& data, int recalcBlocks, long context)
{
    const PLBlockInterface::RecalculationPass pass;
    int result = 1;
    if (recalcBlocks)
        recalculateBlocks(context);
    if (IsFaultExclusion(data, context)) {
        data.SetChannelsPFh(0.0);
        data.SetPL(data.GetPLForFEByCat());
        return result;
    }
    if (data.GetPLFrom() != PLDirect) {
        const bool channelsMTTFd = data.GetMTTFdFrom() == MTTFdFromChannels;
        if (channelsMTTFd)
            result = mttfdOfChannels(data, context, recalcBlocks != 0);
        if (data.GetRequiredTestLvl() != 0 && data.GetDCFrom() == DCFromChannels)
            result = dcAvgOfChannels(data, context, !channelsMTTFd);
    }
    // A subsystem whose numbers no longer give a look-up must not keep the PFH and PL of
    // its previous state: it shows no PL, which also keeps its safety function at none.
    if (data.GetPLFrom() == PLFromCategory && !data.GetPLFromBlMTTFd()) {
        data.SetChannelsPFh(0.0);
        data.SetPL(NoPL);
    }
    return result;
}

int PLSubsystemInterface::IsEmptyArchitecture() const
{
    switch (GetCategory()) {
    case CategoryB:
    case Category1:
        return hasBlocks(GetFirstChannel()) ? 0 : 1;
    case Category2:
        return blockCount(GetFirstChannel()) + blockCount(GetTestChannel()) == 0 ? 1 : 0;
    case Category3:
    case Category4:
        return blockCount(GetFirstChannel()) + blockCount(GetSecondChannel()) == 0 ? 1 : 0;
    default:
        return 1;
    }
}

int PLSubsystemInterface::GetChannelsElementCount() const
{
    int count = 0;
    for (const PLChannelInterface* channel : {GetFirstChannel(), GetSecondChannel()}) {
        if (channel)
            count += channel->GetElementCount();
    }
    return count;
}

int PLSubsystemInterface::Verify(PLCommonSubsystemData& data, sbVerifyFlags flags, std::vector<SBError>& errors,
                                 long context)
{
    int verdict = 1;
    data.SetCorrect(1);
    data.SetWarnings(0);
    const QString name = data.GetName();
    if (data.GetMT() < PLCommonSubsystemData::DefaultMissionTime) {
        errors.emplace_back(1, PLWarningTexts::Format(MissionTimeBelow20, {name}));
        data.SetWarnings(1);
        verdict = 0;
    }
    // A subsystem that cannot fail has nothing more to meet.
    if (data.GetFaultExclusion())
        return 1;
    const sbCategories category = data.GetCategory();
    const bool fromTables = data.GetPLFrom() == PLFromCategory;
    const auto fail = [&](int text) {
        errors.emplace_back(0, PLWarningTexts::Format(text, {name}));
        verdict = 0;
        data.SetCorrect(0);
    };
    const bool known = category >= CategoryB && category <= Category4;
    // A data sheet's PL stands without a category, but the function's design needs one.
    if (!known) {
        errors.emplace_back(1, PLWarningTexts::Format(CategoryNotGiven, {name}));
        data.SetWarnings(1);
    }
    if (fromTables && known) {
        verdict &= verifyCategoryRequirements(data, flags, errors, context);
        data.SetCorrect(verdict);
    }
    if (data.GetRequiredTestLvl() && fromTables) {
        if ((flags & VerifyCCF) && data.IsCCFBelow65())
            fail(CCFBelow65);
        const double dcAvg = data.GetDCAvg();
        if ((flags & VerifyDCAvg) && (category == Category4 ? dcAvg < PLCommonSubsystemData::HighDCAvg
                                                   : dcAvg < PLCommonSubsystemData::LowDCAvg))
            fail(category == Category4 ? DCAvgBelowHigh : DCAvgBelowLow);
    } else {
        if (fromTables && (category == CategoryB || category == Category1))
            errors.emplace_back(2, PLWarningTexts::Format(NoDiagnostics, {name}));
        if (fromTables && data.GetMTTFdFrom() == MTTFdFromChannels && (flags & VerifySubsystemMTTFd)
            && data.GetMTTFd() < PLCommonSubsystemData::MinimumMTTFd)
            fail(ChannelsMTTFdBelow3);
        if ((flags & VerifyZeroPFh) && data.GetPFh() == 0.0)
            fail(ZeroPFh);
    }
    if ((flags & VerifyChannels) && data.GetPLFrom() != PLDirect && !verifyChannels(data, errors, context)) {
        verdict = 0;
        data.SetCorrect(0);
    }
    return verdict;
}

// Every check of the category runs, even after one failed.
int PLSubsystemInterface::verifyCategoryRequirements(PLCommonSubsystemData& data, sbVerifyFlags flags,
                                                     std::vector<SBError>& errors, long context) const
{
    const sbCategories category = data.GetCategory();
    int result = data.CheckReqCatB(errors);
    if (category >= Category1)
        result &= data.CheckReqCat1(errors);
    if (category >= Category3)
        result &= data.CheckReqCat3(errors);
    if (category == Category4)
        result &= data.CheckReqCat4(errors);
    if ((flags & VerifySubsystemMTTFd) && data.GetMTTFd() < LowestCategoryMTTFd[category]
        && !IsFaultExclusion(data, context)) {
        errors.emplace_back(0, PLWarningTexts::Format(CatBMTTFdTooLow + category, {data.GetName()}));
        result = 0;
    }
    return result;
}

// The channels the category uses; the test channel is held against the functional one.
int PLSubsystemInterface::verifyChannels(PLCommonSubsystemData& data, std::vector<SBError>& errors, long context)
{
    int result = 1;
    const auto verify = [&](PLChannelInterface* channel, PLChannelInterface* partner, const char* name) {
        if (channel && !channel->Verify(data, partner, 1, QString::fromLatin1(name), errors, context))
            result = 0;
    };
    PLChannelInterface* first = GetFirstChannel();
    verify(first, nullptr, "Ch1");
    if (data.GetRequiredChannels() == 2)
        verify(GetSecondChannel(), nullptr, "Ch2");
    else if (data.GetCategory() == Category2)
        verify(GetTestChannel(), first, "Test");
    return result;
}

} // namespace PerformanceLevelCalculation
