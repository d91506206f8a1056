#include "../riskdata/HRNTestSupport.h"
#include "../riskdata/ZoneTestSupport.h"
#include "DocumentTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace RisksAssessmentSpace;

namespace {

// The global HRN change over the scoring the shipped language database gives a new project.
class HRNGlobalChangeTest : public ShippedLanguageDb
{
protected:
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    std::unique_ptr<CRiskZone> zone = ZoneTest::makeZone();

    // Possible, daily, major bone, one or two persons: an HRN of 20.
    const std::map<int, int> start{
        {userDefHRN::Probability, 4}, {userDefHRN::Frequency, 4}, {userDefHRN::Perdida, 4}, {userDefHRN::Personas, 1}};

    void SetUp() override
    {
        userDefHRN& scoring = document.GetHRNFactorsObj();
        ASSERT_EQ(scoring.GetFactorsCount(), 4);
        for (const auto& mode : zone->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i)
                for (const int stage : {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap})
                    for (const auto& [factor, value] : start)
                        mode->GetAt(i)->SetFactorValue(stage, factor, value, &scoring, 1);
    }
    int codeOf(const std::map<int, int>& factors)
    {
        int code = 0;
        const double hrn = document.GetHRNFactorsObj().CalculateHRNFromIds(factors);
        EXPECT_FALSE(std::isnan(hrn));
        EXPECT_EQ(document.GetHRNFactorsObj().GetHRNCode(hrn, code), 1);
        return code;
    }
    ModeData* mode(const char* name) const { return ZoneTest::modeNamed(*zone, QString::fromLatin1(name)); }
};

TEST_F(HRNGlobalChangeTest, MinusOneLeavesAFactorAsItWas)
{
    CMovrekDoc::HRNGlobalChange change;
    change.scope = 0;
    change.initial = 1;
    change.point = zone.get();
    change.mode = mode("Normal");
    change.indexes = {0, 2, 3, -1};
    change.values = {{userDefHRN::Probability, CMovrekDoc::UnchangedFactor},
                     {userDefHRN::Frequency, CMovrekDoc::UnchangedFactor},
                     {userDefHRN::Perdida, 7},
                     {userDefHRN::Personas, CMovrekDoc::UnchangedFactor}};
    EXPECT_EQ(document.ApplyGlobalHRNChange(change), 2);

    std::map<int, int> changed = start;
    changed[userDefHRN::Perdida] = 7;
    ASSERT_NE(codeOf(changed), codeOf(start));
    for (const int index : {0, 2}) {
        const RiskData& hazard = *mode("Normal")->GetAt(index);
        EXPECT_EQ(*hazard.GetFactorsIdMap(userDefHRN::HRNInitial), changed) << index;
        EXPECT_EQ(hazard.GetHRNi(), codeOf(changed)) << index;
    }
    EXPECT_EQ(*mode("Normal")->GetAt(1)->GetFactorsIdMap(userDefHRN::HRNInitial), start);
    EXPECT_EQ(*mode("Setting")->GetAt(0)->GetFactorsIdMap(userDefHRN::HRNInitial), start);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(HRNGlobalChangeTest, TaskScopeChangesEveryHazardOfTheTasksStepsInTheChosenStages)
{
    CMovrekDoc::HRNGlobalChange change;
    change.scope = 1;
    change.final = 1;
    change.gap = 1;
    change.point = zone.get();
    change.taskId = ZoneTest::StepTask;
    change.values = {{userDefHRN::Personas, 5}};

    EXPECT_EQ(document.ApplyGlobalHRNChange(change), 3);

    std::map<int, int> changed = start;
    changed[userDefHRN::Personas] = 5;
    for (int i = 0; i < 3; ++i) {
        const RiskData& hazard = *mode("Step 1")->GetAt(i);
        EXPECT_EQ(*hazard.GetFactorsIdMap(userDefHRN::HRNInitial), start) << i;
        EXPECT_EQ(*hazard.GetFactorsIdMap(userDefHRN::HRNFinal), changed) << i;
        EXPECT_EQ(*hazard.GetFactorsIdMap(userDefHRN::HRNGap), changed) << i;
        EXPECT_EQ(hazard.GetHRNf(), codeOf(changed)) << i;
        EXPECT_EQ(hazard.GetGapData().GetHRN(), codeOf(changed)) << i;
    }
    EXPECT_EQ(*mode("Normal")->GetAt(0)->GetFactorsIdMap(userDefHRN::HRNFinal), start);
}

// A figure above a bounded top band is shown in that band by the hazard table; the change
// stores the same band, not the one the hazard had before.
TEST_F(HRNGlobalChangeTest, AFigureAboveEveryBandStoresTheBandTheHazardTableShows)
{
    userDefHRN& scoring = document.GetHRNFactorsObj();
    CMovrekDoc::HRNGlobalChange change;
    change.scope = 0;
    change.initial = 1;
    change.point = zone.get();
    change.mode = mode("Normal");
    change.indexes = {0};
    for (const auto& [factor, values] : scoring.GetFactorsMap()) {
        std::vector<int> ids;
        ASSERT_GT(scoring.GetIdsArray(factor, ids), 0);
        change.values[factor] = *std::max_element(ids.begin(), ids.end(), [&](int a, int b) {
            return scoring.GetFactor(factor, a) < scoring.GetFactor(factor, b);
        });
    }
    const double worst = scoring.CalculateHRNFromIds(change.values);
    const int top = scoring.GetHRNMap().rbegin()->first;
    ASSERT_EQ(scoring.SetHRNMaxFactor(top, worst / 2), 1);
    RiskData& hazard = *mode("Normal")->GetAt(0);
    hazard.SetHRNi(scoring.GetHRNMap().begin()->first);

    EXPECT_EQ(document.ApplyGlobalHRNChange(change), 1);
    EXPECT_EQ(*hazard.GetFactorsIdMap(userDefHRN::HRNInitial), change.values);
    EXPECT_EQ(hazard.GetHRNi(), top);
    EXPECT_EQ(hazard.GetHRNi(), hazard.ScoredBand(userDefHRN::HRNInitial, scoring));
}

TEST_F(HRNGlobalChangeTest, NothingToChangeCountsNothing)
{
    CMovrekDoc::HRNGlobalChange change;
    change.initial = change.final = change.gap = 1;
    change.mode = mode("Normal");
    change.indexes = {0, 1};
    change.values = {{userDefHRN::Perdida, 7}};
    // No access point.
    EXPECT_EQ(document.ApplyGlobalHRNChange(change), 0);
    change.point = zone.get();
    change.values = {{userDefHRN::Perdida, CMovrekDoc::UnchangedFactor}};
    EXPECT_EQ(document.ApplyGlobalHRNChange(change), 0);
    change.values = {{userDefHRN::Perdida, 7}};
    change.mode = nullptr;
    EXPECT_EQ(document.ApplyGlobalHRNChange(change), 0);
    EXPECT_EQ(*mode("Normal")->GetAt(0)->GetFactorsIdMap(userDefHRN::HRNInitial), start);
}

} // namespace
