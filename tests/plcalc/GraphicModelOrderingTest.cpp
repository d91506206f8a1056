#include "GraphicModelFixture.h"
#include "GraphicModelTestSupport.h"

#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"

#include <map>

using namespace PerformanceLevelCalculation;
using GraphicModelTestSupport::pointWithMeasures;

namespace {

constexpr long OrderedPoint = 5;

// The functions of an access point as ids in the order of their places.
std::vector<long> idsByPlace(CPLDiagramData& model, long accessPointId)
{
    std::vector<SFPair> placed;
    model.GetSafetyFunctionsbyAPId(accessPointId, placed);
    std::vector<long> ids;
    for (const SFPair& entry : placed)
        ids.push_back(entry.first);
    return ids;
}

} // namespace

// Four functions on access point 5: 10 not placed, 11 not placed, 12 with the shared
// place of an earlier ordering, 13 on place 3. Names, drive types, PFH and PLr differ so
// that every key gives its own order, with one tie each for drive type and PFH.
class GraphicModelOrderingTest : public GraphicModelTest
{
protected:
    GraphicModelOrderingTest()
    {
        const struct
        {
            long id;
            const char* name;
            int iecType;
            double pfh;
            char plr;
            unsigned order;
        } functions[] = {
            {10, "b", 2, 1e-7, 'c', 0},
            {11, "B", 0, 5e-7, 'e', 0},
            {12, "a", 2, 1e-8, NoPL, FuncDataPLGfx::SharedApOrder},
            {13, "ab", FuncDataPLGfx::NoIEC61800Type, 5e-7, 'a', 3},
        };
        for (const auto& f : functions) {
            FuncDataPLGfx& function = addFunction(f.id, OrderedPoint, {});
            function.SetName(QString::fromLatin1(f.name));
            function.SetIEC61800Type(f.iecType);
            function.SetPFh(f.pfh);
            function.SetPLrOption(PLrDirect);
            function.SetDirectPLr(f.plr);
            function.SetApOrder(f.order);
        }
    }

    unsigned placeOf(long id) { return model.GetSafetyFunctionById(id)->GetApOrder(); }
};

TEST_F(GraphicModelOrderingTest, EachKeyPlacesTheFunctionsOfTheAccessPoint)
{
    using Sort = bool (CPLDiagramData::*)(long);
    const struct
    {
        const char* key;
        Sort sort;
        std::vector<long> order;
    } cases[] = {
        {"id", &CPLDiagramData::SortSafetyFunctionsOnAPById, {10, 11, 12, 13}},
        // Drive types -1, 0, 2, 2: the tie keeps the id order.
        {"drive type", &CPLDiagramData::SortSafetyFunctionsOnAPByIECType, {13, 11, 10, 12}},
        // Case-sensitive: "B" before "a".
        {"name", &CPLDiagramData::SortSafetyFunctionsOnAPByName, {11, 12, 13, 10}},
        // Highest first, the tie of 11 and 13 in id order.
        {"PFH", &CPLDiagramData::SortSafetyFunctionsOnAPByPFh, {11, 13, 10, 12}},
        // e, c, a, then the function without a PLr.
        {"PLr", &CPLDiagramData::SortSafetyFunctionsOnAPByPLr, {11, 10, 13, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE((model.*c.sort)(OrderedPoint));
        EXPECT_EQ(idsByPlace(model, OrderedPoint), c.order);
        for (size_t place = 0; place < c.order.size(); ++place)
            EXPECT_EQ(placeOf(c.order[place]), place + 1);
        // The same key again changes nothing.
        EXPECT_FALSE((model.*c.sort)(OrderedPoint));
    }
    // The functions of other access points keep their places.
    EXPECT_EQ(placeOf(1), 0u);
    EXPECT_EQ(placeOf(2), 0u);
}

TEST_F(GraphicModelOrderingTest, OnlyChangedPlacesCount)
{
    ASSERT_TRUE(model.SortSafetyFunctionsOnAPById(OrderedPoint));
    // 12 stays on place 3 and 13 on 4: swapping 10 and 11 alone is a change.
    model.GetSafetyFunctionById(10)->SetName(QStringLiteral("c"));
    model.GetSafetyFunctionById(11)->SetName(QStringLiteral("a"));
    model.GetSafetyFunctionById(12)->SetName(QStringLiteral("d"));
    model.GetSafetyFunctionById(13)->SetName(QStringLiteral("e"));
    EXPECT_TRUE(model.SortSafetyFunctionsOnAPByName(OrderedPoint));
    EXPECT_EQ(idsByPlace(model, OrderedPoint), (std::vector<long>{11, 10, 12, 13}));
    // An access point without functions has nothing to order.
    EXPECT_FALSE(model.SortSafetyFunctionsOnAPByPFh(77));
}

TEST_F(GraphicModelOrderingTest, PreparedPlacesGoToTheFunctionsInIdOrder)
{
    addFunction(3, 8, {});
    addFunction(8, 8, {});
    EXPECT_TRUE(model.SortSafetyFunctionsOnAPUsingNewIndexes(8, {{5, 2}, {9, 1}}));
    EXPECT_EQ(placeOf(3), 2u);
    EXPECT_EQ(placeOf(8), 1u);

    // Refusals leave every place as it was.
    const struct
    {
        const char* what;
        long accessPointId;
        std::map<unsigned, unsigned> orders;
    } refusals[] = {
        {"too few places", 8, {{1, 7}}},
        {"too many places", 8, {{1, 7}, {2, 8}, {3, 9}}},
        {"no functions", 77, {}},
        {"no functions, places given", 77, {{1, 1}}},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(model.SortSafetyFunctionsOnAPUsingNewIndexes(r.accessPointId, r.orders));
        EXPECT_EQ(placeOf(3), 2u);
        EXPECT_EQ(placeOf(8), 1u);
    }
}

TEST_F(GraphicModelOrderingTest, APreparedPlaceOfASharedFunctionIsTheSharedPlace)
{
    // Measures of access points 5 and 6 use function 11, of access point 5 alone function 10.
    RisksAssessmentSpace::CAccessPoints points;
    points.Add(pointWithMeasures(5, {10, 11}));
    points.Add(pointWithMeasures(6, {11}));
    model.SetAccessPointArray(&points);
    EXPECT_TRUE(model.SortSafetyFunctionsOnAPUsingNewIndexes(OrderedPoint, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}));
    EXPECT_EQ(placeOf(10), 4u);
    EXPECT_EQ(placeOf(11), FuncDataPLGfx::SharedApOrder);
    EXPECT_EQ(placeOf(12), 2u);
    EXPECT_EQ(placeOf(13), 1u);
    model.SetAccessPointArray(nullptr);

    // A function added to the access point comes after the last place, not after the shared one.
    EXPECT_EQ(model.GetLastSafetyFunctionOrderForAP(OrderedPoint), 4u);
    FuncDataPLGfx added;
    added.SetAccessPointId(OrderedPoint);
    ASSERT_EQ(model.InsertSFPair(20, added), 1);
    EXPECT_EQ(placeOf(20), 5u);
}

TEST_F(GraphicModelOrderingTest, MovingAFunctionUnplacesIt)
{
    FuncDataPLGfx& function = *model.GetSafetyFunctionById(13);
    function.SetAccessPointId(OrderedPoint);
    EXPECT_EQ(function.GetApOrder(), 3u);
    function.SetAccessPointId(6);
    EXPECT_EQ(function.GetAccessPointId(), 6);
    EXPECT_EQ(function.GetApOrder(), 0u);
    EXPECT_FALSE(function.HasApSortOrder());

    EXPECT_TRUE(function.SetApOrder(7));
    EXPECT_FALSE(function.SetApOrder(7));
    EXPECT_EQ(function.GetApOrder(), 7u);
}

TEST_F(GraphicModelOrderingTest, LimitsAreTheFunctionsOwnCopy)
{
    safeLimitCollection limits;
    limits.Add(safeLimitParam(0, 10, 5, QStringLiteral("Speed"), QStringLiteral("m/s")));
    FuncDataPLGfx& function = *model.GetSafetyFunctionById(10);
    function.SetLimits(limits);
    limits.GetAt(0)->SetMax(20);
    limits.RemoveAll();
    ASSERT_EQ(function.GetLimits().GetCount(), 1);
    EXPECT_EQ(function.GetLimits().GetAt(0)->GetMax(), 10);

    // Min may reach Max, and Max may not go below Min.
    safeLimitParam& limit = *function.GetLimits().GetAt(0);
    EXPECT_TRUE(limit.SetMin(10));
    EXPECT_FALSE(limit.SetMax(9.5));
    EXPECT_EQ(limit.GetMin(), 10);
    EXPECT_EQ(limit.GetMax(), 10);
}

TEST_F(GraphicModelOrderingTest, ReplicationPrefix)
{
    const QString prefix = QStringLiteral("Line 2");
    model.SetPrefixLabelForReplication(&prefix);
    EXPECT_EQ(model.GetPrefixLabelForReplication(), prefix);
    model.SetPrefixLabelForReplication(nullptr);
    EXPECT_TRUE(model.GetPrefixLabelForReplication().isEmpty());
}

TEST_F(GraphicModelTest, SubsystemHasSafetyFunctionOnlyWithTheAccessPoints)
{
    addSubsystem(9, Category1, {10}, {});
    EXPECT_EQ(model.SubsystemHasSF(1), 0);
    RisksAssessmentSpace::CAccessPoints points;
    model.SetAccessPointArray(&points);
    EXPECT_EQ(model.SubsystemHasSF(1), 1);
    EXPECT_EQ(model.SubsystemHasSF(8), 1);
    EXPECT_EQ(model.SubsystemHasSF(9), 0);
    EXPECT_EQ(model.SubsystemHasSF(77), 0);
    model.SetAccessPointArray(nullptr);
}
