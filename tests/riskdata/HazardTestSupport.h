#pragma once

#include "RiskRecordTestSupport.h"
#include "ScriptedServices.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskGenData.h"

#include <map>

// Shared helpers of the tests of hazards, modes and hazard entries.
namespace HazardTest {

using namespace RisksAssessmentSpace;

// The score sets of a hazard.
constexpr int Initial = userDefHRN::HRNInitial;
constexpr int Final = userDefHRN::HRNFinal;
constexpr int Gap = userDefHRN::HRNGap;

// A measure with the given option path, PLr, safety function and category.
inline MCData measure(std::vector<int> options, int PLr = 0, quint32 sf = 0, int category = 0)
{
    MCData m;
    m.ReplaceOptions(options);
    m.SetPlrOrSIL(PLr, 0);
    m.SetSFId(sf);
    m.SetCategory(category);
    return m;
}

// A hazard holding copies of the measures.
inline void giveMeasures(RiskData& hazard, const std::vector<MCData>& measures)
{
    hazard.AllocateMCArray(0);
    for (const MCData& m : measures)
        hazard.GetMCData()->push_back(std::make_unique<MCData>(m));
}

// A scoring template with the four classic factors and no function factor.
inline std::unique_ptr<userDefHRN> fourFactorTemplate()
{
    auto scoring = std::make_unique<userDefHRN>();
    for (int id = 1; id <= 4; ++id)
        scoring->AddFactorMap(id, mapOfFactors());
    return scoring;
}

// A hazard's current-version form, for comparing whole hazards.
inline QByteArray formOf(RiskData& hazard)
{
    return storedBytes([&](CArchive& ar) { hazard.Serialize(ar, RiskRecordTest::CurrentVersion, 0); });
}

} // namespace HazardTest
