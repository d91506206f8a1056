#include "HazardDocument.h"

#include <gtest/gtest.h>

using namespace DocumentTestHost;
using namespace RisksAssessmentSpace;

namespace {

// The copy dialogs: the filter's two lists on OK (Cancel without), then the safety-function and PLr
// dialog's edits on OK (Cancel without).
struct CopyDialogs : ScriptedDialogs
{
    std::optional<std::pair<std::vector<int>, std::vector<int>>> filtered;
    std::vector<int> offeredPositions;
    bool offeredOtherAccessPoint = false;
    int filterShown = 0;
    std::optional<CopiedMeasureEdits> edits;
    int modifyShown = 0;

    bool FilterCopiedMeasures(QWidget*, const CMovrekDoc&, CRiskZone*, RiskData&, const std::vector<int>& positions, bool other,
                              std::vector<int>& duplicated, std::vector<int>& newPLr) override
    {
        ++filterShown;
        offeredPositions = positions;
        offeredOtherAccessPoint = other;
        if (!filtered)
            return false;
        duplicated = filtered->first;
        newPLr = filtered->second;
        return true;
    }
    bool ModifyCopiedMeasures(QWidget*, const userDefHRN&, CRiskZone*, CMovrekDoc&, RiskData&, const std::vector<int>&,
                              const std::vector<int>&, CopiedMeasureEdits& given) override
    {
        ++modifyShown;
        if (!edits)
            return false;
        given = *edits;
        // Cancelled once, the filter is shown again and cancelled in its turn.
        edits.reset();
        return true;
    }
};

struct HazardMeasuresFixture : ::testing::Test, HazardDocument
{
    CopyDialogs dialogs;
    CRiskZone* first = nullptr;
    CRiskZone* second = nullptr;

    HazardMeasuresFixture()
    {
        document.SetDialogs(&dialogs);
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        document.GetMeasureGroupIdGen().Reset(100);
        first = &addZone(1);
        second = &addZone(2);
        HazardTest::giveMeasures(source(), {HazardTest::measure({10}), HazardTest::measure({11})});
    }
    RiskData& source() const { return hazard(*first, "Normal", 0); }
    // A hazard of "Setting": no measures.
    RiskData& destination(CRiskZone& zone) const { return hazard(zone, "Setting", 1); }
    static std::vector<MCData*> measuresOf(const RiskData& hazard)
    {
        std::vector<MCData*> measures;
        for (int i = 0; i < hazard.GetMCCount(); ++i)
            measures.push_back(hazard.GetMCAt(i));
        return measures;
    }
};

TEST_F(HazardMeasuresFixture, AllMeasuresWithinOneAccessPointMakeALinkElseCopies)
{
    const struct
    {
        const char* name;
        bool otherAccessPoint;
        bool firstMeasureOnly;
        bool sourceHas236;
        bool destinationHasMeasure;
        bool link;
    } cases[] = {
        {"all, same access point", false, false, false, false, true},
        {"other access point", true, false, false, false, false},
        {"part of the measures", false, true, false, false, false},
        {"source with measure 236", false, false, true, false, false},
        {"destination with a measure applied", false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRiskZone& into = c.otherAccessPoint ? *second : *first;
        RiskData& target = destination(into);
        target.UnClone();
        HazardTest::giveMeasures(
            target, c.destinationHasMeasure ? std::vector<MCData>{HazardTest::measure({30})} : std::vector<MCData>{});
        source().UnClone();
        source().SetKeyGroup(0);
        if (c.sourceHas236)
            source().GetMCAt(1)->ReplaceOptions({200, 236});
        else
            source().GetMCAt(1)->ReplaceOptions({11});
        std::vector<MCData*> measures = measuresOf(source());
        if (c.firstMeasureOnly)
            measures.pop_back();
        const int before = target.GetMCCount();

        EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, &into, &measures), 1);

        EXPECT_EQ(bool(target.IsClone()), c.link);
        EXPECT_EQ(target.GetMCData() == source().GetMCData(), c.link);
        if (c.link) {
            EXPECT_EQ(source().GetKeyGroup(), target.GetGroup());
        } else {
            EXPECT_EQ(target.GetMCCount(), before + int(measures.size()));
            EXPECT_FALSE(source().IsKey());
        }
        EXPECT_TRUE(document.IsModified());
        document.SetModifiedFlag(false);
    }
    // Only the link drew a group number.
    EXPECT_EQ(document.GetMeasureGroupIdGen().GetId(), 101u);
}

TEST_F(HazardMeasuresFixture, LinkingToACopyJoinsItsGroup)
{
    RiskData& copy = hazard(*first, "Step 1", 0);
    ZoneTest::linkGroup(source(), copy, 140);
    std::vector<MCData*> measures = measuresOf(copy);
    RiskData& target = destination(*first);
    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &copy, first, first, &measures), 1);
    EXPECT_EQ(target.GetGroup(), 140u);
    EXPECT_EQ(target.GetMCData(), source().GetMCData());
    EXPECT_TRUE(copy.IsClone());
}

TEST_F(HazardMeasuresFixture, CancellingTheFilterRemovesExactlyTheCopies)
{
    RiskData& target = destination(*second);
    HazardTest::giveMeasures(target, {HazardTest::measure({30}, 2, 5), HazardTest::measure({31})});
    source().GetMCAt(0)->SetSFId(7);
    source().GetMCAt(1)->SetSFId(8);
    std::vector<MCData*> measures = measuresOf(source());

    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, second, &measures), 0);

    EXPECT_EQ(dialogs.offeredPositions, (std::vector<int>{2, 3}));
    EXPECT_TRUE(dialogs.offeredOtherAccessPoint);
    ASSERT_EQ(target.GetMCCount(), 2);
    EXPECT_EQ(target.GetMCAt(0)->GetOptionAt(0), 30);
    EXPECT_EQ(target.GetMCAt(0)->GetSFId(), 5u);
    EXPECT_EQ(target.GetMCAt(1)->GetOptionAt(0), 31);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(HazardMeasuresFixture, CopiedSafetyFunctionsAreDuplicatedAndLevelsTaken)
{
    RiskData& target = destination(*second);
    second->AddSF(4, PerformanceLevelCalculation::FuncData());
    source().GetMCAt(0)->SetSFId(7);
    source().GetMCAt(1)->SetSFId(8);
    std::vector<MCData*> measures = measuresOf(source());
    dialogs.filtered = std::make_pair(std::vector<int>{0}, std::vector<int>{1});
    CopiedMeasureEdits edits;
    edits.standard.emplace_back();
    edits.standard.back().SetName(QStringLiteral("duplicated"));
    edits.levels.push_back({{4, 2, 1, 2, 3, 10}, 0});
    dialogs.edits = edits;

    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, second, &measures), 1);

    EXPECT_EQ(dialogs.filterShown, 1);
    ASSERT_EQ(target.GetMCCount(), 2);
    EXPECT_EQ(target.GetMCAt(0)->GetSFId(), 5u);
    ASSERT_NE(second->GetSFByCode(5), nullptr);
    EXPECT_EQ(second->GetSFByCode(5)->GetName(), QStringLiteral("duplicated"));
    EXPECT_EQ(target.GetMCAt(1)->GetSFId(), 8u);
    EXPECT_EQ(target.GetMCAt(1)->GetPLr(), 4);
    EXPECT_EQ(target.GetMCAt(1)->GetCategory(), 3);
    EXPECT_EQ(target.GetMCAt(1)->GetProbSILW(), 10);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(HazardMeasuresFixture, ALinkedDestinationIsUnlockedOnlyAfterYes)
{
    RiskData& target = destination(*first);
    ZoneTest::linkGroup(hazard(*first, "Normal", 2), target, 150);
    std::vector<MCData*> measures = measuresOf(source());

    app.boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, first, &measures), 0);
    EXPECT_TRUE(target.IsClone());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));

    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, nullptr, &measures), 0);
    EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("Invalid destination access point!"));
    EXPECT_TRUE(target.IsClone());

    // Unlocked, the group of the former key dissolves; the measures the destination kept are
    // applied, so the source's come as copies.
    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, first, &measures), 1);
    EXPECT_FALSE(hazard(*first, "Normal", 2).IsKey());
    EXPECT_FALSE(target.IsClone());
    EXPECT_EQ(target.GetMCCount(), 3);
    EXPECT_EQ(hazard(*first, "Normal", 2).GetMCCount(), 1);
}

TEST_F(HazardMeasuresFixture, LinkingMeasuresWithSafetyFunctionsAsksAboutTheirPLr)
{
    source().GetMCAt(0)->SetSFId(3);
    std::vector<MCData*> measures = measuresOf(source());
    app.boxAnswers = {MsgBox::IDNO};
    RiskData& target = destination(*first);
    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, first, &measures), 1);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Do you want to make changes to the PLr of the corrective measures?"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_TRUE(target.IsClone());
}

TEST_F(HazardMeasuresFixture, AConfirmedUnlockStaysWhenTheCopyIsCancelled)
{
    RiskData& target = destination(*second);
    ZoneTest::linkGroup(hazard(*second, "Normal", 2), target, 150);
    source().GetMCAt(0)->SetSFId(7);
    std::vector<MCData*> measures = measuresOf(source());
    app.boxAnswers = {MsgBox::IDYES};

    EXPECT_EQ(document.CopyHazardMC(nullptr, &target, &source(), first, second, &measures), 0);

    EXPECT_EQ(dialogs.filterShown, 1);
    EXPECT_FALSE(target.IsClone());
    EXPECT_NE(target.GetMCData(), hazard(*second, "Normal", 2).GetMCData());
    EXPECT_EQ(target.GetMCCount(), 1);
    EXPECT_FALSE(hazard(*second, "Normal", 2).IsKey());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(HazardMeasuresFixture, AReadOnlyUserCopiesNothing)
{
    app.canEdit = false;
    RiskData& target = destination(*second);
    ZoneTest::linkGroup(hazard(*second, "Normal", 2), target, 150);
    std::vector<MCData*> measures = measuresOf(source());
    for (CRiskZone* into : {first, second}) {
        RiskData& copyTarget = into == first ? destination(*first) : target;
        const int before = copyTarget.GetMCCount();
        EXPECT_EQ(document.CopyHazardMC(nullptr, &copyTarget, &source(), first, into, &measures), 0);
        EXPECT_EQ(copyTarget.GetMCCount(), before);
    }
    EXPECT_TRUE(target.IsClone()) << "not even the unlock is asked";
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(dialogs.filterShown, 0);
    EXPECT_FALSE(document.IsModified());
}

} // namespace
