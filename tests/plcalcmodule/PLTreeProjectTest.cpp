#include "../document/DocumentTestHost.h"
#include "GoldenFile.h"
#include "PLTreeProject.h"
#include "TestData.h"
#include "document/CMovrekDoc.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PLTreeProjectTest {

using namespace DocumentTestHost;
using namespace PLTreeProject;
using namespace PerformanceLevelCalculation;

struct PLTreeProjectTest : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    QTemporaryDir folder;
};

// The fixture is the project's own writer's file: QENTAR_UPDATE_GOLDEN=1 writes it again.
// Read back and written again, it is the same project to the byte.
TEST_F(PLTreeProjectTest, TheFixtureIsWhatTheWriterWritesAndReadsBackUnchanged)
{
    CMovrekDoc built(&clock);
    Fill(built);
    const QString written = folder.filePath(QStringLiteral("built.zub"));
    ASSERT_TRUE(built.OnSaveDocument(written));
    ASSERT_TRUE(GoldenFile::Matches(fileBytes(written), QStringLiteral("zub/pl-tree.zub")));

    CMovrekDoc read(&clock);
    ASSERT_TRUE(Open(read));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(read.IsModified());
    const QString again = folder.filePath(QStringLiteral("again.zub"));
    ASSERT_TRUE(read.OnSaveDocument(again));
    EXPECT_EQ(fileBytes(again), fileBytes(written));
}

// What the tests of the tab rely on holds in the file read.
TEST_F(PLTreeProjectTest, TheFileHoldsTheCasesItsCommentNames)
{
    CMovrekDoc document(&clock);
    ASSERT_TRUE(Open(document));
    EXPECT_EQ(document.GetPLCalculationModule(), int(CMovrekDoc::StandardPLModel));
    ASSERT_EQ(document.GetAccessPointCount(), 2);
    const RisksAssessmentSpace::CRiskZone& cell = *document.GetAccessPointsArray().GetAt(0);
    const RisksAssessmentSpace::CRiskZone& conveyor = *document.GetAccessPointsArray().GetAt(1);
    EXPECT_EQ(cell.GetID(), RobotCellId);
    EXPECT_EQ(conveyor.GetID(), ConveyorId);
    ASSERT_EQ(cell.GetModesLst().size(), 2u);
    ASSERT_EQ(conveyor.GetModesLst().size(), 1u);
    EXPECT_EQ(cell.GetGenericRiskData().size(), 2u);

    const FuncData* door = cell.GetSFByCode(DoorInterlockSF);
    const FuncData* curtain = cell.GetSFByCode(LightCurtainSF);
    const FuncData* stop = conveyor.GetSFByCode(EmergencyStopSF);
    ASSERT_TRUE(door && curtain && stop);
    QString references;
    EXPECT_EQ(cell.GetMCRefStrings(DoorInterlockSF, references), 1);
    EXPECT_EQ(references, QStringLiteral("(%1)").arg(QLatin1String(DoorInterlockReference)));
    EXPECT_EQ(cell.GetMCRefStrings(LightCurtainSF, references), 0);
    EXPECT_EQ(conveyor.GetMCRefStrings(EmergencyStopSF, references), 1);

    const struct
    {
        const FuncData* sf;
        QStringList names;
        std::vector<int> categories;
    } functions[] = {
        {door, {"Door switches", "Safety PLC", "Contactors"}, {Category3, Category4, Category2}},
        {curtain, {"Curtain", "Motor"}, {Category4, CategoryB}},
        {stop, {"E-stop button", "Cable"}, {Category1, Category1}},
    };
    for (const auto& f : functions) {
        QStringList names;
        std::vector<int> categories;
        for (const auto& subsystem : *f.sf->GetSubsistemas()) {
            names << subsystem->GetName();
            categories.push_back(subsystem->GetCategory());
            EXPECT_EQ(subsystem->GetMT(), 20) << subsystem->GetName().toStdString();
        }
        EXPECT_EQ(names, f.names);
        EXPECT_EQ(categories, f.categories);
    }
    const auto subsystem = [](const FuncData* sf, int position) {
        return std::next(sf->GetSubsistemas()->begin(), position)->get();
    };
    EXPECT_TRUE(subsystem(door, 1)->IsPLDirect());
    EXPECT_TRUE(subsystem(stop, 1)->IsFaultExclusion(*subsystem(stop, 1), 0));
    const Bloque& ossd = subsystem(curtain, 0)->GetFirstCanal().GetBlockLst().front();
    EXPECT_EQ(ossd.GetMTTFdFrom(), BlockMTTFdDirect);
    EXPECT_EQ(ossd.GetDCFrom(), BlockDCDirect);
    EXPECT_EQ(ossd.GetElementList().size(), 1u);
    EXPECT_EQ(subsystem(door, 0)->GetFirstCanal().GetBlockLst().front().GetElementList().front().GetMTTFdFrom(),
              ElementMTTFdFromB10d);
}

} // namespace PLTreeProjectTest
