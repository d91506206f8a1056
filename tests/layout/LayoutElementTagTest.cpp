#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

struct TagCase
{
    long id;
    const char* userCode;
    int preferUserCode;
    long containerId; // -1: no container
    const char* tag;
};

class ComposeTag : public testing::TestWithParam<TagCase>
{
};

TEST_P(ComposeTag, OfAnElement)
{
    const TagCase& c = GetParam();
    CLayoutInputElement element;
    element.SetId(c.id);
    element.SetUserCode(c.userCode);
    CLayoutContainer container;
    container.SetId(c.containerId);
    EXPECT_EQ(element.ComposeTag(c.preferUserCode, c.containerId >= 0 ? &container : nullptr), c.tag);
}

INSTANTIATE_TEST_SUITE_P(Variants, ComposeTag,
                         testing::Values(TagCase{12, "B1", 1, 5, "B1"}, TagCase{12, "", 1, 5, "0005.12"},
                                         TagCase{12, "B1", 0, 5, "0005.12"}, TagCase{12, "B1", 0, -1, "12"},
                                         TagCase{12, "", 1, -1, "12"}, TagCase{-1, "", 0, -1, "-1"},
                                         TagCase{12345, "", 0, 123456, "123456.12345"}));

TEST(ComposeTag, PlainElementHasNoUserCode)
{
    CLayoutElement element;
    element.SetId(7);
    element.SetUserCode("ignored");
    EXPECT_EQ(element.ComposeTag(1, nullptr), "7");
}

// The classes that keep a user code tag alike.
template <class Element>
class NumberedTag : public testing::Test
{
};
using ClassesWithUserCode = testing::Types<CLayoutInputElement, CLayoutContainer>;
TYPED_TEST_SUITE(NumberedTag, ClassesWithUserCode);

TYPED_TEST(NumberedTag, FourDigitsAndUserCode)
{
    TypeParam element;
    QString tag;
    element.GetTagId(tag, 1);
    EXPECT_EQ(tag, "-001");
    element.SetId(12);
    element.GetTagId(tag, 1);
    EXPECT_EQ(tag, "0012");
    element.SetUserCode("B1");
    element.GetTagId(tag, 1);
    EXPECT_EQ(tag, "0012,B1");
    element.GetTagId(tag, 0);
    EXPECT_EQ(tag, "0012");
    element.GetTagId(tag);
    EXPECT_EQ(tag, "12") << "the virtual tag is the plain id";
}

TEST(ContainerTag, SubTagOfAnElement)
{
    CLayoutContainer container;
    container.SetId(12);
    QString tag;
    container.GetSubTagId(5, tag);
    EXPECT_EQ(tag, "0012.5");
}

} // namespace
