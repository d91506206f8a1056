#include "document/CMovrekDoc.h"
#include "document/cmpIOModules.h"

#include "DocumentLayoutBuilder.h"
#include "RecordingApp.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

using namespace LayoutFixtureTypes;

// The label option is one for the whole program: every test leaves it as it found it.
class OrderingTest : public ::testing::Test
{
protected:
    void TearDown() override { document.LayoutSetLabelDisplayOpt(0); }

    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
};

struct OrderCase
{
    const char* name;
    CMovrekDoc::ElementOrder order;
    // Places the elements and gives the list to sort, in placement order.
    std::function<CLayoutObjectList(DocumentLayoutBuilder&)> build;
    std::vector<long> expected;
};

CLayoutObjectList inputsOnAccessPoints(DocumentLayoutBuilder& layout)
{
    CLayoutObjectList list;
    for (const auto& [id, accessPoint] : std::vector<std::pair<long, int>>{{1, 10}, {2, -1}, {5, 2}, {3, 2}, {4, 10}}) {
        auto& input = layout.place<CLayoutInputElement>(id, InputType);
        input.SetAccessPointId(accessPoint, 0);
        list.push_back(&input);
    }
    return list;
}

CLayoutObjectList outputsInAndOutOfContainer(DocumentLayoutBuilder& layout)
{
    auto& cabinet = layout.place<CLayoutContainer>(100, ContainerType);
    CLayoutObjectList list{&layout.place<CLayoutOutputElement>(5, OutputType, &cabinet),
                           &layout.place<CLayoutOutputElement>(120, OutputType),
                           &layout.place<CLayoutOutputElement>(50, OutputType)};
    return list;
}

CLayoutObjectList logicElements(DocumentLayoutBuilder& layout)
{
    auto& cabinet = layout.place<CLayoutContainer>(8, ContainerType);
    CLayoutObjectList list{&layout.place<CLayoutPLC>(30, PLCType),
                           &layout.place<CLayoutIOModule>(10, IOModuleType, &cabinet),
                           &layout.place<CLayoutSafetyRelay>(20, RelayType),
                           &layout.place<CLayoutESSElement>(40, ESSType),
                           &layout.place<CLayoutIOModule>(16, IOModuleType)};
    return list;
}

const OrderCase OrderCases[] = {
    // Access point 2 before 10 (not text order), none (-1) last, ids within one access point.
    {"ByAccessPointAndId", CMovrekDoc::ElementOrder::ByAccessPointAndId, inputsOnAccessPoints, {3, 5, 1, 4, 2}},
    {"ByIdIgnoresAccessPoints", CMovrekDoc::ElementOrder::ById, inputsOnAccessPoints, {1, 2, 3, 4, 5}},
    // Output 5 inside container 100 sorts as 105: after 50, before 120.
    {"ByContainerAdjustedId", CMovrekDoc::ElementOrder::ByContainerAdjustedId, outputsInAndOutOfContainer,
     {50, 5, 120}},
    {"ByIdIgnoresContainers", CMovrekDoc::ElementOrder::ById, outputsInAndOutOfContainer, {5, 50, 120}},
    // The embedded solution (key 0) first; the module in container 8 sorts as 18.
    {"ByLogicElementKey", CMovrekDoc::ElementOrder::ByLogicElementKey, logicElements, {40, 16, 10, 20, 30}},
};

class ElementOrderTest : public OrderingTest, public ::testing::WithParamInterface<OrderCase>
{};

TEST_P(ElementOrderTest, OrdersByTheRuleKey)
{
    CLayoutObjectList list = GetParam().build(layout);
    EXPECT_EQ(CMovrekDoc::SortElementList(list, GetParam().order), int(GetParam().expected.size()));
    EXPECT_EQ(idsOf(list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ElementOrderTest, ::testing::ValuesIn(OrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderingTest, DocumentListIsOrderedByIdWithObjectsWithoutIdFirstAndPositionsKept)
{
    layout.place<CLayoutOutputElement>(120, OutputType);
    auto* shape = new CLayoutShape;
    document.GetLayoutElementLst().push_back(shape);
    auto& input = layout.place<CLayoutInputElement>(7, InputType);
    auto& cabinet = layout.place<CLayoutContainer>(60, ContainerType);
    layout.place<CLayoutOutputElement>(3, OutputType, &cabinet);
    CLayoutObjectList& list = document.GetLayoutElementLst();
    const auto inputPosition = std::prev(list.end(), 2);
    ASSERT_EQ(*inputPosition, &input);

    EXPECT_EQ(CMovrekDoc::SortElementList(list), 4);

    EXPECT_EQ(idsOf(list), (std::vector<long>{0, 7, 60, 120}));
    EXPECT_EQ(list.front(), shape);
    // Contents stay in their container.
    EXPECT_EQ(cabinet.GetCount(), 1);
    EXPECT_EQ(*inputPosition, &input);
    EXPECT_EQ(std::next(inputPosition), std::next(list.begin(), 2));
}

TEST_F(OrderingTest, OutputsFirstKeepsTheOrderOfEachPart)
{
    CLayoutObjectList list{&layout.place<CLayoutInputElement>(1, InputType),
                           &layout.place<CLayoutOutputElement>(2, OutputType),
                           &layout.place<CLayoutLogicBlock>(3, LogicType),
                           &layout.place<CLayoutOutputElement>(4, OutputType)};

    EXPECT_EQ(CMovrekDoc::SortElementListByOutputFirst(list), 4);

    EXPECT_EQ(idsOf(list), (std::vector<long>{2, 4, 1, 3}));
}

TEST_F(OrderingTest, LogicRecordsFollowTheIdOfTheirElement)
{
    auto& late = layout.place<CLayoutOutputElement>(70, OutputType);
    auto& early = layout.place<CLayoutInputElement>(6, InputType);
    LayoutElementAndContainerList records{{nullptr, &late, nullptr, 1}, {nullptr, &early, nullptr, 2}, {}};

    EXPECT_EQ(CMovrekDoc::SortLogicListByOutput(records), 3);

    std::vector<const CLayoutElement*> elements;
    std::vector<long> numbers;
    for (const LayoutElementAndContainer& record : records) {
        elements.push_back(record.element);
        numbers.push_back(record.number);
    }
    EXPECT_EQ(elements, (std::vector<const CLayoutElement*>{nullptr, &early, &late}));
    EXPECT_EQ(numbers, (std::vector<long>{0, 2, 1}));
}

// Module keys in the map that groups elements by IO module, in map order.
std::vector<QString> moduleKeys(const IOModuleElementMap& groups)
{
    std::vector<QString> keys;
    for (const auto& [module, members] : groups)
        keys.push_back(module ? module->GetUserCode() + QLatin1Char('#') + QString::number(module->GetId())
                              : QStringLiteral("none"));
    return keys;
}

struct ModuleOrderCase
{
    const char* name;
    int labelOption;
    std::vector<QString> expected;
};

// IO9 has id 11 and IO10 id 12; AB and ab differ only in case.
const ModuleOrderCase ModuleOrderCases[] = {
    {"ByIdWithTagLabels", 0, {"IO9#11", "IO10#12", "ab#13", "AB#14", "IO10#15", "none"}},
    // Text order: IO10 before IO9, upper case before lower case; one code kept apart by id.
    {"ByUserCodeWithUserCodeLabels", 1, {"AB#14", "IO10#12", "IO10#15", "IO9#11", "ab#13", "none"}},
};

class ModuleOrderTest : public OrderingTest, public ::testing::WithParamInterface<ModuleOrderCase>
{};

TEST_P(ModuleOrderTest, OrdersModulesAndPutsTheNullKeyLast)
{
    document.LayoutSetLabelDisplayOpt(GetParam().labelOption);
    IOModuleElementMap groups;
    groups[nullptr];
    for (const auto& [id, code] : std::vector<std::pair<long, const char*>>{
             {15, "IO10"}, {11, "IO9"}, {14, "AB"}, {12, "IO10"}, {13, "ab"}}) {
        auto& module = layout.place<CLayoutIOModule>(id, IOModuleType);
        module.SetUserCode(QString::fromLatin1(code));
        groups[&module];
    }

    EXPECT_EQ(moduleKeys(groups), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(LabelOptions, ModuleOrderTest, ::testing::ValuesIn(ModuleOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderingTest, NullModuleNeverComesFirst)
{
    auto& module = layout.place<CLayoutIOModule>(1, IOModuleType);
    const cmpIOModules before;
    EXPECT_TRUE(before(&module, nullptr));
    EXPECT_FALSE(before(nullptr, &module));
    EXPECT_FALSE(before(nullptr, nullptr));
    EXPECT_FALSE(before(&module, &module));
}

} // namespace
