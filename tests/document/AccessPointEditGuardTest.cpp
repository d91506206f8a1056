#include "DocumentTestHost.h"

#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <functional>

using namespace DocumentTestHost;
using RisksAssessmentSpace::CRiskZone;

namespace {

struct EditGuardFixture : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RecordingFrame frame;
    ScriptedDialogs dialogs;
    CRiskZone* point = nullptr;

    void SetUp() override
    {
        auto added = std::make_unique<CRiskZone>(CRiskZone::Rectangle, 100, 100, 300, 200);
        added->SetID(1);
        point = added.get();
        document.GetAccessPointsArray().Add(std::move(added));
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
    }

    std::vector<QPoint> outline() const { return point->GetDesignPoints(); }
};

// Each operation on an access point already in the project, with its refused result.
struct GuardedOperation
{
    const char* name;
    std::function<qintptr(CMovrekDoc&, CRiskZone&)> run;
};

const GuardedOperation GuardedOperations[] = {
    {"copy", [](CMovrekDoc& d, CRiskZone& p) { return qintptr(d.CopyAccessPointToPoint(p, QPoint(900, 900))); }},
    {"move", [](CMovrekDoc& d, CRiskZone& p) { return qintptr(d.MoveAccessPointToPoint(p, QPoint(900, 900))); }},
    {"rotate",
     [](CMovrekDoc& d, CRiskZone&) { return qintptr(d.RotateAccessPoints(90.0, CRiskZone::DesignOutline, QPoint())); }},
    {"delete", [](CMovrekDoc& d, CRiskZone& p) { return qintptr(d.DeleteAccessPoint(&p)); }},
    {"empty", [](CMovrekDoc& d, CRiskZone& p) { return qintptr(d.DeleteAccessPointContents(&p)); }},
    {"import template", [](CMovrekDoc& d, CRiskZone& p) { return qintptr(d.ImportAPTemplate(&p)); }},
};

} // namespace

TEST_F(EditGuardFixture, AReadOnlyUserOrACertifiedProjectChangesNoAccessPoint)
{
    const std::vector<QPoint> before = outline();
    for (const bool certified : {false, true}) {
        app.canEdit = certified;
        document.GetCertificate().fingerprint[0] = certified ? 0x5A : 0;
        for (const GuardedOperation& operation : GuardedOperations) {
            EXPECT_EQ(operation.run(document, *point), 0) << operation.name << " certified " << certified;
            EXPECT_EQ(document.GetAccessPointCount(), 1) << operation.name;
            EXPECT_EQ(outline(), before) << operation.name;
            EXPECT_FALSE(document.IsModified()) << operation.name;
            EXPECT_TRUE(frame.steps.isEmpty()) << operation.name;
            EXPECT_EQ(dialogs.shown, 0) << operation.name << ": nothing is asked";
        }
    }
    // Adding stays open: loading a project adds its access points whoever reads it.
    app.canEdit = false;
    EXPECT_EQ(document.AddAccessPoint(std::make_unique<CRiskZone>(CRiskZone::Ellipse, 0, 0, 10, 10)), 1);
}

TEST_F(EditGuardFixture, AnEditorMovesAndRotates)
{
    EXPECT_EQ(document.MoveAccessPointToPoint(*point, QPoint(500, 500)), 1);
    EXPECT_EQ(point->GetCentroid(CRiskZone::DesignOutline), QPoint(500, 500));
    EXPECT_EQ(document.RotateAccessPoints(90.0, CRiskZone::DesignOutline, QPoint(500, 500)), 1);
    EXPECT_TRUE(document.IsModified());
}
