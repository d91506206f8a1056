#include "plcalc/PLSubsystemInterface.h"

#include "plcalc/PLBlockInterface.h"
#include "plcalc/PLChannelInterface.h"
#include "plcalc/PLCommonSubsystemData.h"

#include <cmath>

namespace PerformanceLevelCalculation {

namespace {

// The tenth of the T10d and the tolerance of the DCavg, in single precision as the files
// made so far hold them.
constexpr double Tenth = double(0.1f);
constexpr double TwoThirds = 2.0 / 3.0;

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

bool computesMTTFd(PLChannelInterface* channel, sbCategories category, long context)
{
    return channel && channel->ComputeMTTFd(category, context);
}

} // namespace

int PLSubsystemInterface::ComputeMMTFdCh(PLCommonSubsystemData& data, long context)
{
    data.SetChannelsMTTFd(0.0);
    const sbCategories category = data.GetCategory();
    PLChannelInterface* first = GetFirstChannel();
    switch (category) {
    case CategoryB:
    case Category1:
        if (!computesMTTFd(first, category, context))
            return 0;
        data.SetT10d(first->GetMTTFd() * Tenth);
        data.SetChannelsMTTFd(capped(first->GetMTTFd(), PLChannelInterface::MTTFdLimit));
        return 1;
    case Category2: {
        PLChannelInterface* test = GetTestChannel();
        if (!computesMTTFd(first, category, context) || !computesMTTFd(test, category, context))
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
        if (!computesMTTFd(first, category, context) || !computesMTTFd(second, category, context))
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
    const sbCategories category = data.GetCategory();
    if (category == CategoryB || category == Category1)
        return 0;
    double weighted = 0.0;
    double rate = 0.0;
    const auto addChannel = [&](PLChannelInterface* channel) {
        if (!hasBlocks(channel) || !channel->ComputeMTTFd(category, context))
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
    const double dcAvg = weighted / rate;
    // A DCavg within a tenth below a whole percentage counts as that percentage.
    const double whole = std::ceil(dcAvg);
    data.SetChannelsDCAvg(whole - dcAvg <= Tenth ? whole : dcAvg);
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
        if (!channel)
            continue;
        for (PLBlockInterface* block : channel->ToVectorOfBlockInterfaces()) {
            if (!block)
                continue;
            const std::vector<BElement*> elements = block->GetBlockElements(context);
            if (block->GetMTTFdFrom() == BlockMTTFdFromElements)
                block->ComputeElementsMTTFd(elements);
            if (block->GetDCFrom() == BlockDCFromElements)
                block->ComputeDCAvgFromElements(elements);
        }
    }
}

int PLSubsystemInterface::ReCalculate(PLCommonSubsystemData& data, int recalcBlocks, long context)
{
    int result = 1;
    if (recalcBlocks)
        recalculateBlocks(context);
    if (IsFaultExclusion(data, context)) {
        data.SetDirectPFh(0.0);
        data.SetChannelsPFh(0.0);
        data.SetPL(data.GetPLForFEByCat());
        return result;
    }
    if (data.GetPLFrom() != PLDirect) {
        if (data.GetMTTFdFrom() == MTTFdFromChannels)
            result = ComputeMMTFdCh(data, context);
        if (data.GetRequiredTestLvl() != 0 && data.GetDCFrom() == DCFromChannels)
            result = ComputeDCAvgCh(data, context);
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

} // namespace PerformanceLevelCalculation
