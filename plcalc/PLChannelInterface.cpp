#include "plcalc/PLChannelInterface.h"

#include "plcalc/PLBlockInterface.h"

#include <cmath>

namespace PerformanceLevelCalculation {

int PLChannelInterface::ComputeMTTFd(int category, long context)
{
    if (IsEmpty())
        return 0;
    double rate = 0.0;
    for (PLBlockInterface* block : ToVectorOfBlockInterfaces()) {
        if (!block)
            continue;
        const std::vector<BElement*> elements = block->GetBlockElements(context);
        block->ComputeElementsMTTFd(elements);
        if (!block->IsFaultExclusion(elements))
            rate += 1.0 / block->GetMTTFd();
    }
    if (rate > 0.0) {
        const double mttfd = 1.0 / rate;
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
    for (PLBlockInterface* block : ToVectorOfBlockInterfaces()) {
        if (!block)
            continue;
        const std::vector<BElement*> elements = block->GetBlockElements(context);
        if (block->IsFaultExclusion(elements))
            continue;
        if (block->GetdDC() == 0.0)
            block->ComputeDCAvgFromElements(elements);
        weighted += block->GetdDC() / block->GetMTTFd();
        rate += 1.0 / block->GetMTTFd();
    }
    if (!(rate > 0.0))
        return 0.0;
    const double dcAvg = weighted / rate;
    return std::isnan(dcAvg) ? 0.0 : dcAvg;
}

int PLChannelInterface::PropagateLayoutId(long layoutElementId)
{
    int count = 0;
    for (PLBlockInterface* block : ToVectorOfBlockInterfaces()) {
        if (block)
            count += block->PropagateLayoutId(layoutElementId);
    }
    return count;
}

} // namespace PerformanceLevelCalculation
