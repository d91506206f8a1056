#include "riskdata/MCReviewCode.h"

#include "riskdata/RiskData.h"

namespace RisksAssessmentSpace::MCReviewCode {

namespace {
// "%02d" without a formatter: a review fills thousands of codes at once.
void appendTwoDigits(QString& text, int value)
{
    if (value >= 0 && value < 100) {
        text += QChar(u'0' + value / 10);
        text += QChar(u'0' + value % 10);
    } else {
        text += QString::number(value);
    }
}
} // namespace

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
    QString code;
    code.reserve(accessPointTag.size() + 12);
    code += u"MC";
    appendTwoDigits(code, number);
    code += u'.';
    code += accessPointTag;
    code += u".H";
    appendTwoDigits(code, hazardIndex + 1);
    return code;
}

} // namespace RisksAssessmentSpace::MCReviewCode
