#pragma once

#include <QString>

#include <limits>
#include <map>

namespace RisksAssessmentSpace {

class CRiskZone;
class RiskData;
class userDefHRN;

// The values a project's hazards take from its scoring template: the value chosen for each
// factor and the HRN codes of the three scorings. The template is read before the access
// points, so a project file is checked against it once read whole. Codes and value ids up to
// the template's largest pass, so that one edited since keeps its projects readable.
class ScoringDomain
{
public:
    explicit ScoringDomain(const userDefHRN& scoring);

    // The first value of the access point's hazards outside, as "what value"; empty when none.
    QString FindOutside(const CRiskZone& zone) const;

private:
    QString findOutside(const RiskData& hazard) const;
    QString valuesOutside(const std::map<int, int>& values, const char* scoring) const;
    QString codeOutside(int code, const char* scoring) const;

    // Largest value id by factor id; for the function factor its largest range code.
    std::map<int, int> m_largestValue;
    int m_largestCode = std::numeric_limits<int>::max();
};

} // namespace RisksAssessmentSpace
