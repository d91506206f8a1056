#include "riskdata/MCReviewCode.h"

#include "riskdata/RiskData.h"

namespace RisksAssessmentSpace::MCReviewCode {

int Number(const RiskData& hazard, const MCData& measure)
{
    const MCList* measures = hazard.GetMCData();
    if (!measures || !measure.HasOptions())
        return 0;
    int number = 0;
    for (const auto& listed : *measures) {
        if (listed && listed->HasOptions())
            ++number;
        if (listed.get() == &measure)
            return number;
    }
    return 0;
}

QString Format(int number, const QString& accessPointTag, int hazardIndex)
{
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("MC%1.%2.H%3").arg(twoDigits(number), accessPointTag, twoDigits(hazardIndex + 1));
}

} // namespace RisksAssessmentSpace::MCReviewCode
