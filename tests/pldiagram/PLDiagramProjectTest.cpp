#include "../document/DocumentTestHost.h"
#include "GoldenFile.h"
#include "PLDiagramProject.h"
#include "layout/CLayoutLink.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace DocumentTestHost;
using namespace PLDiagramProject;
using PerformanceLevelCalculation::CPLDiagramData;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The subsystems each layout element stands for, by the model's elements.
std::map<long, std::set<long>> subsystemsByLayoutId(const CPLDiagramData& model)
{
    std::map<long, std::set<long>> found;
    for (const auto& [id, subsystem] : model.GetMapOfSubsystems()) {
        std::set<long> layoutIds;
        model.GetAllLayoutIdRefs(&subsystem, layoutIds, 0, true);
        for (long layoutId : layoutIds)
            found[layoutId].insert(id);
    }
    return found;
}

// The subsystems each layout element of the fixture says it carries.
std::map<long, std::set<long>> subsystemRefsOnLayout(const CPLDiagramData& model)
{
    std::map<long, std::set<long>> found;
    for (long layoutId : {GuardSwitch1, GuardSwitch2, EmergencyStop, AndBlock, SafetyPlc, IoModule, Contactor1,
                          Contactor2, AuxRelay, Container, Valve, SafetySolution}) {
        const LayoutMatrixSpace::CLayoutElement* element = model.FindLayoutElementByLayoutId(layoutId);
        EXPECT_NE(element, nullptr) << layoutId;
        if (element && element->GetSBRefs() && !element->GetSBRefs()->IdRefGetSet().empty())
            found[layoutId] = element->GetSBRefs()->IdRefGetSet();
    }
    return found;
}

struct PLDiagramProjectTest : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    QTemporaryDir folder;
};

} // namespace

// The fixture is the project's own writer's file: QENTAR_UPDATE_GOLDEN=1 writes it again.
// Read back, it is the same project to the byte, but for the order of the access points, which
// the reader sorts by id.
TEST_F(PLDiagramProjectTest, TheFixtureIsWhatTheWriterWritesAndReadsBackUnchanged)
{
    CMovrekDoc built(&clock);
    Fill(built);
    const QString written = folder.filePath(QStringLiteral("built.zub"));
    ASSERT_TRUE(built.OnSaveDocument(written));
    ASSERT_TRUE(GoldenFile::Matches(bytesOf(written), QStringLiteral("zub/pl-diagram.zub")));

    built.GetAccessPointsArray().Sort();
    ASSERT_TRUE(built.OnSaveDocument(written));
    CMovrekDoc read(&clock);
    ASSERT_TRUE(Open(read));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(read.IsModified());
    const QString again = folder.filePath(QStringLiteral("again.zub"));
    ASSERT_TRUE(read.OnSaveDocument(again));
    EXPECT_EQ(bytesOf(again), bytesOf(written));
}

// What the tests of the tab rely on holds in the file read.
TEST_F(PLDiagramProjectTest, TheFileHoldsTheCasesItsConstantsName)
{
    CMovrekDoc document(&clock);
    ASSERT_TRUE(Open(document));
    EXPECT_EQ(document.GetPLCalculationModule(), int(CMovrekDoc::PLDiagramModel));
    ASSERT_EQ(document.GetAccessPointCount(), 2);
    EXPECT_EQ(document.GetAccessPointsArray().GetAt(0)->GetID(), CellId);
    EXPECT_EQ(document.GetAccessPointsArray().GetAt(1)->GetID(), PressId);

    CPLDiagramData& model = document.GetPLGfxData();
    EXPECT_EQ(subsystemRefsOnLayout(model), subsystemsByLayoutId(model));
    EXPECT_EQ(model.GetSBType(GuardSwitchesSB), CPLDiagramData::SBInput);
    EXPECT_EQ(model.GetSBType(PlcSB), CPLDiagramData::SBLogic);
    EXPECT_EQ(model.GetSBType(IoModuleSB), CPLDiagramData::SBLogic);
    EXPECT_EQ(model.GetSBType(SolutionSB), CPLDiagramData::SBLogic);
    EXPECT_EQ(model.GetSBType(ContactorsSB), CPLDiagramData::SBOutput);
    EXPECT_EQ(model.GetSBType(AuxRelaySB), CPLDiagramData::SBOutput);
    EXPECT_EQ(model.GetSBType(ValveSB), CPLDiagramData::SBOutput);
    EXPECT_EQ(model.GetSBType(EmergencyStopSB), CPLDiagramData::SBInput);
    EXPECT_EQ(model.GetSBById(GuardSwitchesSB)->GetCategory(), PerformanceLevelCalculation::Category3);
    EXPECT_EQ(model.GetSBById(ContactorsSB)->GetCategory(), PerformanceLevelCalculation::Category2);
    EXPECT_TRUE(model.GetSBById(PlcSB)->IsPLDirect());
    EXPECT_TRUE(model.GetSBById(SolutionSB)->IsPLDirect());
    EXPECT_EQ(model.SBIsFaultExclusion(model.GetSBById(EmergencyStopSB)), 1);
    EXPECT_EQ(model.SBIsFaultExclusion(model.GetSBById(AuxRelaySB)), 0);
    EXPECT_EQ(model.IsSharedSB(PlcSB), 1);
    EXPECT_EQ(model.IsSharedSB(GuardSwitchesSB), 0);

    std::vector<PerformanceLevelCalculation::SFPair> unassigned;
    ASSERT_EQ(model.GetSafetyFunctionsWithoutAP(document.GetAccessPointsArray(), unassigned), 1);
    EXPECT_EQ(unassigned.front().first, UnassignedSF);

    std::set<long> linkedFunctions;
    for (LayoutMatrixSpace::CLayoutObject* link : document.GetLayoutLinkLst())
        linkedFunctions.insert(static_cast<LayoutMatrixSpace::CLayoutLink*>(link)->GetSFRef());
    EXPECT_EQ(linkedFunctions, (std::set<long>{GuardDoorSF, EmergencyStopSF, UnassignedSF}));

    // Two measures on the first hazard of Press's task, one on its second.
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    std::vector<RisksAssessmentSpace::ModeData*> tasks;
    std::vector<RisksAssessmentSpace::MCData*> measures;
    std::vector<int> hazards;
    ASSERT_EQ(document.GetMCListForSFId(GuardDoorSF, points, tasks, measures, hazards), 3);
    EXPECT_EQ(hazards, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(tasks[0], tasks[2]);
    EXPECT_EQ(measures[1]->GetOptionAt(0), UndescribedOption);
    EXPECT_EQ(points[0]->GetGenericRiskData()[1]->GetCode(), UndescribedHazardCode);
    EXPECT_EQ(document.GetMCListForSFId(EmergencyStopSF, points, tasks, measures, hazards), 1);
    EXPECT_EQ(document.GetMCListForSFId(UnassignedSF, points, tasks, measures, hazards), 0);
}

TEST_F(PLDiagramProjectTest, TheNegativeCodeHazardJoinsPressTaskWithAMeasureOfTheGuardDoor)
{
    CMovrekDoc document(&clock);
    Fill(document);
    EXPECT_EQ(document.GetAccessPointsArray().GetAt(0)->GetID(), PressId) << "listed out of id order";
    AddNegativeCodeHazard(document);
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    std::vector<RisksAssessmentSpace::ModeData*> tasks;
    std::vector<RisksAssessmentSpace::MCData*> measures;
    std::vector<int> hazards;
    ASSERT_EQ(document.GetMCListForSFId(GuardDoorSF, points, tasks, measures, hazards), 4);
    EXPECT_EQ(hazards.back(), 2);
    EXPECT_EQ(points.back()->GetGenericRiskData()[2]->GetCode(), NegativeHazardCode);
}
