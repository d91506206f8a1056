#include "GraphicModelFixture.h"
#include "PLTestObjects.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/SFCopyOptionRowFiller.h"

#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <set>

using namespace PerformanceLevelCalculation;

namespace {

BElement elementOn(long layoutId, const QString& name = QString())
{
    BElement element;
    element.SetName(name);
    element.SetLayoutElementId(layoutId);
    return element;
}

FuncDataPLGfx functionOn(long accessPointId, const char* name, unsigned order = 0)
{
    FuncDataPLGfx function;
    function.SetName(QString::fromUtf8(name));
    function.SetAccessPointId(qint32(accessPointId));
    function.SetApOrder(order);
    return function;
}

SubsistemaPLGfx subsystemNaming(std::initializer_list<long> elements, long direct = SubsistemaPLGfx::NoDirectElement)
{
    SubsistemaPLGfx subsystem;
    if (elements.size()) {
        BloquePLGfx block;
        for (long id : elements)
            block.AddElementRefToBl(id);
        subsystem.GetFirstChannelGfx()->AddBlock(block);
    }
    if (direct != SubsistemaPLGfx::NoDirectElement) {
        subsystem.SetPLFrom(PLDirect);
        subsystem.SetDirectElementRef(direct);
    }
    return subsystem;
}

// Everything an edit could change, to tell a refused one from one that changed something.
struct Snapshot
{
    std::map<long, QString> elements;
    std::map<long, std::set<long>> subsystems;
    std::map<long, std::pair<QString, std::set<long>>> functions;
    std::map<long, std::set<long>> layoutReferences;

    bool operator==(const Snapshot&) const = default;
};

} // namespace

class GraphicModelEditingTest : public GraphicModelTest
{
protected:
    GraphicModelEditingTest() { markIdsInUse(); }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (const auto& [id, element] : model.GetMapOfElements())
            s.elements[id] = element.GetName() + QString::number(element.GetLayoutElementId());
        for (const auto& [id, subsystem] : model.GetMapOfSubsystems())
            s.subsystems[id] = elementIdsOf(subsystem);
        for (const auto& [id, function] : model.GetSafetyFunctionMap())
            s.functions[id] = {function.GetName(), idsIn(function.GetPLGfxSubsystems())};
        for (long layoutId : {10, 11, 20, 21, 22, 30, 31, 32})
            s.layoutReferences[layoutId] = idsIn(layoutElement(layoutId)->GetSBRefs());
        return s;
    }
};

TEST_F(GraphicModelEditingTest, RefusedAdditionsChangeNothingAndKeepTheirIds)
{
    const Snapshot before = snapshot();
    const struct
    {
        const char* what;
        std::function<long()> add;
    } refusals[] = {
        {"element on a taken layout element", [&] { return model.AddElement(elementOn(20)); }},
        {"element under a taken id", [&] { return long(model.AddElement(3, elementOn(99))); }},
        {"subsystem without elements", [&] { return model.AddSubsystem(subsystemNaming({})); }},
        {"subsystem naming a missing element", [&] { return model.AddSubsystem(subsystemNaming({10, 77})); }},
        {"direct subsystem on a missing element", [&] { return model.AddSubsystem(subsystemNaming({}, 77)); }},
        {"subsystem under a taken id", [&] { return long(model.AddSubsystem(2, subsystemNaming({10}))); }},
        {"function under a taken id", [&] { return long(model.AddSafetyFunction(1, functionOn(1, "X"))); }},
        {"function copied from a missing source", [&] { return model.AddSafetyFunctionFrom(functionOn(1, "X"), 77, 1); }},
        {"duplicate on its own access point", [&] { return model.CreateDuplicateOnAP(1, 1); }},
        {"duplicate of a missing function", [&] { return model.CreateDuplicateOnAP(77, 3); }},
        {"id change to a taken id", [&] { return long(model.ChangeSafetyFunctionId(1, 2)); }},
        {"id change of a missing function", [&] { return long(model.ChangeSafetyFunctionId(77, 5)); }},
        {"attaching a subsystem already there", [&] { return long(model.AttachSBRefToSF(1, 2)); }},
        {"attaching a missing subsystem", [&] { return long(model.AttachSBRefToSF(77, 2)); }},
        {"architecture of an empty function", [&] {
             model.InsertSFPair(3, functionOn(1, "Empty"));
             const long copied = model.CopyArchitecture(3, 1);
             model.GetSafetyFunctionMap().erase(3);
             return copied;
         }},
    };
    for (const auto& refusal : refusals) {
        const long result = refusal.add();
        EXPECT_TRUE(result == 0 || result == -1) << refusal.what << " gave " << result;
        EXPECT_TRUE(snapshot() == before) << refusal.what;
    }
    // Nothing drawn for the refusals stays drawn.
    EXPECT_EQ(model.AddElement(elementOn(99)), 11);
    EXPECT_EQ(model.AddSubsystem(subsystemNaming({11})), 9);
    EXPECT_EQ(model.AddSafetyFunction(functionOn(1, "New")), 3);
}

TEST_F(GraphicModelEditingTest, ElementsOffTheLayoutNeverCollide)
{
    EXPECT_EQ(model.AddElement(elementOn(-1)), 11);
    EXPECT_EQ(model.AddElement(elementOn(-1)), 12);
    EXPECT_EQ(model.AddElement(11, elementOn(-1)), 0);
}

TEST_F(GraphicModelEditingTest, NewFunctionsGoAfterTheLastPlaceOfTheirAccessPoint)
{
    model.GetSafetyFunctionById(1)->SetApOrder(1);
    ASSERT_EQ(model.AddSafetyFunction(7, functionOn(1, "Fourth", 4)), 1);
    const struct
    {
        const char* what;
        long accessPoint;
        unsigned order;
        unsigned expected;
    } cases[] = {
        {"after 1 and 4", 1, 0, 5},
        {"own order kept", 1, 2, 2},
        {"first on an empty access point", 9, 0, 1},
    };
    for (const auto& c : cases) {
        const long id = model.AddSafetyFunction(functionOn(c.accessPoint, c.what, c.order));
        ASSERT_GT(id, 0) << c.what;
        EXPECT_EQ(model.GetSafetyFunctionById(id)->GetApOrder(), c.expected) << c.what;
    }
    // Id 7 was added by hand and so is marked: the sequence drew 3 and then went on above it.
    EXPECT_EQ(keysOf(model.GetSafetyFunctionMap()), (std::vector<long>{1, 2, 3, 7, 8, 9}));
}

TEST_F(GraphicModelEditingTest, CopiesTakeTheSourceDataAndTheirAccessPoint)
{
    FuncDataPLGfx& source = *model.GetSafetyFunctionById(2);
    source.SetProbSILW(3);
    source.SetIEC61800Type(4);
    source.SetApOrder(6);

    FuncDataPLGfx mine = functionOn(2, "Mine", 2);
    mine.GetPLGfxSubsystems()->IdRefAdd(5);
    const long same = model.AddSafetyFunctionFrom(mine, 2, 2);
    ASSERT_GT(same, 0);
    const FuncDataPLGfx& copy = *model.GetSafetyFunctionById(same);
    EXPECT_EQ(copy.GetName(), QStringLiteral("SF2"));
    EXPECT_EQ(copy.GetProbSILW(), 3);
    EXPECT_EQ(copy.GetIEC61800Type(), 4);
    EXPECT_EQ(idsIn(copy.GetPLGfxSubsystems()), (std::set<long>{5}));
    EXPECT_EQ(copy.GetApOrder(), 2u);

    const long moved = model.AddSafetyFunctionFrom(mine, 0, 4);
    EXPECT_EQ(model.GetSafetyFunctionById(moved)->GetAccessPointId(), 4);
    EXPECT_EQ(model.GetSafetyFunctionById(moved)->GetApOrder(), 1u);

    const long duplicate = model.CreateDuplicateOnAP(2, 3);
    ASSERT_GT(duplicate, 0);
    EXPECT_EQ(model.GetSafetyFunctionById(duplicate)->GetName(), QStringLiteral("SF2"));
    EXPECT_EQ(model.GetSafetyFunctionById(duplicate)->GetAccessPointId(), 3);
    EXPECT_EQ(model.GetSafetyFunctionById(duplicate)->GetPLGfxSubsystems()->IdRefGetcount(), 0u);

    EXPECT_EQ(model.CopyArchitecture(1, duplicate), 8);
    EXPECT_EQ(model.CopyArchitecture(1, duplicate), 0);
}

// Attaching shares the functions' operations out over the elements they use.
TEST_F(GraphicModelEditingTest, AttachingSharesTheOperationsOut)
{
    model.GetSafetyFunctionById(1)->SetNop(100);
    model.GetSafetyFunctionById(2)->SetNop(50);
    for (auto& [id, element] : model.GetMapOfElements()) {
        element.SetMTTFdFrom(id == 4 ? ElementMTTFdFromB10d : ElementMTTFdDirect);
        element.SetNop(7);
    }
    addSubsystem(9, Category1, {10}, {});

    EXPECT_EQ(model.AttachSBRefToSF(3, 2), 1);
    EXPECT_EQ(model.AttachSBRefToSF(9, 2), 1);
    EXPECT_EQ(model.AttachSBRefToSF(9, 2), 0);
    const struct
    {
        long element;
        double nop;
    } cases[] = {
        {4, 150}, // worn by operations, used by both functions
        {1, 7},   // used by both, its MTTFd does not depend on operations
        {10, 50}, // used by the second function only
        {6, 7},   // not in the second function
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(model.GetElById(c.element)->GetNop(), c.nop) << "element " << c.element;

    const LayoutMatrixSpace::CIdRefList none;
    EXPECT_EQ(model.AttachSBRefListToSF(&none, 2), 0);
    EXPECT_EQ(model.AttachSBRefListToSF(nullptr, 2), 0);
    LayoutMatrixSpace::CIdRefList two;
    two.IdRefAdd(5);
    two.IdRefAdd(6);
    EXPECT_EQ(model.AttachSBRefListToSF(&two, 77), 0);
    EXPECT_EQ(model.AttachSBRefListToSF(&two, 2), 2);
}

TEST_F(GraphicModelEditingTest, IdsAndAccessPointsChangeWithTheMeasures)
{
    RisksAssessmentSpace::CAccessPoints points;
    auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    zone->SetID(1);
    zone->AddRiskCode(1, 1);
    zone->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    RisksAssessmentSpace::RiskData& hazard = *zone->GetModesLst().front()->GetAt(0);
    hazard.SetApplied(1);
    hazard.AllocateMCArray(0);
    for (quint32 sf : {1u, 2u, 2u}) {
        auto measure = std::make_unique<RisksAssessmentSpace::MCData>();
        measure->SetSFId(sf);
        hazard.GetMCData()->push_back(std::move(measure));
    }
    points.Add(std::move(zone));
    model.SetAccessPointArray(&points);
    const auto measureIds = [&] {
        std::vector<quint32> ids;
        for (const auto& measure : *hazard.GetMCData())
            ids.push_back(measure->GetSFId());
        return ids;
    };
    model.GetSafetyFunctionById(1)->SetApOrder(3);

    EXPECT_EQ(model.ChangeSafetyFunctionId(1, 6), 1);
    EXPECT_EQ(model.GetSafetyFunctionById(6)->GetApOrder(), 3u);
    EXPECT_EQ(measureIds(), (std::vector<quint32>{6, 2, 2}));
    EXPECT_EQ(model.AddSafetyFunction(functionOn(1, "Reuses")), 1);
    ASSERT_EQ(model.GetSafetyFunctionById(1)->GetName(), QStringLiteral("Reuses"));

    // 1, 2, 6 become 1, 2, 3: the measures of 6 follow, the places stay.
    EXPECT_EQ(model.RenumerateSafetyFunctions(), 3);
    EXPECT_EQ(model.GetSafetyFunctionById(3)->GetName(), QStringLiteral("SF1"));
    EXPECT_EQ(model.GetSafetyFunctionById(3)->GetApOrder(), 3u);
    EXPECT_EQ(measureIds(), (std::vector<quint32>{3, 2, 2}));
    EXPECT_EQ(model.RenumerateSafetyFunctions(), 0);
    EXPECT_EQ(model.AddSafetyFunction(functionOn(1, "Next")), 4);

    EXPECT_EQ(model.ChangeAllSafetyFunctionsAccessPointId(1, 1), 3);
    EXPECT_EQ(model.GetSafetyFunctionById(3)->GetApOrder(), 3u);
    EXPECT_EQ(model.ChangeAllSafetyFunctionsAccessPointId(1, 8), 3);
    EXPECT_EQ(model.GetSafetyFunctionById(3)->GetAccessPointId(), 8);
    EXPECT_EQ(model.GetSafetyFunctionById(3)->GetApOrder(), 0u);
    EXPECT_EQ(model.ChangeAllSafetyFunctionsAccessPointId(1, 8), 0);
}

TEST_F(GraphicModelEditingTest, AMergeTakesTheOtherModelUnderNewIdsAndAddsGoOn)
{
    CPLDiagramData other;
    other.AddElement(elementOn(-1, QStringLiteral("O1")));
    other.AddElement(elementOn(50, QStringLiteral("O2")));
    const long shared = other.AddSubsystem(subsystemNaming({1, 2}));
    FuncDataPLGfx function = functionOn(1, "Other");
    function.GetPLGfxSubsystems()->IdRefAdd(shared);
    function.GetPLGfxSubsystems()->IdRefAdd(44); // no subsystem of the other model
    other.AddSafetyFunction(function);

    CPLDiagramData sum = model + other;
    EXPECT_EQ(sum.GetElById(11)->GetName(), QStringLiteral("O1"));
    EXPECT_EQ(sum.GetElById(12)->GetName(), QStringLiteral("O2"));
    ASSERT_NE(sum.GetSBById(9), nullptr);
    EXPECT_EQ(elementIdsOf(*sum.GetSBById(9)), (std::set<long>{11, 12}));
    ASSERT_NE(sum.GetSafetyFunctionById(3), nullptr);
    EXPECT_EQ(idsIn(sum.GetSafetyFunctionById(3)->GetPLGfxSubsystems()), (std::set<long>{9}));
    EXPECT_EQ(sum.GetSafetyFunctionById(3)->GetApOrder(), 1u);
    EXPECT_EQ(model.GetElCount(), 10);

    EXPECT_EQ(sum.AddElement(elementOn(99)), 13);
    EXPECT_EQ(sum.AddSubsystem(subsystemNaming({13})), 10);
    EXPECT_EQ(sum.AddSafetyFunction(functionOn(2, "After")), 4);
}

TEST_F(GraphicModelEditingTest, ElementsForAnotherModelStandOnTheLayoutElement)
{
    CPLDiagramData target;
    target.AddElement(elementOn(21, QStringLiteral("There")));
    EXPECT_EQ(CPLDiagramData::NegotiateNewBElementRef(model, target, 5, layoutElement(21)), 1);
    EXPECT_EQ(CPLDiagramData::NegotiateNewBElementRef(model, target, 5, layoutElement(22)), 2);
    EXPECT_EQ(target.GetElById(2)->GetName(), QStringLiteral("E5"));
    EXPECT_EQ(target.GetElById(2)->GetLayoutElementId(), 22);
    EXPECT_EQ(CPLDiagramData::NegotiateNewBElementRef(model, target, 77, layoutElement(30)), 0);
    EXPECT_EQ(target.GetElCount(), 2);
}

TEST_F(GraphicModelEditingTest, ElementReferencesAreReplacedEverywhere)
{
    SCanalPLGfx empty;
    EXPECT_EQ(empty.ReplaceElementRef(1, 2), 0);
    SubsistemaPLGfx& subsystem = addSubsystem(9, Category3, {1, 4}, {4}, {4});
    subsystem.SetDirectElementRef(4);
    EXPECT_EQ(subsystem.ReplaceElementRef(4, 1), 3); // the first channel had 1 already
    EXPECT_EQ(elementIdsOf(subsystem), (std::set<long>{1}));
    EXPECT_EQ(subsystem.GetDirectElementRef(), 1);
    EXPECT_EQ(subsystem.ReplaceElementRef(4, 2), 0);

    BElement changed = elementOn(-1, QStringLiteral("Changed"));
    EXPECT_EQ(model.ReplaceBElement(6, changed), 1);
    EXPECT_EQ(model.GetElById(6)->GetName(), QStringLiteral("Changed"));
    EXPECT_EQ(model.ReplaceBElement(77, changed), 0);
}

TEST_F(GraphicModelEditingTest, ADirectReplacementNeedsAFreeLayoutElement)
{
    SubsistemaPLGfx source = subsystemNaming({}, 1);
    source.SetName(QStringLiteral("Solution"));
    const Snapshot before = snapshot();
    // Layout element 20 carries element 3 of subsystem 2.
    EXPECT_EQ(model.ReplaceSubsystem(3, &source, 20, 1), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes.front().prompt, QStringLiteral("Layout element is already defined as an element reference"));
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(model.GetSBById(3)->GetName(), QString());

    // On its own layout element the old element makes room for the direct one.
    EXPECT_EQ(model.ReplaceSubsystem(3, &source, 21, 1), 1);
    const SubsistemaPLGfx& replaced = *model.GetSBById(3);
    EXPECT_EQ(replaced.GetName(), QStringLiteral("Solution"));
    EXPECT_TRUE(replaced.IsPLDirect());
    EXPECT_EQ(replaced.GetDirectElementRef(), 4);
    EXPECT_EQ(model.GetElById(4)->GetName(), QStringLiteral("Empty_0004"));
    EXPECT_EQ(model.GetElById(4)->GetLayoutElementId(), 21);
    EXPECT_EQ(idsIn(layoutElement(21)->GetSBRefs()), (std::set<long>{3}));
    EXPECT_EQ(model.GetElCount(), 10);
}

// An editor's working copy still holds the letter it was opened with; the model's subsystem
// takes the one the user entered, whether it is made from the copy or replaced by it.
TEST_F(GraphicModelEditingTest, ADirectPLEnteredInAWorkingCopyIsTheLetterTheModelKeeps)
{
    const auto enteredByHand = [](const char* pl, double pfh) {
        Subsistema working;
        working.SetPLFrom(PLDirect);
        working.SetPL('a');
        working.SetPLDirectNoBind(QLatin1String(pl));
        working.SetDirectPFh(pfh);
        return working;
    };
    Subsistema switchData = enteredByHand("e", 2.5e-8);
    const long made = model.TransformSBToPLGfxData(BElement::NoLayoutElement, &switchData, 0, 0);
    ASSERT_GT(made, 0);
    EXPECT_EQ(std::as_const(*model.GetSBById(made)).GetPL(), 'e');

    // Subsystem 3 stands alone on layout element 21.
    Subsistema contactorData = enteredByHand("d", 2e-7);
    ASSERT_EQ(model.ReplaceSubsystem(3, &contactorData, 21, 1), 1);
    EXPECT_EQ(std::as_const(*model.GetSBById(3)).GetPL(), 'd');
    EXPECT_DOUBLE_EQ(model.GetSBById(3)->GetPFh(), 2e-7);
}

TEST_F(GraphicModelEditingTest, AReplacedSubsystemMovesToTheLayoutElementsOfItsNewElements)
{
    // Subsystem 5 (element 6 on 30) takes the architecture of subsystem 6 (element 7 on 31).
    SubsistemaPLGfx source = *model.GetSBById(6);
    source.SetName(QStringLiteral("Relay"));
    EXPECT_EQ(model.ReplaceSubsystem(5, &source, 30, 1), 1);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(5)), (std::set<long>{7}));
    EXPECT_EQ(model.GetSBById(5)->GetName(), QStringLiteral("Relay"));
    EXPECT_EQ(model.GetElById(6), nullptr);
    EXPECT_TRUE(idsIn(layoutElement(30)->GetSBRefs()).empty());
    EXPECT_EQ(idsIn(layoutElement(31)->GetSBRefs()), (std::set<long>{5, 6}));
    EXPECT_EQ(model.ReplaceSubsystem(77, &source, 30, 1), 0);
    EXPECT_EQ(model.ReplaceSubsystem(5, nullptr, 30, 1), 0);
}

// A standard subsystem's elements come into the model; one on a layout element that already
// has an element takes that element's place.
TEST_F(GraphicModelEditingTest, AStandardSubsystemGivesItsChannelsAndElements)
{
    Subsistema source;
    source.SetName(QStringLiteral("Standard"));
    source.SetCategory(Category3);
    BElement onTheLayout = PLTestObjects::element(QStringLiteral("a"), 30.0);
    onTheLayout.SetLayoutElementId(30);
    source.GetFirstCanal().AddBlock(PLTestObjects::block(QStringLiteral("A"), {onTheLayout}));
    source.GetFirstCanal().SetMTTFd(30.0);
    // Every element converted stands on a layout element; 99 has none in the model yet.
    BElement onAnotherPlace = PLTestObjects::element(QStringLiteral("b"), 40.0);
    onAnotherPlace.SetLayoutElementId(99);
    source.GetSecondCanal().AddBlock(PLTestObjects::block(QStringLiteral("B"), {onAnotherPlace}));
    source.GetTestCanal().AddBlock(PLTestObjects::block(QStringLiteral("unused"), {PLTestObjects::element(QStringLiteral("c"), 1.0)}));

    EXPECT_EQ(model.ReplaceSubsystem(5, &source, 30, 1), 1);
    SubsistemaPLGfx& replaced = *model.GetSBById(5);
    EXPECT_EQ(replaced.GetCategory(), Category3);
    std::set<long> first, second;
    replaced.GetFirstChannelGfx()->GetElementsRefs(first, 0);
    replaced.GetRealSecondChannel()->GetElementsRefs(second, 0);
    EXPECT_EQ(first, (std::set<long>{6}));
    EXPECT_EQ(second, (std::set<long>{11}));
    EXPECT_EQ(replaced.GetTestChannelGfx()->GetBlockCount(), 0);
    EXPECT_DOUBLE_EQ(replaced.GetFirstChannelGfx()->GetMTTFd(), 30.0);
    EXPECT_EQ(replaced.GetRealSecondChannel()->GetBlockLst().front().GetName(), QStringLiteral("B"));
    EXPECT_EQ(model.GetElById(11)->GetName(), QStringLiteral("b"));
    EXPECT_EQ(model.GetElCount(), 11);
    EXPECT_EQ(idsIn(layoutElement(30)->GetSBRefs()), (std::set<long>{5}));
}

TEST_F(GraphicModelEditingTest, TheLayoutElementShowsTheSubsystemPictureOrItsGenericOne)
{
    QImage generic(8, 8, QImage::Format_RGB32);
    generic.fill(Qt::blue);
    app.elementPictures[1] = generic;
    auto* image = dynamic_cast<LayoutMatrixSpace::CElementImage*>(layoutElement(10));
    ASSERT_NE(image, nullptr);
    QImage own(8, 8, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_EQ(image->SetImage(own), 1);

    Subsistema without;
    EXPECT_EQ(model.ReplaceLayoutElementImageWithSBImage(10, &without, 1), 1);
    EXPECT_EQ(image->IsBitmapGeneric(), 0);
    EXPECT_EQ(model.ReplaceLayoutElementImageWithSBImage(10, &without, 0), 1);
    EXPECT_EQ(image->IsBitmapGeneric(), 1);
    ASSERT_NE(image->GetImage(), nullptr);
    EXPECT_EQ(image->GetImage()->pixelColor(4, 4), QColor(Qt::blue));

    Subsistema with;
    ASSERT_EQ(with.SetPictureFromHBitmap(&own), 1);
    EXPECT_EQ(model.ReplaceLayoutElementImageWithSBImage(10, &with, 1), 1);
    EXPECT_EQ(image->IsBitmapGeneric(), 0);
    EXPECT_EQ(image->GetImage()->pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(model.ReplaceLayoutElementImageWithSBImage(77, &with, 1), 0);
}

TEST_F(GraphicModelEditingTest, CopyOptionRowsShowTypeNameAndChoice)
{
    model.GetSafetyFunctionById(2)->SetIEC61800Type(3);
    const std::map<int, QString> types{{3, QStringLiteral("SLS")}};
    const SFCopyOptionRowFiller fill(QStringLiteral("-"), QStringLiteral("Shared"), QStringLiteral("Duplicated"), types,
                                     model);
    const struct
    {
        long id;
        int flag;
        std::vector<QString> texts;
    } cases[] = {
        {1, 0, {QStringLiteral("-"), QStringLiteral("SF1"), QStringLiteral("Shared")}},
        {2, 4, {QStringLiteral("SLS"), QStringLiteral("SF2"), QStringLiteral("Duplicated")}},
    };
    for (const auto& c : cases) {
        SFCopyOptionRow row{std::vector<QString>(3), 5, 0};
        fill(row, {c.id, c.flag});
        EXPECT_EQ(row.texts, c.texts) << c.id;
        EXPECT_EQ(row.image, -1);
        EXPECT_EQ(row.itemData, c.id);
    }
    SFCopyOptionRow untouched{{QStringLiteral("x")}, 5, 9};
    fill(untouched, {77, 1});
    EXPECT_EQ(untouched.texts, std::vector<QString>{QStringLiteral("x")});
    EXPECT_EQ(untouched.itemData, 9);
    EXPECT_THROW(fill(untouched, {1, 1}), std::invalid_argument);
}

// A channel holding an element that stands on no layout element cannot come into the model:
// the subsystem keeps its former content instead of losing its channels half way.
TEST_F(GraphicModelEditingTest, AStandardSubsystemTheChannelsCannotTakeLeavesTheModelAsItWas)
{
    Subsistema source;
    source.SetName(QStringLiteral("Standard"));
    source.SetCategory(Category3);
    BElement onTheLayout = PLTestObjects::element(QStringLiteral("a"), 30.0);
    onTheLayout.SetLayoutElementId(30);
    source.GetFirstCanal().AddBlock(PLTestObjects::block(QStringLiteral("A"), {onTheLayout}));
    source.GetSecondCanal().AddBlock(
        PLTestObjects::block(QStringLiteral("B"), {PLTestObjects::element(QStringLiteral("nowhere"), 40.0)}));
    const Snapshot before = snapshot();

    EXPECT_EQ(model.ReplaceSubsystem(5, &source, 30, 1), 0);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(5)), (std::set<long>{6}));
}
