#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "RecordingApp.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

struct GroupingMatrix : ReqMatrix
{
    using ReqMatrix::GetInpsForModuleIO;
    using ReqMatrix::GetOutsForModuleIO;
    using ReqMatrix::GetOutsForZone;
    explicit GroupingMatrix(CMovrekDoc& document) { m_pDoc = &document; }
};

// A group as the tests compare it: id, kind, grouping object and element ids in order.
using GroupRow = std::tuple<long, int, const CObject*, std::vector<long>>;

std::vector<GroupRow> groupRows(const ReqMatrix::ElementsInGroupList& groups)
{
    std::vector<GroupRow> rows;
    for (const ReqMatrix::ElementsInGroup& group : groups)
        rows.emplace_back(group.groupId, group.groupingKind, group.groupingObject, idsOf(group.elements));
    return rows;
}

struct ReqMatrixGrouping : ::testing::Test
{
    void TearDown() override { project.document.LayoutSetLabelDisplayOpt(0); }

    RecordingApp app;
    MatrixLayout project;
    GroupingMatrix matrix{project.document};
    ReqMatrix::ElementsInGroupList groups;
};

} // namespace

TEST_F(ReqMatrixGrouping, OutputsByAccessPointFollowTheChosenPointsWithTheUnassignedLast)
{
    // A point without outputs or relays of its own never makes a group.
    auto empty = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    empty->SetID(3);
    project.document.GetAccessPointsArray().Add(std::move(empty));

    const GroupRow press{1, GROUP_IO_BY_ACCESS_POINT, project.press, {9001, 10001, 11001}};
    const GroupRow cell{2, GROUP_IO_BY_ACCESS_POINT, project.cell, {9002, 31001}};
    const GroupRow unassigned{-1, GROUP_IO_BY_ACCESS_POINT, nullptr, {38001}};
    const struct
    {
        const char* name;
        std::set<long> chosen;
        std::vector<GroupRow> expected;
    } cases[] = {
        {"none chosen means all", {}, {press, cell, unassigned}},
        {"one chosen", {2}, {cell, unassigned}},
        {"the empty point chosen", {3}, {unassigned}},
        {"no existing point chosen", {7}, {unassigned}},
    };
    for (const auto& c : cases) {
        groups.clear();
        EXPECT_EQ(matrix.GetOutsForZone(&groups, c.chosen), int(c.expected.size())) << c.name;
        EXPECT_EQ(groupRows(groups), c.expected) << c.name;
    }

    // Without outputs of no access point there is no unassigned group.
    project.lamp->SetAccessPointId(2, 0);
    groups.clear();
    EXPECT_EQ(matrix.GetOutsForZone(&groups, {1}), 1);
    EXPECT_EQ(groupRows(groups), std::vector<GroupRow>{press});
}

TEST_F(ReqMatrixGrouping, ElementsByIOModuleKeepTheModuleOrderWithTheUnassignedLast)
{
    EXPECT_EQ(matrix.GetInpsForModuleIO(&groups), 2);
    EXPECT_EQ(groupRows(groups), (std::vector<GroupRow>{{32001, GROUP_IO_BY_MODULE, project.ioModule, {1001, 3001}},
                                                        {-1, GROUP_IO_BY_MODULE, nullptr, {2001}}}));
    groups.clear();
    EXPECT_EQ(matrix.GetOutsForModuleIO(&groups), 2);
    // Unassigned: the auxiliary relays first, then the outputs in the layout's order.
    EXPECT_EQ(groupRows(groups),
              (std::vector<GroupRow>{{32001, GROUP_IO_BY_MODULE, project.ioModule, {9001}},
                                     {-1, GROUP_IO_BY_MODULE, nullptr, {31001, 10001, 11001, 38001, 9002}}}));
}

TEST_F(ReqMatrixGrouping, EveryQueryAppendsToWhatTheListHoldsAndANullListGetsNothing)
{
    using Query = int (*)(GroupingMatrix&, ReqMatrix::ElementsInGroupList*);
    const struct
    {
        const char* name;
        Query query;
        int groupsPerCall;
    } cases[] = {
        {"outputs by access point",
         [](GroupingMatrix& m, ReqMatrix::ElementsInGroupList* l) { return m.GetOutsForZone(l, {}); }, 3},
        {"inputs by module", [](GroupingMatrix& m, ReqMatrix::ElementsInGroupList* l) { return m.GetInpsForModuleIO(l); },
         2},
        {"outputs by module",
         [](GroupingMatrix& m, ReqMatrix::ElementsInGroupList* l) { return m.GetOutsForModuleIO(l); }, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.query(matrix, nullptr), 0) << c.name;
        groups.clear();
        ReqMatrix::ElementsInGroup earlier;
        earlier.groupId = 99;
        groups.push_back(earlier);
        EXPECT_EQ(c.query(matrix, &groups), 1 + c.groupsPerCall) << c.name;
        const std::vector<GroupRow> once = groupRows(groups);
        EXPECT_EQ(c.query(matrix, &groups), 1 + 2 * c.groupsPerCall) << c.name;
        const std::vector<GroupRow> twice = groupRows(groups);
        EXPECT_EQ(std::get<0>(twice.front()), 99) << c.name;
        EXPECT_EQ(std::vector<GroupRow>(twice.begin() + 1 + c.groupsPerCall, twice.end()),
                  std::vector<GroupRow>(once.begin() + 1, once.end()))
            << c.name;
    }
}

TEST(ReqMatrixGroupingOrder, ModuleGroupsFollowTheModulesUserCodesWhenLabelsShowThem)
{
    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout(document);
    auto& first = layout.place<CLayoutIOModule>(10, MatrixTypes::IOModule);
    first.SetUserCode(QStringLiteral("Z9"));
    auto& second = layout.place<CLayoutIOModule>(20, MatrixTypes::IOModule);
    second.SetUserCode(QStringLiteral("A1"));
    layout.link(layout.place<CLayoutInputElement>(1001, MatrixTypes::GuardSwitch), first);
    layout.link(layout.place<CLayoutInputElement>(1002, MatrixTypes::GuardSwitch), second);
    layout.place<CLayoutInputElement>(1003, MatrixTypes::GuardSwitch);
    layout.link(first, layout.place<CLayoutOutputElement>(9001, MatrixTypes::Contactor));
    layout.link(second, layout.place<CLayoutOutputElement>(9002, MatrixTypes::Contactor));
    GroupingMatrix matrix(document);
    // The option is the program's: put back whatever happens.
    const std::unique_ptr<CMovrekDoc, void (*)(CMovrekDoc*)> codesAgain(
        &document, [](CMovrekDoc* d) { d->LayoutSetLabelDisplayOpt(0); });

    const struct
    {
        int labelOption;
        std::vector<long> inputGroups;
        std::vector<long> outputGroups;
    } cases[] = {{0, {10, 20, -1}, {10, 20}}, {1, {20, 10, -1}, {20, 10}}};
    for (const auto& c : cases) {
        document.LayoutSetLabelDisplayOpt(c.labelOption);
        ReqMatrix::ElementsInGroupList inputs;
        ReqMatrix::ElementsInGroupList outputs;
        matrix.GetInpsForModuleIO(&inputs);
        matrix.GetOutsForModuleIO(&outputs);
        std::vector<long> inputIds;
        for (const ReqMatrix::ElementsInGroup& group : inputs)
            inputIds.push_back(group.groupId);
        std::vector<long> outputIds;
        for (const ReqMatrix::ElementsInGroup& group : outputs)
            outputIds.push_back(group.groupId);
        EXPECT_EQ(inputIds, c.inputGroups) << c.labelOption;
        EXPECT_EQ(outputIds, c.outputGroups) << c.labelOption;
    }
}
