#include "GraphicModelFixture.h"

#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <climits>
#include <list>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

std::list<long> ids(std::initializer_list<long> values)
{
    return std::list<long>(values);
}

} // namespace

TEST_F(GraphicModelTest, LookupsByIdLayoutIdAndPointer)
{
    EXPECT_EQ(model.GetElRefByLayoutId(21), 4);
    EXPECT_EQ(model.GetElRefByLayoutId(99), -1);
    EXPECT_EQ(model.GetConstElByLayoutId(30), model.GetElById(6));
    EXPECT_EQ(model.IsLayoutIdInUse(99), 0);
    EXPECT_EQ(model.FindElIdRefByLayoutId(1, 11), 2);
    EXPECT_EQ(model.FindElIdRefByLayoutId(1, 20), -1);
    EXPECT_EQ(model.FindElIdRefByLayoutId(2, 20), 3);
    EXPECT_EQ(model.FindElIdRefByLayoutId(77, 10), -1);
    // The IO module is found inside its container.
    ASSERT_NE(layoutElement(22), nullptr);
    EXPECT_EQ(layoutElement(22)->GetId(), 22);
    EXPECT_EQ(layoutElement(99), nullptr);
    EXPECT_EQ(model.GetMaxBElementId(), 10);
    EXPECT_EQ(model.GetMaxSubsystemId(), 8);
    EXPECT_EQ(model.GetMaxSafetyFunctionId(), 2);
    EXPECT_EQ(CPLDiagramData().GetMaxSafetyFunctionId(), 0);
    EXPECT_EQ(model.GetSFByPtr(model.GetSafetyFunctionById(2)), 2);
    const FuncDataPLGfx copy(*model.GetSafetyFunctionById(2));
    EXPECT_EQ(model.GetSFByPtr(&copy), 0);
    model.GetSafetyFunctionById(2)->SetUUID(QStringLiteral("abc"));
    EXPECT_EQ(model.GetSFIdByUUID(QStringLiteral("abc")), 2);
    EXPECT_EQ(model.GetSFIdByUUID(QStringLiteral("ABC")), 0);
    EXPECT_EQ(model.GetSFByUUID(QStringLiteral("ABC")), nullptr);
}

TEST_F(GraphicModelTest, KindsCountInputsOutputsAndLogic)
{
    addSubsystem(20, Category1, {1, 3}, {});  // input and logic
    addSubsystem(21, Category1, {2, 6}, {});  // input and output
    addSubsystem(22, Category1, {3, 7}, {});  // logic and auxiliary relay
    addSubsystem(23, Category1, {4, 5}, {});  // two logic elements
    const struct
    {
        long subsystem;
        CPLDiagramData::typeOfSB kind;
    } cases[] = {
        {1, CPLDiagramData::SBInput},  {2, CPLDiagramData::SBLogic},  {4, CPLDiagramData::SBLogic},
        {5, CPLDiagramData::SBOutput}, {6, CPLDiagramData::SBOutput}, {8, CPLDiagramData::SBNone},
        {20, CPLDiagramData::SBInput}, {21, CPLDiagramData::SBLogic}, {22, CPLDiagramData::SBOutput},
        {23, CPLDiagramData::SBLogic}, {99, CPLDiagramData::SBNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.GetSBType(c.subsystem), c.kind) << "subsystem " << c.subsystem;
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(model.IsSBOfType(21, CPLDiagramData::SBOutput), 1);
    EXPECT_EQ(model.IsSBOfType(21, CPLDiagramData::SBLogic), 0);
    EXPECT_EQ(model.GetSBCountOfType(CPLDiagramData::SBOutput), 4);
}

TEST_F(GraphicModelTest, KindOfElementMissingFromLayoutIsReportedAndCountsForNothing)
{
    model.GetElById(10)->SetLayoutElementId(99);
    addSubsystem(20, Category1, {10}, {});
    addSubsystem(21, Category1, {10, 6}, {});
    EXPECT_EQ(model.GetSBType(20), CPLDiagramData::SBLogic);
    EXPECT_EQ(model.GetSBType(21), CPLDiagramData::SBOutput);
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Unreferenced layout element in CPLDiagramData Layout id = 99"));
    EXPECT_EQ(model.IsSBOfType(20, CPLDiagramData::SBLogic), 0);
    EXPECT_EQ(app.boxes.size(), 2u);
}

TEST_F(GraphicModelTest, WeightsByElementType)
{
    auto* module = static_cast<LayoutMatrixSpace::CLayoutIOModule*>(layoutElement(22));
    const struct
    {
        long layoutId;
        int type;
        int inputs;
        int outputs;
        int logic;
        int output;
    } cases[] = {
        {20, 25, 0, 0, 3, 0}, {20, 30, 0, 0, 3, 0}, {20, 41, 0, 0, 3, 0}, {20, 49, 0, 0, 1, 0},
        {20, 26, 0, 0, 0, 0}, {20, 24, 0, 0, 0, 0}, {20, 51, 0, 0, 0, 0}, {21, 50, 0, 0, 5, 0},
        {20, 32, 0, 0, 0, 0}, // type 32 but no IO module
        {22, 32, 4, 0, 1, 0}, {22, 32, 0, 2, 5, 0}, {22, 32, 4, 2, 0, 0}, {22, 32, 0, 0, 0, 0},
        {31, 57, 0, 0, 0, 1}, {32, 58, 0, 0, 0, 2}, {30, 60, 0, 0, 0, 3}, {10, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CLayoutElement* element = layoutElement(c.layoutId);
        element->SetType(c.type, nullptr);
        module->SetMaxInputs(quint8(c.inputs));
        module->SetMaxOutputs(quint8(c.outputs));
        EXPECT_EQ(CPLDiagramData::GetLogicWeightByElementType(element), c.logic) << c.layoutId << " type " << c.type;
        EXPECT_EQ(CPLDiagramData::GetOuputWeightByElementType(element), c.output) << c.layoutId << " type " << c.type;
    }
    EXPECT_EQ(CPLDiagramData::GetLogicWeightByElementType(nullptr), 0);
    EXPECT_EQ(CPLDiagramData::GetOuputWeightByElementType(nullptr), 0);
}

TEST_F(GraphicModelTest, InputLogicOutputOrder)
{
    std::list<long> sorted;
    EXPECT_EQ(model.GetSBListSortedbyILO(model.GetSafetyFunctionById(1)->GetPLGfxSubsystems(), sorted), 7);
    // IO module 1, PLC 3, relay 5; relay 57, relay 58, output; subsystem 8 is on no element.
    EXPECT_EQ(sorted, ids({1, 4, 2, 3, 6, 7, 5}));
    EXPECT_EQ(model.GetSBListSortedbyILO(nullptr, sorted), 0);
    EXPECT_TRUE(sorted.empty());

    std::list<long> found;
    EXPECT_EQ(model.GetSafetyFunctionOutputSBs(1, found), 3);
    EXPECT_EQ(found, ids({6, 7, 5}));
    model.GetSafetyFunctionLogicSBs(model.GetSafetyFunctionById(1), found, true);
    EXPECT_EQ(found, ids({4, 2, 3, 8}));
    EXPECT_EQ(model.GetSafetyFunctionInputSBs(99, found), 0);

    // A logic subsystem on two layout elements keeps its id order against its neighbours.
    addSubsystem(9, Category1, {4, 5}, {});
    addSubsystem(20, Category1, {4}, {});
    addSubsystem(21, Category1, {5}, {});
    CIdRefList mixed;
    for (long id : {9, 20, 21})
        mixed.IdRefAdd(id);
    model.GetSBListSortedbyILO(&mixed, sorted);
    EXPECT_EQ(sorted, ids({9, 21, 20}));
}

TEST_F(GraphicModelTest, LayoutElementsOfSafetyFunctionInInputLogicOutputOrder)
{
    CLayoutObjectList found;
    EXPECT_EQ(model.GetListOfLayoutElementsForSafety(model.GetSafetyFunctionById(1), found), 8);
    std::list<long> layoutIds;
    for (auto* object : found)
        layoutIds.push_back(static_cast<CLayoutElement*>(object)->GetId());
    EXPECT_EQ(layoutIds, ids({10, 11, 22, 20, 21, 31, 32, 30}));
    EXPECT_EQ(model.GetListOfLayoutElementsForSafety(nullptr, found), 0);
    EXPECT_TRUE(found.empty());
}

TEST_F(GraphicModelTest, SecondChannelOfCategory2IsTheTestChannel)
{
    SubsistemaPLGfx& subsystem = addSubsystem(20, Category2, {1}, {2}, {6});
    EXPECT_EQ(subsystem.GetSecondChannelGfx(), subsystem.GetTestChannelGfx());
    EXPECT_NE(subsystem.GetRealSecondChannel(), subsystem.GetTestChannelGfx());
    const struct
    {
        int selector;
        std::set<long> layoutIds;
    } cases[] = {{0, {10, 30}}, {1, {10}}, {2, {30}}};
    for (const auto& c : cases) {
        std::set<long> layoutIds{999};
        EXPECT_EQ(model.GetAllLayoutIdRefs(&subsystem, layoutIds, c.selector, true), int(c.layoutIds.size()));
        EXPECT_EQ(layoutIds, c.layoutIds) << "selector " << c.selector;
    }
    // Category 3: the second channel is channel 2 again.
    subsystem.SetCategory(Category3);
    std::set<long> layoutIds;
    model.GetAllLayoutIdRefs(&subsystem, layoutIds, 2, true);
    EXPECT_EQ(layoutIds, (std::set<long>{11}));
    EXPECT_EQ(model.FindElIdRefByLayoutId(&subsystem, 30), -1);
    // Category 2, several layout ids: the common type is the first channel's.
    subsystem.SetCategory(Category2);
    elementDbTypes type = 0;
    EXPECT_EQ(model.GetSBCommonType(&subsystem, type), 1);
    EXPECT_EQ(type, 1);
}

TEST_F(GraphicModelTest, ElementReferencesOfDirectAndChannelSubsystems)
{
    std::list<long> elementIds;
    EXPECT_EQ(model.GetAllElementsIdRefs(model.GetSBById(2), elementIds, 0), 1);
    EXPECT_EQ(elementIds, ids({3}));
    EXPECT_EQ(model.GetAllElementsIdRefs(model.GetSBById(1), elementIds, 0), 2);
    EXPECT_EQ(model.GetAllElementsIdRefs(nullptr, elementIds, 0), 0);
    EXPECT_TRUE(elementIds.empty());

    std::set<long> layoutIds{5};
    EXPECT_EQ(model.GetAllLayoutIdRefs(77, layoutIds, true), 0);
    EXPECT_TRUE(layoutIds.empty());
    EXPECT_EQ(model.GetAllLayoutIdRefs(layoutIds), 8);
    EXPECT_EQ(model.GeLayoutIdsOfDirectElements(layoutIds), 1);

    EXPECT_EQ(model.GetElementSelfRedundantOrDirectId(2), 3);
    EXPECT_EQ(model.GetElementSelfRedundantOrDirectId(1), 0);
    addSubsystem(20, Category3, {4}, {4});
    EXPECT_EQ(model.GetElementSelfRedundantOrDirectId(20), 4);
    EXPECT_EQ(model.GetElementSelfRedundantOrDirectId(8), 0);

    EXPECT_EQ(model.IsLayoutElementOnSFArchitecture(model.GetSafetyFunctionById(2), 11), 1);
    EXPECT_EQ(model.IsLayoutElementOnSFArchitecture(model.GetSafetyFunctionById(2), 20), 0);
    int electronic = 7;
    EXPECT_EQ(model.IsLayoutIdElectronic(20, electronic), 1);
    EXPECT_EQ(electronic, 1);
    EXPECT_EQ(model.IsLayoutIdElectronic(22, electronic), 1);
    EXPECT_EQ(electronic, 0);
    electronic = 7;
    EXPECT_EQ(model.IsLayoutIdElectronic(21, electronic), 0); // subsystems 3 and 20
    EXPECT_EQ(electronic, 0);
    electronic = 7;
    EXPECT_EQ(model.IsLayoutIdElectronic(99, electronic), 0);
    EXPECT_EQ(electronic, 7);

    CLayoutObjectList found;
    EXPECT_EQ(model.GetLayoutElementWithSubsystemRef(4, found), 1);
    EXPECT_EQ(found.front(), layoutElement(22));
    EXPECT_EQ(model.GetLayoutElementsBySB(1).size(), 2u);
    EXPECT_TRUE(model.GetLayoutElementsBySB(8).empty());

    EXPECT_TRUE(model.LayoutElementsOnPoint(QPoint(1020, 10)));
    EXPECT_FALSE(model.LayoutElementsOnPoint(QPoint(1050, 10)));
    layoutElement(10)->SetVisible(0);
    EXPECT_FALSE(model.LayoutElementsOnPoint(QPoint(1020, 10)));
}

TEST_F(GraphicModelTest, CommonElementType)
{
    elementDbTypes type = 0;
    EXPECT_EQ(model.GetSBCommonType(1, type), 1);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(model.GetSBCommonType(6, type), 1);
    EXPECT_EQ(type, 57);
    addSubsystem(20, Category1, {7, 8}, {});
    EXPECT_EQ(model.GetSBCommonType(20, type), 0);
    EXPECT_EQ(model.GetSBCommonType(77, type), 0);
}

TEST_F(GraphicModelTest, SharedSubsystemsAndUniqueElements)
{
    EXPECT_EQ(model.IsSharedSB(1), 1);
    EXPECT_EQ(model.IsSharedSB(2), 0);
    EXPECT_EQ(model.HasSafetyFunctions(2), 1);
    EXPECT_EQ(model.HasSafetyFunctions(77), 0);
    // Element 1 belongs to one subsystem, which two functions share.
    EXPECT_EQ(model.IsUniqueElIdRef(1), 1);
    EXPECT_EQ(model.IsUniqueElIdRefOnSFs(1), 0);
    EXPECT_EQ(model.IsUniqueElIdRefOnSFs(4), 1);
    EXPECT_EQ(model.IsUniqueElIdRefOnSFs(10), 1);
    EXPECT_EQ(model.IsNonReferencedEl(10), 1);
    EXPECT_EQ(model.IsNonReferencedEl(1), 0);

    std::set<long> functions{42};
    EXPECT_EQ(model.GetSFRefsForElementRef(1, functions, 0), 2);
    EXPECT_EQ(model.GetSFRefsForElementRef(77, functions, 0), 0);
    EXPECT_EQ(functions.size(), 2u);
    std::set<long> subsystems;
    EXPECT_EQ(model.GetSFRefsForElementRef(2, 1, &subsystems, functions), 1);
    EXPECT_EQ(functions, (std::set<long>{2}));
    EXPECT_EQ(subsystems, (std::set<long>{1}));
    EXPECT_EQ(model.GetSFRefsForSB(77, functions, 0), 0);
    EXPECT_EQ(model.GetSFRefsForSB(5, functions, 1), 2);
    CIdRefList list;
    list.IdRefAdd(5);
    EXPECT_EQ(model.GetSafetyFunctionsForSBRefList(&list, functions), 1);
    EXPECT_EQ(model.IsDirectRefList(&list), 0);
    list.IdRefClear();
    list.IdRefAdd(2);
    EXPECT_EQ(model.IsDirectRefList(&list), 1);

    std::set<long> electromechanical;
    EXPECT_EQ(model.GetSFElectromechanicalElementRefs(model.GetSafetyFunctionById(1), electromechanical), 8);
    EXPECT_EQ(electromechanical.count(3), 0u);
    EXPECT_EQ(model.SFHasElectromechanicalComponents(2), 1);
    EXPECT_EQ(model.SFHasElectromechanicalComponents(77), 0);

    std::set<long> inputsEM, inputsDirect, outputsEM, outputsDirect;
    EXPECT_EQ(model.GetIOsbyMechanicalOrElectricalType(inputsEM, inputsDirect, outputsEM, outputsDirect), 5);
    EXPECT_EQ(inputsEM, (std::set<long>{10, 11}));
    EXPECT_EQ(outputsEM, (std::set<long>{30, 31, 32}));
    std::set<long> logicIds;
    EXPECT_EQ(model.GetLogicSubsystemsSet(logicIds), 3);
    std::set<long> sharing;
    EXPECT_EQ(model.GetSFRefsForSBsOfType(CPLDiagramData::SBInput, model.GetSafetyFunctionById(1), sharing, true), 2);
    sharing.clear();
    EXPECT_EQ(model.GetSFRefsForSBsOfType(CPLDiagramData::SBOutput, model.GetSafetyFunctionById(2), sharing, false), 0);
}

TEST_F(GraphicModelTest, NumbersOfElementsAndFunctions)
{
    EXPECT_EQ(model.GetMaxCatForElement(10), INT_MIN);
    EXPECT_EQ(model.GetMaxCatForElementAsChar(10), '-');
    EXPECT_EQ(model.GetMaxCatForElementAsChar(1), '3');
    model.GetSBById(3)->SetCategory(CategoryB);
    EXPECT_EQ(model.GetMaxCatForElementAsChar(4), 'b');
    EXPECT_EQ(model.GetMaxPLForElement(10), '\0');
    EXPECT_EQ(model.GetMaxPLForElement(4), '\0'); // only '-'
    model.GetSBById(3)->SetPL('c');
    EXPECT_EQ(model.GetMaxPLForElement(4), 'c');

    EXPECT_EQ(model.GetSafetyNumOfComponents(1), 8u);
    EXPECT_EQ(model.GetSafetyNumOfComponents(77), 0xFFFFFFFFu);
    EXPECT_EQ(model.HasAnyArchitectureFilled(), 1);

    model.GetSafetyFunctionById(1)->SetNop(300.0);
    model.GetSafetyFunctionById(2)->SetNop(200.0);
    EXPECT_DOUBLE_EQ(model.GetNopForSFSet({1, 2, 77}), 500.0);
    EXPECT_DOUBLE_EQ(model.GetMaxNopForSFSet({1, 2, 77}), 300.0);
    EXPECT_DOUBLE_EQ(model.GetMaxNopForSFSet({77}), 0.0);

    double nop = 0.0;
    double missionTime = 0.0;
    EXPECT_EQ(model.GetNopAndMissionTimeFromLayoutElement(20, nop, missionTime), 1);
    EXPECT_DOUBLE_EQ(nop, -1.0);
    EXPECT_DOUBLE_EQ(missionTime, 12.0);
    model.GetElById(4)->SetProcCycles(1000.0);
    EXPECT_EQ(model.GetNopAndMissionTimeFromLayoutElement(21, nop, missionTime), 1);
    EXPECT_DOUBLE_EQ(nop, 1000.0);
    nop = 5.0;
    EXPECT_EQ(model.GetNopAndMissionTimeFromLayoutElement(99, nop, missionTime), 0);
    EXPECT_DOUBLE_EQ(nop, 5.0);

    model.GetSafetyFunctionById(2)->SetName(QStringLiteral("Stop Gate"));
    EXPECT_EQ(model.SearchSFByName(QStringLiteral("stop*"), '?', '*'), 2);
    EXPECT_EQ(model.SearchSFByName(QStringLiteral("SF?"), '?', '*'), 1);
    EXPECT_EQ(model.SearchSFByName(QStringLiteral("none"), '?', '*'), -1);
}

TEST_F(GraphicModelTest, SafetyFunctionsOfAnAccessPointBySortMode)
{
    const struct
    {
        long id;
        const char* name;
        int type;
        double nop;
        unsigned order;
    } functions[] = {{10, "b", 0, 20.0, 3}, {11, "C", 2, 30.0, 2}, {12, "a", 1, 10.0, 1}};
    for (const auto& f : functions) {
        FuncDataPLGfx& function = addFunction(f.id, 5, {});
        function.SetName(QString::fromLatin1(f.name));
        function.SetIEC61800Type(f.type);
        function.SetNop(f.nop);
        function.SetApOrder(f.order);
    }
    const struct
    {
        int mode;
        std::list<long> order;
    } cases[] = {{0, {10, 11, 12}}, {1, {11, 12, 10}}, {2, {10, 12, 11}}, {3, {12, 10, 11}}, {7, {10, 11, 12}}};
    const auto idsOf = [](const std::vector<SFPair>& pairs) {
        std::list<long> result;
        for (const SFPair& pair : pairs)
            result.push_back(pair.first);
        return result;
    };
    std::vector<SFPair> found;
    for (const auto& c : cases) {
        EXPECT_EQ(model.GetSafetyFunctionsbyAPId(5, found, c.mode), 3);
        EXPECT_EQ(idsOf(found), c.order) << "mode " << c.mode;
    }
    model.GetSafetyFunctionsbyAPId(5, found);
    EXPECT_EQ(idsOf(found), ids({12, 11, 10}));
    EXPECT_EQ(model.GetSFCountForAP(5), 3);
    EXPECT_EQ(model.GetLastSafetyFunctionOrderForAP(5), 3u);
    EXPECT_EQ(model.GetLastSafetyFunctionOrderForAP(9), 0u);
    EXPECT_EQ(model.GetAccessPointIdForSF(77), -1);
    EXPECT_EQ(model.GetSafetyFunctionsbyAPId(1), (std::set<long>{1}));
}

TEST_F(GraphicModelTest, AccessPointListQueries)
{
    std::vector<RisksAssessmentSpace::CRiskZone::RiskAndPLrData> rows(1);
    EXPECT_EQ(model.GetHazardsForSF(1, rows), 0);
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(model.ElementHasSF(layoutElement(10)), 0);
    EXPECT_EQ(model.IsReferencedSF(1), 0);
    EXPECT_EQ(model.GetSFAPRefs(2), (std::set<long>{2}));
    EXPECT_TRUE(model.GetSFAPRefs(77).empty());

    RisksAssessmentSpace::CAccessPoints points;
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    point->SetID(1);
    points.Add(std::move(point));
    model.SetAccessPointArray(&points);
    EXPECT_EQ(model.GetHazardsForSF(1, rows), 0);
    EXPECT_TRUE(rows.empty());
    // Function 2 belongs to access point 2, which the list does not hold.
    EXPECT_EQ(model.ElementHasSF(layoutElement(10)), 1);
    EXPECT_EQ(model.ElementHasSF(layoutElement(11)), 1);
    EXPECT_EQ(model.ElementHasSF(layoutElement(40)), 0);
    addSubsystem(20, Category1, {10}, {});
    model.GetSafetyFunctionById(2)->GetPLGfxSubsystems()->IdRefAdd(20);
    layoutElement(30)->GetSBRefs()->IdRefClear();
    referTo(20, 30);
    EXPECT_EQ(model.ElementHasSF(layoutElement(30)), 0);
    std::vector<SFPair> orphans;
    EXPECT_EQ(model.GetSafetyFunctionsWithoutAP(points, orphans), 1);
    EXPECT_EQ(orphans.front().first, 2);
    model.SetAccessPointArray(nullptr);
}
