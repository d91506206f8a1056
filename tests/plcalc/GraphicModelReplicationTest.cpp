#include "GraphicModelFixture.h"

#include "GraphicModelTestSupport.h"
#include "layout/CLayoutESSElement.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

// The layout element factory's part in a replication: copies of the source with ids from
// 100 on, each call written down; the call given fails.
struct RecordingDuplicator
{
    struct Call
    {
        long sourceId;
        unsigned long position;
        CLayoutElement::copyFlags flags;
        int options;
    };

    DuplicateLayoutElementFunction function()
    {
        return [this](const CLayoutElement* source, unsigned long position, CLayoutElement::copyFlags flags,
                      int options) -> CLayoutElement* {
            calls.push_back({source->GetId(), position, flags, options});
            if (int(calls.size()) == failingCall)
                return nullptr;
            CLayoutElement* copy = source->Duplicate(flags);
            copy->SetId(nextId++);
            return copy;
        };
    }

    long nextId = 100;
    int failingCall = 0;
    std::vector<Call> calls;
};

std::set<long> subsystemRefsOf(const CLayoutElement* element)
{
    const LayoutMatrixSpace::CIdRefList* refs = element->GetSBRefs();
    return refs ? refs->IdRefGetSet() : std::set<long>{};
}

std::vector<long> layoutIdsOf(const CLayoutObjectList& objects)
{
    std::vector<long> ids;
    for (const CLayoutObject* object : objects)
        ids.push_back(static_cast<const CLayoutElement*>(object)->GetId());
    return ids;
}

bool isSortedWithoutRepeats(const ReplicationPairs& pairs)
{
    const auto less = [](const ReplicationPair& a, const ReplicationPair& b) {
        const std::less<const void*> before;
        return a.first != b.first ? before(a.first, b.first) : before(a.second, b.second);
    };
    return std::adjacent_find(pairs.begin(), pairs.end(),
                              [&](const ReplicationPair& a, const ReplicationPair& b) { return !less(a, b); })
        == pairs.end();
}

} // namespace

// Every id is in use in its sequence and copies are named with a prefix. Subsystem 1 (the
// input of category 3 on layout elements 10 and 11) is the one replicated unless a test says.
class GraphicModelReplicationTest : public GraphicModelTest
{
protected:
    GraphicModelReplicationTest()
    {
        markIdsInUse();
        const QString prefix = QStringLiteral("Copy of ");
        model.SetPrefixLabelForReplication(&prefix);
        model.GetSBById(1)->SetName(QStringLiteral("Door switches"));
    }

    ~GraphicModelReplicationTest() override
    {
        // The copies placed on the layout are the test's to destroy.
        for (CLayoutObject* object : layout) {
            if (std::none_of(owned.begin(), owned.end(), [object](const auto& held) { return held.get() == object; }))
                delete object;
        }
    }

    // The layout element a replication starts from, on the layout.
    template <class Element>
    Element* destination(long id, int type, const QRect& rect)
    {
        auto* element = new Element;
        place(element, id, type);
        element->SetRect(rect);
        return element;
    }

    unsigned replicate(long sourceLayoutId, CLayoutElement* target, ReplicationPairs& pairs,
                       const ReplicationPairs* mapping = nullptr)
    {
        return model.ReplicatePLArchitecture(layoutElement(sourceLayoutId), target, duplicator.function(), pairs,
                                             CLayoutElement::CopyLocation, mapping, nullptr, nullptr);
    }

    // The channels' element ids of subsystem 1, as the test cases set them.
    void setChannels(std::initializer_list<long> first, std::initializer_list<long> second)
    {
        const QString name = model.GetSBById(1)->GetName();
        addSubsystem(1, Category3, first, second).SetName(name);
    }

    static std::set<long> blockElements(const SCanalPLGfx* channel)
    {
        std::set<long> ids;
        channel->GetElementsRefs(ids, 0);
        return ids;
    }

    CLayoutContainer* container() const { return static_cast<CLayoutContainer*>(layoutElement(40)); }

    RecordingDuplicator duplicator;
};

TEST_F(GraphicModelReplicationTest, AnInputSubsystemIsCopiedWithTheLayoutElementsItStandsOn)
{
    // Subsystem 77 is not in the model: only subsystem 1 is replicated.
    referTo(77, 10);
    auto* target = destination<LayoutMatrixSpace::CLayoutInputElement>(50, 1, QRect(0, 1000, 100, 100));
    const size_t objectsBefore = layout.size();

    ReplicationPairs pairs;
    // (source, destination) for the subsystem and for element 1 on the source, and element
    // 2's layout element with its copy.
    EXPECT_EQ(replicate(10, target, pairs), 3u);

    ASSERT_EQ(model.GetSBCount(), 9);
    const SubsistemaPLGfx* copy = model.GetSBById(9);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), QStringLiteral("Copy of Door switches"));
    EXPECT_EQ(copy->GetCategory(), Category3);
    EXPECT_EQ(blockElements(copy->GetFirstChannelGfx()), (std::set<long>{11}));
    EXPECT_EQ(blockElements(copy->GetRealSecondChannel()), (std::set<long>{12}));
    EXPECT_EQ(model.GetElById(11)->GetLayoutElementId(), 50);
    EXPECT_EQ(model.GetElById(11)->GetName(), QStringLiteral("E1"));
    EXPECT_EQ(model.GetElById(12)->GetLayoutElementId(), 100);
    EXPECT_EQ(model.GetElById(12)->GetName(), QStringLiteral("E2"));

    ASSERT_EQ(duplicator.calls.size(), 1u);
    EXPECT_EQ(duplicator.calls[0].sourceId, 11);
    EXPECT_EQ(duplicator.calls[0].position, objectsBefore);
    EXPECT_EQ(duplicator.calls[0].flags, CLayoutElement::CopyLocation);
    EXPECT_EQ(duplicator.calls[0].options, 1);

    ASSERT_EQ(layout.size(), objectsBefore + 1);
    auto* made = static_cast<CLayoutElement*>(layout.back());
    EXPECT_EQ(made->GetId(), 100);
    // The working rectangle is the destination's, square like the source: the destination
    // itself lies on its centre, so the copy goes one width to the right.
    EXPECT_EQ(*made->GetRect(), QRect(100, 1000, 100, 100));
    EXPECT_EQ(idsIn(made->GetSBRefs()), (std::set<long>{9}));
    EXPECT_EQ(idsIn(target->GetSBRefs()), (std::set<long>{9}));
    EXPECT_EQ(idsIn(layoutElement(10)->GetSBRefs()), (std::set<long>{1, 77}));
    EXPECT_EQ(idsIn(layoutElement(11)->GetSBRefs()), (std::set<long>{1}));

    ReplicationPairs expected{{layoutElement(10), target}, {layoutElement(11), made}};
    std::sort(expected.begin(), expected.end(), [](const ReplicationPair& a, const ReplicationPair& b) {
        return std::less<const void*>()(a.first, b.first);
    });
    EXPECT_EQ(pairs, expected);
}

TEST_F(GraphicModelReplicationTest, ElementsOnTheSourceItselfGoToTheDestinationAndNothingIsDuplicated)
{
    model.GetElById(2)->SetLayoutElementId(10);
    auto* target = destination<LayoutMatrixSpace::CLayoutInputElement>(50, 1, QRect(0, 1000, 100, 100));
    const std::vector<long> before = layoutIdsOf(layout);

    ReplicationPairs pairs;
    EXPECT_EQ(replicate(10, target, pairs), 3u);
    EXPECT_TRUE(duplicator.calls.empty());
    EXPECT_EQ(layoutIdsOf(layout), before);
    // The second element finds the one the first put on the destination.
    const SubsistemaPLGfx* copy = model.GetSBById(9);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(blockElements(copy->GetFirstChannelGfx()), (std::set<long>{11}));
    EXPECT_EQ(blockElements(copy->GetRealSecondChannel()), (std::set<long>{11}));
    EXPECT_EQ(model.GetElCount(), 11);
    EXPECT_EQ(pairs, (ReplicationPairs{{layoutElement(10), target}}));
}

// Pairs the caller has already: an element mapped to a layout element is not duplicated, one
// mapped to nothing leaves its channel out, the other channel carrying the subsystem alone.
TEST_F(GraphicModelReplicationTest, TheCallersMappingStandsForSourceLayoutElements)
{
    auto* target = destination<LayoutMatrixSpace::CLayoutInputElement>(50, 1, QRect(0, 1000, 100, 100));
    auto* standIn = destination<LayoutMatrixSpace::CLayoutInputElement>(51, 1, QRect(0, 2000, 100, 100));
    const ReplicationPairs mapped{{layoutElement(11), standIn}, {layoutElement(11), target}};
    const std::vector<long> before = layoutIdsOf(layout);

    ReplicationPairs pairs{{layoutElement(20), layoutElement(21)}};
    EXPECT_EQ(replicate(10, target, pairs, &mapped), 3u);
    EXPECT_TRUE(duplicator.calls.empty());
    EXPECT_EQ(layoutIdsOf(layout), before);
    EXPECT_EQ(model.GetElById(12)->GetLayoutElementId(), 51);
    EXPECT_EQ(idsIn(standIn->GetSBRefs()), (std::set<long>{9}));
    EXPECT_EQ(pairs.size(), 3u);
    EXPECT_TRUE(isSortedWithoutRepeats(pairs));
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), ReplicationPair(layoutElement(11), standIn)), pairs.end());

    const ReplicationPairs toNothing{{layoutElement(11), nullptr}};
    auto* second = destination<LayoutMatrixSpace::CLayoutInputElement>(52, 1, QRect(0, 3000, 100, 100));
    EXPECT_EQ(replicate(10, second, pairs, &toNothing), 2u);
    const SubsistemaPLGfx* copy = model.GetSBById(10);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(blockElements(copy->GetFirstChannelGfx()), (std::set<long>{13}));
    EXPECT_TRUE(blockElements(copy->GetRealSecondChannel()).empty());
    EXPECT_EQ(copy->GetRealSecondChannel()->GetBlockCount(), 1);
    EXPECT_TRUE(duplicator.calls.empty());
}

// An ESS element names its subsystems after its id; the direct subsystem on it is copied
// with its element onto the destination alone, one pair.
TEST(GraphicModelReplication, ADirectSubsystemIsNamedForItsDestination)
{
    struct Case
    {
        bool ess;
        QString name;
        QString expected;
    };
    const Case cases[] = {
        {true, QStringLiteral("0012 - Door guard"), QStringLiteral("0015 - Door guard")},
        {true, QStringLiteral("0012 - A, 0012 - B"), QStringLiteral("0015 - A, 0015 - B")},
        {true, QStringLiteral("Door 0012"), QStringLiteral("Door 0012")},
        {false, QStringLiteral("0012 - Door guard"), QStringLiteral("Copy of 0012 - Door guard")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        RecordingApp app;
        CPLDiagramData model;
        CLayoutObjectList layout;
        model.SetLayoutElementList(&layout);
        const QString prefix = QStringLiteral("Copy of ");
        model.SetPrefixLabelForReplication(&prefix);
        const auto make = [&](long id) -> std::unique_ptr<CLayoutElement> {
            std::unique_ptr<CLayoutElement> element;
            if (c.ess)
                element = std::make_unique<LayoutMatrixSpace::CLayoutESSElement>();
            else
                element = std::make_unique<LayoutMatrixSpace::CLayoutInputElement>();
            element->SetId(id);
            element->SetRect(QRect(int(id) * 100, 0, 50, 50));
            layout.push_back(element.get());
            return element;
        };
        const std::unique_ptr<CLayoutElement> source = make(12);
        const std::unique_ptr<CLayoutElement> target = make(15);

        BElement direct;
        direct.SetName(QStringLiteral("Guard"));
        direct.SetLayoutElementId(12);
        const long elementId = model.AddElement(direct);
        SubsistemaPLGfx subsystem = GraphicModelTestSupport::directSubsystem(c.name, 'd', 1e-7);
        subsystem.SetDirectElementRef(elementId);
        const long subsystemId = model.AddSubsystem(subsystem);
        ASSERT_GT(subsystemId, 0);
        source->GetSBRefs()->IdRefAdd(subsystemId);

        RecordingDuplicator duplicator;
        ReplicationPairs pairs;
        EXPECT_EQ(model.ReplicatePLArchitecture(source.get(), target.get(), duplicator.function(), pairs,
                                                CLayoutElement::CopyAll, nullptr, nullptr, nullptr),
                  1u);
        EXPECT_EQ(pairs, (ReplicationPairs{{source.get(), target.get()}}));
        EXPECT_TRUE(duplicator.calls.empty());
        EXPECT_EQ(layout.size(), 2u);
        const SubsistemaPLGfx* copy = model.GetSBById(subsystemId + 1);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetName(), c.expected);
        EXPECT_EQ(copy->GetPL(), 'd');
        const BElement* copied = model.GetElById(copy->GetDirectElementRef());
        ASSERT_NE(copied, nullptr);
        EXPECT_NE(copy->GetDirectElementRef(), elementId);
        EXPECT_EQ(copied->GetLayoutElementId(), 15);
        EXPECT_EQ(copied->GetName(), QStringLiteral("Guard"));
        EXPECT_EQ(subsystemRefsOf(target.get()), (std::set<long>{subsystemId + 1}));
        EXPECT_EQ(subsystemRefsOf(source.get()), (std::set<long>{subsystemId}));
    }
}

// Whatever drops the subsystem, found before anything is made or met on the way, the layout,
// the container, the model, the destination, the caller's pairs and the sequences stay.
enum class ReplicationDropCause { DuplicateFails, ElementIdTaken, NoSourceLayoutElement, DirectPLWithBlocks };

class GraphicModelReplicationDropTest : public GraphicModelReplicationTest,
                                        public ::testing::WithParamInterface<ReplicationDropCause>
{
};

TEST_P(GraphicModelReplicationDropTest, ADroppedSubsystemLeavesEverythingAsItWas)
{
    switch (GetParam()) {
    case ReplicationDropCause::DuplicateFails:
        // The second of the two copies cannot be made.
        setChannels({6}, {2});
        duplicator.failingCall = 2;
        break;
    case ReplicationDropCause::ElementIdTaken:
        // The third element's id is taken (the map holds 13, its sequence does not know it)
        // after one copy went into container 40 and one onto the layout.
        setChannels({5}, {6, 7});
        model.GetMapOfElements()[13] = BElement();
        break;
    case ReplicationDropCause::NoSourceLayoutElement:
        // Element 9 is on no layout element, element 2's is not on the layout.
        setChannels({9}, {2});
        model.GetElById(2)->SetLayoutElementId(99);
        break;
    case ReplicationDropCause::DirectPLWithBlocks:
        model.GetSBById(1)->SetPLFrom(PLDirect);
        break;
    }
    auto* target = destination<LayoutMatrixSpace::CLayoutInputElement>(50, 1, QRect(0, 1000, 100, 100));
    const std::vector<CLayoutObject*> objects(layout.begin(), layout.end());
    const std::vector<CLayoutElement*> contained = container()->GetContainedElements();
    const std::vector<long> elements = keysOf(model.GetMapOfElements());
    const std::vector<long> subsystems = keysOf(model.GetMapOfSubsystems());
    const ReplicationPairs before{{layoutElement(20), layoutElement(21)}};
    ReplicationPairs pairs = before;

    EXPECT_EQ(replicate(10, target, pairs), 0u);
    EXPECT_EQ(std::vector<CLayoutObject*>(layout.begin(), layout.end()), objects);
    EXPECT_EQ(container()->GetContainedElements(), contained);
    EXPECT_EQ(keysOf(model.GetMapOfElements()), elements);
    EXPECT_EQ(keysOf(model.GetMapOfSubsystems()), subsystems);
    EXPECT_TRUE(idsIn(target->GetSBRefs()).empty());
    EXPECT_EQ(pairs, before);
    EXPECT_EQ(model.GetSubsystemIdGen().GetId(), 9u);
    EXPECT_EQ(model.GetElementIdGen().GetId(), 11u);
}

INSTANTIATE_TEST_SUITE_P(Causes, GraphicModelReplicationDropTest,
                         ::testing::Values(ReplicationDropCause::DuplicateFails, ReplicationDropCause::ElementIdTaken,
                                           ReplicationDropCause::NoSourceLayoutElement,
                                           ReplicationDropCause::DirectPLWithBlocks));

TEST_F(GraphicModelReplicationTest, ContainersKeepWhatTheyHoldAndTakeTheCopiesOfTheirElements)
{
    // Subsystem 4 stands on IO module 22 in container 40; the destination, an IO module on
    // the layout, stays where it is.
    auto* module = destination<LayoutMatrixSpace::CLayoutIOModule>(70, 32, QRect(0, 1000, 100, 100));
    ReplicationPairs pairs;
    EXPECT_EQ(replicate(22, module, pairs), 2u);
    EXPECT_EQ(module->GetContainer(), nullptr);
    EXPECT_EQ(container()->GetCount(), 1);
    EXPECT_EQ(std::count(layout.begin(), layout.end(), module), 1);
    EXPECT_EQ(idsIn(module->GetSBRefs()), (std::set<long>{9}));
    EXPECT_EQ(model.GetElById(11)->GetLayoutElementId(), 70);

    // The copy of an element held by a container goes into that container, not the layout.
    setChannels({1}, {5});
    auto* target = destination<LayoutMatrixSpace::CLayoutInputElement>(50, 1, QRect(0, 2000, 100, 100));
    const size_t objects = layout.size();
    EXPECT_EQ(replicate(10, target, pairs), 3u);
    ASSERT_EQ(container()->GetCount(), 2);
    CLayoutElement* copy = container()->GetContainedElements().back();
    EXPECT_EQ(copy->GetId(), 100);
    EXPECT_EQ(copy->GetContainer(), container());
    EXPECT_EQ(layout.size(), objects);
    EXPECT_EQ(idsIn(copy->GetSBRefs()), (std::set<long>{10}));
    EXPECT_EQ(model.GetElById(13)->GetLayoutElementId(), 100);
}

TEST_F(GraphicModelReplicationTest, TheArgumentRecordCanReplicateIntoAnotherDiagram)
{
    CPLDiagramData other;
    CLayoutObjectList otherLayout;
    other.SetLayoutElementList(&otherLayout);
    LayoutMatrixSpace::CLayoutInputElement target;
    target.SetId(50);
    target.SetRect(QRect(0, 0, 100, 100));
    otherLayout.push_back(&target);

    REPLICATION_PARAMETERS parameters;
    parameters.TargetDiagram = &other;
    parameters.CopyFlags = CLayoutElement::CopyLocation;
    unsigned count = 77;
    EXPECT_EQ(model.ReplicatePLArchitectureEx(layoutElement(10), &target, parameters, count), 0);
    parameters.Duplicate = duplicator.function();
    EXPECT_EQ(model.ReplicatePLArchitectureEx(layoutElement(10), &target, parameters, count), 0);
    EXPECT_EQ(count, 77u);
    EXPECT_TRUE(duplicator.calls.empty());

    ReplicationPairs pairs;
    parameters.Pairs = &pairs;
    const size_t objects = layout.size();
    EXPECT_EQ(model.ReplicatePLArchitectureEx(layoutElement(10), &target, parameters, count), 1);
    EXPECT_EQ(count, 3u);
    // The copies are numbered by the target's own sequences; this model and its layout stay.
    EXPECT_EQ(model.GetSBCount(), 8);
    EXPECT_EQ(model.GetElCount(), 10);
    EXPECT_EQ(layout.size(), objects);
    EXPECT_EQ(keysOf(other.GetMapOfSubsystems()), (std::vector<long>{1}));
    EXPECT_EQ(keysOf(other.GetMapOfElements()), (std::vector<long>{1, 2}));
    EXPECT_EQ(other.GetElById(1)->GetLayoutElementId(), 50);
    EXPECT_EQ(other.GetElById(2)->GetLayoutElementId(), 100);
    ASSERT_EQ(otherLayout.size(), 2u);
    std::unique_ptr<CLayoutObject> made(otherLayout.back());
    EXPECT_EQ(idsIn(static_cast<CLayoutElement*>(made.get())->GetSBRefs()), (std::set<long>{1}));
    EXPECT_EQ(idsIn(target.GetSBRefs()), (std::set<long>{1}));

    // Without a list of its own or given, the target diagram takes nothing.
    CPLDiagramData unlisted;
    parameters.TargetDiagram = &unlisted;
    EXPECT_EQ(model.ReplicatePLArchitectureEx(layoutElement(10), &target, parameters, count), 0);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(unlisted.GetSBCount(), 0);
}

// Each input's layout id leads to the outputs of its own safety functions only.
TEST_F(GraphicModelReplicationTest, InputsAreConnectedToTheOutputsOfTheirSafetyFunctions)
{
    place(new LayoutMatrixSpace::CLayoutInputElement, 12, 1);
    place(new LayoutMatrixSpace::CLayoutOutputElement, 33, 60);
    BElement input;
    input.SetLayoutElementId(12);
    model.GetMapOfElements()[11] = input;
    BElement output;
    output.SetLayoutElementId(33);
    model.GetMapOfElements()[12] = output;
    addSubsystem(9, Category1, {11}, {});
    addSubsystem(10, Category1, {12}, {});
    model.GetSafetyFunctionMap().clear();
    addFunction(1, 1, {1, 5});
    addFunction(2, 1, {1});
    addFunction(3, 1, {9, 10});
    addFunction(4, 1, {1, 10});
    addFunction(5, 1, {2, 3});

    std::map<long, std::set<long>> connections{{999, {1}}};
    EXPECT_EQ(model.GenerateConnectionMapFromSFs(connections), 3u);
    const std::map<long, std::set<long>> expected{{10, {30, 33}}, {11, {30, 33}}, {12, {33}}};
    EXPECT_EQ(connections, expected);
}

namespace {

// The placing of a copy, open to the tests.
class PlacementProbe : public CPLDiagramData
{
public:
    using CPLDiagramData::PlaceElementOnLayout;
};

} // namespace

TEST(GraphicModelReplication, ACopyIsPlacedWhereNoObjectLiesOnItsCentre)
{
    struct Case
    {
        const char* what;
        bool withWorking;
        QRect working;
        QRect source;
        QRect element;
        std::vector<std::pair<QRect, bool>> obstacles; // box, visible
        QRect placed;
    };
    const Case cases[] = {
        {"40 x 20 into 100 x 100: 200 wide, moved right by 200", true, QRect(0, 0, 100, 100), QRect(0, 0, 40, 20),
         QRect(), {{QRect(100, 0, 50, 100), true}, {QRect(300, 0, 10, 100), true}}, QRect(400, 0, 200, 100)},
        {"wider than high: the height follows, moved towards the bottom edge", true, QRect(0, 0, 200, 100),
         QRect(0, 0, 40, 10), QRect(), {{QRect(90, 20, 20, 10), true}}, QRect(0, 50, 200, 50)},
        {"a source of no height leaves the proportions", true, QRect(0, 0, 100, 100), QRect(0, 0, 40, 0), QRect(),
         {{QRect(40, 40, 20, 20), true}}, QRect(100, 0, 100, 100)},
        {"no width: one unit a move, one move per object and one more", true, QRect(10, 10, 0, 100),
         QRect(0, 0, 40, 20), QRect(), {{QRect(-1000, -1000, 5000, 5000), true}, {QRect(2000, 2000, 1, 1), true}},
         QRect(13, 10, 0, 100)},
        {"an object not shown is passed over", true, QRect(0, 0, 100, 100), QRect(0, 0, 50, 50), QRect(),
         {{QRect(0, 0, 100, 100), false}}, QRect(0, 0, 100, 100)},
        {"without a working rectangle the element moves by its own width", false, QRect(), QRect(0, 0, 40, 20),
         QRect(0, 0, 30, 30), {{QRect(0, 0, 50, 50), true}}, QRect(60, 0, 30, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingApp app;
        PlacementProbe diagram;
        CLayoutObjectList layout;
        std::vector<std::unique_ptr<CLayoutElement>> obstacles;
        for (const auto& [box, visible] : c.obstacles) {
            obstacles.push_back(std::make_unique<LayoutMatrixSpace::CLayoutInputElement>());
            obstacles.back()->SetRect(box);
            obstacles.back()->SetVisible(visible ? 1 : 0);
            layout.push_back(obstacles.back().get());
        }
        diagram.SetLayoutElementList(&layout);
        LayoutMatrixSpace::CLayoutInputElement source;
        source.SetRect(c.source);
        LayoutMatrixSpace::CLayoutInputElement element;
        element.SetRect(c.element);
        QRect working = c.working;
        CLayoutObjectList copies;

        EXPECT_EQ(PlacementProbe::PlaceElementOnLayout(c.withWorking ? &working : nullptr, &source, &element,
                                                       &diagram, &copies),
                  1);
        EXPECT_EQ(*element.GetRect(), c.placed);
        if (c.withWorking) {
            EXPECT_EQ(working, c.placed);
        }
        EXPECT_EQ(copies, (CLayoutObjectList{&element}));
    }
}

TEST(GraphicModelReplication, PlacingNeedsAnElementADiagramAndAList)
{
    RecordingApp app;
    PlacementProbe diagram;
    CLayoutObjectList list;
    LayoutMatrixSpace::CLayoutInputElement element;
    QRect working(0, 0, 10, 10);
    EXPECT_EQ(PlacementProbe::PlaceElementOnLayout(&working, &element, nullptr, &diagram, &list), 0);
    EXPECT_EQ(PlacementProbe::PlaceElementOnLayout(&working, &element, &element, nullptr, &list), 0);
    EXPECT_EQ(PlacementProbe::PlaceElementOnLayout(&working, &element, &element, &diagram, nullptr), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(working, QRect(0, 0, 10, 10));
}
