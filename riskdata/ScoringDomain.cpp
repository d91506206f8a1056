#include "riskdata/ScoringDomain.h"

#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

namespace RisksAssessmentSpace {

namespace {

template <class Map>
int largestKey(const Map& map)
{
    return map.empty() ? 0 : map.rbegin()->first;
}

} // namespace

ScoringDomain::ScoringDomain(const userDefHRN& scoring)
{
    for (const auto& [id, factor] : scoring.GetFactorsMap())
        m_largestValue[id] = id == scoring.GetFunctionFactor() ? scoring.GetFuncFactorRangesCount()
                                                                : largestKey(factor->GetMap());
    // A template without bands or codes (no language database to take them from) names none.
    if (!scoring.GetHRNMap().empty() || !scoring.GetHRNMatrixValues().empty())
        m_largestCode = qMax(largestKey(scoring.GetHRNMap()), largestKey(scoring.GetHRNMatrixValues()));
}

QString ScoringDomain::FindOutside(const CRiskZone& zone) const
{
    for (const auto& mode : zone.GetModesLst()) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            const QString outside = findOutside(*mode->GetAt(i));
            if (!outside.isEmpty())
                return outside;
        }
    }
    return {};
}

QString ScoringDomain::findOutside(const RiskData& hazard) const
{
    for (const QString& outside :
         {codeOutside(hazard.GetHRNi(), "initial"), codeOutside(hazard.GetHRNf(), "final"),
          codeOutside(hazard.GetGapData().GetHRN(), "gap"),
          valuesOutside(*hazard.GetFactorsIdMap(userDefHRN::HRNInitial), "initial"),
          valuesOutside(*hazard.GetFactorsIdMap(userDefHRN::HRNFinal), "final"),
          valuesOutside(*hazard.GetFactorsIdMap(userDefHRN::HRNGap), "gap")}) {
        if (!outside.isEmpty())
            return outside;
    }
    return {};
}

// -1 is a function factor whose formula gave no range; factors the template lacks are left
// to the reset that the views make of a hazard scored by another template.
QString ScoringDomain::valuesOutside(const std::map<int, int>& values, const char* scoring) const
{
    for (const auto& [factor, value] : values) {
        const auto largest = m_largestValue.find(factor);
        if (largest != m_largestValue.end() && (value < -1 || value > largest->second))
            return QStringLiteral("%1 value id %2 of factor %3 outside -1 to %4")
                .arg(QLatin1String(scoring))
                .arg(value)
                .arg(factor)
                .arg(largest->second);
    }
    return {};
}

// -1 is a value that no band or matrix code classifies.
QString ScoringDomain::codeOutside(int code, const char* scoring) const
{
    if (code >= -1 && code <= m_largestCode)
        return {};
    return QStringLiteral("%1 HRN %2 outside -1 to %3").arg(QLatin1String(scoring)).arg(code).arg(m_largestCode);
}

} // namespace RisksAssessmentSpace
