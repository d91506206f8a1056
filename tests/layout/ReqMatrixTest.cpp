#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/ReqMatrix.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

using Group = ReqMatrix::ElementsInGroup;

TEST(ReqMatrixGroups, CopiesShareTheElementsButNotTheList)
{
    CLayoutIOModule module;
    CLayoutInputElement first;
    CLayoutInputElement second;
    const Group empty;
    EXPECT_EQ(empty.groupId, -1);
    EXPECT_EQ(empty.groupingObject, nullptr);
    EXPECT_TRUE(empty.elements.empty());

    Group working;
    working.groupId = 7;
    working.groupingKind = 1;
    working.groupingObject = &module;
    working.elements = {&first, &second};

    ReqMatrix::ElementsInGroupList groups;
    groups.push_back(working);
    Group copy = working;
    // A builder empties and refills its working group between appends.
    working.elements.clear();
    working.groupId = -1;
    copy.elements.pop_back();

    ASSERT_EQ(groups.size(), 1u);
    const Group& appended = groups.front();
    EXPECT_EQ(appended.groupId, 7);
    EXPECT_EQ(appended.groupingKind, 1);
    EXPECT_EQ(appended.groupingObject, &module);
    EXPECT_EQ(appended.elements, (CLayoutObjectList{&first, &second}));
    EXPECT_EQ(copy.elements, CLayoutObjectList{&first});
    EXPECT_EQ(copy.groupingObject, &module);
}

} // namespace
