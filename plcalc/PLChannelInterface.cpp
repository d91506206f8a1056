#include "plcalc/PLChannelInterface.h"

#include "plcalc/PLBlockInterface.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLMTTFdData.h"
#include "plcalc/PLWarningTexts.h"

#include <algorithm>
#include <cmath>

namespace PerformanceLevelCalculation {

std::vector<PLBlockInterface*> PLChannelInterface::ToVectorOfBlockInterfaces()
{
    std::vector<PLBlockInterface*> blocks;
    ForEachBlock([&blocks](PLBlockInterface& block) { blocks.push_back(&block); });
    return blocks;
}

int PLChannelInterface::ComputeMTTFd(int category, long context, bool elementsMTTFdCurrent)
{
    if (IsEmpty())
        return 0;
    double rate = 0.0;
    // A block that takes its MTTFd from elements it no longer holds (its last device was
    // deleted) still keeps their MTTFd: the channel has none while such a block counts.
    bool unknown = false;
    ForEachBlock([&rate, &unknown, context, elementsMTTFdCurrent](PLBlockInterface& block) {
        const bool current = elementsMTTFdCurrent && block.IsMTTFdFromElements();
        if (current ? block.IsFaultExclusion(context) : block.ComputeElementsMTTFdAndExclusion(context))
            return;
        if ((block.IsMTTFdFromElements() && !block.HasElements(context)) || !(block.GetMTTFd() > 0.0))
            unknown = true;
        else
            rate += 1.0 / block.GetMTTFd();
    });
    if (unknown)
        rate = 0.0;
    if (rate > 0.0) {
        const double mttfd = SeriesMTTFd(rate);
        SetTrimmed(mttfd > (category == 4 ? MTTFdLimitCat4 : MTTFdLimit) ? 1 : 0);
        SetMTTFd(mttfd);
        return 1;
    }
    SetTrimmed(0);
    SetMTTFd(rate);
    return 0;
}

double PLChannelInterface::ComputeDCAvg(long context)
{
    if (IsEmpty())
        return 0.0;
    double weighted = 0.0;
    double rate = 0.0;
    ForEachBlock([&weighted, &rate, context](PLBlockInterface& block) {
        if (block.IsFaultExclusion(context))
            return;
        if (block.GetdDC() == 0.0)
            block.ComputeDCAvgFromElements(context);
        weighted += block.GetdDC() / block.GetMTTFd();
        rate += 1.0 / block.GetMTTFd();
    });
    if (!(rate > 0.0))
        return 0.0;
    const double dcAvg = weighted / rate;
    return std::isnan(dcAvg) ? 0.0 : dcAvg;
}

int PLChannelInterface::PropagateLayoutId(long layoutElementId)
{
    int count = 0;
    ForEachBlock(
        [&count, layoutElementId](PLBlockInterface& block) { count += block.PropagateLayoutId(layoutElementId); });
    return count;
}

int PLChannelInterface::VerifyComponents(std::vector<SBError>& errors, long context)
{
    int result = 1;
    ForEachBlock([&](PLBlockInterface& block) {
        if (!block.Verify(errors, context))
            result = 0;
    });
    return result;
}

int PLChannelInterface::Verify(PLCommonSubsystemData& data, PLChannelInterface* partner, int verifyComponents,
                               const QString& channelName, std::vector<SBError>& errors, long context)
{
    int verdict = 1;
    if (!IsFaultExclusion(context)) {
        if (IsTrimmed())
            errors.emplace_back(2, PLWarningTexts::Format(ChannelMTTFdTrimmed, {channelName, GetMTTFd()}));
        if (data.GetCategory() == Category2 && partner) {
            const double own = std::min(GetMTTFd(), MTTFdLimit);
            const double halfOfPartner = 0.5 * std::min(partner->GetMTTFd(), MTTFdLimit);
            if (halfOfPartner > own) {
                errors.emplace_back(0, PLWarningTexts::Format(TestChannelMTTFdBelowHalf, {channelName, own, halfOfPartner}));
                verdict = 0;
            }
        }
    }
    if (IsTestCh())
        errors.emplace_back(2, PLWarningTexts::Format(TestChannel, {channelName}));
    if (IsEmpty() || !verifyComponents)
        return verdict;
    std::vector<SBError> found;
    if (!VerifyComponents(found, context))
        verdict = 0;
    if (std::any_of(found.begin(), found.end(), [](const SBError& e) { return e.level == 1; }))
        data.SetWarnings(1);
    errors.insert(errors.end(), found.begin(), found.end());
    return verdict;
}

} // namespace PerformanceLevelCalculation
