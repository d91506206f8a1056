#include "HazardTestSupport.h"

using namespace HazardTest;

namespace {

// A mode whose hazards carry the descriptions given.
std::unique_ptr<ModeData> modeOf(const QString& names)
{
    auto mode = std::make_unique<ModeData>();
    for (const QChar name : names) {
        RiskData hazard;
        hazard.SetDescription(name);
        mode->Add(hazard, 1);
    }
    return mode;
}

QString namesOf(const ModeData& mode)
{
    QString names;
    for (int i = 0; i < mode.GetCount(); ++i)
        names += mode.GetAt(i)->GetDescription();
    return names;
}

} // namespace

TEST(ModeData, Defaults)
{
    ModeData mode;
    EXPECT_EQ(mode.GetTaskId(), -1);
    EXPECT_EQ(mode.GetAt(0), nullptr);
    for (const auto& [id, other] : {std::pair{4, 1}, std::pair{3, 0}, std::pair{0, 0}}) {
        mode.SetMode(id);
        EXPECT_EQ(mode.IsModeOther(), other) << id;
    }
}

TEST(ModeData, MoveSwapAndRearrange)
{
    struct Case
    {
        int from, to, result;
        const char* expected;
    };
    for (const Case& c : {Case{0, 2, 1, "BACD"}, Case{3, 1, 1, "ADBC"}, Case{1, 1, 0, "ABCD"}, Case{0, 4, 0, "ABCD"}}) {
        auto mode = modeOf(QStringLiteral("ABCD"));
        EXPECT_EQ(mode->Move(c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(namesOf(*mode), QLatin1String(c.expected)) << c.from << "->" << c.to;
    }
    auto mode = modeOf(QStringLiteral("ABC"));
    EXPECT_EQ(mode->Swap(0, 3), 0);
    EXPECT_EQ(mode->Swap(0, 2), 1);
    EXPECT_EQ(namesOf(*mode), QStringLiteral("CBA"));

    mode = modeOf(QStringLiteral("ABC"));
    EXPECT_EQ(mode->ReArrangeHazards({2, 0}), 0);
    EXPECT_EQ(mode->ReArrangeHazards({2, 2, 0}), 0); // not a permutation: nothing lost
    EXPECT_EQ(namesOf(*mode), QStringLiteral("ABC"));
    EXPECT_EQ(mode->ReArrangeHazards({2, 0, 1}), 1);
    EXPECT_EQ(namesOf(*mode), QStringLiteral("BCA"));
    EXPECT_EQ(mode->FindHazardIndex(mode->GetAt(2)), 2u);
    RiskData stranger;
    EXPECT_EQ(mode->FindHazardIndex(&stranger), ModeData::NotFound);
}

TEST(ModeData, AddDropsChemicalDataWhenAsked)
{
    RiskData hazard;
    hazard.AddSubstance(SustanciaData());
    ModeData mode;
    EXPECT_EQ(mode.Add(hazard, 0), 0);
    EXPECT_EQ(mode.Add(hazard, 1), 1);
    EXPECT_TRUE(mode.GetAt(0)->GetSubstances().empty());
    EXPECT_EQ(mode.GetAt(1)->GetSubstances().size(), 1u);
}

TEST(ModeData, Counts)
{
    struct Hazard
    {
        int applied, HRNi, HRNf, gapApplied;
    };
    ModeData mode;
    for (const Hazard& h : {Hazard{1, 1, 0, 1}, Hazard{0, 3, 3, 0}, Hazard{1, 2, 2, 0}, Hazard{1, 3, 1, 1}}) {
        RiskData hazard;
        hazard.SetApplied(h.applied);
        hazard.SetHRNi(h.HRNi);
        hazard.SetHRNf(h.HRNf);
        hazard.GetGapData().SetApplicable(h.gapApplied);
        mode.Add(hazard, 1);
    }
    EXPECT_EQ(mode.GetCountOfAppliedHazards(), 3);
    EXPECT_EQ(mode.GetCountOfGapAppliedHazards(), 2);
    EXPECT_EQ(mode.HasApplicableRisks(), 1);
    EXPECT_EQ(mode.HasNonApplicableRisks(), 1);
    EXPECT_EQ(mode.GetMaxHazardsPLr(), -1);
}

// A hazard is residual by the final band it shows, whatever band was stored: one whose final
// stage still takes its initial values unseen keeps no band of its own.
TEST(ModeData, ResidualHazardsAreThoseWhoseFinalStageShowsAboveNegligible)
{
    const userDefHRN scoring = rareOrOftenScoring();
    const struct
    {
        const char* name;
        int applied, initial, storedFinal, final; // final 0: the final stage follows the initial one
        bool residual;
    } cases[] = {
        {"follows a high initial score, never shown", 1, Often, 0, 0, true},
        {"follows a low initial score", 1, Rare, 0, 0, false},
        {"scored low apart, an old high band stored", 1, Often, 2, Rare, false},
        {"scored high apart, no band stored", 1, Rare, 0, Often, true},
        {"high but not applied", 0, Often, 2, 0, false},
    };
    ModeData mode;
    int expected = 0;
    for (const auto& c : cases) {
        RiskData hazard(scoring);
        hazard.SetApplied(c.applied);
        hazard.SetFactorValue(Initial, 1, c.initial, &scoring, 1);
        if (c.final) {
            giveMeasures(hazard, {measure({500, 12})});
            hazard.SetFactorValue(Final, 1, c.final, &scoring, 1);
        }
        hazard.SetHRNf(c.storedFinal);
        EXPECT_EQ(hazard.HasResidualRisk(scoring), c.residual) << c.name;
        mode.Add(hazard, 1);
        expected += c.residual ? 1 : 0;
    }
    EXPECT_EQ(mode.GetResidualRiskCount(scoring), expected);
}

TEST(ModeData, MeasureQueries)
{
    ModeData mode;
    mode.SetSize(2);
    MCData withInfo = measure({500}, 2, 11);
    withInfo.SetManualInfoStr(QStringLiteral("see manual"));
    giveMeasures(*mode.GetAt(1), {withInfo});
    EXPECT_EQ(mode.HasManualInfo(), 1);
    EXPECT_EQ(mode.HasSFWithId(11), 1);
    EXPECT_EQ(mode.HasSFWithId(12), 0);
    EXPECT_EQ(mode.GetMaxHazardsPLr(), 2);
    mode.GetAt(1)->SetApplied(0);
    EXPECT_EQ(mode.HasManualInfo(), 0);
}

TEST(ModeData, KeyGroupsKeepTheFirstKeyOfAnId)
{
    ModeData mode;
    mode.SetSize(3);
    EXPECT_EQ(mode.HasKeyRisks(), 0);
    std::map<quint32, RiskData*> keys;
    EXPECT_EQ(mode.GetKeyGroups(keys), 0);
    mode.GetAt(1)->SetKeyGroup(4);
    mode.GetAt(2)->SetKeyGroup(4);
    EXPECT_EQ(mode.GetKeyGroups(keys), 1);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[4], mode.GetAt(1));
    EXPECT_EQ(mode.HasKeyRisks(), 1);
    EXPECT_EQ(mode.HasClones(), 0);
}
