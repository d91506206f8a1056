#include "PictureSamples.h"
#include "ZoneTestSupport.h"
#include "platform/CImageList.h"
#include "serialization/CSeqIdGen.h"

#include <gtest/gtest.h>

using namespace ZoneTest;

namespace {

QStringList modeNames(const CRiskZone& zone)
{
    QStringList names;
    for (const auto& mode : zone.GetModesLst())
        names << mode->GetDescription();
    return names;
}

// Marks hazard i of every mode with the type of entry i, telling apart entries of one code.
void markTypes(CRiskZone& zone)
{
    for (const auto& mode : zone.GetModesLst())
        for (int i = 0; i < mode->GetCount(); ++i)
            mode->GetAt(i)->SetPreResultStr(QString::number(zone.GetGenericRiskData()[size_t(i)]->GetType()));
}

bool typesInStep(const CRiskZone& zone)
{
    for (const auto& mode : zone.GetModesLst())
        for (int i = 0; i < mode->GetCount(); ++i)
            if (mode->GetAt(i)->GetPreResultStr()
                != QString::number(zone.GetGenericRiskData()[size_t(i)]->GetType()))
                return false;
    return true;
}

// A zone whose "Normal" hazard 0 is the key of group 5 with clones in "Setting" and "Step 1".
std::unique_ptr<CRiskZone> zoneWithGroup()
{
    auto zone = makeZone();
    RiskData& key = *modeNamed(*zone, "Normal")->GetAt(0);
    linkGroup(key, *modeNamed(*zone, "Setting")->GetAt(0), 5);
    linkGroup(key, *modeNamed(*zone, "Step 1")->GetAt(1), 5);
    return zone;
}

} // namespace

// ---- construction, copy and tag

TEST(CRiskZoneTest, DefaultsAreZeroButTypeAndBackgroundFlag)
{
    const CRiskZone zone;
    EXPECT_EQ(zone.GetAccessPointType(), 2);
    EXPECT_EQ(zone.IsBackgroundUpdateRequired(), 1);
    EXPECT_EQ(zone.GetID(), 0);
    EXPECT_EQ(zone.GetPenWidth(), 0);
    EXPECT_EQ(zone.GetGeometryType(), CRiskZone::Rectangle);
    // Unset boxes are all zero, not QRect's empty (0, 0, -1, -1).
    QRect box;
    zone.GetBoundBox(&box, CRiskZone::DesignOutline);
    EXPECT_EQ(box, QRect(QPoint(0, 0), QPoint(0, 0)));
    zone.GetBoundBox(&box, CRiskZone::LayoutOutline);
    EXPECT_EQ(box, QRect(QPoint(0, 0), QPoint(0, 0)));
    EXPECT_EQ(zone.GetVideoFileName(), nullptr);
    EXPECT_EQ(zone.GetPicture(), nullptr);
}

TEST(CRiskZoneTest, GeometryConstructorsNormaliseAndCopyPoints)
{
    const CRiskZone ellipse(CRiskZone::Ellipse, 10, 20, 0, 5);
    EXPECT_EQ(ellipse.GetGeometryType(), CRiskZone::Ellipse);
    EXPECT_EQ(ellipse.GetDesignPoints(), (std::vector<QPoint>{{0, 5}, {10, 20}}));
    QRect box;
    ellipse.GetBoundBox(box, CRiskZone::DesignOutline);
    EXPECT_EQ(box.left(), 0);
    EXPECT_EQ(box.top(), 5);
    EXPECT_EQ(box.right(), 10);
    EXPECT_EQ(box.bottom(), 20);

    const QPoint points[] = {{0, 0}, {4, 0}, {4, 4}};
    const CRiskZone polygon(points, 3);
    EXPECT_EQ(polygon.GetGeometryType(), CRiskZone::Polygon);
    EXPECT_EQ(polygon.GetDesignPoints().size(), 3u);
    EXPECT_TRUE(CRiskZone(nullptr, 3).GetDesignPoints().empty());
    EXPECT_TRUE(CRiskZone(points, 0).GetDesignPoints().empty());
}

TEST(CRiskZoneTest, AccessPointTagByType)
{
    const struct
    {
        quint16 type;
        int id;
        const char* tag;
    } cases[] = {{1, 3, "G03"}, {2, 7, "A07"}, {3, 12, "Z12"}, {0, 7, "U07"}, {9, 123, "U123"}};
    for (const auto& c : cases) {
        CRiskZone zone;
        zone.SetAccessPointType(c.type);
        zone.SetID(c.id);
        EXPECT_EQ(zone.GetAccessPointTag(), QLatin1String(c.tag)) << c.type << " " << c.id;
    }
}

TEST(CRiskZoneTest, DeepCopyOwnsItsDataAndKeepsTargetIdentity)
{
    auto source = zoneWithGroup();
    source->SetUUID("source-uuid");
    source->SetImgStrech(1);
    source->GetSFList().push_back(std::make_unique<CRiskZone::FuncData>());
    source->GetSFList().back()->SetCode(4);
    source->SetVideoFileName("clip.mp4");

    CRiskZone target;
    target.SetUUID("target-uuid");
    ASSERT_EQ(target.SetPictureAsBmp(testBitmap(), 1), 1);
    target = *source;

    EXPECT_EQ(*target.GetUUID(), "target-uuid");
    EXPECT_EQ(target.IsImgStreched(), 0);
    EXPECT_EQ(target.GetPicture(), nullptr) << "a source without picture leaves none";
    EXPECT_EQ(*target.GetVideoFileName(), "clip.mp4");
    EXPECT_EQ(target.GetID(), 7);
    EXPECT_TRUE(labelsInStep(target));
    EXPECT_EQ(modeNames(target), modeNames(*source));
    ASSERT_EQ(target.GetSFCount(), 1);
    EXPECT_EQ(target.GetSFList()[0]->GetCode(), 4u);
    EXPECT_EQ(target.GetHazardTaskName(StepTask), "Cleaning");

    // Measures are the copy's own; its clones share the copied key's list.
    const RiskData& key = *modeNamed(target, "Normal")->GetAt(0);
    const RiskData& sourceKey = *modeNamed(*source, "Normal")->GetAt(0);
    EXPECT_NE(key.GetMCData(), sourceKey.GetMCData());
    EXPECT_EQ(key.GetMCCount(), sourceKey.GetMCCount());
    EXPECT_EQ(key.GetKeyGroup(), 5u);
    for (const RiskData* clone : {modeNamed(target, "Setting")->GetAt(0), modeNamed(target, "Step 1")->GetAt(1)}) {
        EXPECT_EQ(clone->GetGroup(), 5u);
        EXPECT_EQ(clone->GetMCData(), key.GetMCData());
    }
    EXPECT_NE(modeNamed(target, "Normal")->GetAt(1)->GetMCData(), modeNamed(*source, "Normal")->GetAt(1)->GetMCData());

    const CRiskZone constructed(*source);
    EXPECT_TRUE(constructed.GetUUID()->isEmpty());
    EXPECT_TRUE(labelsInStep(constructed));

    target = target;
    EXPECT_TRUE(labelsInStep(target));
}

TEST(CRiskZoneTest, DeleteContentsKeepsPicture)
{
    const auto owner = makeZone();
    CRiskZone& zone = *owner;
    zone.SetPictureAsBmp(testBitmap(), 1);
    zone.SetVideoFileName("clip.mp4");
    zone.DeleteContents();
    EXPECT_EQ(zone.GetRiskCount(), 0u);
    EXPECT_TRUE(zone.GetModesLst().empty());
    EXPECT_EQ(zone.GetTaskCount(), 0);
    EXPECT_EQ(zone.GetVideoFileName(), nullptr);
    EXPECT_NE(zone.GetPicture(), nullptr);
}

// ---- hazard entries

TEST(CRiskZoneTest, AddHazardNeedsModesAndAppliesOnlyInSelected)
{
    CRiskZone empty;
    EXPECT_EQ(empty.AddHazard(5, 1, RiskData(), nullptr), CRiskZone::NoIndex);
    EXPECT_EQ(empty.GetRiskCount(), 0u);

    auto zone = makeZone();
    RiskData hazard;
    HazardTest::giveMeasures(hazard, {HazardTest::measure({5})});
    ModeData* setting = modeNamed(*zone, "Setting");
    ASSERT_EQ(zone->AddHazard(5, 1, hazard, setting), 3u);
    EXPECT_EQ(entryCodes(*zone), (std::vector<int>{7, 3, 1, 5}));
    for (const auto& mode : zone->GetModesLst()) {
        ASSERT_EQ(mode->GetCount(), 4);
        EXPECT_EQ(mode->GetAt(3)->IsApplied(), mode.get() == setting) << mode->GetDescription().toStdString();
        EXPECT_EQ(mode->GetAt(3)->GetMCCount(), 1);
        EXPECT_NE(mode->GetAt(3)->GetMCData(), hazard.GetMCData()) << "modes never share measures";
    }
    EXPECT_NE(modeNamed(*zone, "Normal")->GetAt(3)->GetMCData(), setting->GetAt(3)->GetMCData());

    // A hazard judged not to apply applies nowhere.
    hazard.SetApplied(0);
    ASSERT_EQ(zone->AddHazard(6, 1, hazard, setting), 4u);
    for (const auto& mode : zone->GetModesLst())
        EXPECT_EQ(mode->GetAt(4)->IsApplied(), 0) << mode->GetDescription().toStdString();
}

TEST(CRiskZoneTest, DeleteRiskCodeKeepsModesInStep)
{
    auto zone = makeZone();
    EXPECT_FALSE(zone->DeleteRiskCode(3));
    EXPECT_TRUE(zone->DeleteRiskCode(1));
    EXPECT_EQ(entryCodes(*zone), (std::vector<int>{7, 1}));
    EXPECT_TRUE(labelsInStep(*zone));

    // A mode short of the deleted index is left alone.
    ModeData* step = modeNamed(*zone, "Step 1");
    step->RemoveAt(1);
    EXPECT_TRUE(zone->DeleteRiskCode(1));
    EXPECT_EQ(step->GetCount(), 1);
    EXPECT_TRUE(labelsInStep(*zone));

    EXPECT_EQ(zone->DeleteRiskData(nullptr, 0), 0);
    EXPECT_EQ(zone->DeleteRiskData(step, 1), 0);
    EXPECT_EQ(zone->DeleteRiskData(step, 0), 1);
    EXPECT_EQ(step->GetCount(), 0);
    EXPECT_EQ(zone->GetRiskCount(), 1u);

    zone->DeleteRiskCodesIfModesAreEmpty();
    EXPECT_EQ(zone->GetRiskCount(), 1u);
    zone->FreeModeData();
    zone->DeleteRiskCodesIfModesAreEmpty();
    EXPECT_EQ(zone->GetRiskCount(), 0u);
}

TEST(CRiskZoneTest, MoveHazardPlacesBeforeTheTarget)
{
    const struct
    {
        unsigned from, to;
        int result;
        std::vector<int> codes;
    } cases[] = {
        {0, 3, 1, {2, 3, 1, 4}}, {3, 0, 1, {4, 1, 2, 3}}, {1, 3, 1, {1, 3, 2, 4}}, {1, 2, 1, {1, 2, 3, 4}},
        {2, 2, 0, {1, 2, 3, 4}}, {0, 4, 0, {1, 2, 3, 4}}, {4, 0, 0, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        auto zone = makeZone({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
        EXPECT_EQ(zone->MoveHazard(c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(entryCodes(*zone), c.codes) << c.from << "->" << c.to;
        EXPECT_TRUE(labelsInStep(*zone)) << c.from << "->" << c.to;
    }
}

TEST(CRiskZoneTest, SwapHazardsSwapsEntriesWithTheirHazards)
{
    auto zone = makeZone();
    EXPECT_EQ(zone->SwapHazards(0, 2), 1);
    EXPECT_EQ(entryCodes(*zone), (std::vector<int>{1, 3, 7}));
    EXPECT_TRUE(labelsInStep(*zone));
    EXPECT_EQ(zone->SwapHazards(1, 1), 0);
    EXPECT_EQ(zone->SwapHazards(0, 3), 0);
    EXPECT_EQ(entryCodes(*zone), (std::vector<int>{1, 3, 7}));
}

TEST(CRiskZoneTest, ShortModeRefusesMoveSwapAndSortUnchanged)
{
    auto zone = makeZone();
    modeNamed(*zone, "Step 1")->RemoveAt(2);
    EXPECT_EQ(zone->MoveHazard(0, 2), 0);
    EXPECT_EQ(zone->SwapHazards(2, 0), 0);
    EXPECT_EQ(zone->SortHazardsByCode(), 0);
    EXPECT_EQ(entryCodes(*zone), (std::vector<int>{7, 3, 1}));
    EXPECT_EQ(modeNamed(*zone, "Normal")->GetAt(0)->GetDescription(), label(7, "Normal"));
    EXPECT_EQ(modeNamed(*zone, "Step 1")->GetAt(0)->GetDescription(), label(7, "Step 1"));
    // Within the short mode's hazards a move is still possible.
    EXPECT_EQ(zone->MoveHazard(1, 0), 1);
    EXPECT_EQ(entryCodes(*zone), (std::vector<int>{3, 7, 1}));
}

TEST(CRiskZoneTest, SortsAreStableAndKeepModesInStep)
{
    auto zone = makeZone({{7, 2}, {3, 4}, {7, 5}, {1, 1}});
    markTypes(*zone);
    EXPECT_EQ(zone->SortHazardsByCode(), 1);
    EXPECT_EQ(entryCodes(*zone), (std::vector<int>{1, 3, 7, 7}));
    EXPECT_EQ(entryTypes(*zone), (std::vector<int>{1, 4, 2, 5}));
    EXPECT_TRUE(labelsInStep(*zone));
    EXPECT_TRUE(typesInStep(*zone));

    EXPECT_EQ(zone->SortHazardsByType(), 1);
    EXPECT_EQ(entryTypes(*zone), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_TRUE(typesInStep(*zone));

    EXPECT_EQ(zone->SortHazardByUserArray({{0, 3}, {1, 2}, {2, 1}, {3, 0}}), 1);
    EXPECT_EQ(entryTypes(*zone), (std::vector<int>{5, 4, 2, 1}));
    EXPECT_TRUE(typesInStep(*zone));
}

TEST(CRiskZoneTest, SortRefusesAnythingButAPermutation)
{
    const std::map<unsigned, unsigned> maps[] = {
        {{0, 1}, {1, 0}},                 // index 2 missing
        {{0, 0}, {1, 0}, {2, 1}},         // position given twice
        {{0, 3}, {1, 0}, {2, 1}},         // position beyond the entries
    };
    for (const auto& positions : maps) {
        auto zone = makeZone();
        EXPECT_EQ(zone->SortHazardByUserArray(positions), 0);
        EXPECT_EQ(entryCodes(*zone), (std::vector<int>{7, 3, 1}));
        EXPECT_TRUE(labelsInStep(*zone));
        for (const auto& entry : zone->GetGenericRiskData())
            EXPECT_EQ(entry->GetSortIndex(), 0u);
    }

    auto zone = makeZone();
    for (unsigned i = 0; i < 3; ++i)
        zone->GetGenericRiskData()[i]->SetSortIndex(2 - i);
    zone->GetGenericRiskData()[0]->SetSortIndex(3);
    EXPECT_EQ(zone->SortHazardsInModes(), 0);
    EXPECT_TRUE(labelsInStep(*zone));
}

TEST(CRiskZoneTest, HazardCountsAndLevels)
{
    auto zone = makeZone();
    modeNamed(*zone, "Setting")->GetAt(1)->SetApplied(0);
    const userDefHRN scoring = HazardTest::rareOrOftenScoring();
    modeNamed(*zone, "Step 1")->GetAt(1)->SetFactorValue(HazardTest::Final, 1, HazardTest::Often, nullptr, 0);
    EXPECT_EQ(zone->GetApplyModeCount(1), 2u);
    EXPECT_EQ(zone->GetApplyModeCount(3), 0u);

    const struct
    {
        assessmentType type;
        const userDefHRN* residualBy;
        unsigned count;
    } cases[] = {{AllModes, nullptr, 8},   {OperationModes, nullptr, 5}, {TaskSteps, nullptr, 3},
                 {AllModes, &scoring, 1}, {OperationModes, &scoring, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(zone->GetAppliedRiskByAsTypeCount(c.type, c.residualBy), c.count) << c.type << " " << c.residualBy;
    EXPECT_EQ(CRiskZone().GetAppliedRiskByAsTypeCount(AllModes), 0u);

    EXPECT_EQ(zone->HasNonApplicableRisks(), 1);
    EXPECT_EQ(zone->HasGapData(), 0);
    modeNamed(*zone, "Step 1")->GetAt(2)->GetGapData().AddStatus(QStringLiteral("guard missing"));
    EXPECT_EQ(zone->HasGapData(), 1);

    EXPECT_EQ(zone->GetMaxZoneHazardPerfLevel(), 0);
    HazardTest::giveMeasures(*modeNamed(*zone, "Setting")->GetAt(2), {HazardTest::measure({1}, 4)});
    EXPECT_EQ(zone->GetMaxZoneHazardPerfLevel(), 4);
    EXPECT_EQ(CRiskZone().GetMaxZoneHazardPerfLevel(), 0);

    std::vector<ModeData*> modes;
    EXPECT_EQ(zone->GetMaxModeHazardPerfLevel(0, nullptr), -1);
    EXPECT_EQ(zone->GetMaxModeHazardPerfLevel(0, &modes), 0);
    modes = {modeNamed(*zone, "Normal")};
    EXPECT_EQ(zone->GetMaxModeHazardPerfLevel(0, &modes), 0);
    modes.push_back(modeNamed(*zone, "Setting"));
    EXPECT_EQ(zone->GetMaxModeHazardPerfLevel(0, &modes), 4);
}

// ---- modes and tasks

TEST(CRiskZoneTest, AddModeRefusesExactDuplicateNames)
{
    auto zone = makeZone();
    EXPECT_EQ(zone->AddMode(5, -1, "Normal", nullptr, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(zone->AddMode(5, -1, "normal", nullptr, 0, 0, 0, 0, nullptr), 1);
    const ModeData* added = modeNamed(*zone, "normal");
    ASSERT_EQ(added->GetCount(), 3);
    EXPECT_EQ(added->GetAt(0)->IsApplied(), 0);

    const ModeData* normal = modeNamed(*zone, "Normal");
    EXPECT_EQ(zone->AddMode(1, 2, "Copy", normal, 1, 1, 0, 0, nullptr), 1);
    const ModeData* copy = modeNamed(*zone, "Copy");
    ASSERT_EQ(copy->GetCount(), 3);
    EXPECT_EQ(copy->GetTaskId(), 2);
    EXPECT_EQ(copy->GetAt(1)->GetDescription(), label(3, "Normal"));
    EXPECT_EQ(copy->GetAt(1)->GetMCCount(), 1);
    EXPECT_NE(copy->GetAt(1)->GetMCData(), normal->GetAt(1)->GetMCData());
}

TEST(CRiskZoneTest, FindAndRenameModes)
{
    auto zone = makeZone();
    zone->AddMode(ModeData::ModeOther, -1, "Y", nullptr, 0, 0, 0, 0, nullptr);
    zone->AddMode(2, -1, "Setting again", nullptr, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(zone->FindMode(ModeData::ModeOther, "X"), nullptr);
    EXPECT_EQ(zone->FindMode(ModeData::ModeOther, "Y"), modeNamed(*zone, "Y"));
    EXPECT_EQ(zone->FindMode(2, "whatever"), modeNamed(*zone, "Setting"));
    EXPECT_EQ(zone->FindMode(9, ""), nullptr);

    ModeData* y = modeNamed(*zone, "Y");
    EXPECT_EQ(zone->RenameMode(y, "Normal"), 0);
    EXPECT_EQ(zone->RenameMode(y, "Y"), 1);
    EXPECT_EQ(zone->RenameMode(y, "Z"), 1);
    EXPECT_EQ(y->GetDescription(), "Z");
    EXPECT_EQ(zone->RenameMode(nullptr, "W"), 0);
}

TEST(CRiskZoneTest, MoveModesUpAndDown)
{
    auto zone = makeZone();
    ModeData outsider;
    ModeData* normal = modeNamed(*zone, "Normal");
    ModeData* step = modeNamed(*zone, "Step 1");
    EXPECT_EQ(zone->MoveModeUp(normal), 0);
    EXPECT_EQ(zone->MoveModeDown(step), 0);
    EXPECT_EQ(zone->MoveModeUp(nullptr), 0);
    EXPECT_EQ(zone->MoveModeDown(&outsider), 0);
    EXPECT_EQ(modeNames(*zone), QStringList({"Normal", "Setting", "Step 1"}));
    EXPECT_EQ(zone->MoveModeDown(normal), 1);
    EXPECT_EQ(modeNames(*zone), QStringList({"Setting", "Normal", "Step 1"}));
    EXPECT_EQ(zone->MoveModeUp(step), 1);
    EXPECT_EQ(modeNames(*zone), QStringList({"Setting", "Step 1", "Normal"}));
}

TEST(CRiskZoneTest, DeleteModesSparesKeyHolders)
{
    auto zone = zoneWithGroup();
    ModeData outsider;
    EXPECT_EQ(zone->DeleteMode(&outsider), 0);
    EXPECT_EQ(zone->DeleteMode(modeNamed(*zone, "Normal")), 0);
    EXPECT_EQ(zone->DeleteMode(modeNamed(*zone, "Setting")), 1);
    EXPECT_EQ(modeNames(*zone), QStringList({"Normal", "Step 1"}));
    // The key's measures live on for its remaining clone.
    EXPECT_EQ(modeNamed(*zone, "Step 1")->GetAt(1)->GetMCCount(), 1);

    zone->AddMode(4, StepTask, "Step 2", nullptr, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(zone->DeleteModesByTaskId(StepTask), 2);
    EXPECT_EQ(modeNames(*zone), QStringList({"Normal"}));
}

TEST(CRiskZoneTest, ModesByPositionAndTask)
{
    auto zone = makeZone();
    zone->AddMode(4, StepTask, "Step 2", nullptr, 0, 0, 0, 0, nullptr);
    const struct
    {
        int pos;
        quint8 byTask;
        int task;
        const char* mode; // null for none
    } cases[] = {{0, 0, -1, "Normal"},  {1, 0, 0, "Setting"}, {2, 0, -1, nullptr}, {0, 1, StepTask, "Step 1"},
                 {1, 1, StepTask, "Step 2"}, {0, 1, 9, nullptr}, {0, 1, -1, nullptr}, {4, 0, -1, nullptr},
                 {-1, 0, -1, nullptr}};
    for (const auto& c : cases) {
        const ModeData* found = zone->GetModeAtPos(c.pos, c.byTask, c.task);
        EXPECT_EQ(found, c.mode ? modeNamed(*zone, c.mode) : nullptr) << c.pos << " " << int(c.byTask) << " " << c.task;
    }

    std::vector<ModeData*> steps{nullptr};
    EXPECT_EQ(zone->GetModeStepsForTaks(StepTask, steps), 2);
    EXPECT_EQ(steps, (std::vector<ModeData*>{modeNamed(*zone, "Step 1"), modeNamed(*zone, "Step 2")}));
    EXPECT_EQ(zone->GetTaskStepList(StepTask, steps), 4);
    EXPECT_EQ(zone->ZoneHasTaskHasSteps(), 1);
    zone->DeleteModesByTaskId(StepTask);
    EXPECT_EQ(zone->ZoneHasTaskHasSteps(), 0);
}

TEST(CRiskZoneTest, TaskTexts)
{
    auto zone = makeZone();
    QString name = "x", description = "x", third = "x";
    EXPECT_EQ(zone->GetTaskData(9, name, description, third), 0);
    EXPECT_TRUE(name.isEmpty() && description.isEmpty() && third.isEmpty());
    EXPECT_EQ(zone->GetTaskData(StepTask, name, description, third), 1);
    EXPECT_EQ(QStringList({name, description, third}), QStringList({"Cleaning", "Clean the rollers", "hands"}));
    EXPECT_EQ(zone->GetHazardTaskName(StepTask), "Cleaning");
    EXPECT_TRUE(zone->GetHazardTaskName(9).isEmpty());
    EXPECT_EQ(zone->GetTaskCount(), 1);
}

TEST(CRiskZoneTest, CopyTaskAddsRenamedStepsOnce)
{
    auto zone = makeZone();
    std::vector<ModeData*> added{nullptr};
    EXPECT_EQ(zone->CopyTask(StepTask, 2, 1, 1, 1, added), 0) << "no target task";
    EXPECT_TRUE(added.empty());

    zone->GetHazardTasks().Add(2, "Inspection", "", "");
    EXPECT_EQ(zone->CopyTask(StepTask, 2, 1, 1, 1, added), 1);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->GetDescription(), "(T02) Step 1 ");
    EXPECT_EQ(added[0]->GetTaskId(), 2);
    EXPECT_EQ(added[0]->GetMode(), 3);
    EXPECT_EQ(added[0]->GetCount(), 3);
    EXPECT_EQ(zone->CopyTask(StepTask, 2, 1, 1, 1, added), 0) << "the step exists already";
    EXPECT_EQ(zone->CopyTask(9, 2, 1, 1, 1, added), 0) << "no source steps";
    EXPECT_EQ(zone->GetModesLst().size(), 4u);
}

TEST(CRiskZoneTest, HazardDescriptionsOfTaskSteps)
{
    auto zone = makeZone();
    zone->AddMode(4, StepTask, "Step 2", nullptr, 0, 0, 0, 0, nullptr);
    modeNamed(*zone, "Step 2")->RemoveAt(2);
    EXPECT_EQ(zone->ChangeHazardDescForTask(StepTask, "pinch", 2), 1);
    EXPECT_EQ(modeNamed(*zone, "Step 1")->GetAt(2)->GetDescription(), "pinch");
    EXPECT_EQ(zone->ChangeHazardDescForTask(StepTask, "cut", 0), 2);
    EXPECT_EQ(zone->ChangeHazardDescForTask(StepTask, "cut", -1), 0);

    ModeData* step2 = modeNamed(*zone, "Step 2");
    EXPECT_EQ(zone->CopyHazardTaskModeDescToMode(StepTask, nullptr), 0);
    // Step 2 has fewer hazards than the source and is skipped; Step 1 is the source itself.
    EXPECT_EQ(zone->CopyHazardTaskModeDescToMode(StepTask, modeNamed(*zone, "Step 1")), 0);

    zone->AddMode(4, StepTask, "Step 3", nullptr, 0, 0, 0, 0, nullptr);
    ModeData* step3 = modeNamed(*zone, "Step 3");
    step3->GetAt(0)->SetDescription("own");
    EXPECT_EQ(zone->CopyHazardTaskModeDescToMode(StepTask, modeNamed(*zone, "Normal")), 2);
    EXPECT_EQ(step3->GetAt(0)->GetDescription(), "own");
    EXPECT_EQ(step3->GetAt(1)->GetDescription(), label(3, "Normal"));
    EXPECT_TRUE(step2->GetAt(1)->GetDescription().isEmpty());
}

// ---- clone groups

TEST(CRiskZoneTest, GroupQueries)
{
    auto zone = zoneWithGroup();
    RiskGroup group;
    const RiskData* key = zone->GetRisksByGroup(5, group);
    EXPECT_EQ(key, modeNamed(*zone, "Normal")->GetAt(0));
    EXPECT_EQ(group.KeyMode, modeNamed(*zone, "Normal"));
    EXPECT_EQ(group.KeyIndex, 0u);
    EXPECT_EQ(group.CloneModes, (std::vector<ModeData*>{modeNamed(*zone, "Setting"), modeNamed(*zone, "Step 1")}));
    EXPECT_EQ(group.CloneIndexes, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(zone->GetRisksByGroup(6, group), nullptr);
    EXPECT_TRUE(group.CloneRisks.empty());
    EXPECT_EQ(zone->GetRisksByGroup(0, group), nullptr);

    EXPECT_EQ(zone->GetRiskKeyIndex(5), 0u);
    EXPECT_EQ(zone->GetRiskKeyIndex(6), CRiskZone::NoIndex);
    std::map<quint32, RiskData*> keys;
    EXPECT_EQ(zone->GetKeyGroups(keys), 1);
    EXPECT_EQ(keys, (std::map<quint32, RiskData*>{{5, modeNamed(*zone, "Normal")->GetAt(0)}}));
    EXPECT_EQ(makeZone()->GetKeyGroups(keys), 0);

    EXPECT_EQ(zone->IsGroupKey(5), 1);
    EXPECT_EQ(zone->IsGroupKey(6), 0);
    EXPECT_EQ(zone->HasClonesInRisk(5), 1);
    EXPECT_EQ(zone->HasClonesInRisk(0), 0);
    std::vector<RiskData*> clones{nullptr};
    EXPECT_EQ(zone->GetClones(5, clones), 2);
    EXPECT_EQ(zone->GetClones(6, clones), 0);
}

TEST(CRiskZoneTest, ClearRiskGroupOnlyWithoutClones)
{
    auto zone = zoneWithGroup();
    EXPECT_EQ(zone->ClearRiskGroup(5), nullptr);
    EXPECT_EQ(zone->IsGroupKey(5), 1);
    EXPECT_EQ(zone->ClearRiskGroup(8), nullptr);

    EXPECT_EQ(zone->UnLockRisk(2), 0u);
    EXPECT_EQ(zone->UnLockRisk(0), 1u);
    EXPECT_EQ(zone->IsGroupKey(5), 1) << "one clone is left";
    RiskData* clone = modeNamed(*zone, "Step 1")->GetAt(1);
    EXPECT_EQ(zone->UnLockRisk(1), 1u);
    EXPECT_EQ(clone->IsClone(), 0);
    EXPECT_NE(clone->GetMCData(), modeNamed(*zone, "Normal")->GetAt(0)->GetMCData());
    EXPECT_EQ(zone->IsGroupKey(5), 0) << "the last unlock dissolves the group";
    EXPECT_EQ(modeNamed(*zone, "Normal")->GetAt(0)->IsKey(), 0);

    auto lone = makeZone();
    RiskData* key = modeNamed(*lone, "Normal")->GetAt(2);
    key->SetKeyGroup(3);
    EXPECT_EQ(lone->ClearRiskGroup(3), key);
    EXPECT_EQ(key->IsKey(), 0);
}

TEST(CRiskZoneTest, ReMapMCGroupsGivesFreshIdsOnlyToLiveGroups)
{
    auto zone = zoneWithGroup();
    RiskData* lone = modeNamed(*zone, "Setting")->GetAt(2);
    lone->SetKeyGroup(9);
    // A second group whose old id is the first id the sequence gives.
    RiskData& key2 = *modeNamed(*zone, "Normal")->GetAt(1);
    linkGroup(key2, *modeNamed(*zone, "Setting")->GetAt(1), 100);

    CSeqIdGen sequence;
    sequence.Reset(100);
    EXPECT_EQ(zone->ReMapMCGroups(sequence), 1);
    EXPECT_EQ(lone->GetKeyGroup(), 0u);
    EXPECT_EQ(sequence.GetUsedIds(), (std::set<quint32>{100, 101}));

    const RiskData& key = *modeNamed(*zone, "Normal")->GetAt(0);
    EXPECT_EQ(key.GetKeyGroup(), 100u);
    EXPECT_EQ(key2.GetKeyGroup(), 101u);
    RiskGroup first, second;
    zone->GetRisksByGroup(100, first);
    zone->GetRisksByGroup(101, second);
    EXPECT_EQ(first.CloneIndexes, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(second.CloneIndexes, (std::vector<unsigned>{1}));
    for (const RiskData* clone : first.CloneRisks)
        EXPECT_EQ(clone->GetMCData(), key.GetMCData());
}

TEST(CRiskZoneTest, ReMapMCGroupsKeepsTheClonesOfAKeyWhoseMeasuresWereDeleted)
{
    auto zone = makeZone();
    RiskData& key = *modeNamed(*zone, "Normal")->GetAt(1);
    RiskData& clone = *modeNamed(*zone, "Setting")->GetAt(1);
    linkGroup(key, clone, 5);
    while (key.GetMCCount() > 0)
        key.DeleteLastMC();

    CSeqIdGen sequence;
    sequence.Reset(40);
    zone->ReMapMCGroups(sequence);
    EXPECT_EQ(key.GetKeyGroup(), 40u);
    EXPECT_EQ(clone.GetGroup(), 40u);
    EXPECT_EQ(clone.GetMCData(), key.GetMCData());
}

// ---- pictures, video and machine data

TEST(CRiskZoneTest, PictureOwnership)
{
    CRiskZone zone;
    zone.SetUsesImg(1);
    EXPECT_EQ(zone.SetPicture(nullptr), 0);
    EXPECT_EQ(zone.SetPicture(QByteArray()), 0);
    EXPECT_EQ(zone.GetPicture(), nullptr);
    EXPECT_EQ(zone.UsesImg(), 0);

    zone.SetUsesImg(1);
    EXPECT_EQ(zone.SetPictureAsBmp(testBitmap(), 1), 1);
    EXPECT_EQ(zone.UsesImg(), 0);
    EXPECT_TRUE(samePixels(zone.GetPicture()->GetBitmap(), testBitmap()));
    EXPECT_EQ(zone.SetPictureAsBmp(QImage(), 1), 0);
    EXPECT_EQ(zone.GetPicture(), nullptr);

    auto* own = new CPicture(testBitmap(6, 2));
    zone.SetUsesImg(1);
    EXPECT_EQ(zone.SetPicture(own), 1);
    EXPECT_EQ(zone.GetPicture(), own);
    EXPECT_EQ(zone.UsesImg(), 1);
    EXPECT_EQ(zone.SetPicture(own), 1) << "taking its own picture again keeps it";
    EXPECT_EQ(zone.CopyPicture(nullptr), 0);
    EXPECT_EQ(zone.GetPicture(), own);
    EXPECT_EQ(zone.CopyPicture(zone.GetPicture()), 1) << "copying its own picture is safe";
    EXPECT_TRUE(samePixels(zone.GetPicture()->GetBitmap(), testBitmap(6, 2)));
}

TEST(CRiskZoneTest, VideoAndMachineInfo)
{
    CRiskZone zone;
    zone.SetVideoFileName("clip.mp4");
    EXPECT_EQ(*zone.GetVideoFileName(), "clip.mp4");
    zone.DeleteVideoStrFileName();
    EXPECT_EQ(zone.GetVideoFileName(), nullptr);

    MachineData data;
    data.SetManufacturer("Acme");
    MachineData output;
    output.SetManufacturer("stale");
    EXPECT_EQ(zone.GetMachineInfo(output), 0);
    EXPECT_TRUE(output.GetManufacturer().isEmpty());
    zone.SetMachineInfo(data);
    EXPECT_EQ(zone.GetMachineInfo(output), 1);
    EXPECT_EQ(output.GetManufacturer(), "Acme");
    zone.ClearMachineInfo();
    EXPECT_EQ(zone.GetMachineInfo(output), 0);
    EXPECT_TRUE(output.GetManufacturer().isEmpty());
}

TEST(CRiskZoneTest, GetAllPicturesInOrder)
{
    auto zone = makeZone();
    CPicture* zonePicture = new CPicture(testBitmap());
    zone->SetPicture(zonePicture);
    RiskGenData& entry = *zone->GetGenericRiskData()[1];
    entry.SetInitialDetailPicture(new CPicture(testBitmap()));
    entry.SetGapDetailPicture(new CPicture(testBitmap()));
    MCData& measure = *modeNamed(*zone, "Normal")->GetAt(2)->GetMCAt(0);
    measure.CopyToPicture2(zonePicture);
    zone->GetSFList().push_back(std::make_unique<CRiskZone::FuncData>());

    std::vector<CPicture*> pictures{nullptr};
    EXPECT_EQ(zone->GetAllPictures(pictures), 3u) << "the zone's picture counts only when used";
    EXPECT_EQ(pictures, (std::vector<CPicture*>{nullptr, entry.GetInitialImg(), entry.GetGapImage(),
                                                 measure.GetPicture2()}));
    zone->SetUsesImg(1);
    pictures.clear();
    EXPECT_EQ(zone->GetAllPictures(pictures), 4u);
    EXPECT_EQ(pictures.front(), zonePicture);
}

TEST(CRiskZoneTest, ImageListShowsChosenPicturesOrPlaceholder)
{
    CImageList list;
    EXPECT_EQ(CRiskZone().BuildImageListForHazards(CRiskZone::InitialImage, 16, 1, list, qRgb(255, 255, 255)), 0);

    auto zone = makeZone();
    QImage wide(20, 10, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    QImage green(10, 10, QImage::Format_ARGB32);
    green.fill(Qt::green);
    RiskGenData& first = *zone->GetGenericRiskData()[0];
    first.SetInitialDetailPicture(new CPicture(wide));
    first.SetGapDetailPicture(new CPicture(green));
    first.SetGapUseInitialImg(0);
    zone->GetGenericRiskData()[1]->SetFinalDetailPicture(new CPicture(green));
    zone->GetGenericRiskData()[1]->SetUseInitialImg(0);

    const QRgb mask = qRgb(255, 255, 255);
    const auto pixel = [&list](int image, int x, int y) { return list.Image(image).pixel(x, y); };
    const QRgb grey = qRgb(171, 171, 171), frame = qRgb(100, 100, 100), red = qRgb(255, 0, 0),
               greenRgb = qRgb(0, 255, 0);

    ASSERT_EQ(zone->BuildImageListForHazards(CRiskZone::InitialImage, 16, 1, list, mask), 3);
    EXPECT_EQ(list.CellSize(), QSize(16, 16));
    EXPECT_EQ(pixel(0, 8, 8), red);
    EXPECT_EQ(qAlpha(pixel(0, 8, 1)), 0) << "the margin of a fitted picture is masked";
    EXPECT_EQ(pixel(1, 0, 8), frame) << "placeholder outline";
    EXPECT_EQ(pixel(1, 5, 5), frame) << "placeholder diagonal";
    EXPECT_EQ(pixel(1, 10, 5), frame) << "placeholder other diagonal";
    EXPECT_EQ(pixel(1, 8, 3), grey) << "placeholder fill";

    ASSERT_EQ(zone->BuildImageListForHazards(CRiskZone::InitialImage, 16, 0, list, mask), 3);
    EXPECT_EQ(pixel(0, 8, 1), red) << "stretched over the whole cell";

    ASSERT_EQ(zone->BuildImageListForHazards(CRiskZone::FinalImage, 16, 1, list, mask), 3);
    EXPECT_EQ(pixel(0, 8, 8), red) << "the final image is the initial one";
    EXPECT_EQ(pixel(1, 8, 8), greenRgb);
    ASSERT_EQ(zone->BuildImageListForHazards(CRiskZone::GapImage, 16, 1, list, mask), 3);
    EXPECT_EQ(pixel(0, 8, 8), greenRgb);
    EXPECT_EQ(pixel(1, 8, 3), grey);
    ASSERT_EQ(zone->BuildImageListForHazards(CRiskZone::ImageToUse(7), 16, 1, list, mask), 3);
    EXPECT_EQ(pixel(0, 8, 3), grey);
    EXPECT_EQ(zone->BuildImageListForHazards(CRiskZone::InitialImage, 0, 1, list, mask), 0);
}
