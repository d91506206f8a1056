#include "../riskdata/ZoneTestSupport.h"
#include "DocumentTestHost.h"
#include "GraphicModelTestSupport.h"

#include "ArchiveBytes.h"
#include "controls/CComboBoxImg.h"
#include "platform/CImageList.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace DocumentTestHost;
using RisksAssessmentSpace::CAnalisysTask;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
using ZoneTest::modeNamed;

namespace {

// A rectangular access point of the id on the drawing, with a mode of operation and, when
// taskId is not -1, a step of that task.
std::unique_ptr<CRiskZone> accessPointWithModes(int id, int taskId, QRect box = QRect(0, 0, 100, 100))
{
    auto point = std::make_unique<CRiskZone>(CRiskZone::Rectangle, box.x(), box.y(), box.x() + box.width(),
                                             box.y() + box.height());
    point->SetID(id);
    point->SetDescription(QStringLiteral("Point %1").arg(id));
    point->AddMode(1, -1, QStringLiteral("Operation"), nullptr, 0, 0, 0, 0, nullptr);
    if (taskId != -1)
        point->AddMode(4, taskId, QStringLiteral("Step"), nullptr, 0, 0, 0, 0, nullptr);
    return point;
}

std::vector<int> idsOf(const RisksAssessmentSpace::CAccessPoints& points)
{
    std::vector<int> ids;
    for (const auto& point : points)
        ids.push_back(point ? point->GetID() : -999);
    return ids;
}

std::vector<QString> modeNames(const CRiskZone& point)
{
    std::vector<QString> names;
    for (const auto& mode : point.GetModesLst())
        names.push_back(mode->GetDescription());
    return names;
}

// The frame's steps of the access-point operations, written down as the other steps are.
struct AccessPointDialogs : ScriptedDialogs
{
    // Each dialog answers OK when its action is set; the action may change what it was given.
    std::function<void(std::map<long, int>&)> copyOptions;
    std::function<void(CRiskZone&)> addModes;
    std::function<void(ModeData&)> editMode;
    QStringList asked;

    bool ChooseAccessPointCopyOptions(CMovrekDoc&, int accessPointId, std::map<long, int>& choices) override
    {
        asked << QStringLiteral("copy options %1").arg(accessPointId);
        if (copyOptions)
            copyOptions(choices);
        return bool(copyOptions);
    }
    bool AddAccessPointModes(RisksAssessmentSpace::userDefHRN&, int taskStep, int taskId, CRiskZone& point) override
    {
        asked << QStringLiteral("modes %1 %2 %3").arg(taskStep).arg(taskId).arg(point.GetID());
        if (addModes)
            addModes(point);
        return bool(addModes);
    }
    bool EditAccessPointMode(CRiskZone& point, ModeData& mode) override
    {
        asked << QStringLiteral("edit %1 %2").arg(point.GetID()).arg(mode.GetDescription());
        if (editMode)
            editMode(mode);
        return bool(editMode);
    }
};

struct AccessPointsFixture : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RisksAssessmentSpace::CAccessPoints& points = document.GetAccessPointsArray();
    RecordingFrame frame;
    AccessPointDialogs dialogs;

    CRiskZone* add(std::unique_ptr<CRiskZone> point)
    {
        return points.GetAt(points.Add(std::move(point)));
    }
    void attach()
    {
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        frame.steps.clear();
    }
};

// The refresh of the modes after a change, and after a removal.
const QStringList ModesChangedSteps{"RefreshPLDiagramView 1", "UpdateMCTreeModeList", "PopulateMCTree"};
const QStringList ModesRemovedSteps{"RefreshPLDiagramView 1", "UpdateZoneViewReport", "UpdateMCTreeModeList",
                                    "PopulateMCTree", "ClearHazardDetailPanes"};

TEST_F(AccessPointsFixture, TasksAreDefinedByTheFirstAccessPointThatExists)
{
    EXPECT_EQ(document.HasTasksDefined(), 0);

    points.Add(nullptr);
    points.Add(accessPointWithModes(1, -1));
    points.Add(accessPointWithModes(2, 3));
    EXPECT_EQ(document.HasTasksDefined(), 0);

    points.SetAt(1, accessPointWithModes(1, 0));
    EXPECT_EQ(document.HasTasksDefined(), 1);
}

TEST_F(AccessPointsFixture, AddingAppendsAfterTheTreeKnowsIt)
{
    EXPECT_EQ(document.AddAccessPoint(nullptr), -1);
    attach();
    EXPECT_EQ(document.AddAccessPoint(accessPointWithModes(4, -1)), 0);
    EXPECT_EQ(document.AddAccessPoint(accessPointWithModes(2, -1)), 1);
    EXPECT_EQ(idsOf(points), (std::vector<int>{4, 2}));
    EXPECT_EQ(frame.steps, QStringList({"AddAccessPointToMCTree 4", "AddAccessPointToMCTree 2"}));
}

// ---- copying

TEST_F(AccessPointsFixture, CopyTakesTheLargestIdPlusOneAndLandsOnThePoint)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    add(accessPointWithModes(1, -1));
    CRiskZone* source = add(accessPointWithModes(7, 2, QRect(10, 10, 40, 20)));
    source->GetHazardTasks().Add(2, QStringLiteral("Clean"), QString(), QString());
    attach();

    CRiskZone* copy = document.CopyAccessPointToPoint(*source, QPoint(300, 200));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetID(), 8);
    EXPECT_EQ(idsOf(points), (std::vector<int>{1, 7, 8}));
    EXPECT_EQ(copy->GetCentroid(CRiskZone::DesignOutline), QPoint(300, 200));
    EXPECT_EQ(source->GetCentroid(CRiskZone::DesignOutline), QPoint(30, 20));
    EXPECT_EQ(modeNames(*copy), modeNames(*source));
    EXPECT_EQ(copy->GetHazardTaskName(2), QStringLiteral("Clean"));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, QStringList{"AddAccessPointToMCTree 8"}) << "the caller refreshes";
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // Lower ids that are free are not taken.
    document.DeleteAccessPointContents(points.GetAt(0));
    points.RemoveAt(0);
    EXPECT_EQ(document.CopyAccessPointToPoint(*source, QPoint())->GetID(), 9);
}

TEST_F(AccessPointsFixture, CopyLinksItsHazardsInGroupsOfItsOwn)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    document.GetMeasureGroupIdGen().Reset(100);
    CRiskZone* source = add(ZoneTest::makeZone());
    RiskData& key = *modeNamed(*source, "Normal")->GetAt(0);
    RiskData& clone = *modeNamed(*source, "Setting")->GetAt(0);
    ZoneTest::linkGroup(key, clone, 5);

    CRiskZone* copy = document.CopyAccessPointToPoint(*source, QPoint(1, 1));
    ASSERT_NE(copy, nullptr);
    const RiskData& copiedKey = *modeNamed(*copy, "Normal")->GetAt(0);
    const RiskData& copiedClone = *modeNamed(*copy, "Setting")->GetAt(0);
    EXPECT_EQ(key.GetKeyGroup(), 5u);
    EXPECT_EQ(clone.GetGroup(), 5u);
    EXPECT_EQ(copiedKey.GetKeyGroup(), 100u);
    EXPECT_EQ(copiedClone.GetGroup(), 100u);
    EXPECT_EQ(copiedClone.GetMCData(), copiedKey.GetMCData());
    EXPECT_NE(copiedKey.GetMCData(), key.GetMCData());

    // Written and read again, the two groups keep their own numbers, by which the clones find
    // their keys.
    const QByteArray bytes = storedBytes([&](CArchive& ar) { points.Serialize(ar); });
    RisksAssessmentSpace::CAccessPoints read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(modeNamed(*read.GetAt(0), "Normal")->GetAt(0)->GetKeyGroup(), 5u);
    EXPECT_EQ(modeNamed(*read.GetAt(0), "Setting")->GetAt(0)->GetGroup(), 5u);
    EXPECT_EQ(modeNamed(*read.GetAt(1), "Normal")->GetAt(0)->GetKeyGroup(), 100u);
    EXPECT_EQ(modeNamed(*read.GetAt(1), "Setting")->GetAt(0)->GetGroup(), 100u);
}

TEST_F(AccessPointsFixture, CopyUnderThePLDiagramCopiesOrSharesItsSafetyFunctionsAsChosen)
{
    using namespace GraphicModelTestSupport;
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    const long copied = model.AddSafetyFunction(safetyFunction(QStringLiteral("Stop"), 'd', 1, {}, 3));
    const long shared = model.AddSafetyFunction(safetyFunction(QStringLiteral("Guard"), 'c', 1, {}, 3));
    const long unnamed = model.AddSafetyFunction(safetyFunction(QStringLiteral("Door"), 'c', 1, {}, 3));
    model.AddSafetyFunction(safetyFunction(QStringLiteral("Elsewhere"), 'c', 1, {}, 40));
    CRiskZone* source = add(pointWithMeasures(3, {quint32(copied), quint32(shared), quint32(unnamed)}));
    CRiskZone* without = add(pointWithMeasures(4, {}));
    model.DeleteSafetyFunction(model.AddSafetyFunction(safetyFunction(QStringLiteral("Gone"), 'c', 1, {}, 4)));
    attach();

    // Cancel copies nothing.
    EXPECT_EQ(document.CopyAccessPointToPoint(*source, QPoint()), nullptr);
    EXPECT_EQ(idsOf(points), (std::vector<int>{3, 4}));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(model.GetSFCountForAP(5), 0);
    EXPECT_TRUE(frame.steps.isEmpty());

    dialogs.copyOptions = [&](std::map<long, int>& choices) { choices = {{copied, 1}, {shared, 0}}; };
    CRiskZone* copy = document.CopyAccessPointToPoint(*source, QPoint());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dialogs.asked, QStringList({"copy options 3", "copy options 3"}));
    const std::set<long> own = model.GetSafetyFunctionsbyAPId(5);
    ASSERT_EQ(own.size(), 2u);
    const std::vector<quint32> ids = measureSFIds(*copy);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_TRUE(own.count(long(ids[0])) && ids[0] != quint32(copied));
    EXPECT_EQ(ids[1], quint32(shared)) << "the copy's measure shares the source's function";
    EXPECT_TRUE(own.count(long(ids[2])) && ids[2] != quint32(unnamed));
    EXPECT_EQ(measureSFIds(*source), (std::vector<quint32>{quint32(copied), quint32(shared), quint32(unnamed)}));

    // An access point without safety functions asks nothing.
    dialogs.asked.clear();
    EXPECT_NE(document.CopyAccessPointToPoint(*without, QPoint()), nullptr);
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(AccessPointsFixture, DuplicatingSafetyFunctionsNeedsBothAccessPointsAndThePLDiagram)
{
    using namespace GraphicModelTestSupport;
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    const long function = model.AddSafetyFunction(safetyFunction(QStringLiteral("Stop"), 'd', 1, {}, 3));
    add(pointWithMeasures(3, {quint32(function)}));
    add(pointWithMeasures(4, {quint32(function)}));

    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(document.DuplicateAllPLGfxSafetyFunctionsFromAPToAP(3, 4, {}), 0);
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    EXPECT_EQ(document.DuplicateAllPLGfxSafetyFunctionsFromAPToAP(3, 9, {}), 0);
    EXPECT_EQ(document.DuplicateAllPLGfxSafetyFunctionsFromAPToAP(9, 4, {}), 0);
    EXPECT_EQ(model.GetSFCountForAP(4), 0);
    EXPECT_EQ(document.DuplicateAllPLGfxSafetyFunctionsFromAPToAP(3, 4, {{function, 2}}), 0);
    EXPECT_EQ(measureSFIds(*points.GetAt(1)), std::vector<quint32>{quint32(function)});
    EXPECT_EQ(document.DuplicateAllPLGfxSafetyFunctionsFromAPToAP(3, 4, {}), 1);
    EXPECT_EQ(model.GetSFCountForAP(4), 1);
    EXPECT_NE(measureSFIds(*points.GetAt(1)), std::vector<quint32>{quint32(function)});
    // A function cannot be duplicated onto its own access point.
    EXPECT_EQ(document.DuplicateAllPLGfxSafetyFunctionsFromAPToAP(3, 3, {}), 0);
}

// ---- moving and rotating

TEST_F(AccessPointsFixture, MovingCutsANewPictureUnlessTheAccessPointHasItsOwn)
{
    CRiskZone* point = add(accessPointWithModes(5, -1, QRect(0, 0, 10, 10)));
    EXPECT_EQ(document.MoveAccessPointToPoint(*point, QPoint(50, 60)), 1);
    EXPECT_EQ(point->GetCentroid(CRiskZone::DesignOutline), QPoint(50, 60));
    EXPECT_TRUE(document.IsModified());

    attach();
    // A cut that fails keeps the picture there was.
    ASSERT_TRUE(point->SetPictureAsBmp(QImage(4, 4, QImage::Format_RGB32), 1));
    const CPicture* before = point->GetPicture();
    EXPECT_EQ(document.MoveAccessPointToPoint(*point, QPoint(70, 60)), 1);
    EXPECT_EQ(point->GetPicture(), before);
    EXPECT_EQ(frame.cutAccessPoints, std::vector<int>{5});
    EXPECT_EQ(frame.steps, QStringList({"UpdateDocumentViews 0 1", "UpdateElementPropPane", "UpdateZoneViewReport",
                                        "UpdateZoneReportViewSize", "UpdateGenericZoneImg"}));

    frame.zonePictures[5] = DocumentTestHost::leftHalfRedPicture();
    EXPECT_EQ(document.MoveAccessPointToPoint(*point, QPoint(80, 60)), 1);
    ASSERT_NE(point->GetPicture(), nullptr);
    EXPECT_EQ(point->GetPicture()->GetBitmap().pixel(2, 8), qRgb(255, 0, 0));

    point->SetUsesImg(1);
    frame.steps.clear();
    EXPECT_EQ(document.MoveAccessPointToPoint(*point, QPoint(0, 0)), 1);
    EXPECT_EQ(point->GetCentroid(CRiskZone::DesignOutline), QPoint(0, 0));
    EXPECT_EQ(frame.cutAccessPoints.size(), 2u);
    EXPECT_TRUE(frame.steps.isEmpty());
}

TEST_F(AccessPointsFixture, RotatingTurnsTheAccessPointsWithAnOutlineOnTheDrawing)
{
    CRiskZone* turned = add(accessPointWithModes(1, -1, QRect(10, 0, 20, 10)));
    add(std::make_unique<CRiskZone>());
    points.Add(nullptr);
    CRiskZone expected(*turned);
    expected.RotateAroundPoint(90.0, QPoint(5, 7), CRiskZone::DesignOutline);

    EXPECT_EQ(document.RotateAccessPoints(90.0, 7, QPoint(5, 7)), 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.RotateAccessPoints(90.0, CRiskZone::DesignOutline, QPoint(5, 7)), 1);
    EXPECT_EQ(turned->GetDesignPoints(), expected.GetDesignPoints());
    EXPECT_NE(turned->GetDesignPoints(), accessPointWithModes(1, -1, QRect(10, 0, 20, 10))->GetDesignPoints());
    EXPECT_TRUE(document.IsModified());
}

// ---- deleting

TEST_F(AccessPointsFixture, DeletingAnAccessPointWithSafetyFunctionsAsksFirst)
{
    using namespace GraphicModelTestSupport;
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    const long function = model.AddSafetyFunction(safetyFunction(QStringLiteral("Stop"), 'd', 1, {}, 3));
    CRiskZone* point = add(pointWithMeasures(3, {quint32(function)}));
    CRiskZone* other = add(pointWithMeasures(4, {}));
    document.SetWorkingAccessPoint(point);
    document.SetWorkingMode(2);
    document.SetWorkHazard(point->GetModesLst().front()->GetAt(0));
    document.SetClipboardAccessPoint(point);
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKDELETESFREFS")}] = QStringLiteral("Delete them?");
    attach();

    EXPECT_EQ(document.DeleteAccessPoint(nullptr), 0);
    // Anything but Yes keeps the access point and the selection.
    for (const int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        app.boxAnswers = {answer};
        EXPECT_EQ(document.DeleteAccessPoint(point), 0);
    }
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Delete them?"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(idsOf(points), (std::vector<int>{3, 4}));
    EXPECT_EQ(document.GetWorkAccessPoint(), point);
    EXPECT_EQ(document.GetWorkMode(), 2);
    EXPECT_NE(document.GetWorkHazard(), nullptr);
    EXPECT_EQ(model.GetSFCountForAP(3), 1);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());

    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(document.DeleteAccessPoint(point), 1);
    EXPECT_EQ(idsOf(points), std::vector<int>{4});
    EXPECT_EQ(model.GetSFCountForAP(3), 0);
    EXPECT_EQ(document.GetWorkAccessPoint(), nullptr);
    EXPECT_EQ(document.GetWorkMode(), -1);
    EXPECT_EQ(document.GetWorkHazard(), nullptr);
    EXPECT_EQ(document.GetClipboardAccessPoint(), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, QStringList({"PopulateMCTree", "UpdateGenericZoneImg", "UpdateDocumentViews 0 1",
                                        "UpdateElementPropPane", "UpdateZoneViewReport"}));

    // Without safety functions nothing is asked; a hazard being worked on goes with its access
    // point even when another is the working one.
    document.SetWorkHazard(other->GetModesLst().front()->GetAt(0));
    app.boxes.clear();
    EXPECT_EQ(document.DeleteAccessPoint(other), 1);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(points.GetCount(), 0);
    EXPECT_EQ(document.GetWorkHazard(), nullptr);
}

TEST_F(AccessPointsFixture, DeletingAnAccessPointNotInTheProjectStillDropsItFromTheSelection)
{
    CRiskZone stranger;
    document.SetWorkingAccessPoint(&stranger);
    document.SetWorkingMode(1);
    EXPECT_EQ(document.DeleteAccessPoint(&stranger), 0);
    EXPECT_EQ(document.GetWorkAccessPoint(), nullptr);
    EXPECT_EQ(document.GetWorkMode(), -1);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(AccessPointsFixture, EmptyingForgetsTheWorkingHazardItHeld)
{
    EXPECT_EQ(document.DeleteAccessPointContents(nullptr), 0);
    CRiskZone* point = add(ZoneTest::makeZone());
    document.SetWorkHazard(modeNamed(*point, "Setting")->GetAt(1));
    attach();

    EXPECT_EQ(document.DeleteAccessPointContents(point), 1);
    EXPECT_TRUE(point->GetModesLst().empty());
    EXPECT_EQ(point->GetRiskCount(), 0u);
    EXPECT_EQ(point->GetTaskCount(), 0);
    EXPECT_EQ(document.GetWorkHazard(), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, QStringList({"ClearHazardDetailPanes", "PopulateMCTree", "UpdateZoneViewReport"}));
}

// ---- modes

TEST_F(AccessPointsFixture, AddingModesGivesTheNumberOfModesAfterTheDialog)
{
    CRiskZone* point = add(accessPointWithModes(3, -1));
    CRiskZone* empty = add(std::make_unique<CRiskZone>());
    empty->SetID(4);
    EXPECT_EQ(document.AddModeToAccessPoint(point, 0, -1), 0) << "no dialogs answer Cancel";
    attach();
    EXPECT_EQ(document.AddModeToAccessPoint(nullptr, 0, -1), 0);
    EXPECT_EQ(document.AddModeToAccessPoint(point, 1, 6), 0);
    EXPECT_FALSE(document.IsModified());

    dialogs.addModes = [](CRiskZone& target) {
        target.AddMode(2, -1, QStringLiteral("Setting"), nullptr, 0, 0, 0, 0, nullptr);
        target.AddMode(3, -1, QStringLiteral("Cleaning"), nullptr, 0, 0, 0, 0, nullptr);
    };
    EXPECT_EQ(document.AddModeToAccessPoint(point, 0, -1), 3);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, ModesChangedSteps);

    // OK that leaves the access point without modes is no success.
    dialogs.addModes = [](CRiskZone&) {};
    EXPECT_EQ(document.AddModeToAccessPoint(empty, 0, -1), 0);
    EXPECT_EQ(dialogs.asked, QStringList({"modes 1 6 3", "modes 0 -1 3", "modes 0 -1 4"}));
}

TEST_F(AccessPointsFixture, EditingAModeNeedsBothAndOK)
{
    CRiskZone* point = add(accessPointWithModes(3, -1));
    ModeData* mode = point->GetModesLst().front().get();
    attach();
    EXPECT_EQ(document.EditAccessPointMode(nullptr, mode), 0);
    EXPECT_EQ(document.EditAccessPointMode(point, nullptr), 0);
    EXPECT_EQ(document.EditAccessPointMode(point, mode), 0);
    EXPECT_FALSE(document.IsModified());

    dialogs.editMode = [](ModeData& edited) { edited.SetDescription(QStringLiteral("Renamed")); };
    EXPECT_EQ(document.EditAccessPointMode(point, mode), 1);
    EXPECT_EQ(mode->GetDescription(), QStringLiteral("Renamed"));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, ModesChangedSteps);
    EXPECT_EQ(dialogs.asked, QStringList({"edit 3 Operation", "edit 3 Operation"}));
}

TEST_F(AccessPointsFixture, ModesWithLinkedHazardsKeepTheWholeSet)
{
    CRiskZone* point = add(ZoneTest::makeZone());
    ZoneTest::linkGroup(*modeNamed(*point, "Normal")->GetAt(0), *modeNamed(*point, "Step 1")->GetAt(0), 5);
    attach();

    EXPECT_EQ(document.DeleteAccessPointModes(nullptr, {}), 0);
    // The key's mode or the clone's: refused with the message, nothing asked.
    for (const char* linked : {"Normal", "Step 1"}) {
        EXPECT_EQ(document.DeleteAccessPointModes(point, {modeNamed(*point, "Setting"), modeNamed(*point, linked)}), 0);
        ASSERT_EQ(app.boxes.size(), 1u) << linked;
        EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("The mode has linked hazards on it, could not delete the "
                                                           "mode until you unlock the parent hazards."));
        EXPECT_EQ(app.boxes.back().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
        app.boxes.clear();
    }
    EXPECT_EQ(point->GetModesLst().size(), 3u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());
}

TEST_F(AccessPointsFixture, DeletingModesAsksAndTheLastOneTakesTheHazardCodes)
{
    CRiskZone* point = add(ZoneTest::makeZone());
    ModeData* setting = modeNamed(*point, "Setting");
    document.SetWorkHazard(setting->GetAt(2));
    attach();

    app.boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(document.DeleteAccessPointModes(point, {setting}), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Are you sure you want to delete the selected mode?"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(point->GetModesLst().size(), 3u);
    EXPECT_EQ(document.GetWorkHazard(), setting->GetAt(2));

    // Null entries and a mode listed twice are passed over.
    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(document.DeleteAccessPointModes(point, {setting, nullptr, setting}), 1);
    EXPECT_EQ(modeNames(*point), (std::vector<QString>{"Normal", "Step 1"}));
    EXPECT_EQ(point->GetRiskCount(), 3u);
    EXPECT_EQ(document.GetWorkHazard(), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, QStringList{"DeleteModeFromMCTree Setting"} + ModesRemovedSteps);

    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(document.DeleteAccessPointModes(point, {modeNamed(*point, "Normal"), modeNamed(*point, "Step 1")}), 2);
    EXPECT_TRUE(point->GetModesLst().empty());
    EXPECT_EQ(point->GetRiskCount(), 0u);
}

// ---- tasks

TEST_F(AccessPointsFixture, AddingATaskCopiesTheStepsOfTheSourceTask)
{
    CRiskZone* point = add(ZoneTest::makeZone());
    point->GetHazardTasks().Add(4, QStringLiteral("Setup"), QString(), QString());
    const CAnalisysTask task(99, QStringLiteral("Repair"), QStringLiteral("Fix the rollers"), QStringLiteral("hands"));
    EXPECT_EQ(document.AddTaskToAccessPoint(nullptr, task, 0, 0, 0, 0), 0);
    attach();

    EXPECT_EQ(document.AddTaskToAccessPoint(point, task, ZoneTest::StepTask, 1, 0, 0), 1);
    const RisksAssessmentSpace::CAnalisysTask* added = point->GetHazardTasks().FindTask(5);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetName(), QStringLiteral("Repair"));
    EXPECT_EQ(added->GetDescription(), QStringLiteral("Fix the rollers"));
    const ModeData* step = modeNamed(*point, "(T05) Step 1 ");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetTaskId(), 5);
    EXPECT_EQ(step->GetCount(), 3);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, QStringList{"AddModeToMCTree 7 (T05) Step 1 "});

    // Without a source, and from a task without steps, the task comes alone.
    frame.steps.clear();
    EXPECT_EQ(document.AddTaskToAccessPoint(point, task, 0, 0, 0, 0), 1);
    EXPECT_EQ(document.AddTaskToAccessPoint(point, task, 4, 1, 1, 1), 1);
    EXPECT_EQ(point->GetHazardTasks().GetLastId(), 7);
    EXPECT_EQ(point->GetModesLst().size(), 4u);
    EXPECT_TRUE(frame.steps.isEmpty());
}

TEST_F(AccessPointsFixture, DeletingATaskTakesItsStepsButThoseHoldingKeyHazards)
{
    CRiskZone* point = add(ZoneTest::makeZone());
    int deleted = -1;
    EXPECT_EQ(document.DeleteAccessPointModesByTask(nullptr, ZoneTest::StepTask, deleted), 0);
    EXPECT_EQ(document.DeleteAccessPointModesByTask(point, 9, deleted), 0);
    EXPECT_EQ(deleted, -1);
    EXPECT_FALSE(document.IsModified());

    // A second task: one step holds a key hazard, the other a hazard being worked on.
    point->GetHazardTasks().Add(2, QStringLiteral("Setup"), QString(), QString());
    point->AddMode(3, 2, QStringLiteral("Setup 1"), nullptr, 0, 0, 0, 0, nullptr);
    point->AddMode(3, 2, QStringLiteral("Setup 2"), nullptr, 0, 0, 0, 0, nullptr);
    ZoneTest::linkGroup(*modeNamed(*point, "Setup 1")->GetAt(0), *modeNamed(*point, "Normal")->GetAt(0), 5);
    document.SetWorkHazard(modeNamed(*point, "Setup 2")->GetAt(1));
    document.SetWorkingTask(2);
    attach();

    EXPECT_EQ(document.DeleteAccessPointModesByTask(point, 2, deleted), 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(modeNames(*point), (std::vector<QString>{"Normal", "Setting", "Step 1", "Setup 1"}));
    EXPECT_NE(point->GetHazardTasks().FindTask(2), nullptr) << "the step left keeps its task";
    EXPECT_EQ(document.GetWorkTask(), 2);
    EXPECT_EQ(document.GetWorkHazard(), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, ModesRemovedSteps);

    document.SetWorkingTask(ZoneTest::StepTask);
    EXPECT_EQ(document.DeleteAccessPointModesByTask(point, ZoneTest::StepTask, deleted), 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(point->GetHazardTasks().FindTask(ZoneTest::StepTask), nullptr);
    EXPECT_EQ(document.GetWorkTask(), -1);
    EXPECT_EQ(modeNames(*point), (std::vector<QString>{"Normal", "Setting", "Setup 1"}));
}

// ---- rights

TEST_F(AccessPointsFixture, ModesAndTasksOfALockedProjectStayAsTheyAre)
{
    CRiskZone* point = add(ZoneTest::makeZone());
    attach();
    // Every dialog would answer OK and every question Yes: only the guard stands in the way.
    dialogs.addModes = [](CRiskZone& target) {
        target.AddMode(4, -1, QStringLiteral("Added"), nullptr, 0, 0, 0, 0, nullptr);
    };
    dialogs.editMode = [](ModeData& edited) { edited.SetDescription(QStringLiteral("Renamed")); };
    const std::vector<std::pair<const char*, std::function<int()>>> operations = {
        {"add mode", [&] { return document.AddModeToAccessPoint(point, 0, -1); }},
        {"edit mode", [&] { return document.EditAccessPointMode(point, modeNamed(*point, "Normal")); }},
        {"delete modes", [&] { return document.DeleteAccessPointModes(point, {modeNamed(*point, "Setting")}); }},
        {"add task",
         [&] { return document.AddTaskToAccessPoint(point, CAnalisysTask(0, "Repair", {}, {}), 1, 1, 1, 1); }},
        {"delete task",
         [&] {
             int deleted = -1;
             return document.DeleteAccessPointModesByTask(point, ZoneTest::StepTask, deleted);
         }},
    };
    for (const char* lock : {"read-only", "certified"}) {
        app.canEdit = std::string_view(lock) != "read-only";
        document.GetCertificate().fingerprint[0] = std::string_view(lock) == "certified" ? 0x5A : 0;
        for (const auto& [name, operation] : operations) {
            app.boxAnswers = {MsgBox::IDYES};
            EXPECT_EQ(operation(), 0) << lock << " " << name;
        }
    }
    EXPECT_EQ(modeNames(*point), (std::vector<QString>{"Normal", "Setting", "Step 1"}));
    EXPECT_EQ(point->GetHazardTasks().GetLastId(), ZoneTest::StepTask);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());

    // Open again, the same calls go through.
    app.canEdit = true;
    document.GetCertificate().fingerprint[0] = 0;
    for (const auto& [name, operation] : operations) {
        app.boxAnswers = {MsgBox::IDYES};
        EXPECT_NE(operation(), 0) << name;
    }
    EXPECT_TRUE(document.IsModified());
}

// ---- look-ups

TEST_F(AccessPointsFixture, LookUps)
{
    EXPECT_EQ(document.GetLastAccessPointID(), -1);
    CRiskZone* first = add(accessPointWithModes(3, -1, QRect(0, 0, 100, 100)));
    points.Add(nullptr);
    CRiskZone* second = add(accessPointWithModes(0, -1, QRect(50, 50, 100, 100)));
    CRiskZone* third = add(accessPointWithModes(12, -1, QRect(500, 500, 10, 10)));
    first->SetUUID(QStringLiteral("{a}"));
    second->SetUUID(QStringLiteral("{b}"));
    third->SetUUID(QStringLiteral("{b}"));
    first->SetAccessPointType(1);

    EXPECT_EQ(document.GetAccessPointByUUID(QStringLiteral("{b}")), second);
    EXPECT_EQ(document.GetAccessPointByUUID(QStringLiteral("{c}")), nullptr);
    // Overlapping access points: the first in list order.
    EXPECT_EQ(document.GetAccessPointIdByPoint(QPoint(60, 60), CRiskZone::DesignOutline), 3);
    EXPECT_EQ(document.GetAccessPointIdByPoint(QPoint(120, 120), CRiskZone::DesignOutline), 0);
    EXPECT_EQ(document.GetAccessPointIdByPoint(QPoint(60, 60), CRiskZone::LayoutOutline), -1);
    EXPECT_EQ(document.GetAccessPointIdByPoint(QPoint(400, 400), CRiskZone::DesignOutline), -1);

    QString name;
    EXPECT_EQ(document.GetAccessPointName(12, name), 1);
    EXPECT_EQ(name, QStringLiteral("Point 12"));
    EXPECT_EQ(document.GetAccessPointName(13, name), 0);
    EXPECT_EQ(name, QStringLiteral("<Not Assigned>"));
    EXPECT_EQ(document.GetAccessPointTagById(3), QStringLiteral("G03"));
    EXPECT_EQ(document.GetAccessPointTagById(12), QStringLiteral("A12"));
    EXPECT_EQ(document.GetAccessPointTagById(13), QString());

    std::vector<CRiskZone*> all{third};
    EXPECT_EQ(document.GetAllAccessPoints(all), 3);
    EXPECT_EQ(all, (std::vector<CRiskZone*>{first, second, third}));
    EXPECT_EQ(document.GetLastAccessPointID(), 12);

    struct IdCase
    {
        int id;
        const CRiskZone* owner;
        int free;
    };
    for (const IdCase& c : {IdCase{0, nullptr, 0}, IdCase{0, second, 0}, IdCase{3, second, 0}, IdCase{3, first, 1},
                            IdCase{4, second, 1}, IdCase{12, nullptr, 0}})
        EXPECT_EQ(document.IsAccessPointIDFree(c.id, c.owner), c.free) << c.id;

    EXPECT_EQ(document.IsAccessPointPresent(third), 1);
    EXPECT_EQ(document.IsAccessPointPresent(nullptr), 0);
    const CRiskZone stranger;
    EXPECT_EQ(document.IsAccessPointPresent(&stranger), 0);
}

// ---- the combo of access points

struct AccessPointComboFixture : AccessPointsFixture
{
    CustomUICtrls::CComboBoxImg combo;
    CImageList images;

    void SetUp() override
    {
        add(accessPointWithModes(3, -1))->SetDescription(QStringLiteral("Infeed"));
        CRiskZone* outfeed = add(accessPointWithModes(9, -1));
        outfeed->SetDescription(QStringLiteral("Outfeed"));
        RisksAssessmentSpace::MachineData machine;
        machine.SetModel(QStringLiteral("PX-200"));
        outfeed->SetMachineInfo(machine);
    }

    struct Item
    {
        QString text;
        int image;
        QString addText;
        qintptr data;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items() const
    {
        std::vector<Item> shown;
        for (int i = 0; i < combo.GetCount(); ++i)
            shown.push_back({combo.itemText(i), combo.GetItemImage(i), combo.GetAddTxt(i), combo.GetItemData(i)});
        return shown;
    }
};

TEST_F(AccessPointComboFixture, ItemsShowTagNameAndModelWithTheIdAsData)
{
    frame.hasZoneDrawView = true;
    attach();
    EXPECT_EQ(document.FillCbWithAccessPoints(24, images, combo, 1, 0, 1), 3);
    EXPECT_EQ(items(), (std::vector<Item>{{"<Not Assigned>", -1, "", -1},
                                          {"A03 - Infeed", 0, "", 3},
                                          {"A09 - Outfeed", 1, "PX-200", 9}}));
    EXPECT_EQ(combo.GetImageList(), &images);
    EXPECT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(images.CellSize(), QSize(24, 24));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_TRUE(combo.updatesEnabled());

    // Without the drawing the pictures are missing: no image list.
    document.SetFrame(nullptr);
    EXPECT_EQ(document.FillCbWithAccessPoints(24, images, combo, 1, 0, 0), 2);
    EXPECT_EQ(combo.GetImageList(), nullptr);
    EXPECT_EQ(items()[0], (Item{"A03 - Infeed", 0, "", 3}));
}

TEST_F(AccessPointComboFixture, SelectionIsKeptWhileItIsAnItem)
{
    struct SelectionCase
    {
        int before;
        int keep;
        int addNone;
        int after;
    };
    for (const SelectionCase& c : {SelectionCase{1, 1, 0, 1}, SelectionCase{2, 1, 1, 2}, SelectionCase{2, 1, 0, 0},
                                   SelectionCase{-1, 1, 0, 0}, SelectionCase{-1, 0, 0, 0}}) {
        for (int i = combo.GetCount(); i < 3; ++i)
            combo.InsertItem(-1, QStringLiteral("old"), -1);
        combo.SetCurSel(c.before);
        document.FillCbWithAccessPoints(16, images, combo, 0, c.keep, c.addNone);
        EXPECT_EQ(combo.GetCurSel(), c.after) << c.before << " keep " << c.keep << " none " << c.addNone;
    }
    points.RemoveAll();
    combo.SetCurSel(-1);
    EXPECT_EQ(document.FillCbWithAccessPoints(16, images, combo, 0, 1, 0), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
}

// ---- project-wide questions

TEST_F(AccessPointsFixture, ProjectWideQuestions)
{
    EXPECT_EQ(document.HasRisksDefined(), 0);
    EXPECT_EQ(document.GotAtLeastOneMC(), 0);
    points.Add(nullptr);
    add(accessPointWithModes(1, -1));
    EXPECT_EQ(document.HasRisksDefined(), 0) << "modes without hazards";

    CRiskZone* point = add(ZoneTest::makeZone());
    EXPECT_EQ(document.HasRisksDefined(), 1);
    EXPECT_EQ(document.GotAtLeastOneMC(), 1);
    EXPECT_EQ(document.IsMeasureApplied(3), 1);
    EXPECT_EQ(document.IsMeasureApplied(4), 0);
    // A measure without options, or on a hazard not applied, does not count.
    for (const auto& mode : point->GetModesLst())
        for (int i = 0; i < mode->GetCount(); ++i)
            if (mode->GetAt(i)->GetMCData())
                mode->GetAt(i)->SetApplied(i != 0);
    modeNamed(*point, "Normal")->GetAt(1)->GetMCData()->front()->ReplaceOptions({});
    modeNamed(*point, "Normal")->GetAt(2)->GetMCData()->front()->ReplaceOptions({});
    EXPECT_EQ(document.GotAtLeastOneMC(), 0);
    modeNamed(*point, "Normal")->GetAt(0)->SetApplied(1);
    EXPECT_EQ(document.GotAtLeastOneMC(), 1);

    EXPECT_EQ(document.HasGapData(), 0);
    modeNamed(*point, "Setting")->GetAt(1)->GetGapData().AddStatus(QStringLiteral("Guard"));
    EXPECT_EQ(document.HasGapData(), 1);
}

TEST_F(AccessPointsFixture, MachineModelAndOwnScoring)
{
    document.GetMachineData().SetModel(QStringLiteral("PX-200"));
    EXPECT_EQ(document.GetPrjMachineModel(), QStringLiteral("PX-200"));

    attach();
    document.SetUserModifiedHRNScoring(nullptr);
    EXPECT_EQ(document.IsUserDefinedHRNScoring(), 0);
    EXPECT_TRUE(frame.steps.isEmpty());

    const auto scoring = HazardTest::fourFactorTemplate();
    const QUuid id = QUuid::fromString(QStringLiteral("{5b0d6c4e-1f7a-4c0e-9a43-0d2b8f5e7a11}"));
    scoring->SetGUID(&id);
    document.SetUserModifiedHRNScoring(scoring.get());
    EXPECT_EQ(document.GetHRNFactorsObj().GetGUID(), id);
    EXPECT_TRUE(*scoring == document.GetHRNFactorsObj());
    EXPECT_EQ(document.IsUserDefinedHRNScoring(), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, QStringList{"NotifyMainViews 0"});
}

} // namespace
