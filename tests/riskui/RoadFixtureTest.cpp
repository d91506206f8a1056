#include "../document/DocumentTestHost.h"
#include "GoldenFile.h"
#include "RoadProject.h"
#include "TestData.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocumentTestHost;

// The fixture is the project's own writer's file: QENTAR_UPDATE_GOLDEN=1 writes it again.
TEST(RoadFixture, TheFixtureIsWhatTheWriterWritesForTheProject)
{
    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document(&clock);
    RoadProject::Fill(document);
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("one-access-point.zub"));
    ASSERT_TRUE(document.OnSaveDocument(written));
    ASSERT_TRUE(GoldenFile::Matches(fileBytes(written), QStringLiteral("zub/one-access-point.zub")))
        << "the fixture is what the writer writes";

    CMovrekDoc read(&clock);
    ASSERT_TRUE(read.OnOpenDocument(RoadProject::FixturePath()));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(read.GetAssessmentType(), 1);
    EXPECT_EQ(read.IsUserDefinedHRNScoring(), 0);
    ASSERT_EQ(read.GetAccessPointCount(), 1);
    const RisksAssessmentSpace::CRiskZone* point = read.GetAccesPointById(RoadProject::AccessPointId);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetDescription(), QStringLiteral("Press"));
    EXPECT_EQ(point->GetHazardTasks().GetCount(), 0);
    EXPECT_TRUE(point->GetModesLst().empty());
    EXPECT_TRUE(point->GetGenericRiskData().empty());
    EXPECT_FALSE(read.IsModified());
}
