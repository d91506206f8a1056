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

// The W (answer W2) a measure of 1.103 or later holds as writeOlderMeasure writes it.
constexpr int olderMeasureW = 10;

// A measure as version 1.minor wrote it: only the fields that version had, no pictures.
inline void writeOlderMeasure(CArchive& ar, quint16 minor, const std::vector<int>& path)
{
    if (minor >= 63)
        ar << quint32(9);
    if (minor >= 101)
        ar << qint32(1);
    if (minor >= 68)
        ar << qint32(3) << qint32(1) << qint32(2) << qint32(1);
    if (minor >= 70)
        ar << qint32(2);
    ar << qint32(0) << qint32(0);
    if (minor >= 84)
        ar << qint32(0);
    ar << qint32(path.size());
    for (const int id : path)
        ar << qint32(id);
    if (!path.empty()) {
        ar << QStringLiteral("info") << QStringLiteral("result");
        if (minor >= 62)
            ar << QStringLiteral("manual");
    }
    ar << qint32(0);
    if (minor >= 66)
        ar << qint32(1) << QStringLiteral("fine");
    if (minor >= 77)
        ar << QStringLiteral("-K1");
    if (minor >= 89) {
        collectionOfValueItemForDialog values;
        values.Serialize(ar);
        values.Serialize(ar);
    }
    // The records: before 1.96 without class record and status (description, date,
    // own-person flag and two picture flags); before 1.102 without their own person.
    for (int i = 0; minor >= 95 && i < 2; ++i) {
        if (minor >= 96)
            ar.WriteClass(MCValidationData::staticClass());
        ar << QStringLiteral("done") << QDateTime::fromSecsSinceEpoch(0) << qint32(1) << qint32(0) << qint32(0);
        if (minor >= 96)
            ar << qint32(1) << QString() << qint32(1);
        if (minor >= 102)
            CResponsibleData().Serialize(ar);
    }
    // W of the risk graph of IEC 62061 from 1.103.
    if (minor >= 103)
        ar << qint32(olderMeasureW);
}

inline QByteArray olderMeasure(quint16 minor, const std::vector<int>& path)
{
    return storedBytes([&](CArchive& ar) { writeOlderMeasure(ar, minor, path); });
}

// A scoring template with the four classic factors and no function factor.
inline std::unique_ptr<userDefHRN> fourFactorTemplate()
{
    auto scoring = std::make_unique<userDefHRN>();
    for (int id = 1; id <= 4; ++id)
        scoring->AddFactorMap(id, mapOfFactors());
    return scoring;
}

// One factor whose values "rare" (id 1) and "often" (id 2) weigh 1 and 2, in the bands 1
// "low" (up to 1.5) and 2 "high" (from 1.5).
inline userDefHRN rareOrOftenScoring()
{
    userDefHRN scoring;
    scoring.DeleteFactors();
    scoring.ClearHRNMap();
    scoring.AddFactorMap(1, mapOfFactors());
    int value = 0;
    scoring.AddMapFactor(1, QStringLiteral("rare"), value);
    scoring.AddMapFactor(1, QStringLiteral("often"), value);
    int band = 0;
    scoring.AddHRNRange(QStringLiteral("low"), band);
    EXPECT_EQ(scoring.SetHRNMaxFactor(band, 1.5), 1);
    scoring.AddHRNRange(QStringLiteral("high"), band);
    EXPECT_EQ(scoring.SetHRNMinFactor(band, 1.5), 1);
    return scoring;
}
constexpr int Rare = 1;
constexpr int Often = 2;

// A hazard's current-version form, for comparing whole hazards.
inline QByteArray formOf(RiskData& hazard)
{
    return storedBytes([&](CArchive& ar) { hazard.Serialize(ar, RiskRecordTest::CurrentVersion, 0); });
}

} // namespace HazardTest
