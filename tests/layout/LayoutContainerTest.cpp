#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

template <class Element>
Element* addTo(CLayoutContainer& container, long id, std::initializer_list<long> subsystems = {})
{
    auto* element = new Element;
    element->SetId(id);
    for (long subsystem : subsystems)
        element->GetSBRefs()->IdRefAdd(subsystem);
    container.Add(element);
    element->SetContainer(&container);
    return element;
}

// A cabinet holding input 1, an embedded solution 2 with output 3 and input 4, then input 5.
class CabinetTest : public testing::Test
{
protected:
    CabinetTest()
    {
        input1 = addTo<CLayoutInputElement>(cabinet, 1, {10});
        solution = addTo<CLayoutESSElement>(cabinet, 2, {10, 20});
        output3 = addTo<CLayoutOutputElement>(*solution, 3, {20});
        input4 = addTo<CLayoutInputElement>(*solution, 4, {10});
        input5 = addTo<CLayoutInputElement>(cabinet, 5);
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
