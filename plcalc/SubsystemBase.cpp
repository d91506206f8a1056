#include "plcalc/SubsystemBase.h"

#include "plcalc/PLChannelInterface.h"

namespace PerformanceLevelCalculation {

SubsystemBase::SubsystemBase(const SubsystemBase& source) : PLSubsystemInterface(), PLCommonSubsystemData(source) {}

SubsystemBase& SubsystemBase::operator=(const SubsystemBase& source)
{
    PLCommonSubsystemData::operator=(source);
    return *this;
}

// The data are the subsystem's own: handing them out from a const subsystem is what the
// modules built against the table expect.
SubsystemBase::operator PLCommonSubsystemData&() const
{
    return const_cast<SubsystemBase&>(*this);
}

std::vector<BElement*> SubsystemBase::GetElements(long context)
{
    std::vector<BElement*> elements;
    for (PLChannelInterface* channel : {GetFirstChannel(), GetSecondChannel()}) {
        if (!channel)
            continue;
        const std::vector<BElement*> own = channel->GetElements(context);
        elements.insert(elements.end(), own.begin(), own.end());
    }
    return elements;
}

} // namespace PerformanceLevelCalculation
