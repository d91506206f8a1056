#include "RecordingApp.h"
#include "ZoneTestSupport.h"

using namespace ZoneTest;
using HazardTest::measure;
using PerformanceLevelCalculation::FuncData;

namespace {

// The hazard at index of the mode of that name, now holding copies of the measures.
RiskData& giveTo(CRiskZone& zone, const char* mode, int index, const std::vector<MCData>& measures)
{
    RiskData& hazard = *modeNamed(zone, QLatin1String(mode))->GetAt(index);
    HazardTest::giveMeasures(hazard, measures);
    return hazard;
}

MCData& measureAt(CRiskZone& zone, const char* mode, int index, int position = 0)
{
    return *modeNamed(zone, QLatin1String(mode))->GetAt(index)->GetMCAt(position);
}

FuncData function(const QString& name)
{
    FuncData f;
    f.SetName(name);
    f.SetAdditionalReco(QStringLiteral("reco"));
    return f;
}

// Functions 5 and 8; measures: Normal #0 -> 5 (PLr 3), Setting #1 -> 5 (PLr 4, direct),
// Setting #2 -> 8.
std::unique_ptr<CRiskZone> zoneWithTwoFunctions()
{
    auto zone = makeZone();
    zone->AddSF(5, function(QStringLiteral("guard")));
    zone->AddSF(8, function(QStringLiteral("stop")));
    giveTo(*zone, "Normal", 0, {measure({7}, 3, 5)});
    MCData direct = measure({3}, 0, 5);
    direct.SetPlrOrSIL(4, 1);
    giveTo(*zone, "Setting", 1, {direct});
    giveTo(*zone, "Setting", 2, {measure({1}, 2, 8)});
    return zone;
}

std::vector<quint32> codesOf(const CRiskZone& zone)
{
    std::vector<quint32> codes;
    for (const auto& f : zone.GetSFList())
        codes.push_back(f->GetCode());
    return codes;
}

} // namespace

TEST(CRiskZoneSafetyFunctions, AddAndFindFunctions)
{
    CRiskZone zone;
    EXPECT_EQ(zone.AddSF(0, function(QStringLiteral("a"))), 0);
    EXPECT_EQ(zone.AddSF(0, function(QStringLiteral("b"))), 1); // code 0 never collides
    EXPECT_EQ(zone.AddSF(4, function(QStringLiteral("c"))), 2);
    EXPECT_EQ(zone.AddSF(4, function(QStringLiteral("d"))), CRiskZone::NullPosition);
    EXPECT_EQ(zone.GetSFCount(), 3);

    FuncData* added = zone.GetSFByCode(4);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetName(), QStringLiteral("c"));
    EXPECT_EQ(added->GetCode(), 4u);
    EXPECT_TRUE(added->GetAdditionalReco().isEmpty());
    added->SetUUID(QStringLiteral("u-4"));
    EXPECT_EQ(zone.GetSFByUUID(QStringLiteral("u-4")), added);
    EXPECT_EQ(zone.GetSFByUUID(QStringLiteral("u-")), nullptr);
    EXPECT_EQ(zone.GetSFByUUID({}), nullptr); // the functions without UUID do not answer
    EXPECT_EQ(zone.GetSFPosById(4), 2);
    EXPECT_EQ(zone.GetSFByPos(2), added);
    for (int bad : {-1, 3})
        EXPECT_EQ(zone.GetSFByPos(bad), nullptr) << bad;
    for (quint32 missing : {0u, 9u}) {
        EXPECT_EQ(zone.GetSFByCode(missing), nullptr) << missing;
        EXPECT_EQ(zone.GetSFPosById(missing), CRiskZone::NullPosition) << missing;
    }
    EXPECT_EQ(zone.GetMaxSFId(), 4u);
    zone.DeleteFunctionList();
    EXPECT_EQ(zone.GetMaxSFId(), 0u);
}

TEST(CRiskZoneSafetyFunctions, CopyFunctionKeepsItsOwnCode)
{
    CRiskZone zone;
    FuncData source = function(QStringLiteral("source"));
    source.SetCode(77);
    EXPECT_EQ(zone.CopyFunction(3, nullptr), 0);
    EXPECT_EQ(zone.CopyFunction(3, &source), 1);
    EXPECT_EQ(zone.CopyFunction(3, &source), 0);
    ASSERT_EQ(zone.GetSFCount(), 1);
    EXPECT_EQ(zone.GetSFByPos(0)->GetCode(), 3u);
    EXPECT_EQ(zone.GetSFByPos(0)->GetName(), QStringLiteral("source"));
}

TEST(CRiskZoneSafetyFunctions, DeleteOneFunction)
{
    struct Case
    {
        int ask;
        int answer;
        int unlink;
        int result;
        quint32 sfLeft;  // safety function of the measures that named function 5
        int levelLeft;   // their required level
    };
    const Case cases[] = {
        {0, 0, 0, 1, 5, 3},              // deleted, measures untouched
        {0, 0, 1, 1, 0, 0},              // unlinked measures lose their level too
        {1, MsgBox::IDNO, 1, 0, 5, 3},   // declined: nothing changes
        {1, MsgBox::IDYES, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        RecordingApp app;
        app.boxAnswers = {c.answer};
        auto zone = zoneWithTwoFunctions();
        EXPECT_EQ(zone->DeleteSFByPos(0, c.ask, c.unlink), c.result) << c.ask << c.unlink;
        EXPECT_EQ(zone->GetSFCount(), c.result ? 1 : 2);
        EXPECT_EQ(app.boxes.size(), size_t(c.ask));
        for (const char* mode : {"Normal", "Setting"}) {
            const MCData& m = measureAt(*zone, mode, mode[0] == 'N' ? 0 : 1);
            EXPECT_EQ(m.GetSFId(), c.sfLeft) << mode;
            EXPECT_EQ(m.GetPLr(), mode[0] == 'N' ? c.levelLeft : (c.levelLeft ? 4 : 0)) << mode;
            EXPECT_EQ(m.IsDirectPL(), mode[0] == 'N' || !c.levelLeft ? 0 : 1) << mode;
        }
        EXPECT_EQ(measureAt(*zone, "Setting", 2).GetSFId(), 8u); // the other function's measure stays
    }
}

TEST(CRiskZoneSafetyFunctions, DeleteAsksOnlyForFunctionsInUse)
{
    RecordingApp app;
    auto zone = zoneWithTwoFunctions();
    zone->AddSF(9, function(QStringLiteral("unused")));
    EXPECT_EQ(zone->DeleteSFByPos(2, 1, 1), 1);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(zone->DeleteSFByPos(5, 1, 1), 0);

    app.boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(zone->DeleteSFByPos(0, 1, 0), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("The safety function you want to delete is linked")));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
}

TEST(CRiskZoneSafetyFunctions, DeleteAllAsksOncePerFunction)
{
    RecordingApp app;
    auto zone = zoneWithTwoFunctions();
    zone->AddSF(9, function(QStringLiteral("unused")));
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    EXPECT_EQ(zone->DeleteAllSFs(1, 1), 0); // the declined function is still there
    EXPECT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(codesOf(*zone), std::vector<quint32>{5});
    EXPECT_EQ(measureAt(*zone, "Normal", 0).GetSFId(), 5u);
    EXPECT_EQ(measureAt(*zone, "Setting", 2).GetSFId(), 0u);

    // As the program itself calls it: the list empties, the measures keep their links.
    auto other = zoneWithTwoFunctions();
    EXPECT_EQ(other->DeleteAllSFs(0, 0), 1);
    EXPECT_EQ(other->GetSFCount(), 0);
    EXPECT_EQ(other->GetMCCountForSFId(5), 2);
    EXPECT_EQ(app.boxes.size(), 2u);
}

TEST(CRiskZoneSafetyFunctions, MeasuresBySafetyFunction)
{
    auto zone = zoneWithTwoFunctions();
    modeNamed(*zone, QStringLiteral("Setting"))->GetAt(2)->SetApplied(0);

    EXPECT_EQ(zone->GetMCForSF(5), &measureAt(*zone, "Normal", 0));
    EXPECT_EQ(zone->GetMCForSF(8), &measureAt(*zone, "Setting", 2)); // not applied counts too
    EXPECT_EQ(zone->GetMCForSF(0), nullptr);                         // although measures have 0
    EXPECT_EQ(zone->GetMCCountForSFId(5), 2);
    EXPECT_EQ(zone->GetMCCountForSFId(0), 0);

    std::vector<ModeData*> modes{nullptr};
    std::vector<MCData*> measures{nullptr};
    std::vector<int> indexes{-1};
    EXPECT_EQ(zone->GetMCListForSFId(5, modes, measures, indexes, 0), 3);
    EXPECT_EQ(zone->GetMCListForSFId(5, modes, measures, indexes, 1), 2);
    EXPECT_EQ(modes, (std::vector<ModeData*>{modeNamed(*zone, QStringLiteral("Normal")),
                                             modeNamed(*zone, QStringLiteral("Setting"))}));
    EXPECT_EQ(measures, (std::vector<MCData*>{&measureAt(*zone, "Normal", 0), &measureAt(*zone, "Setting", 1)}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(zone->GetMCListForSFId(0, modes, measures, indexes, 1), 0);

    // Every measure of the applied hazards: Normal's three, Setting #1's one.
    EXPECT_EQ(zone->GetMCArrays(modes, measures, indexes, 1), 4);
    EXPECT_EQ(measures.size(), 4u);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 1}));

    EXPECT_EQ(zone->GetAllSafetyFunctionsIds(), (std::set<quint32>{5, 8}));
}

TEST(CRiskZoneSafetyFunctions, AllMeasuresByFunctionInIdOrder)
{
    auto zone = makeZone();
    giveTo(*zone, "Normal", 0, {measure({7}, 0, 5), measure({7}, 0, 2)});
    giveTo(*zone, "Step 1", 0, {measure({7}, 0, 5)});

    const auto all = zone->GetAllMCsBySFId(0);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.begin()->first, 2u);
    EXPECT_EQ(all.at(2).size(), 1u);
    EXPECT_EQ(all.at(5), (std::vector<MCData*>{&measureAt(*zone, "Normal", 0, 0), &measureAt(*zone, "Step 1", 0)}));

    const auto none = zone->GetAllMCsBySFId(9);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none.at(9).empty());
}

TEST(CRiskZoneSafetyFunctions, ReferenceStrings)
{
    auto zone = makeZone();
    MCData b = measure({7}, 0, 5);
    b.SetRefElement(QStringLiteral("B"));
    MCData a = b;
    a.SetRefElement(QStringLiteral("A"));
    MCData blank = measure({7}, 0, 5);
    giveTo(*zone, "Normal", 0, {b, a});
    giveTo(*zone, "Setting", 1, {b, blank});

    QString text = QStringLiteral("unchanged");
    EXPECT_EQ(zone->GetMCRefStrings(0, text), 0);
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_EQ(zone->GetMCRefStrings(5, text), 2);
    EXPECT_EQ(text, QStringLiteral("(A,B)"));

    for (const auto& mode : zone->GetModesLst())
        for (int i = 0; i < mode->GetCount(); ++i)
            mode->GetAt(i)->SetApplied(0);
    EXPECT_EQ(zone->GetMCRefStrings(5, text), 0);
    EXPECT_EQ(text, QStringLiteral("()"));
}

TEST(CRiskZoneSafetyFunctions, MaxRequiredLevel)
{
    RecordingApp app;
    auto zone = makeZone();
    MCData* output = &measureAt(*zone, "Normal", 0);
    EXPECT_EQ(zone->GetMaxPLrForSF(5, output), 0);
    EXPECT_EQ(output, nullptr);

    // Index-major: Normal #0 (3, cat 2), Setting #0 (4, cat 1) not taken, Normal #1 (4, cat 2)
    // taken, Setting #1 (5, cat 3) on a hazard that is not applied.
    giveTo(*zone, "Normal", 0, {measure({7}, 3, 5, 2)});
    giveTo(*zone, "Setting", 0, {measure({7}, 4, 5, 1), measure({7}, 5, 6, 4)});
    EXPECT_EQ(zone->GetMaxPLrForSF(5, output), 4);
    EXPECT_EQ(output, &measureAt(*zone, "Normal", 0));

    giveTo(*zone, "Setting", 1, {measure({3}, 5, 5, 3)}).SetApplied(0);
    giveTo(*zone, "Normal", 1, {measure({3}, 5, 5, 2)});
    EXPECT_EQ(zone->GetMaxPLrForSF(5, output), 5);
    EXPECT_EQ(output, &measureAt(*zone, "Normal", 1));
    EXPECT_TRUE(app.boxes.empty());

    // A mode short of hazards is reported once per missing hazard and the rest still counts.
    zone->GetModesLst().push_back(std::make_unique<ModeData>());
    zone->GetModesLst().back()->Add(RiskData(), 0);
    EXPECT_EQ(zone->GetMaxPLrForSF(5, output), 5);
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("ERROR: CRiskZone::GetMaxPLrForSF Error, invalid number of hazards in mode or zone"));
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_EQ(zone->GetMaxPLrForSF(0, output), 0);
}

TEST(CRiskZoneSafetyFunctions, HazardsOfAFunction)
{
    auto zone = makeZone();
    giveTo(*zone, "Setting", 0, {measure({7}, 0, 5)});
    giveTo(*zone, "Normal", 1, {measure({3}, 0, 5), measure({3}, 0, 5)});
    giveTo(*zone, "Step 1", 0, {measure({7}, 0, 5)}).SetApplied(0);

    std::vector<CRiskZone::RiskAndPLrData> rows(1);
    EXPECT_EQ(zone->GetRisksForSF(5, rows, 1), 5);
    EXPECT_EQ(zone->GetRisksForSF(5, rows, 0), 4);
    const auto& entries = zone->GetGenericRiskData();
    const std::vector<std::pair<const char*, int>> expected{{"Setting", 0}, {"Step 1", 0}, {"Normal", 1}, {"Normal", 1}};
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto& [mode, index] = expected[row];
        EXPECT_EQ(rows[row].Mode, modeNamed(*zone, QLatin1String(mode))) << row;
        EXPECT_EQ(rows[row].Risk, rows[row].Mode->GetAt(index)) << row;
        EXPECT_EQ(rows[row].Entry, entries[size_t(index)].get()) << row;
    }
    EXPECT_EQ(zone->GetRisksForSF(0, rows, 0), 0);

    EXPECT_EQ(zone->IsSharedSafety(5), 1);
    giveTo(*zone, "Normal", 1, {measure({3}, 0, 6)});
    EXPECT_EQ(zone->IsSharedSafety(6), 0);
    EXPECT_EQ(zone->IsSharedSafety(0), 0);
    EXPECT_EQ(zone->IsSharedSafety(-5), 0);
}

TEST(CRiskZoneSafetyFunctions, AppliedMeasures)
{
    auto zone = makeZone();
    EXPECT_EQ(zone->IsMeasureApplied(3), 1); // Normal's measure paths are the entry codes
    EXPECT_EQ(zone->IsMeasureApplied(4), 0);
    EXPECT_EQ(zone->HasMCs(), 1);

    for (int i = 0; i < 3; ++i)
        giveTo(*zone, "Normal", i, {measure({}, 0, 5)}); // a measure without path is not applied
    EXPECT_EQ(zone->HasMCs(), 0);
    EXPECT_EQ(CRiskZone().HasMCs(), 0);
}

TEST(CRiskZoneSafetyFunctions, ChangingReferences)
{
    struct Case
    {
        const char* operation;
        quint32 oldId, newId;
        int result;
        quint32 sfAfter;
        int levelAfter;
    };
    const Case cases[] = {
        {"change", 5, 6, 2, 6, 3},   {"change", 5, 0, 0, 5, 3}, {"change", 0, 6, 0, 5, 3},
        {"replace", 5, 6, 2, 6, 3},  {"replace", 5, 0, 2, 0, 3}, {"replace", 0, 6, 0, 5, 3},
        {"delete", 5, 0, 2, 0, 0},   {"delete", 0, 0, 0, 5, 3},
    };
    for (const Case& c : cases) {
        auto zone = zoneWithTwoFunctions();
        const QString op = QLatin1String(c.operation);
        const int result = op == QLatin1String("change")    ? zone->ChangeSFRefFromCorrectiveMeasures(c.oldId, c.newId)
                           : op == QLatin1String("replace") ? zone->ReplaceSFIdForCorrectiveMeasures(c.oldId, c.newId)
                                                            : zone->DeleteSFRefFromCorrectiveMeasures(c.oldId);
        EXPECT_EQ(result, c.result) << c.operation << c.oldId << c.newId;
        const MCData& m = measureAt(*zone, "Normal", 0);
        EXPECT_EQ(m.GetSFId(), c.sfAfter) << c.operation << c.oldId << c.newId;
        EXPECT_EQ(m.GetPLr(), c.levelAfter) << c.operation << c.oldId << c.newId;
        EXPECT_EQ(measureAt(*zone, "Setting", 2).GetSFId(), 8u) << c.operation;
        EXPECT_EQ(measureAt(*zone, "Normal", 1).GetSFId(), 0u) << c.operation; // unlinked ones stay so
    }
}

TEST(CRiskZoneSafetyFunctions, ValidationRecords)
{
    RecordingApp app;
    HazardTest::ScriptedServices services;
    auto zone = makeZone();
    EXPECT_EQ(zone->IsAllMCResponsiblesDefault(), 1);

    MCData& counted = measureAt(*zone, "Normal", 0);
    MCData& skipped = measureAt(*zone, "Normal", 1);
    modeNamed(*zone, QStringLiteral("Normal"))->GetAt(1)->SetApplied(0);
    skipped.GetMCValData()->setValInfoIsOwn(0);
    EXPECT_EQ(zone->IsAllMCResponsiblesDefault(), 1); // its hazard is not applied

    counted.GetMCImplData()->setValInfoIsOwn(0);
    EXPECT_EQ(zone->IsAllMCResponsiblesDefault(), 1); // implementation records count only when tied
    services.implSameVal = 1;
    EXPECT_EQ(zone->IsAllMCResponsiblesDefault(), 0);
    services.implSameVal = 0;
    counted.GetMCValData()->setValInfoIsOwn(0);
    EXPECT_EQ(zone->IsAllMCResponsiblesDefault(), 0);

    counted.GetMCValData()->setDesc(QStringLiteral("checked"));
    EXPECT_EQ(zone->RestartCMValidation(0), 1);
    EXPECT_TRUE(counted.GetMCValData()->getDesc().isEmpty());
    EXPECT_EQ(counted.GetMCValData()->isValInfoIsOwn(), 1);
    EXPECT_EQ(counted.GetMCImplData()->isValInfoIsOwn(), 1);
    EXPECT_EQ(skipped.GetMCValData()->isValInfoIsOwn(), 0);
    EXPECT_EQ(zone->IsAllMCResponsiblesDefault(), 1);
}
