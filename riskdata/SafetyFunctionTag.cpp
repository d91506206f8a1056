#include "riskdata/SafetyFunctionTag.h"

#include "riskdata/CRiskZone.h"

namespace RisksAssessmentSpace {

QString SafetyFunctionTag(const CRiskZone* accessPoint, long number)
{
    const QString digits = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    return accessPoint ? accessPoint->GetAccessPointTag() + QLatin1Char('.') + digits : digits;
}

} // namespace RisksAssessmentSpace
