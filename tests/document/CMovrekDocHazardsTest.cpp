#include "HazardDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace DocumentTestHost;
using namespace RisksAssessmentSpace;

namespace {

struct HazardsFixture : ::testing::Test, HazardDocument
{
    RecordingFrame frame;
    ScriptedDialogs dialogs;

    HazardsFixture()
    {
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
    }
    ~HazardsFixture() override { document.SetFrame(nullptr); }
};

// ---------------------------------------------------------------- adding and deleting

TEST_F(HazardsFixture, AddingTakesOnlyTheFirstChosenHazard)
{
    CRiskZone& zone = addZone(1);
    services.riskTypes = {{40, 5}, {41, 6}};
    dialogs.hazardCodes = std::vector<int>{40, 41};
    ModeData* setting = ZoneTest::modeNamed(zone, "Setting");

    EXPECT_EQ(document.AddNewHazardToAccessPoint(&zone, setting), 3);

    EXPECT_EQ(ZoneTest::entryCodes(zone), (std::vector<int>{7, 3, 1, 40}));
    EXPECT_EQ(ZoneTest::entryTypes(zone).back(), 5);
    EXPECT_TRUE(hazard(zone, "Setting", 3).IsApplied());
    EXPECT_FALSE(hazard(zone, "Normal", 3).IsApplied());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, (QStringList{"RefreshPLDiagramView 2", "PopulateMCTree", "UpdateZoneViewReport"}));
}

TEST_F(HazardsFixture, AddingCancelledOrWithoutArgumentsAddsNothing)
{
    CRiskZone& zone = addZone(1);
    ModeData* normal = ZoneTest::modeNamed(zone, "Normal");
    EXPECT_EQ(document.AddNewHazardToAccessPoint(&zone, normal), -1);
    dialogs.hazardCodes = std::vector<int>{};
    EXPECT_EQ(document.AddNewHazardToAccessPoint(&zone, normal), -1);
    dialogs.hazardCodes = std::vector<int>{40};
    EXPECT_EQ(document.AddNewHazardToAccessPoint(nullptr, normal), -1);
    EXPECT_EQ(document.AddNewHazardToAccessPoint(&zone, nullptr), -1);
    // A user who may not edit, or a certified project, is never asked for a hazard.
    app.canEdit = false;
    EXPECT_EQ(document.AddNewHazardToAccessPoint(&zone, normal), -1);
    app.canEdit = true;
    document.GetCertificate().fingerprint[0] = 0x5A;
    EXPECT_EQ(document.AddNewHazardToAccessPoint(&zone, normal), -1);
    EXPECT_EQ(zone.GetRiskCount(), 3u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());
}

TEST_F(HazardsFixture, DeletingUnlinksTheGroupAndForgetsTheWorkingHazard)
{
    CRiskZone& zone = addZone(1);
    // Index 1 holds a key whose copy sits at index 2, and a copy of the key at index 0.
    ZoneTest::linkGroup(hazard(zone, "Normal", 1), hazard(zone, "Setting", 2), 150);
    ZoneTest::linkGroup(hazard(zone, "Normal", 0), hazard(zone, "Setting", 1), 160);
    document.SetWorkHazard(&hazard(zone, "Step 1", 1));

    EXPECT_EQ(document.DeleteAccessPointHazard(&zone, 1), 1);

    EXPECT_EQ(ZoneTest::entryCodes(zone), (std::vector<int>{7, 1}));
    EXPECT_TRUE(ZoneTest::labelsInStep(zone));
    RiskData& formerCopy = hazard(zone, "Setting", 1);
    EXPECT_FALSE(formerCopy.IsClone());
    EXPECT_EQ(formerCopy.GetMCCount(), 1);
    // The key of the other group lost its only copy.
    EXPECT_FALSE(hazard(zone, "Normal", 0).IsKey());
    EXPECT_EQ(document.GetWorkHazard(), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(
        frame.steps,
        (QStringList{"RefreshPLDiagramView 2", "PopulateMCTree", "UpdateZoneViewReport", "ClearHazardDetailPanes"}));
    EXPECT_EQ(document.DeleteAccessPointHazard(&zone, 2), 0);
    EXPECT_EQ(document.DeleteAccessPointHazard(nullptr, 0), 0);
}

// ---------------------------------------------------------------- applicability

TEST_F(HazardsFixture, ApplyStatusRefreshesTheTreeOnlyWhenTheStateChanged)
{
    CRiskZone& zone = addZone(1);
    RiskData& step = hazard(zone, "Step 1", 0);
    document.SetWorkingMode(0);
    document.SetWorkingTask(ZoneTest::StepTask);
    frame.mcTreeVisible = true;
    const struct
    {
        const char* name;
        bool gapOnly;
        int applied;
        bool treeVisible;
        QStringList steps;
    } cases[] = {
        {"not applied any more", false, 0, true, {"PopulateMCTree", "SelectMCTreeHazard", "ShowAccessPointPreview 1"}},
        {"still not applied", false, 0, true, {"SelectMCTreeHazard", "ShowAccessPointPreview 1"}},
        {"applied, tree hidden", false, 1, false, {"ShowAccessPointPreview 1"}},
        {"gap not applied", true, 0, true, {"PopulateMCTree", "SelectMCTreeHazard", "ShowAccessPointPreview 1"}},
        {"gap still not applied", true, 0, true, {"SelectMCTreeHazard", "ShowAccessPointPreview 1"}},
    };
    for (const auto& c : cases) {
        frame.steps.clear();
        frame.mcTreeVisible = c.treeVisible;
        document.SetModifiedFlag(false);
        const int applied = step.IsApplied();
        const int result = c.gapOnly ? document.ChangeHazardGapApplyStatus(&zone, &step, c.applied, 1)
                                     : document.ChangeHazardApplyStatus(&zone, &step, c.applied, 1);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(step.GetGapData().IsApplied(), c.applied) << c.name;
        EXPECT_EQ(step.IsApplied(), c.gapOnly ? applied : c.applied) << c.name;
        EXPECT_TRUE(document.IsModified()) << c.name;
        EXPECT_EQ(frame.steps, c.steps) << c.name;
    }
    // The step flag picks the working task's step as the tree's mode.
    EXPECT_EQ(frame.treeMode, ZoneTest::modeNamed(zone, "Step 1"));
    EXPECT_EQ(frame.treeHazard, &step);
    EXPECT_EQ(document.ChangeHazardApplyStatus(&zone, nullptr, 1, 0), 0);
    EXPECT_EQ(document.ChangeHazardGapApplyStatus(nullptr, &step, 1, 0), 0);
}

// ---------------------------------------------------------------- sorting

TEST_F(HazardsFixture, SortingByCodeOrTypeMakesTheAccessPointTheWorkingOne)
{
    CRiskZone& zone = addZone(1);
    EXPECT_EQ(document.SortHazardsByCode(&zone), 1);
    EXPECT_EQ(ZoneTest::entryCodes(zone), (std::vector<int>{1, 3, 7}));
    EXPECT_TRUE(ZoneTest::labelsInStep(zone));
    EXPECT_EQ(document.GetWorkAccessPoint(), &zone);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, (QStringList{"UpdateMCTreeModeList", "PopulateMCTree"}));

    EXPECT_EQ(document.SortHazardsByType(&zone), 1);
    EXPECT_EQ(ZoneTest::entryTypes(zone), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(document.SortHazardsByType(nullptr), 0);
}

TEST_F(HazardsFixture, SortingRefusedChangesNothing)
{
    CRiskZone& zone = addZone(1);
    // A mode short of a hazard cannot be sorted in step with the others.
    ZoneTest::modeNamed(zone, "Step 1")->RemoveAt(2);
    EXPECT_EQ(document.SortHazardsByCode(&zone), 0);
    EXPECT_EQ(document.SortHazardsByType(&zone), 0);
    EXPECT_EQ(ZoneTest::entryCodes(zone), (std::vector<int>{7, 3, 1}));
    EXPECT_EQ(document.GetWorkAccessPoint(), nullptr);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());
}

TEST_F(HazardsFixture, ManualSortTakesTheDialogsOrder)
{
    CRiskZone& zone = addZone(1);
    EXPECT_EQ(document.SortHazardsManually(nullptr, &zone), 0);
    EXPECT_FALSE(document.IsModified());
    dialogs.hazardOrder = std::map<unsigned, unsigned>{{0, 2}, {1, 0}, {2, 1}};
    EXPECT_EQ(document.SortHazardsManually(nullptr, &zone), 1);
    EXPECT_EQ(ZoneTest::entryCodes(zone), (std::vector<int>{3, 1, 7}));
    EXPECT_TRUE(ZoneTest::labelsInStep(zone));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, (QStringList{"UpdateMCTreeModeList", "PopulateMCTree"}));
}

TEST_F(HazardsFixture, ManualSortOfALockedProjectAsksNothingAndKeepsTheOrder)
{
    CRiskZone& zone = addZone(1);
    dialogs.hazardOrder = std::map<unsigned, unsigned>{{0, 2}, {1, 0}, {2, 1}};
    app.canEdit = false;
    EXPECT_EQ(document.SortHazardsManually(nullptr, &zone), 0);
    app.canEdit = true;
    document.GetCertificate().fingerprint[0] = 0x5A;
    EXPECT_EQ(document.SortHazardsManually(nullptr, &zone), 0);
    EXPECT_EQ(ZoneTest::entryCodes(zone), (std::vector<int>{7, 3, 1}));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());
}

TEST(HazardComparators, OrderByTheLeadingIndexAndTieOnEqualOnes)
{
    struct Record
    {
        int index;
        const char* name;
    };
    const struct
    {
        int a, b, ascending;
    } cases[] = {{1, 2, -1}, {2, 1, 1}, {5, 5, 0}, {-3, 4, -1}};
    for (const auto& c : cases) {
        const Record a{c.a, "a"}, b{c.b, "b"};
        EXPECT_EQ(CMovrekDoc::SortRiskDataByIndex(&a, &b), c.ascending) << c.a << " " << c.b;
        EXPECT_EQ(CMovrekDoc::SortRiskDataByIndexDesc(&a, &b), -c.ascending) << c.a << " " << c.b;
    }
    Record records[] = {{3, "c"}, {1, "a"}, {2, "b"}, {1, "a"}};
    std::qsort(records, 4, sizeof(Record), &CMovrekDoc::SortRiskDataByIndexDesc);
    EXPECT_EQ(records[0].index, 3);
    EXPECT_EQ(records[3].index, 1);
}

// ---------------------------------------------------------------- reports

TEST_F(HazardsFixture, InitialHRNIsCompleteWhenEveryAppliedHazardHasOne)
{
    EXPECT_EQ(document.IsInitialHRNComplete(), 0);
    CRiskZone& zone = addZone(1);
    for (const auto& mode : zone.GetModesLst())
        for (int i = 0; i < mode->GetCount(); ++i)
            mode->GetAt(i)->SetHRNi(2);
    EXPECT_EQ(document.IsInitialHRNComplete(), 1);
    hazard(zone, "Setting", 2).SetHRNi(0);
    EXPECT_EQ(document.IsInitialHRNComplete(), 0);
    hazard(zone, "Setting", 2).SetApplied(0);
    EXPECT_EQ(document.IsInitialHRNComplete(), 1);
}

TEST_F(HazardsFixture, HazardNamesRunDownwardsOverTheAppliedHazards)
{
    CRiskZone& zone = addZone(3);
    services.riskDescriptions = {{7, "Crushing"}, {3, "Shearing"}, {1, "Cutting"}};
    ModeData& normal = *ZoneTest::modeNamed(zone, "Normal");
    std::vector<std::pair<int, RiskData*>> pairs;
    for (int i = 0; i < normal.GetCount(); ++i)
        pairs.emplace_back(i, normal.GetAt(i));
    const QString tag = zone.GetAccessPointTag();
    EXPECT_EQ(document.GetHazardsNames(&zone, pairs, 0, 2, 1),
              QStringLiteral("%1.3 - Cutting, %1.2 - Shearing, %1.1 - Crushing").arg(tag));
    normal.GetAt(1)->SetApplied(0);
    EXPECT_EQ(document.GetHazardsNames(&zone, pairs, 0, 2, 0), QStringLiteral("%1.3, %1.1").arg(tag));
    EXPECT_EQ(document.GetHazardsNames(&zone, pairs, 1, 5, 0), QStringLiteral("%1.3").arg(tag));
    EXPECT_EQ(document.GetHazardsNames(nullptr, pairs, 0, 2, 0), QString());
}

TEST_F(HazardsFixture, ColourIndexesFollowTheFourFixedColours)
{
    userDefHRN& scoring = document.GetHRNFactorsObj();
    scoring.ClearHRNMap();
    const quint32 colours[] = {0x00FF00, 0x00FFFF, 0x0000FF};
    for (const quint32 colour : colours) {
        int code = 0;
        scoring.AddHRNRange(QStringLiteral("band"), code);
        ASSERT_EQ(scoring.SetHRNColor(code, colour), 1);
    }
    EXPECT_EQ(document.GetHRNColorIndex(0x00FF00), 4);
    EXPECT_EQ(document.GetHRNColorIndex(0x0000FF), 6);
    EXPECT_EQ(document.GetHRNColorIndex(0x123456), 0);
    EXPECT_EQ(document.GetColorAfterHRNIndex(0), 7);
    EXPECT_EQ(document.GetColorAfterHRNIndex(2), 9);
}

TEST_F(HazardsFixture, RisksForASafetyFunctionComeFromEveryAccessPoint)
{
    CRiskZone& first = addZone(1);
    CRiskZone& second = addZone(2);
    HazardTest::giveMeasures(hazard(first, "Setting", 0), {HazardTest::measure({1}, 3, 12)});
    HazardTest::giveMeasures(hazard(second, "Normal", 2), {HazardTest::measure({1}, 3, 12)});
    HazardTest::giveMeasures(hazard(second, "Step 1", 1), {HazardTest::measure({1}, 3, 13)});
    std::vector<CRiskZone::RiskAndPLrData> rows(1);
    EXPECT_EQ(document.GetRisksForSF(12, rows, 0), 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].Risk, &hazard(first, "Setting", 0));
    EXPECT_EQ(rows[2].Risk, &hazard(second, "Normal", 2));
}

// ---------------------------------------------------------------- calculators

TEST_F(HazardsFixture, CalculatorsEditTheHazardOnOkOnly)
{
    CRiskZone& zone = addZone(1);
    RiskData& target = hazard(zone, "Normal", 0);
    const struct
    {
        int code;
        HazardCalculator kind;
    } cases[]
        = {{17, HazardCalculator::Acoustic},  {18, HazardCalculator::Acoustic},  {15, HazardCalculator::Thermal},
           {19, HazardCalculator::Vibration}, {20, HazardCalculator::Vibration}, {21, HazardCalculator::Radiation},
           {22, HazardCalculator::Radiation}};
    for (const auto& c : cases) {
        RiskGenData entry(c.code, 1);
        dialogs.calculatorsRun.clear();
        dialogs.calculation.reset();
        document.SetModifiedFlag(false);
        target.SetPreResultStr(QStringLiteral("before"));
        // Cancel leaves the hazard as it was, vibration and radiation included.
        EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 0) << c.code;
        EXPECT_EQ(target.GetPreResultStr(), QStringLiteral("before")) << c.code;
        EXPECT_FALSE(document.IsModified()) << c.code;

        HazardCalculation answer;
        answer.result = QStringLiteral("result %1").arg(c.code);
        answer.applies = 0;
        dialogs.calculation = answer;
        target.SetApplied(1);
        EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 1) << c.code;
        EXPECT_EQ(target.GetPreResultStr(), answer.result);
        EXPECT_EQ(target.IsApplied(), 0);
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(dialogs.calculatorsRun, (std::vector<HazardCalculator>{c.kind, c.kind})) << c.code;
    }
    RiskGenData plain(7, 1);
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&plain, &target), 0);
    EXPECT_EQ(document.DoEditPrecalculatedHazard(nullptr, &target), 0);
}

TEST_F(HazardsFixture, APrecalculatedHazardIsNotRecalculatedWithoutTheRightToEdit)
{
    CRiskZone& zone = addZone(1);
    RiskData& target = hazard(zone, "Normal", 0);
    target.SetPreResultStr(QStringLiteral("before"));
    HazardCalculation answer;
    answer.result = QStringLiteral("after");
    dialogs.calculation = answer;
    RiskGenData entry(17, 1);
    document.SetModifiedFlag(false);
    app.canEdit = false;
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 0);
    EXPECT_TRUE(dialogs.calculatorsRun.empty());
    EXPECT_EQ(target.GetPreResultStr(), QStringLiteral("before"));
    EXPECT_FALSE(document.IsModified());
    app.canEdit = true;
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 1);
    EXPECT_EQ(target.GetPreResultStr(), QStringLiteral("after"));
}

TEST_F(HazardsFixture, ChemicalCalculatorReplacesTheSubstancesAndAsksForAReview)
{
    CRiskZone& zone = addZone(1);
    services.riskTypes = {{60, RiskGenData::ChemicalType}};
    RiskGenData entry(60, RiskGenData::ChemicalType);
    RiskData& target = hazard(zone, "Normal", 0);
    target.AddSubstance(SustanciaData());
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 0);
    EXPECT_EQ(dialogs.chemicalSubstancesIn, 1);
    EXPECT_EQ(target.GetSubstances().size(), 1u);

    ChemicalCalculation answer;
    answer.substances.push_back(std::make_unique<SustanciaData>());
    answer.substances.push_back(std::make_unique<SustanciaData>());
    answer.timeUnits = 2;
    answer.ciUnits = 1;
    answer.applies = 0;
    dialogs.chemical = std::move(answer);
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 1);
    EXPECT_EQ(target.GetSubstances().size(), 2u);
    EXPECT_EQ(target.GetSubstancesTi(), 2);
    EXPECT_EQ(target.GetSubstancesCi(), 1);
    EXPECT_EQ(target.IsApplied(), 0);
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("The hazard has corrective measures applied, please "
                             "review the corrective measures."));
}

TEST_F(HazardsFixture, CollaborativeCalculatorSetsTheCodeOfTheContactType)
{
    CRiskZone& zone = addZone(1);
    RiskGenData entry(119, 1);
    RiskData& target = hazard(zone, "Setting", 0);
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 0);
    EXPECT_EQ(dialogs.contactTypeIn, 1);
    EXPECT_TRUE(dialogs.typeMayChangeIn) << "an existing hazard may change its contact type";
    CollaborativeCalculation answer;
    answer.contactType = 0;
    answer.result = QStringLiteral("transient contact");
    answer.applies = 1;
    dialogs.contact = answer;
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &target), 1);
    EXPECT_EQ(entry.GetCode(), 118);
    EXPECT_EQ(target.GetPreResultStr(), QStringLiteral("transient contact"));
    EXPECT_TRUE(document.IsModified());
    // The hazard in "Setting" has no measures: nothing to review.
    EXPECT_TRUE(app.boxes.empty());
    int code = 118;
    EXPECT_EQ(document.OnModifyCollaborativeHazard(&target, code), 1);
    EXPECT_EQ(dialogs.contactTypeIn, 0);
}

} // namespace
