#include "TraceRecorder.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace LayoutMatrixSpace;

namespace {

template <class Element>
Element* addTo(CLayoutContainer& container, long id, std::initializer_list<long> subsystems = {},
               elementDbTypes type = 0)
{
    auto* element = new Element;
    element->SetId(id);
    element->SetType(type, nullptr);
    for (long subsystem : subsystems)
        element->GetSBRefs()->IdRefAdd(subsystem);
    container.Add(element);
    element->SetContainer(&container);
    return element;
}

// A cabinet holding input 1, an embedded solution 2 with output 3 and input 4, then input 5;
// element types 11, 47, 12, 11 and 13.
class CabinetTest : public testing::Test
{
protected:
    CabinetTest()
    {
        input1 = addTo<CLayoutInputElement>(cabinet, 1, {10}, 11);
        solution = addTo<CLayoutESSElement>(cabinet, 2, {10, 20}, 47);
        output3 = addTo<CLayoutOutputElement>(*solution, 3, {20}, 12);
        input4 = addTo<CLayoutInputElement>(*solution, 4, {10}, 11);
        input5 = addTo<CLayoutInputElement>(cabinet, 5, {}, 13);
    }

    std::vector<CLayoutElement*> elementsAt(const std::vector<CLayoutContainer::Position>& positions)
    {
        std::vector<CLayoutElement*> elements;
        for (const CLayoutContainer::Position& position : positions)
            elements.push_back(cabinet.GetAt(position));
        return elements;
    }

    CLayoutContainer cabinet;
    CLayoutInputElement* input1;
    CLayoutESSElement* solution;
    CLayoutOutputElement* output3;
    CLayoutInputElement* input4;
    CLayoutInputElement* input5;
};

TEST_F(CabinetTest, FindByIdDescendsIntoNestedContainers)
{
    EXPECT_EQ(cabinet.FindById(1), input1);
    EXPECT_EQ(cabinet.FindById(2), solution);
    EXPECT_EQ(cabinet.FindById(4), input4);
    EXPECT_EQ(cabinet.FindById(5), input5) << "an element after an embedded solution";
    EXPECT_EQ(cabinet.FindById(6), nullptr);
    input5->SetId(-1);
    EXPECT_EQ(cabinet.FindById(-1), nullptr) << "negative ids are never found";
    EXPECT_EQ(cabinet.GetCount(), 3);
    EXPECT_EQ(cabinet.GetContainedElements(), (std::vector<CLayoutElement*>{input1, solution, input5}));
}

TEST_F(CabinetTest, ElementsWithSubsystemRef)
{
    CLayoutObjectList found;
    EXPECT_EQ(cabinet.GetLayoutElementsWithSubsystemRef(10, found, 0), 3);
    EXPECT_EQ(found, (CLayoutObjectList{input1, solution, input4}));
    EXPECT_EQ(cabinet.GetLayoutElementsWithSubsystemRef(20, found, 1), 5);
    EXPECT_EQ(found, (CLayoutObjectList{input1, solution, input4, solution, output3}));
    EXPECT_EQ(cabinet.GetLayoutElementsWithSubsystemRef(99, found, 0), 0) << "emptied even when nothing matches";
    EXPECT_TRUE(found.empty());
}

TEST_F(CabinetTest, CountsByClassAndType)
{
    struct Case
    {
        const CRuntimeClass* runtimeClass;
        int count;
    };
    for (const Case& c : {Case{CLayoutInputElement::staticClass(), 3}, Case{CLayoutOutputElement::staticClass(), 1},
                          Case{CLayoutContainer::staticClass(), 1}, Case{CLayoutElement::staticClass(), 5},
                          Case{CLayoutLogicBlock::staticClass(), 0}, Case{nullptr, 0}}) {
        EXPECT_EQ(cabinet.GetCountOfClass(c.runtimeClass), c.count)
            << (c.runtimeClass ? c.runtimeClass->ClassName() : "null");
    }
    EXPECT_EQ(cabinet.GetCountOfType(11), 2) << "one of them in the embedded solution";
    EXPECT_EQ(cabinet.GetCountOfType(47), 1);
    EXPECT_EQ(cabinet.GetCountOfType(99), 0);
    CLayoutObjectList list{input5};
    EXPECT_EQ(cabinet.GetOfType(11, list), 2);
    EXPECT_EQ(list, (CLayoutObjectList{input5, input1, input4})) << "appended";
}

TEST_F(CabinetTest, ElementsOfClassLookOnlyIntoContainersThatCanHoldThem)
{
    // Not where it belongs: an embedded solution cannot hold logic blocks, so it is not
    // searched for them.
    auto* hidden = addTo<CLayoutLogicBlock>(*solution, 6);
    auto* logic = addTo<CLayoutLogicBlock>(cabinet, 7);
    input5->SetExcludeFromMatrix(1);
    struct Case
    {
        const CRuntimeClass* runtimeClass;
        int includeExcluded;
        CLayoutObjectList expected;
    };
    for (const Case& c :
         {Case{CLayoutLogicBlock::staticClass(), 0, {logic}},
          Case{CLayoutInputElement::staticClass(), 0, {input1, input4}},
          Case{CLayoutInputElement::staticClass(), 1, {input1, input4, input5}},
          Case{CLayoutElement::staticClass(), 0, {input1, solution, output3, input4, hidden, logic}},
          Case{CLayoutResetElement::staticClass(), 1, {}}, Case{nullptr, 1, {}}}) {
        SCOPED_TRACE(c.runtimeClass ? c.runtimeClass->ClassName() : "null");
        CLayoutObjectList list;
        EXPECT_EQ(cabinet.AddElementsOfClassToList(list, c.runtimeClass, c.includeExcluded), int(c.expected.size()));
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(CabinetTest, ElementsFiltered)
{
    input4->SetAccessPointId(3, 0);
    struct Case
    {
        const CRuntimeClass* runtimeClass;
        elementDbTypes type;
        long accessPoint;
        CLayoutObjectList expected;
    };
    for (const Case& c : {Case{CLayoutInputElement::staticClass(), -1, -2, {input1, input4, input5}},
                          Case{CLayoutInputElement::staticClass(), 11, -2, {input1, input4}},
                          Case{CLayoutInputElement::staticClass(), -1, 3, {input4}},
                          Case{CLayoutElement::staticClass(), 12, -1, {output3}},
                          Case{CLayoutLogicBlock::staticClass(), -1, -2, {}}}) {
        SCOPED_TRACE(c.runtimeClass->ClassName());
        CLayoutObjectList list{input1};
        EXPECT_EQ(cabinet.AddElementsFiltered(list, c.runtimeClass, c.type, c.accessPoint), int(c.expected.size()));
        list.pop_front();
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(CabinetTest, IdsOfExactClasses)
{
    input5->SetId(4);
    std::set<long> ids{99};
    const std::set<const CRuntimeClass*> inputsAndSolutions{CLayoutInputElement::staticClass(),
                                                            CLayoutESSElement::staticClass()};
    EXPECT_EQ(cabinet.GetIdsOfType(ids, inputsAndSolutions, 0), 3) << "every match counts, the repeated id too";
    EXPECT_EQ(ids, (std::set<long>{1, 4})) << "emptied first; containers never inserted";
    EXPECT_EQ(cabinet.GetIdsOfType(ids, {CLayoutOutputElement::staticClass()}, 1), 1);
    EXPECT_EQ(ids, (std::set<long>{1, 3, 4}));
    EXPECT_EQ(cabinet.GetIdsOfType(ids, {CLayoutTypedElement::staticClass()}, 0), 0) << "the exact class only";
    EXPECT_TRUE(ids.empty());
}

TEST_F(CabinetTest, DirectElementsWithSubsystemRef)
{
    EXPECT_EQ(elementsAt(cabinet.GetElementsWithSbIdRef(10)), (std::vector<CLayoutElement*>{input1, solution}));
    EXPECT_EQ(elementsAt(cabinet.GetElementsWithSbIdRef(20)), (std::vector<CLayoutElement*>{solution}))
        << "output 3 is nested";
    EXPECT_EQ(elementsAt(cabinet.GetElementsWithSbIdRef(-1)), (std::vector<CLayoutElement*>{input1, solution, input5}));
    EXPECT_TRUE(cabinet.GetElementsWithSbIdRef(30).empty());
    EXPECT_TRUE(cabinet.ContainsSBRefs());

    CLayoutContainer outer;
    auto* nested = addTo<CLayoutESSElement>(outer, 8);
    addTo<CLayoutInputElement>(*nested, 9, {10});
    EXPECT_FALSE(outer.ContainsSBRefs()) << "only the direct elements count";
    nested->IdRefAdd(10);
    EXPECT_TRUE(outer.ContainsSBRefs());
}

TEST_F(CabinetTest, ContainsIOModules)
{
    EXPECT_FALSE(cabinet.ContainsIOModules());
    addTo<CLayoutIOModule>(*solution, 6);
    EXPECT_TRUE(cabinet.ContainsIOModules()) << "found in a nested container";
}

TEST(LayoutContainer, SameTypesAndNumber)
{
    const auto filled = [](std::initializer_list<elementDbTypes> types) {
        auto container = std::make_unique<CLayoutContainer>();
        for (elementDbTypes type : types)
            addTo<CLayoutInputElement>(*container, 1, {}, type);
        return container;
    };
    struct Case
    {
        std::initializer_list<elementDbTypes> mine, theirs;
        bool same;
    };
    for (const Case& c : {Case{{}, {}, true}, Case{{1, 2}, {1, 2}, true}, Case{{1, 2}, {2, 1}, false},
                          Case{{1, 2}, {1, 3}, false}, Case{{1, 2}, {1, 2, 2}, false}, Case{{1}, {}, false}}) {
        EXPECT_EQ(filled(c.mine)->ContainsTheSameTypesAndNum(filled(c.theirs).get()), c.same)
            << c.mine.size() << " and " << c.theirs.size() << " elements";
    }
    EXPECT_FALSE(filled({})->ContainsTheSameTypesAndNum(nullptr));
}

TEST_F(CabinetTest, LinksReachingIn)
{
    CLayoutInputElement outsideInput;
    outsideInput.SetId(1);
    CLayoutOutputElement outsideOutput;
    outsideOutput.SetId(3);
    CLayoutLink outside;
    outside.SetInputElement(&outsideInput);
    outside.SetOutputElement(&outsideOutput);
    EXPECT_FALSE(cabinet.LinkHasReferencesOn(&outside)) << "elements elsewhere that share the ids of held ones";
    CLayoutLink toNested;
    toNested.SetInputElement(&outsideInput);
    toNested.SetOutputElement(output3);
    EXPECT_TRUE(cabinet.LinkHasReferencesOn(&toNested));
    CLayoutLink fromHeld;
    fromHeld.SetInputElement(input5);
    EXPECT_TRUE(cabinet.LinkHasReferencesOn(&fromHeld)) << "an unbound end does not matter";
    EXPECT_FALSE(cabinet.LinkHasReferencesOn(nullptr));
    const CLayoutLink unbound;
    EXPECT_FALSE(cabinet.LinkHasReferencesOn(&unbound));

    EXPECT_FALSE(cabinet.LinkListHasReferencesOn({&outside, input1}));
    EXPECT_TRUE(cabinet.LinkListHasReferencesOn({&outside, input1, &toNested}));
    EXPECT_FALSE(cabinet.LinkListHasReferencesOn({}));
}

TEST_F(CabinetTest, WalkFindAndDelete)
{
    std::vector<CLayoutElement*> walked;
    for (CLayoutContainer::Position position = cabinet.GetHeadPosition(); position != cabinet.Find(nullptr);)
        walked.push_back(cabinet.GetNext(position));
    EXPECT_EQ(walked, cabinet.GetContainedElements());

    const CLayoutContainer::Position none = cabinet.Find(input4);
    EXPECT_THROW(cabinet.GetAt(none), std::invalid_argument) << "nested elements are not direct ones";
    EXPECT_THROW(cabinet.Delete(none), std::invalid_argument);
    EXPECT_EQ(cabinet.Delete(input4), 0);
    EXPECT_EQ(cabinet.Add(nullptr), none) << "nothing to hold";
    const CLayoutContainer::Position second = std::next(cabinet.GetHeadPosition());
    EXPECT_EQ(cabinet.Find(input1, second), none) << "searched from the start position on";
    EXPECT_EQ(cabinet.GetAt(cabinet.Find(input5, second)), input5);

    bool destroyed = false;
    struct Watched : CLayoutOutputElement
    {
        bool* destroyed = nullptr;
        ~Watched() override { *destroyed = true; }
    };
    auto* watched = addTo<Watched>(cabinet, 6);
    watched->destroyed = &destroyed;
    EXPECT_EQ(cabinet.Delete(watched), 1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(cabinet.Delete(cabinet.GetHeadPosition()), 1);
    EXPECT_EQ(cabinet.GetContainedElements(), (std::vector<CLayoutElement*>{solution, input5}));
    cabinet.RemoveAll();
    EXPECT_TRUE(cabinet.IsEmpty());
}

// Copies as the factory does, numbering them from 100; fails from the given call on.
struct NumberingCreator
{
    int failFrom = 0;
    int calls = 0;
    CLayoutElement* operator()(const CLayoutElement* source, CLayoutElement::copyFlags flags)
    {
        if (++calls == failFrom)
            return nullptr;
        CLayoutElement* copy = source->Duplicate(flags);
        copy->SetId(99 + calls);
        return copy;
    }
};

TEST_F(CabinetTest, CopyElementsHoldsEachCopyOnce)
{
    CLayoutContainer destination;
    destination.SetRect(QRect(0, 0, 300, 100));
    CLayoutContainer::ElementCopies copies;
    NumberingCreator creator;
    EXPECT_EQ(cabinet.CopyElements(&destination, CLayoutElement::CopyAll, copies, std::ref(creator)), 5);
    ASSERT_EQ(copies.size(), 5u);
    const std::vector<CLayoutElement*> sources{input1, solution, output3, input4, input5};
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i].first, sources[i]);
        EXPECT_EQ(copies[i].second->GetId(), long(100 + i));
        EXPECT_EQ(copies[i].second->GetType(), sources[i]->GetType());
    }
    EXPECT_EQ(destination.GetContainedElements(),
              (std::vector<CLayoutElement*>{copies[0].second, copies[1].second, copies[4].second}));
    auto* solutionCopy = static_cast<CLayoutContainer*>(copies[1].second);
    EXPECT_EQ(solutionCopy->GetContainedElements(),
              (std::vector<CLayoutElement*>{copies[2].second, copies[3].second}))
        << "the copies made by the creator, not those its duplicate brought";
    EXPECT_EQ(copies[0].second->GetContainer(), &destination);
    EXPECT_EQ(copies[3].second->GetContainer(), solutionCopy);
    EXPECT_EQ(*copies[4].second->GetRect(), QRect(200, 0, 100, 100)) << "the destination laid out";
    EXPECT_EQ(cabinet.GetCount(), 3) << "the source keeps its contents";
}

TEST_F(CabinetTest, CopyElementsStopsAtTheFirstFailureOfItsLevel)
{
    struct Case
    {
        int failingCall;
        const char* trace;
        size_t copied, directCopies;
    };
    // Calls: input 1, the solution, output 3, input 4, input 5.
    for (const Case& c : {Case{2, "CreateFunc: ERROR failed to create element type 47.", 1, 1},
                          Case{3, "CreateFunc: ERROR failed to create element type 12.", 3, 3}}) {
        SCOPED_TRACE(c.failingCall);
        CLayoutContainer destination;
        CLayoutContainer::ElementCopies copies;
        const TraceRecorder trace;
        NumberingCreator creator{c.failingCall};
        EXPECT_EQ(cabinet.CopyElements(&destination, CLayoutElement::CopyAll, copies, std::ref(creator)),
                  int(c.copied));
        EXPECT_EQ(TraceRecorder::lines(), QStringList{c.trace});
        EXPECT_EQ(copies.size(), c.copied);
        EXPECT_EQ(destination.GetCount(), int(c.directCopies)) << "the copies made so far stay";
    }
}

TEST_F(CabinetTest, CopyElementsWithoutDestinationOrCreator)
{
    CLayoutContainer destination;
    auto* held = addTo<CLayoutInputElement>(destination, 7);
    held->SetRect(QRect(1, 2, 3, 4));
    destination.SetRect(QRect(0, 0, 300, 100));
    CLayoutContainer::ElementCopies copies;
    EXPECT_EQ(cabinet.CopyElements(&destination, CLayoutElement::CopyAll, copies, {}), 0);
    EXPECT_EQ(cabinet.CopyElements(nullptr, CLayoutElement::CopyAll, copies, NumberingCreator{}), 0);
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(*held->GetRect(), QRect(1, 2, 3, 4)) << "the destination is not laid out";
}

TEST_F(CabinetTest, DuplicateCopiesTheContents)
{
    cabinet.SetId(30);
    cabinet.SetBkColor(0x00010203);
    cabinet.SetUserCode("CAB");
    const std::unique_ptr<CLayoutElement> copy(cabinet.Duplicate(CLayoutElement::CopyNothing));
    auto* copied = dynamic_cast<CLayoutContainer*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetId(), -1);
    EXPECT_EQ(copied->GetBkColor(), 0x00010203u);
    EXPECT_EQ(copied->GetUserCode(), "CAB");
    ASSERT_EQ(copied->GetCount(), 3);
    const auto elements = copied->GetContainedElements();
    EXPECT_TRUE(elements[1]->IsESSElement());
    for (CLayoutElement* element : elements) {
        EXPECT_EQ(element->GetContainer(), copied);
        EXPECT_EQ(element->GetId(), -1);
    }
    const auto nested = static_cast<CLayoutContainer*>(elements[1])->GetContainedElements();
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_TRUE(nested[0]->IsOutput());
    EXPECT_EQ(nested[0]->GetContainer(), elements[1]);
    EXPECT_EQ(cabinet.FindById(3), output3) << "the source keeps its contents";
}

TEST_F(CabinetTest, RemoveElementPosHandsTheElementBack)
{
    EXPECT_EQ(cabinet.RemoveElementPos(input4), 0) << "held by the nested solution, not the cabinet";
    EXPECT_EQ(cabinet.RemoveElementPos(input5), 1);
    const std::unique_ptr<CLayoutInputElement> owned(input5);
    EXPECT_EQ(cabinet.GetCount(), 2);
    EXPECT_EQ(cabinet.FindById(5), nullptr);
}

TEST_F(CabinetTest, AccessPointAndLabelOptionPropagate)
{
    cabinet.SetAccessPointId(7, 0);
    EXPECT_EQ(cabinet.GetAccessPointId(), 7);
    EXPECT_EQ(input1->GetAccessPointId(), -1) << "without propagation only the cabinet";
    cabinet.SetAccessPointId(8, 1);
    EXPECT_EQ(input1->GetAccessPointId(), 8);
    EXPECT_EQ(input4->GetAccessPointId(), 8) << "through the nested solution";
    cabinet.SetLabelOpt(1);
    EXPECT_EQ(input1->GetLabelOpt(), 1);
    EXPECT_EQ(solution->GetLabelOpt(), 1);
}

TEST_F(CabinetTest, SlotsAlongTheLongerSide)
{
    cabinet.SetRect(QRect(0, 0, 300, 100));
    cabinet.UpdateContainerElementRects();
    EXPECT_EQ(*input1->GetRect(), QRect(0, 0, 100, 100));
    EXPECT_EQ(*solution->GetRect(), QRect(100, 0, 100, 100));
    EXPECT_EQ(*input5->GetRect(), QRect(200, 0, 100, 100));
    EXPECT_EQ(*input4->GetRect(), QRect(100, 0, 100, 50)) << "nested in a column, bottom up";
    EXPECT_EQ(*output3->GetRect(), QRect(100, 50, 100, 50));

    EXPECT_EQ(cabinet.SetHeight(600), 1);
    EXPECT_EQ(*input1->GetRect(), QRect(0, 400, 300, 200)) << "now a column";
    EXPECT_EQ(cabinet.GetRectForElement(5), QRect(0, 0, 300, 200));
}

TEST(LayoutContainer, WhatEachContainerMayHold)
{
    const CLayoutContainer cabinet;
    const CLayoutESSElement solution;
    const CLayoutEMSElement electromechanical;
    struct Case
    {
        const CRuntimeClass* runtimeClass;
        int cabinet, solution, electromechanical;
    };
    for (const Case& c : {Case{nullptr, 0, 0, 0}, Case{CLayoutInputElement::staticClass(), 1, 1, 1},
                          Case{CLayoutOutputElement::staticClass(), 1, 1, 1},
                          Case{CLayoutResetElement::staticClass(), 0, 1, 0},
                          Case{CLayoutLogicBlock::staticClass(), 1, 0, 0},
                          Case{CLayoutEMSElement::staticClass(), 1, 0, 0},
                          Case{CLayoutElement::staticClass(), 0, 0, 0}}) {
        const char* name = c.runtimeClass ? c.runtimeClass->ClassName() : "null";
        EXPECT_EQ(cabinet.CanContainElementsOfClass(c.runtimeClass), c.cabinet) << name;
        EXPECT_EQ(solution.CanContainElementsOfClass(c.runtimeClass), c.solution) << name;
        EXPECT_EQ(electromechanical.CanContainElementsOfClass(c.runtimeClass), c.electromechanical) << name;
    }
}

TEST(LayoutContainer, AssignmentCopiesAll)
{
    CLayoutEMSElement source;
    source.SetId(4);
    source.SetSourceCatalogName("EM catalog");
    source.SetFuncValComment("checked");
    source.IdRefAdd(12);
    addTo<CLayoutInputElement>(source, 5);
    CLayoutEMSElement target;
    addTo<CLayoutOutputElement>(target, 6);
    target = source;
    EXPECT_EQ(target.GetId(), -1);
    EXPECT_EQ(target.GetSourceCatalogName(), "EM catalog");
    EXPECT_EQ(target.GetFuncValComment(), "checked");
    EXPECT_EQ(target.IdRefGetcount(), 0u) << "the subsystem ids are not copied";
    ASSERT_EQ(target.GetCount(), 1);
    EXPECT_TRUE(target.GetContainedElements().front()->IsInput());
    EXPECT_EQ(target.GetContainedElements().front()->GetContainer(), &target);
}

TEST(LayoutContainer, CopyInfoTakesBackgroundAndUserCodeWithLabelColor)
{
    CLayoutContainer source;
    source.SetBkColor(0x00050505);
    source.SetUserCode("K9");
    CLayoutContainer target;
    target.CopyInfo(&source, CLayoutElement::CopyNothing);
    EXPECT_EQ(target.GetBkColor(), 0x00A4A4A4u);
    EXPECT_EQ(target.GetUserCode(), QString());
    target.CopyInfo(&source, CLayoutElement::CopyLabelColor);
    EXPECT_EQ(target.GetBkColor(), 0x00050505u);
    EXPECT_EQ(target.GetUserCode(), "K9");
}

} // namespace
