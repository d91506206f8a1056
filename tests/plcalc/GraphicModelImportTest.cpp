#include "GraphicModelFixture.h"
#include "GraphicModelTestSupport.h"
#include "PLTestObjects.h"

#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "productdb/catalog/ESafetySolution.h"
#include "riskdata/CAccessPoints.h"

#include <map>

using namespace PerformanceLevelCalculation;
using GraphicModelTestSupport::measureSFIds;
using GraphicModelTestSupport::pointWithMeasures;
using RisksAssessmentSpace::CRiskZone;

namespace {

FuncData standardFunction(quint32 code, const char* name)
{
    FuncData function;
    function.SetCode(code);
    function.SetName(QString::fromLatin1(name));
    function.SetNop(250.0);
    function.SetDirectPLr('d');
    return function;
}

std::set<long> setOf(const LayoutMatrixSpace::CIdRefList* list)
{
    return list ? list->IdRefGetSet() : std::set<long>{};
}

} // namespace

// The fixture's model with every id in use (safety functions 1 and 2, subsystems 1 to 8,
// elements 1 to 10) and free layout elements: outputs 33 and 36, inputs 34 and 35.
class GraphicModelImportTest : public GraphicModelTest
{
protected:
    GraphicModelImportTest()
    {
        place(new LayoutMatrixSpace::CLayoutOutputElement, 33, 60);
        place(new LayoutMatrixSpace::CLayoutInputElement, 34, 1);
        place(new LayoutMatrixSpace::CLayoutInputElement, 35, 1);
        place(new LayoutMatrixSpace::CLayoutOutputElement, 36, 60);
        markIdsInUse();
        model.SetAccessPointArray(&points);
    }

    CRiskZone& addPoint(int id, std::initializer_list<quint32> measures, std::initializer_list<FuncData> functions)
    {
        points.Add(pointWithMeasures(id, measures));
        CRiskZone& point = *points.GetById(id);
        // Straight into the list: a project read from a file may repeat a code.
        for (const FuncData& function : functions)
            point.GetSFList().push_back(std::make_unique<FuncData>(function));
        return point;
    }

    RisksAssessmentSpace::CAccessPoints points;
};

TEST_F(GraphicModelImportTest, MigrationTurnsEveryStandardFunctionIntoAGraphicOneAndMeasuresFollow)
{
    // Codes 1, 4, 3 become 3, 4, 5: the measure of 1 must end with 3, the one of 3 with 5.
    CRiskZone& first = addPoint(1, {1, 3, 9},
                                {standardFunction(1, "Stop"), standardFunction(4, "Hold"), standardFunction(3, "Open")});
    // Two functions with code 7: the first one's id is the one measures take.
    CRiskZone& second = addPoint(2, {7, 7}, {standardFunction(7, "Guard"), standardFunction(7, "Guard again")});
    addPoint(3, {}, {});

    int created = -1;
    int linked = -1;
    EXPECT_EQ(model.MigrateStandardPLToGraphicPL(1, created, linked), 5);
    EXPECT_EQ(created, 5);
    EXPECT_EQ(linked, 4);
    EXPECT_EQ(measureSFIds(first), (std::vector<quint32>{3, 5, 9}));
    EXPECT_EQ(measureSFIds(second), (std::vector<quint32>{6, 6}));
    EXPECT_EQ(first.GetSFCount(), 0);
    EXPECT_EQ(second.GetSFCount(), 0);

    const struct
    {
        long id;
        const char* name;
        qint32 accessPoint;
    } expected[] = {{3, "Stop", 1}, {4, "Hold", 1}, {5, "Open", 1}, {6, "Guard", 2}, {7, "Guard again", 2}};
    ASSERT_EQ(keysOf(model.GetSafetyFunctionMap()), (std::vector<long>{1, 2, 3, 4, 5, 6, 7}));
    for (const auto& row : expected) {
        const FuncDataPLGfx& function = *model.GetSafetyFunctionById(row.id);
        EXPECT_EQ(function.GetName(), QString::fromLatin1(row.name)) << row.id;
        EXPECT_EQ(function.GetAccessPointId(), row.accessPoint) << row.id;
        EXPECT_EQ(function.GetDirectPLr(), 'd') << row.id;
        EXPECT_DOUBLE_EQ(function.GetNop(), 250.0) << row.id;
        EXPECT_EQ(function.GetIEC61800Type(), FuncDataPLGfx::NoIEC61800Type) << row.id;
        EXPECT_TRUE(function.IsEmpty()) << row.id;
    }

    // Nothing left to migrate: the standard lists are empty.
    EXPECT_EQ(model.MigrateStandardPLToGraphicPL(1, created, linked), 0);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(linked, 0);
}

TEST_F(GraphicModelImportTest, ImportsFindTheListedAccessPointAndKeepStandardFunctionsWithoutDeletion)
{
    addPoint(4, {}, {standardFunction(0, "No code"), standardFunction(12, "Coded")});
    CRiskZone sameId;
    sameId.SetID(4);
    CRiskZone unknown;
    unknown.SetID(9);

    CPLDiagramData::IdMap codes{{99, 99}};
    EXPECT_EQ(model.ImportSafetyFunctionsFromOldPL(&sameId, codes), 2);
    EXPECT_EQ(codes, (CPLDiagramData::IdMap{{12, 4}}));
    EXPECT_EQ(points.GetById(4)->GetSFCount(), 2);

    for (const CRiskZone* refused : {static_cast<const CRiskZone*>(nullptr), static_cast<const CRiskZone*>(&unknown)}) {
        codes = {{99, 99}};
        EXPECT_EQ(model.ImportSafetyFunctionsFromOldPL(refused, codes), 0);
        EXPECT_TRUE(codes.empty());
        EXPECT_EQ(model.ReplaceSFIdsOnAPForCorrectiveMeasures(refused, {{1, 2}}), 0);
    }
    RisksAssessmentSpace::CAccessPoints none;
    model.SetAccessPointArray(&none);
    EXPECT_EQ(model.ImportSafetyFunctionsFromOldPL(&sameId, codes), 0);
    int created = -1;
    int linked = -1;
    EXPECT_EQ(model.MigrateStandardPLToGraphicPL(1, created, linked), 0);
    model.SetAccessPointArray(nullptr);
    EXPECT_EQ(model.ImportSafetyFunctionsFromOldPL(&sameId, codes), 0);
    EXPECT_EQ(model.MigrateStandardPLToGraphicPL(1, created, linked), 0);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(linked, 0);

    model.SetAccessPointArray(&points);
    EXPECT_EQ(model.MigrateStandardPLToGraphicPL(0, created, linked), 2);
    EXPECT_EQ(points.GetById(4)->GetSFCount(), 2);
    EXPECT_EQ(model.GetSFCount(), 6);
}

// A function of an exchange file with the graphic subsystem 8 listed and four standard
// subsystems: a direct one on output 33, one of two elements on inputs 35 and 34, one with
// an empty architecture on output 36 and one linked nowhere.
class GraphicModelCorvaneTest : public GraphicModelImportTest
{
protected:
    GraphicModelCorvaneTest() : exchanged(standardFunction(12, "Exchanged"))
    {
        exchanged.GetPLGfxSubsystems()->IdRefAdd(8);
        exchanged.AllocateSubsystems();

        auto direct = std::make_unique<Subsistema>();
        direct->SetName(QStringLiteral("Relay"));
        direct->SetPLFrom(PLDirect);
        direct->SetPL('e');
        direct->SetLayoutId(33);
        direct->SetDocumentation(QStringLiteral("Manual K1"));
        exchanged.AddSubsistema(direct.release());

        auto switches = std::make_unique<Subsistema>();
        switches->SetName(QStringLiteral("Switches"));
        switches->SetCategory(Category1);
        switches->GetFirstCanal().AddBlock(
            PLTestObjects::block(QStringLiteral("S"), {onLayout("S2", 35), onLayout("S1", 34)}));
        exchanged.AddSubsistema(switches.release());

        auto empty = std::make_unique<Subsistema>();
        empty->SetName(QStringLiteral("Contactor"));
        empty->SetCorrect(1);
        empty->SetLayoutId(36);
        exchanged.AddSubsistema(empty.release());

        auto nowhere = std::make_unique<Subsistema>();
        nowhere->SetCategory(Category1);
        nowhere->GetFirstCanal().AddBlock(PLTestObjects::block(QStringLiteral("N"), {PLTestObjects::element(PLTestObjects::A, 50)}));
        exchanged.AddSubsistema(nowhere.release());
    }

    const SubsistemaPLGfx* subsystemOn(long layoutId) const
    {
        const std::set<long> ids = setOf(layoutElement(layoutId)->GetSBRefs());
        return ids.size() == 1 ? model.GetSBById(*ids.begin()) : nullptr;
    }

    FuncData exchanged;
};

TEST_F(GraphicModelCorvaneTest, ANewFunctionTakesTheSubsystemsOnTheirLayoutElements)
{
    CRiskZone& point = addPoint(3, {12, 5}, {});
    EXPECT_EQ(model.MigrateCorvaneSafetyFunction(&point, &exchanged, 0, 1), 3);

    const FuncDataPLGfx& function = *model.GetSafetyFunctionById(3);
    EXPECT_EQ(function.GetName(), QStringLiteral("Exchanged"));
    EXPECT_EQ(function.GetAccessPointId(), 3);
    // 8 listed, then 9 on 33, 10 on the lower input 34, 11 on 36; the fourth is not placed.
    EXPECT_EQ(setOf(function.GetPLGfxSubsystems()), (std::set<long>{8, 9, 10, 11}));
    EXPECT_EQ(model.GetSBCount(), 11);
    EXPECT_EQ(subsystemOn(33), model.GetSBById(9));
    EXPECT_EQ(subsystemOn(34), model.GetSBById(10));
    EXPECT_EQ(subsystemOn(35), model.GetSBById(10));
    EXPECT_EQ(subsystemOn(36), model.GetSBById(11));
    EXPECT_EQ(layoutElement(33)->GetDocumentation(), QStringLiteral("Manual K1"));
    EXPECT_TRUE(model.GetSBById(9)->IsPLDirect());
    // The empty architecture became a direct PL, not yet found correct.
    EXPECT_TRUE(model.GetSBById(11)->IsPLDirect());
    EXPECT_EQ(model.GetSBById(11)->IsCorrect(), 0);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(10)).size(), 2u);
    EXPECT_EQ(measureSFIds(point), (std::vector<quint32>{3, 5}));
}

TEST_F(GraphicModelCorvaneTest, AnExistingFunctionTakesTheDataAndKeepsItsPlaceAndSubsystems)
{
    CRiskZone& point = addPoint(3, {12}, {});
    FuncDataPLGfx& existing = *model.GetSafetyFunctionById(2);
    existing.SetApOrder(4);
    existing.SetIEC61800Type(2);
    existing.SetProbSILW(3);
    existing.GetLimits().Add(safeLimitParam());

    EXPECT_EQ(model.MigrateCorvaneSafetyFunction(&point, &exchanged, 2, 0), 2);
    EXPECT_EQ(existing.GetName(), QStringLiteral("Exchanged"));
    EXPECT_EQ(existing.GetAccessPointId(), 2);
    EXPECT_EQ(existing.GetApOrder(), 4u);
    // A standard function brings no drive type, SIL probability or limits to replace them.
    EXPECT_EQ(existing.GetIEC61800Type(), 2);
    EXPECT_EQ(existing.GetProbSILW(), 3);
    EXPECT_EQ(existing.GetLimits().GetCount(), 1);
    EXPECT_EQ(setOf(existing.GetPLGfxSubsystems()), (std::set<long>{1, 8, 9, 10, 11}));
    // Without the replace flag the measures stay.
    EXPECT_EQ(measureSFIds(point), (std::vector<quint32>{12}));
}

TEST_F(GraphicModelCorvaneTest, RefusalsAndAFunctionWithoutSubsystemList)
{
    CRiskZone& point = addPoint(3, {12}, {});
    EXPECT_EQ(model.MigrateCorvaneSafetyFunction(nullptr, &exchanged, 0, 1), -1);
    EXPECT_EQ(model.MigrateCorvaneSafetyFunction(&point, nullptr, 0, 1), -1);
    EXPECT_EQ(model.MigrateCorvaneSafetyFunction(&point, &exchanged, 77, 1), 0);
    EXPECT_EQ(model.GetSFCount(), 2);
    EXPECT_EQ(model.GetSBCount(), 8);

    FuncData bare = standardFunction(12, "Bare");
    EXPECT_EQ(model.MigrateCorvaneSafetyFunction(&point, &bare, 0, 1), 0);
    EXPECT_EQ(model.GetSFCount(), 3);
    EXPECT_EQ(measureSFIds(point), (std::vector<quint32>{12}));
}

// A model with element 1 on the output 30 and subsystem 1 using it, so that template ids
// and new ids overlap: template elements 1 and 2 become 2 and 3, template subsystems
// 1, 2 and 4 become 2, 3 and 4.
class GraphicModelTemplateInsertTest : public GraphicModelTest
{
protected:
    GraphicModelTemplateInsertTest()
    {
        target.SetLayoutElementList(&layout);
        const long element = target.AddElement(onLayout("Present", 30));
        SubsistemaPLGfx present;
        fill(present.GetFirstChannelGfx(), {element});
        target.AddSubsystem(present);

        templateElements[1] = onLayout("T1", 100);
        templateElements[2] = onLayout("T2", 101);
        templateElements[3] = onLayout("Not placed", 102);
        fill(templateSubsystems[1].GetFirstChannelGfx(), {1});
        templateSubsystems[2].SetCategory(Category3);
        fill(templateSubsystems[2].GetFirstChannelGfx(), {1});
        fill(templateSubsystems[2].GetRealSecondChannel(), {2});
        fill(templateSubsystems[3].GetFirstChannelGfx(), {2, 3});
        templateSubsystems[4].SetPLFrom(PLDirect);
        templateSubsystems[4].SetDirectElementRef(2);
        // No element at all: its addition fails.
        templateSubsystems[5].SetName(QStringLiteral("Empty"));

        for (long id = 1; id <= 5; ++id)
            loaded.GetPLGfxSubsystems()->IdRefAdd(id);
        for (long layoutId : {10, 11})
            layoutElement(layoutId)->GetSBRefs()->IdRefClear();
        layoutElement(10)->GetSBRefs()->IdRefAdd(1);
        layoutElement(10)->GetSBRefs()->IdRefAdd(2);
        for (long id : {2, 3, 4, 5})
            layoutElement(11)->GetSBRefs()->IdRefAdd(id);
        placed = {layoutElement(10), layoutElement(11), layoutElement(40)};
    }

    static void fill(SCanalPLGfx* channel, std::initializer_list<long> elements)
    {
        BloquePLGfx block;
        for (long id : elements)
            block.AddElementRefToBl(id);
        channel->AddBlock(block);
    }

    CPLDiagramData target;
    ElementMap templateElements;
    SubsystemMap templateSubsystems;
    const CPLDiagramData::IdMap layoutIds{{100, 10}, {101, 11}};
    LayoutMatrixSpace::CLayoutObjectList placed;
    FuncDataPLGfx loaded;
};

TEST_F(GraphicModelTemplateInsertTest, NewIdsReplaceTemplateIdsOnceAndUnplacedElementsDropTheirSubsystems)
{
    EXPECT_EQ(target.InsertMapsIntoPL(templateElements, templateSubsystems, layoutIds, placed, &loaded), 3);

    ASSERT_EQ(keysOf(target.GetMapOfElements()), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(target.GetElById(2)->GetName(), QStringLiteral("T1"));
    EXPECT_EQ(target.GetElById(2)->GetLayoutElementId(), 10);
    EXPECT_EQ(target.GetElById(3)->GetLayoutElementId(), 11);

    ASSERT_EQ(keysOf(target.GetMapOfSubsystems()), (std::vector<long>{1, 2, 3, 4}));
    const struct
    {
        long id;
        std::set<long> elements;
    } expected[] = {{1, {1}}, {2, {2}}, {3, {2, 3}}, {4, {3}}};
    for (const auto& row : expected)
        EXPECT_EQ(elementIdsOf(*target.GetSBById(row.id)), row.elements) << row.id;
    EXPECT_EQ(target.GetSBById(4)->GetDirectElementRef(), 3);

    // 3 dropped, 5 failed (0), the others renumbered at once.
    EXPECT_EQ(setOf(loaded.GetPLGfxSubsystems()), (std::set<long>{0, 2, 3, 4}));
    EXPECT_EQ(setOf(layoutElement(10)->GetSBRefs()), (std::set<long>{2, 3}));
    EXPECT_EQ(setOf(layoutElement(11)->GetSBRefs()), (std::set<long>{3, 4}));
    // The id drawn for the failed subsystem went back.
    EXPECT_EQ(target.GetSubsystemIdGen().GetId(), 5u);
}

TEST_F(GraphicModelTemplateInsertTest, WithoutSafetyFunctionAndWithAnElementAlreadyOnItsLayoutElement)
{
    // Template element 2 lands on the layout element of the present element: it is not
    // added, and the subsystems naming it are left out like those of an unplaced one.
    const CPLDiagramData::IdMap ontoPresent{{100, 10}, {101, 30}};
    EXPECT_EQ(target.InsertMapsIntoPL(templateElements, templateSubsystems, ontoPresent, placed, nullptr), 1);
    ASSERT_EQ(keysOf(target.GetMapOfElements()), (std::vector<long>{1, 2}));
    ASSERT_EQ(keysOf(target.GetMapOfSubsystems()), (std::vector<long>{1, 2}));
    EXPECT_EQ(elementIdsOf(*target.GetSBById(2)), (std::set<long>{2}));
    EXPECT_EQ(setOf(layoutElement(10)->GetSBRefs()), (std::set<long>{2}));
    EXPECT_TRUE(setOf(layoutElement(11)->GetSBRefs()).empty());
}

// Catalog solutions onto the layout and into safety functions.
class GraphicModelCatalogTest : public GraphicModelImportTest
{
protected:
    ESDCatalogData::ESafetySolution input{QStringLiteral("Light curtain"), QStringLiteral("Type 4"), 'e', -1,
                                          ESDCatalogData::ESafetySolution::Input, Category4, 1.5e-8, 0.0};
    ESDCatalogData::ESafetySolution stop{QStringLiteral("STO"), QString(), 'd', -1,
                                         ESDCatalogData::ESafetySolution::Safety, Category3, 5e-8, 0.0};
};

TEST_F(GraphicModelCatalogTest, ASolutionBecomesADirectSubsystemOnItsLayoutElement)
{
    const QString maker = QStringLiteral("Maker");
    EXPECT_EQ(model.AddESSolutionAsSB(layoutElement(34), &input, &maker, 0), 9);
    const SubsistemaPLGfx& subsystem = *model.GetSBById(9);
    EXPECT_EQ(subsystem.GetName(), QStringLiteral("Light curtain"));
    EXPECT_TRUE(subsystem.IsPLDirect());
    EXPECT_EQ(std::as_const(subsystem).GetPL(), 'e');
    EXPECT_EQ(subsystem.GetCategory(), Category4);
    ASSERT_EQ(model.GetElById(subsystem.GetDirectElementRef())->GetLayoutElementId(), 34);
    EXPECT_EQ(setOf(layoutElement(34)->GetSBRefs()), (std::set<long>{9}));
    EXPECT_EQ(layoutElement(34)->GetManufacturer(), maker);
}

TEST_F(GraphicModelCatalogTest, RefusedSolutionsAddNothing)
{
    ESDCatalogData::ESafetySolution withoutData = input;
    withoutData.EnablePLData(0);
    const QString maker = QStringLiteral("Maker");
    EXPECT_EQ(model.AddESSolutionAsSB(nullptr, &input, &maker, 0), 0);
    EXPECT_EQ(model.AddESSolutionAsSB(layoutElement(34), &withoutData, &maker, 0), -1);
    EXPECT_EQ(model.AddESSolutionAsSB(layoutElement(40), &input, &maker, 0), -1);
    EXPECT_EQ(model.GetSBCount(), 8);
    EXPECT_EQ(model.GetElCount(), 10);
    EXPECT_TRUE(setOf(layoutElement(34)->GetSBRefs()).empty());
    EXPECT_TRUE(layoutElement(34)->GetManufacturer().isEmpty());
}

TEST_F(GraphicModelCatalogTest, ASafetySolutionBecomesASafetyFunctionWithADirectPLr)
{
    stop.SetIECType(4);
    const struct
    {
        const char* prefix;
        long id;
        const char* name;
    } cases[] = {{"Door", 3, "Door-STO"}, {"", 4, "STO"}};
    for (const auto& c : cases) {
        ASSERT_EQ(model.AddESSolutionAsSF(QString::fromLatin1(c.prefix), 5, stop), c.id) << c.prefix;
        const FuncDataPLGfx& function = *model.GetSafetyFunctionById(c.id);
        EXPECT_EQ(function.GetName(), QString::fromLatin1(c.name));
        EXPECT_EQ(function.GetIEC61800Type(), 4);
        EXPECT_EQ(function.GetPLrOption(), PLrDirect);
        EXPECT_EQ(function.GetDirectPLr(), 'd');
        EXPECT_EQ(function.GetAccessPointId(), 5);
        EXPECT_TRUE(function.IsEmpty());
        EXPECT_EQ(function.GetLimits().GetCount(), 0);
    }
    EXPECT_EQ(model.AddESSolutionAsSF(QStringLiteral("Door"), 5, input), -1);
    EXPECT_EQ(model.GetSFCount(), 4);
}

// Graphic subsystems written into standard ones.
class GraphicModelCopyToOldTest : public GraphicModelTest
{
protected:
    static std::vector<QString> elementNames(SCanal& channel)
    {
        std::vector<QString> names;
        for (const Bloque& block : channel.GetBlockLst()) {
            for (const BElement& element : block.GetElementList())
                names.push_back(element.GetName());
        }
        return names;
    }
};

TEST_F(GraphicModelCopyToOldTest, TheCategoryDecidesWhichSecondChannelIsFilledAndMissingElementsAreLeftOut)
{
    const struct
    {
        int category;
        std::vector<QString> second;
        std::vector<QString> test;
    } cases[] = {
        {Category2, {}, {QStringLiteral("E3")}},
        {Category3, {QStringLiteral("E2")}, {}},
    };
    for (const auto& c : cases) {
        SubsistemaPLGfx& graphic = addSubsystem(20, c.category, {4, 1, 77}, {2}, {3});
        graphic.SetName(QStringLiteral("Graphic"));
        graphic.GetFirstChannelGfx()->SetMTTFd(42.0);
        Subsistema standard;
        standard.GetRealSecondCanal().AddBlock(Bloque());
        ASSERT_EQ(graphic.CopyToOldSubsystem(&standard, model.GetMapOfElements()), 1);
        EXPECT_EQ(standard.GetName(), QStringLiteral("Graphic"));
        EXPECT_EQ(standard.GetCategory(), c.category);
        EXPECT_EQ(elementNames(standard.GetFirstCanal()), (std::vector<QString>{QStringLiteral("E1"), QStringLiteral("E4")}));
        EXPECT_DOUBLE_EQ(standard.GetFirstCanal().GetMTTFd(), 42.0);
        EXPECT_EQ(elementNames(standard.GetRealSecondCanal()), c.second) << c.category;
        EXPECT_EQ(elementNames(standard.GetTestCanal()), c.test) << c.category;
    }

    SubsistemaPLGfx& graphic = *model.GetSBById(1);
    EXPECT_EQ(graphic.CopyToOldSubsystem(nullptr, model.GetMapOfElements()), 0);
    EXPECT_EQ(graphic.GetFirstChannelGfx()->CopyToOldCh(nullptr, model.GetMapOfElements()), 0);
    EXPECT_EQ(graphic.GetFirstChannelGfx()->GetBlockLst().front().CopyToOldBL(nullptr, model.GetMapOfElements()), 0);
}

TEST_F(GraphicModelCopyToOldTest, BlocksAppendAfterWhatTheStandardChannelHolds)
{
    BloquePLGfx graphicBlock;
    graphicBlock.SetName(QStringLiteral("Valves"));
    graphicBlock.AddElementRefToBl(6);
    graphicBlock.AddElementRefToBl(5);
    SCanalPLGfx channel;
    channel.SetTest(1);
    channel.SetMTTFd(30.0);
    channel.AddBlock(graphicBlock);

    SCanal standard;
    standard.AddBlock(PLTestObjects::block(QStringLiteral("Own"), {PLTestObjects::element(QStringLiteral("Own"), 10)}));
    ASSERT_EQ(channel.CopyToOldCh(&standard, model.GetMapOfElements()), 1);
    EXPECT_EQ(standard.IsTestCh(), 1);
    EXPECT_DOUBLE_EQ(standard.GetMTTFd(), 30.0);
    ASSERT_EQ(standard.GetBlockLst().size(), 2u);
    EXPECT_EQ(standard.GetBlockLst().back().GetName(), QStringLiteral("Valves"));
    EXPECT_EQ(elementNames(standard),
              (std::vector<QString>{QStringLiteral("Own"), QStringLiteral("E5"), QStringLiteral("E6")}));

    // The strict form refuses a missing element and leaves the channel as it was.
    channel.GetBlockLst().front().AddElementRefToBl(77);
    EXPECT_EQ(channel.ToOldChannel(model.GetMapOfElements(), standard), 0);
    EXPECT_EQ(standard.GetBlockLst().size(), 2u);
}
