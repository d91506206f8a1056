#include "ArchiveBytes.h"
#include "HazardDocument.h"

#include <gtest/gtest.h>

using namespace DocumentTestHost;
using namespace RisksAssessmentSpace;

namespace {

struct HazardGroupsFixture : ::testing::Test, HazardDocument
{
    // The access points as a project file holds them, read back into the document: linked copies
    // come back without measures until their keys are found.
    void saveAndReadBack()
    {
        const QByteArray bytes = storedBytes([&](CArchive& ar) { document.GetAccessPointsArray().Serialize(ar); });
        document.GetAccessPointsArray().RemoveAll();
        loadBytes(bytes, [&](CArchive& ar) {
            document.GetAccessPointsArray().Serialize(ar);
            return 0;
        });
    }
    RiskData& readHazard(int point, const char* mode, int index)
    {
        return hazard(*document.GetAccessPointsArray().GetAt(point), mode, index);
    }
};

TEST_F(HazardGroupsFixture, LinkedCopiesShareTheirKeysMeasuresAfterReading)
{
    CRiskZone& first = addZone(1);
    ZoneTest::linkGroup(hazard(first, "Normal", 0), hazard(first, "Setting", 0), 140);
    CRiskZone& second = addZone(2);
    ZoneTest::linkGroup(hazard(second, "Normal", 1), hazard(second, "Step 1", 1), 7);
    saveAndReadBack();
    ASSERT_EQ(readHazard(0, "Setting", 0).GetMCData(), nullptr);

    EXPECT_EQ(document.ReferenceMCClones(), 1);

    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(readHazard(0, "Setting", 0).GetMCData(), readHazard(0, "Normal", 0).GetMCData());
    EXPECT_EQ(readHazard(0, "Setting", 0).GetGroup(), 140u);
    EXPECT_EQ(readHazard(1, "Step 1", 1).GetMCData(), readHazard(1, "Normal", 1).GetMCData());
    EXPECT_EQ(readHazard(1, "Step 1", 1).GetMCCount(), 1);
    EXPECT_EQ(document.GetMeasureGroupIdGen().GetId(), 141u);
    // Run again on a live project, the links stay as they are.
    EXPECT_EQ(document.ReferenceMCClones(), 1);
    EXPECT_TRUE(readHazard(0, "Setting", 0).IsClone());
    EXPECT_EQ(readHazard(0, "Setting", 0).GetMCData(), readHazard(0, "Normal", 0).GetMCData());
}

TEST_F(HazardGroupsFixture, WithoutGroupsTheNextGroupNumberIs100)
{
    addZone(1);
    document.GetMeasureGroupIdGen().Reset(555);
    saveAndReadBack();
    EXPECT_EQ(document.ReferenceMCClones(), 1);
    EXPECT_EQ(document.GetMeasureGroupIdGen().GetId(), 100u);
}

TEST_F(HazardGroupsFixture, CopiesWithoutKeyGetListsOfTheirOwnAndAreReportedOnce)
{
    CRiskZone& zone = addZone(1);
    ZoneTest::linkGroup(hazard(zone, "Normal", 0), hazard(zone, "Setting", 0), 120);
    ZoneTest::linkGroup(hazard(zone, "Normal", 1), hazard(zone, "Setting", 1), 130);
    hazard(zone, "Step 1", 1).CloneMC(hazard(zone, "Normal", 1), 130);
    // The key of group 130 is lost: its copies are orphans.
    hazard(zone, "Normal", 1).SetKeyGroup(0);
    saveAndReadBack();

    EXPECT_EQ(document.ReferenceMCClones(), 0);

    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("ERROR: The linked hazard 3@Setting is missing its reference, key "
                             "group ID 130.\nIts not recommended to work with this file,it may "
                             "be corrupted"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    RiskData& first = readHazard(0, "Setting", 1);
    RiskData& second = readHazard(0, "Step 1", 1);
    EXPECT_FALSE(first.IsClone());
    EXPECT_FALSE(second.IsClone());
    ASSERT_NE(first.GetMCData(), nullptr);
    ASSERT_NE(second.GetMCData(), nullptr);
    EXPECT_NE(first.GetMCData(), second.GetMCData());
    // The restore went on past the orphans: the intact group is linked.
    EXPECT_EQ(readHazard(0, "Setting", 0).GetMCData(), readHazard(0, "Normal", 0).GetMCData());
    EXPECT_EQ(document.GetMeasureGroupIdGen().GetId(), 121u);
}

TEST_F(HazardGroupsFixture, ReMapRenumbersTheAccessPointsGroupsFromTheProjectSequence)
{
    EXPECT_EQ(document.ReMapAccessPointMCGroups(nullptr), 0);
    CRiskZone& zone = addZone(1);
    ZoneTest::linkGroup(hazard(zone, "Normal", 0), hazard(zone, "Setting", 0), 120);
    document.GetMeasureGroupIdGen().Reset(300);

    EXPECT_EQ(document.ReMapAccessPointMCGroups(&zone), 1);

    EXPECT_EQ(readHazard(0, "Normal", 0).GetKeyGroup(), 300u);
    EXPECT_EQ(readHazard(0, "Setting", 0).GetGroup(), 300u);
    EXPECT_EQ(readHazard(0, "Setting", 0).GetMCData(), readHazard(0, "Normal", 0).GetMCData());
    EXPECT_EQ(document.GetMeasureGroupIdGen().GetId(), 301u);
}

} // namespace
