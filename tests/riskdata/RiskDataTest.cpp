#include "HazardTestSupport.h"

using namespace HazardTest;

TEST(RiskData, NewHazardAppliesWithoutMeasures)
{
    RiskData hazard;
    EXPECT_EQ(hazard.IsApplied(), 1);
    EXPECT_EQ(hazard.GetMCData(), nullptr);
    EXPECT_EQ(hazard.GetHazardsPLr(), -1);
    EXPECT_EQ(hazard.GetHazardsPLrAsChar(), '-');
    EXPECT_EQ(hazard.GetFactorsIdMap(3), nullptr);
    EXPECT_EQ(hazard.GetFactorValue(3, 1), -1);
}

TEST(RiskData, InitialFactorReachesFinalAndGapWhileTheyAreNotScoredApart)
{
    struct Case
    {
        const char* name;
        int HRNf;
        bool appliedMeasure;
        int gapHRN;
        bool gapStatus;
        int expectedFinal;
        int expectedGap;
    };
    const Case cases[] = {
        {"nothing scored apart", 0, false, 0, false, 5, 5},
        {"final scored, measure applied", 3, true, 0, false, -1, 5},
        {"final scored, no measure applied", 3, false, 0, false, 5, 5},
        {"gap scored without statuses", 0, false, 2, false, 5, 5},
        {"gap scored with a status", 0, false, 2, true, 5, -1},
    };
    for (const Case& c : cases) {
        RiskData hazard;
        hazard.SetHRNf(c.HRNf);
        if (c.appliedMeasure)
            giveMeasures(hazard, {measure({500, 12})});
        hazard.GetGapData().SetHRN(c.gapHRN);
        if (c.gapStatus)
            hazard.GetGapData().AddStatus(QStringLiteral("guard in place"));
        hazard.SetFactorValue(Initial, 1, 5, nullptr, 1);
        EXPECT_EQ(hazard.GetFactorValue(Initial, 1), 5) << c.name;
        EXPECT_EQ(hazard.GetFactorValue(Final, 1), c.expectedFinal) << c.name;
        EXPECT_EQ(hazard.GetFactorValue(Gap, 1), c.expectedGap) << c.name;
    }
}

TEST(RiskData, AScoringThatFollowsTheInitialValuesTakesTheirBand)
{
    const userDefHRN scoring = rareOrOftenScoring();

    struct Case
    {
        const char* name;
        bool scoredApart;
        int shownBand;
        int expectedBand;
    };
    const Case cases[] = {
        {"shown", false, 1, 2},
        {"never shown", false, 0, 0},
        {"scored apart", true, 1, 1},
    };
    for (const Case& c : cases) {
        for (const int kind : {Final, Gap}) {
            SCOPED_TRACE(testing::Message() << c.name << ", kind " << kind);
            RiskData hazard(scoring);
            hazard.GetGapData().SetApplicable(1);
            ASSERT_EQ(hazard.SetAllFactors(Initial, {{1, Rare}}, &scoring), 1);
            if (c.scoredApart) {
                giveMeasures(hazard, {measure({500, 12})});
                hazard.GetGapData().AddStatus(QStringLiteral("guard in place"));
            }
            // As the hazard table stores the band it shows.
            hazard.SetHRNf(c.shownBand);
            hazard.GetGapData().SetHRN(c.shownBand);
            hazard.SetFactorValue(Initial, 1, Often, &scoring, 1);
            EXPECT_EQ(kind == Final ? hazard.GetHRNf() : hazard.GetGapData().GetHRN(), c.expectedBand);
            EXPECT_EQ(hazard.ScoredBand(kind, scoring), c.scoredApart ? 1 : 2);
        }
    }
}

TEST(RiskData, SetAllFactorsNeedsTheSameFactorIds)
{
    const auto scoring = fourFactorTemplate();
    ASSERT_EQ(scoring->GetFactorsCount(), 4);
    RiskData hazard(*scoring);
    EXPECT_EQ(hazard.GetFactorsIdMap(Initial)->size(), 4u);
    EXPECT_EQ(hazard.SetAllFactors(Initial, {{1, 2}, {2, 2}, {3, 2}}, nullptr), 0);
    EXPECT_EQ(hazard.GetFactorValue(Initial, 1), 0);
    EXPECT_EQ(hazard.SetAllFactors(7, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}, nullptr), 0);

    // Final and gap are not initiated (all zero): they follow the initial map.
    const std::map<int, int> chosen{{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    ASSERT_EQ(hazard.SetAllFactors(Initial, chosen, nullptr), 1);
    EXPECT_EQ(*hazard.GetFactorsIdMap(Final), chosen);
    EXPECT_EQ(*hazard.GetFactorsIdMap(Gap), chosen);

    // Once scored, the final map keeps its own values.
    ASSERT_EQ(hazard.SetAllFactors(Final, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, nullptr), 1);
    ASSERT_EQ(hazard.SetAllFactors(Initial, {{1, 6}, {2, 6}, {3, 6}, {4, 6}}, nullptr), 1);
    EXPECT_EQ(hazard.GetFactorValue(Final, 1), 1);
    EXPECT_EQ(hazard.GetFactorValue(Gap, 1), 2);
}

TEST(RiskData, ScoringNotInitiated)
{
    RiskData hazard;
    EXPECT_EQ(hazard.IsHRNFNotInitiated(), 1);
    hazard.SetFactorValue(Final, 1, 0, nullptr, 0);
    hazard.SetFactorValue(Final, 2, 0, nullptr, 0);
    EXPECT_EQ(hazard.IsHRNFNotInitiated(), 1);
    hazard.SetFactorValue(Final, 2, 1, nullptr, 0);
    EXPECT_EQ(hazard.IsHRNFNotInitiated(), 0);
    EXPECT_EQ(hazard.IsHRNGapNotInitiated(), 1);
}

TEST(RiskData, ResettingFillsEveryMapFromTheTemplate)
{
    const auto scoring = fourFactorTemplate();
    RiskData hazard;
    hazard.SetHRNi(3);
    EXPECT_EQ(hazard.ResetAllFactorsStatesTo(scoring.get(), 1, 2), 12);
    EXPECT_EQ(hazard.GetHRNi(), 1);
    EXPECT_EQ(hazard.GetHRNf(), 1);
    EXPECT_EQ(hazard.GetGapData().GetHRN(), 1);
    for (const int kind : {Initial, Final, Gap})
        EXPECT_EQ(*hazard.GetFactorsIdMap(kind), (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(hazard.ResetAllFactorsStatesTo(nullptr, 0, 0), 0);
    EXPECT_EQ(hazard.InitAllFactorsTo(Final, 1, nullptr), 0);
}

TEST(RiskData, MeasureListOperations)
{
    RiskData hazard;
    giveMeasures(hazard, {measure({500, 1}, 2), measure({}), measure({501, 7}, 4, 9, 3)});
    EXPECT_EQ(hazard.GetHazardsPLr(), 4);
    EXPECT_EQ(hazard.GetHazardsPLrAsChar(), 'd');
    EXPECT_EQ(hazard.GetMaxMCPlr(), 4);
    EXPECT_EQ(hazard.GetMaxMCPlrAsString(), QStringLiteral("d"));
    EXPECT_EQ(hazard.GetMaxMCCat(), 3);
    EXPECT_EQ(hazard.HasMCType(7), 1);
    EXPECT_EQ(hazard.HasMCType(8), 0);

    MCData* third = hazard.GetMCAt(2);
    EXPECT_EQ(hazard.GetMCPos(third), 2);
    ASSERT_EQ(hazard.SwapMCs(0, 2), 1);
    EXPECT_EQ(hazard.GetMCAt(0), third);
    EXPECT_EQ(hazard.SwapMCs(0, 5), 0);

    hazard.DeleteEmptyMCs();
    EXPECT_EQ(hazard.GetMCCount(), 2);
    hazard.DeleteMCByPos(RiskData::NullPosition);
    hazard.DeleteMCByPos(0);
    EXPECT_EQ(hazard.GetMCCount(), 1);
    EXPECT_EQ(hazard.GetMCPos(third), RiskData::NullPosition);
    hazard.EmptyMCArray();
    EXPECT_EQ(hazard.GetMCCount(), 1);
    EXPECT_EQ(hazard.HasMCApplied(), 0);
}

TEST(RiskData, MaxPLrCountsOnlyMeasuresWithASafetyFunction)
{
    RiskData hazard;
    giveMeasures(hazard, {measure({500}, 5), measure({500}, 3)});
    EXPECT_EQ(hazard.GetMaxMCPlrAsString(), QStringLiteral("-"));
    EXPECT_EQ(hazard.GetHazardsPLr(), 5);
}

TEST(RiskData, PLrOfTheOldRiskGraphReachesMeasuresWithSafetyFunctions)
{
    RiskData hazard;
    giveMeasures(hazard, {measure({500}, 0, 4), measure({500}, 0, 0)});
    hazard.SetLegacyRiskGraph(2, 1, 2, 4);
    hazard.PropagatePLrToMC();
    EXPECT_EQ(hazard.GetMCAt(0)->GetPLr(), 4);
    EXPECT_EQ(hazard.GetMCAt(0)->GetLesion(), 2);
    EXPECT_EQ(hazard.GetMCAt(0)->GetProbability(), 2);
    EXPECT_EQ(hazard.GetMCAt(1)->GetPLr(), 0);
}

TEST(RiskData, AppliedNormsAreListedOnce)
{
    ScriptedServices services;
    services.norms = {{7, {QStringLiteral("EN 953"), QStringLiteral("Guards")}}};
    RiskData hazard;
    giveMeasures(hazard, {measure({500, 7}), measure({501, 7, 8})});
    QStringList codes, titles;
    EXPECT_EQ(hazard.GetAppliedNorms(codes, titles), 1);
    EXPECT_EQ(codes, QStringList{QStringLiteral("EN 953")});
    EXPECT_EQ(titles, QStringList{QStringLiteral("Guards")});
}

TEST(RiskData, CompareMeasureLists)
{
    RiskData a, b;
    EXPECT_EQ(a.CompareMC(&b), 1); // no lists
    giveMeasures(a, {measure({500, 3})});
    giveMeasures(b, {measure({500, 3})});
    EXPECT_EQ(a.CompareMC(&b), 0);
    b.GetMCAt(0)->SetInfoStr(QStringLiteral("note"));
    EXPECT_EQ(a.CompareMC(&b), 1);
    giveMeasures(a, {measure({})});
    giveMeasures(b, {measure({})});
    EXPECT_EQ(a.CompareMC(&b), 1); // an empty path is never equal
    EXPECT_EQ(a.CompareMC(nullptr), 1);
}

TEST(RiskData, CopiesFromTheDialogsRecordMeasuresWithSafetyFunctions)
{
    RiskData hazard;
    MCData plain = measure({500}), withSF = measure({501}, 3, 12);
    std::vector<MCData*> chosen{&plain, &withSF};
    std::vector<RiskData::POSITION> positions{99};
    EXPECT_EQ(hazard.CopyMCs(&chosen, positions), 1);
    EXPECT_EQ(hazard.GetMCCount(), 2);
    EXPECT_EQ(positions, std::vector<RiskData::POSITION>{1});
    EXPECT_NE(hazard.GetMCAt(1), &withSF);
    std::vector<MCData*> none;
    EXPECT_EQ(hazard.CopyMCs(&none, positions), 0);
}

TEST(RiskData, TaskCopy)
{
    RiskData source;
    source.SetApplied(0);
    source.SetDescription(QStringLiteral("crushing"));
    source.SetFactorValue(Initial, 1, 3, nullptr, 0);
    source.SetFactorValue(Final, 1, 1, nullptr, 0);
    source.SetHRNi(3);
    source.SetHRNf(1);
    giveMeasures(source, {measure({500, 2})});
    source.AddSubstance(SustanciaData());
    source.SetKeyGroup(5);

    const RiskData plain(source, 4, 0, 0, 0, 0);
    EXPECT_EQ(plain.IsApplied(), 1);
    EXPECT_EQ(plain.GetDescription(), QStringLiteral("crushing"));
    EXPECT_EQ(plain.GetFactorValue(Final, 1), 3);
    EXPECT_EQ(plain.GetHRNf(), 3);
    EXPECT_EQ(plain.GetMCData(), nullptr);
    EXPECT_EQ(plain.GetSubstances().size(), 1u);
    EXPECT_EQ(plain.IsKey(), 0);

    const RiskData withMeasures(source, -1, 0, 1, 0, 0);
    EXPECT_EQ(withMeasures.IsApplied(), 0);
    EXPECT_EQ(withMeasures.GetFactorValue(Final, 1), 1);
    ASSERT_EQ(withMeasures.GetMCCount(), 1);
    EXPECT_NE(withMeasures.GetMCData(), source.GetMCData());
}

TEST(RiskData, ChemicalData)
{
    RiskData hazard;
    ExpData exposure;
    exposure.SetTime(2.0f);
    exposure.AddCi(0.5f);
    hazard.AddExposure(exposure);
    hazard.AddSubstance(SustanciaData());
    EXPECT_EQ(hazard.GetSubstanceAt(1), nullptr);
    EXPECT_EQ(hazard.RemoveSubstanceAt(1), 0);
    EXPECT_EQ(hazard.RemoveSubstanceAt(0), 1);

    SustanciaData substance;
    substance.SetName(QStringLiteral("toluene"));
    std::vector<SustanciaData*> substances{&substance};
    std::vector<ExpData*> exposures{&exposure, &exposure};
    hazard.SetPreResultStr(QStringLiteral("old"));
    EXPECT_EQ(hazard.ReplaceSubstancesAndExposures(1, 2, 0.3f, 0.4f, &substances, nullptr), 0);
    EXPECT_EQ(hazard.ReplaceSubstancesAndExposures(1, 2, 0.3f, 0.4f, &substances, &exposures), 1);
    EXPECT_EQ(hazard.GetSubstanceAt(0)->GetName(), QStringLiteral("toluene"));
    EXPECT_EQ(hazard.GetExposures().size(), 2u);
    EXPECT_EQ(hazard.GetExposureAt(1)->GetCiAt(0), 0.5f);
    EXPECT_EQ(hazard.GetSubstancesTi(), 2);
    EXPECT_TRUE(hazard.GetPreResultStr().isEmpty());
    hazard.RemoveExposures();
    EXPECT_EQ(hazard.GetSubstancesCi(), 0);
}

TEST(RiskGenData, HazardCodeFamilies)
{
    ScriptedServices services;
    services.riskTypes = {{26, 7}, {30, 7}, {17, 2}};
    struct Case
    {
        int code;
        int chemical;
        int contact;
        int precalculated;
    };
    for (const Case& c : {Case{26, 1, 1, 1}, Case{30, 1, 0, 1}, Case{17, 0, 0, 1}, Case{15, 0, 0, 1},
                          Case{118, 0, 0, 1}, Case{5, 0, 0, 0}}) {
        EXPECT_EQ(RiskGenData::IsHazardCodeChemical(c.code), c.chemical) << c.code;
        EXPECT_EQ(RiskGenData::IsHazardCodeChemicalContact(c.code), c.contact) << c.code;
        EXPECT_EQ(RiskGenData::IsHazardPrecalculated(c.code), c.precalculated) << c.code;
    }
    services.riskTypes[26] = 3;
    EXPECT_EQ(RiskGenData::IsHazardCodeChemicalContact(26), 0);
}
