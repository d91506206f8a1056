#include "RecordingApp.h"
#include "ZoneTestSupport.h"
#include "riskdata/CAccessPoints.h"

#include <stdexcept>

using namespace ZoneTest;
using PerformanceLevelCalculation::FuncData;

namespace {

std::unique_ptr<CRiskZone> zoneWithId(int id)
{
    auto zone = std::make_unique<CRiskZone>();
    zone->SetID(id);
    return zone;
}

// A list of access points with these ids; a null pointer for each id below -100.
void fill(CAccessPoints& list, std::initializer_list<int> ids)
{
    for (int id : ids)
        list.Add(id < -100 ? nullptr : zoneWithId(id));
}

std::vector<int> idsOf(const CAccessPoints& list)
{
    std::vector<int> ids;
    for (int i = 0; i < list.GetSize(); ++i)
        ids.push_back(list.GetAt(i) ? list.GetAt(i)->GetID() : -999);
    return ids;
}

// Deletion shows in the counter.
class CountedZone : public CRiskZone
{
public:
    explicit CountedZone(int& deleted) : deleted(deleted) {}
    ~CountedZone() override { ++deleted; }

private:
    int& deleted;
};

// A function whose recalculation answers as told and counts its calls.
class ScriptedFunction : public FuncData
{
public:
    ScriptedFunction(int answer, int& calls) : answer(answer), calls(calls) {}
    int RecalculateAllSubsystems() override
    {
        ++calls;
        return answer;
    }

private:
    int answer;
    int& calls;
};

} // namespace

TEST(CAccessPoints, IndexesAndOwnership)
{
    CAccessPoints list;
    EXPECT_EQ(list.GetRuntimeClass()->ClassName(), std::string("CAccessPoints"));
    EXPECT_EQ(list.GetRuntimeClass()->Schema(), 1u);
    EXPECT_EQ(list.Add(zoneWithId(1)), 0);
    EXPECT_EQ(list.Add(nullptr), 1);
    EXPECT_EQ(list.GetSize(), 2);
    for (int bad : {-1, 2}) {
        EXPECT_THROW(list.GetAt(bad), std::invalid_argument) << bad;
        EXPECT_THROW(list.SetAt(bad, zoneWithId(5)), std::invalid_argument) << bad;
    }

    int deleted = 0;
    auto replaced = list.SetAt(0, std::make_unique<CountedZone>(deleted));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetID(), 1);
    list.SetAt(0, zoneWithId(2)); // the replaced one comes back and goes with the discarded result
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(list.GetAt(0)->GetID(), 2);

    list.SetAt(1, std::make_unique<CountedZone>(deleted));
    list.RemoveAt(7); // beyond the end: nothing
    EXPECT_THROW(list.RemoveAt(-1), std::invalid_argument);
    list.Add(nullptr);
    list.RemoveAt(2); // a null element stays
    EXPECT_EQ(list.GetSize(), 3);
    list.RemoveAt(1);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(list.GetSize(), 2);
    list.Add(std::make_unique<CountedZone>(deleted));
    list.RemoveAll();
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(CAccessPoints, IdsAndOrder)
{
    CAccessPoints list;
    EXPECT_EQ(list.GetMaxId(), 0);
    EXPECT_EQ(list.GetById(3), nullptr);
    fill(list, {3, -500, 7, 5});
    EXPECT_EQ(list.GetMaxId(), 7);
    EXPECT_EQ(list.GetById(4), nullptr);
    list.GetAt(3)->SetID(3);
    EXPECT_EQ(list.GetById(3), list.GetAt(0)); // the lower index wins

    CAccessPoints negative;
    fill(negative, {-3, -1});
    EXPECT_EQ(negative.GetMaxId(), 0);

    CAccessPoints unsorted;
    fill(unsorted, {9, -500, -2, 4, 4});
    unsorted.Sort();
    EXPECT_EQ(idsOf(unsorted), (std::vector<int>{-2, 4, 4, 9, -999}));
}

TEST(CAccessPoints, SummedQueries)
{
    CAccessPoints list;
    EXPECT_EQ(list.ImagesRequireUpdate(), 0);
    EXPECT_EQ(list.HaveHazards(), 0);
    EXPECT_EQ(list.HasAnyMC(), 0);

    list.Add(zoneWithId(1));
    list.Add(nullptr);
    list.Add(makeZone());
    list.GetAt(0)->AddSF(0, FuncData());
    list.GetAt(2)->AddSF(1, FuncData());
    list.GetAt(2)->AddSF(2, FuncData());
    EXPECT_EQ(list.GetSFCount(), 3);
    EXPECT_EQ(list.GetTaskCount(), 1);
    EXPECT_EQ(list.HaveHazards(), 1);
    EXPECT_EQ(list.HasAnyMC(), 1); // makeZone's measures have option paths

    for (int i : {0, 2})
        list.GetAt(i)->SetRequiresBackgroundUpdate(0);
    EXPECT_EQ(list.ImagesRequireUpdate(), 0);
    list.GetAt(2)->SetUsesImg(1);
    list.SetAllAccessPointsRequireBackgroundUpdate(1);
    EXPECT_EQ(list.GetAt(0)->IsBackgroundUpdateRequired(), 1);
    EXPECT_EQ(list.GetAt(2)->IsBackgroundUpdateRequired(), 0); // it has a picture of its own
    EXPECT_EQ(list.ImagesRequireUpdate(), 1);
    list.GetAt(2)->SetRequiresBackgroundUpdate(1);
    list.SetAllAccessPointsRequireBackgroundUpdate(0);
    EXPECT_EQ(list.GetAt(0)->IsBackgroundUpdateRequired(), 0);
    EXPECT_EQ(list.GetAt(2)->IsBackgroundUpdateRequired(), 1);
}

TEST(CAccessPoints, RecalculatesEveryFunction)
{
    CAccessPoints list;
    EXPECT_EQ(list.RecalculateAllSafetyFunctions(), 1);

    int calls = 0;
    for (const std::vector<int>& answers : {std::vector<int>{1, 1}, std::vector<int>{0, 1}, std::vector<int>{1, -1}}) {
        list.RemoveAll();
        list.Add(zoneWithId(1));
        list.Add(nullptr);
        list.Add(zoneWithId(2));
        list.GetAt(0)->GetSFList().push_back(std::make_unique<ScriptedFunction>(answers[0], calls));
        list.GetAt(2)->GetSFList().push_back(std::make_unique<ScriptedFunction>(answers[1], calls));
        calls = 0;
        EXPECT_EQ(list.RecalculateAllSafetyFunctions(), answers[0] > 0 && answers[1] > 0 ? 1 : 0);
        EXPECT_EQ(calls, 2); // a failure does not stop the others
    }
}

TEST(CAccessPoints, ModesOfASafetyFunction)
{
    HazardTest::ScriptedServices services;
    services.modeNames = {{1, QStringLiteral("Automatic")}, {2, QStringLiteral("Adjusting")},
                          {ModeData::ModeOther, QStringLiteral("Other")}};
    CAccessPoints list;
    EXPECT_TRUE(list.GetSFModes(5).isEmpty());
    list.Add(makeZone());
    list.Add(nullptr);
    list.Add(makeZone());
    // Normal (1) and Step 1 (3, unknown to the program) of the first, Setting (2) of the second.
    HazardTest::giveMeasures(*modeNamed(*list.GetAt(0), QStringLiteral("Normal"))->GetAt(0),
                             {HazardTest::measure({7}, 0, 5)});
    HazardTest::giveMeasures(*modeNamed(*list.GetAt(0), QStringLiteral("Step 1"))->GetAt(2),
                             {HazardTest::measure({7}, 0, 5)});
    HazardTest::giveMeasures(*modeNamed(*list.GetAt(2), QStringLiteral("Setting"))->GetAt(1),
                             {HazardTest::measure({7}, 0, 5)});
    EXPECT_EQ(list.GetSFModes(5), QStringLiteral("Automatic,Step 1,Adjusting"));

    ModeData* own = modeNamed(*list.GetAt(2), QStringLiteral("Setting"));
    own->SetMode(ModeData::ModeOther);
    own->SetDescription(QStringLiteral("Mine"));
    EXPECT_EQ(list.GetSFModes(5), QStringLiteral("Automatic,Step 1,Mine"));
    for (long unused : {6L, 0L, -5L})
        EXPECT_TRUE(list.GetSFModes(unused).isEmpty()) << unused;
}

TEST(CAccessPoints, ArchiveForm)
{
    RecordingApp app;
    CAccessPoints empty;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { empty.Serialize(ar); }), hexBytes("0000"));
    CAccessPoints holdingNull;
    holdingNull.Add(nullptr);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { holdingNull.Serialize(ar); }), hexBytes("0100 0000"));

    CAccessPoints written;
    fill(written, {4, -500, 2});
    written.GetAt(0)->SetDescription(QStringLiteral("Infeed"));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.Serialize(ar); });
    CAccessPoints read;
    fill(read, {9});
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(idsOf(read), (std::vector<int>{4, -999, 2}));
    EXPECT_EQ(read.GetAt(0)->GetDescription(), QStringLiteral("Infeed"));

    // Only access points: another class in the array is refused.
    ModeData mode;
    const QByteArray foreign = storedBytes([&](CArchive& ar) {
        ar.WriteCount(1);
        ar.WriteObject(&mode);
    });
    EXPECT_EQ(loadFailure(foreign, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::badClass);
}
