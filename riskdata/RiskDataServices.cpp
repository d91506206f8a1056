#include "riskdata/RiskDataServices.h"

namespace RisksAssessmentSpace {

namespace {
RiskDataServices* installed = nullptr;
}

RiskDataServices::RiskDataServices()
{
    installed = this;
}

RiskDataServices::~RiskDataServices()
{
    if (installed == this)
        installed = nullptr;
}

RiskDataServices* RiskDataServices::instance()
{
    return installed;
}

} // namespace RisksAssessmentSpace
