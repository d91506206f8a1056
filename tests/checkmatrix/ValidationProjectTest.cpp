#include "ProjectFileTest.h"
#include "ValidationProject.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"

#include <gtest/gtest.h>

namespace ValidationProjectTest {

using namespace LayoutMatrixSpace;

using ValidationProjectTest = ProjectFileTest<ValidationProject>;

std::vector<int> typesOf(const ValidationParamList& tests)
{
    std::vector<int> types;
    for (const auto& test : tests)
        types.push_back(test->GetType());
    return types;
}

// The number of steps the link keeps for the output; -1 without a list.
long stepCount(CLayoutLink& link, long outputId)
{
    const ValidationParamList* steps = link.GetStepbyStepValParams(outputId, 0);
    return steps ? long(steps->size()) : -1;
}

TEST_F(ValidationProjectTest, TheFixtureIsWhatTheWriterWritesAndReadsBackUnchanged)
{
    expectKeptFileIsTheBuiltProject(QStringLiteral("zub/validation.zub"));
}

// validation-1.102.zub is the fixture as the program wrote it before a measure's W was stored:
// every measure reads with W 0 and the rest as before, so that it is written again as the
// fixture of today.
TEST_F(ValidationProjectTest, TheFixtureOf1_102ReadsAsBeforeWithEveryMeasuresWAtZero)
{
    const ScopedClockAndGuids stamps;
    const std::unique_ptr<CMovrekDoc> document =
        ValidationProject::OpenTestData(QStringLiteral("zub/validation-1.102.zub"), &clock);
    ASSERT_TRUE(document);
    EXPECT_TRUE(app.boxes.empty());
    int measures = 0;
    for (int i = 0; i < document->GetAccessPointCount(); ++i)
        for (const auto& mode : document->GetAccessPointsArray().GetAt(i)->GetModesLst())
            for (int h = 0; h < mode->GetCount(); ++h)
                for (int m = 0; m < mode->GetAt(h)->GetMCCount(); ++m, ++measures)
                    EXPECT_EQ(mode->GetAt(h)->GetMCAt(m)->GetProbSILW(), 0);
    EXPECT_GT(measures, 3);
    const QString again = folder.filePath(QStringLiteral("again.zub"));
    ASSERT_TRUE(document->OnSaveDocument(again));
    EXPECT_EQ(fileBytes(again), fileBytes(ValidationProject::FixturePath()));
}

// What the tests of the tab rely on holds in the file read.
TEST_F(ValidationProjectTest, TheFileHoldsTheCasesItsCommentNames)
{
    const std::unique_ptr<CMovrekDoc> document = ValidationProject::Open(&clock);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetValidationMethod(), 1);

    auto* cord = find<CLayoutInputElement>(*document, ValidationProject::PullCordId);
    ASSERT_TRUE(cord);
    EXPECT_EQ(typesOf(cord->GetValidationParams()), (std::vector<int>{0, 1, 2}));
    auto* curtain = find<CLayoutInputElement>(*document, 2001);
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->GetOSSDs().GetCount(), 2);

    ASSERT_TRUE(find<CLayoutBridge>(*document, ValidationProject::BridgeId));
    CLayoutLink* cordToBridge = ValidationProject::LinkBetween(*document, ValidationProject::PullCordId, ValidationProject::BridgeId);
    ASSERT_TRUE(cordToBridge);
    ASSERT_TRUE(ValidationProject::LinkBetween(*document, ValidationProject::BridgeId, ValidationProject::ConveyorId));

    // Matching and stale step lists, and an output without any.
    const struct
    {
        long from, to, output, steps;
    } lists[] = {{1001, 15001, 9001, 2},  {1001, 15001, 10001, 2},
                 {3001, 15001, 10001, 1}, {3001, 15001, 11001, 1},
                 {3001, 9001, 9001, 1},   {2001, 25001, 9002, 1},
                 {2001, 25001, 31001, -1}, {ValidationProject::PullCordId, ValidationProject::BridgeId,
                                            ValidationProject::ConveyorId, 3}};
    for (const auto& l : lists) {
        CLayoutLink* link = ValidationProject::LinkBetween(*document, l.from, l.to);
        ASSERT_TRUE(link) << l.from << "->" << l.to;
        EXPECT_EQ(stepCount(*link, l.output), l.steps) << l.from << "->" << l.to << " for " << l.output;
    }
    auto* stop = find<CLayoutInputElement>(*document, 3001);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->GetValidationParams().size(), 2u);

    // The container: two tested valves and an untested one.
    auto* island = find<CLayoutContainer>(*document, 34001);
    ASSERT_TRUE(island);
    std::vector<size_t> testCounts;
    for (CLayoutElement* inside : island->GetContainedElements())
        testCounts.push_back(dynamic_cast<CValidableElement&>(*inside).GetValidationParams().size());
    EXPECT_EQ(testCounts, (std::vector<size_t>{1, 2, 0}));

    // The embedded device, its two elements and its subsystems.
    auto* kit = find<CLayoutESSElement>(*document, ValidationProject::KitId);
    ASSERT_TRUE(kit);
    std::vector<long> embedded;
    for (CLayoutElement* inside : kit->GetContainedElements())
        embedded.push_back(inside->GetId());
    EXPECT_EQ(embedded, (std::vector<long>{ValidationProject::KitSwitchId, ValidationProject::KitContactorId}));
    EXPECT_EQ(kit->IdRefGetSet(), (std::set<long>{ValidationProject::KitSubsystemA, ValidationProject::KitSubsystemB}));
    auto& subsystems = document->GetPLGfxData().GetMapOfSubsystems();
    EXPECT_EQ(subsystems[ValidationProject::KitSubsystemA].GetName(), QStringLiteral("Kit logic A"));
    EXPECT_EQ(subsystems[ValidationProject::KitSubsystemA].GetValidationParams().size(), 1u);
    EXPECT_EQ(subsystems[ValidationProject::KitSubsystemB].GetName(), QStringLiteral("Kit logic B"));

    // Access points with their modes; every element on the page.
    std::vector<size_t> modes;
    for (const auto& point : document->GetAccessPointsArray())
        modes.push_back(point->GetModesLst().size());
    EXPECT_EQ(modes, (std::vector<size_t>{2, 1}));
    for (CLayoutObject* object : document->GetLayoutElementLst()) {
        auto* element = static_cast<CLayoutElement*>(object);
        EXPECT_FALSE(element->GetRect()->isEmpty()) << element->GetId();
    }
}

// The robot cell's corrective measures and what the measure dialog relies on survive the file.
TEST_F(ValidationProjectTest, TheRobotCellKeepsItsMeasuresRecordsAndGapStatuses)
{
    using namespace RisksAssessmentSpace;
    const std::unique_ptr<CMovrekDoc> document = ValidationProject::Open(&clock);
    ASSERT_TRUE(document);
    CRiskZone& cell = *document->GetAccessPointsArray().GetAt(1);
    EXPECT_EQ(cell.GetAccessPointTag(), QStringLiteral("Z02"));
    EXPECT_EQ(document->isImplSameVal(), 0);
    ASSERT_EQ(cell.GetRiskCount(), std::size(ValidationProject::CellHazardCodes));
    EXPECT_TRUE(cell.GetGenericRiskData()[ValidationProject::KeyHazard]->GetInitialImg());
    ModeData& mode = *cell.GetModesLst().front();

    const RiskData& key = *mode.GetAt(ValidationProject::KeyHazard);
    EXPECT_TRUE(key.IsKey());
    EXPECT_TRUE(mode.GetAt(ValidationProject::CloneHazard)->IsClone());
    EXPECT_FALSE(mode.GetAt(ValidationProject::UnappliedHazard)->IsApplied());
    ASSERT_EQ(key.GetGapData().GetStatusCount(), 2);
    EXPECT_FALSE(key.GetGapData().GetAt(0)->GetStatusPic());
    EXPECT_TRUE(key.GetGapData().GetAt(1)->GetStatusPic());
    EXPECT_TRUE(mode.GetAt(ValidationProject::FailedHazard)->GetGapData().IsApplied());
    EXPECT_EQ(mode.GetAt(ValidationProject::FailedHazard)->GetGapData().GetStatusCount(), 0);

    // Options, implementation, validation and the validated mark, measure by measure.
    std::vector<std::vector<int>> records;
    for (const auto& measure : *mode.GetAt(ValidationProject::MeasuresHazard)->GetMCData())
        records.push_back({measure->HasOptions(), measure->GetMCImplData()->getStatus(),
                           measure->GetMCValData()->getStatus(), measure->IsValidated()});
    EXPECT_EQ(records, (std::vector<std::vector<int>>{{1, 1, 1, 1}, {1, 0, 0, 0}, {1, 1, 0, 0}}));
    MCData& passed = *mode.GetAt(ValidationProject::MeasuresHazard)->GetMCData()->front();
    EXPECT_TRUE(passed.HasFirstPicture());
    EXPECT_TRUE(passed.GetMCValData()->HasMCPic1Picture());
    EXPECT_TRUE(passed.GetMCValData()->getResponsible()->HasSignature());
    EXPECT_EQ(passed.GetMCValData()->getDate().toUTC(), QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC));
}

} // namespace ValidationProjectTest
