#include "layout/drawing/CVisFilter.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLegend.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutShape.h"

#include "LayoutArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace LayoutMatrixSpace;
using LayoutArchiveTest::layoutFixture;

namespace {

std::vector<int> visibleTypes(const CVisFilter& filter)
{
    std::vector<int> types;
    for (int type = -2; type <= 40; ++type)
        if (filter.IsVisible(qint16(type)))
            types.push_back(type);
    return types;
}

QByteArray storedFilter(CVisFilter& filter)
{
    return storedBytes([&](CArchive& ar) { filter.Serialize(ar); });
}

void loadFilter(CVisFilter& filter, const QByteArray& bytes)
{
    loadBytes(bytes, [&](CArchive& ar) {
        filter.Serialize(ar);
        return 0;
    });
}

TEST(VisFilter, TypesAreShownOnceAndHiddenOnce)
{
    CVisFilter filter;
    EXPECT_EQ(filter.IsVisible(12), 0);
    filter.SetVisible(12, 1);
    filter.SetVisible(12, 1);
    EXPECT_EQ(filter.IsVisible(12), 1);
    filter.SetVisible(12, 0);
    EXPECT_EQ(filter.IsVisible(12), 0);

    filter.SetVisible(3, 7);
    filter.SetVisible(-1, 1);
    EXPECT_EQ(visibleTypes(filter), (std::vector<int>{-1, 3}));
    filter.Clear();
    EXPECT_TRUE(visibleTypes(filter).empty());
}

TEST(VisFilter, ElementsFollowTheirTypeOtherObjectsKeepTheirFlag)
{
    std::vector<std::unique_ptr<CLayoutObject>> owned;
    const auto add = [&](CLayoutObject* object) {
        owned.emplace_back(object);
        return object;
    };
    auto* input = static_cast<CLayoutElement*>(add(new CLayoutInputElement));
    input->SetType(2, nullptr);
    auto* output = static_cast<CLayoutElement*>(add(new CLayoutOutputElement));
    output->SetType(5, nullptr);
    CLayoutObject* link = add(new CLayoutLink);
    CLayoutObject* shape = add(new CLayoutShape);
    CLayoutObject* legend = add(new CLayoutLegend);
    CLayoutObjectList objects;
    for (const auto& object : owned)
        objects.push_back(object.get());

    CVisFilter filter;
    filter.UpdateElements(&objects);
    EXPECT_EQ(input->IsVisible(), 0);
    EXPECT_EQ(output->IsVisible(), 0);
    for (CLayoutObject* kept : {link, shape, legend})
        EXPECT_EQ(kept->IsVisible(), 1);

    filter.SetVisible(5, 1);
    filter.UpdateElements(&objects);
    EXPECT_EQ(input->IsVisible(), 0);
    EXPECT_EQ(output->IsVisible(), 1);
    filter.UpdateElements(nullptr);
}

TEST(VisFilterArchive, TypesAreWrittenInAscendingOrder)
{
    CVisFilter filter;
    filter.SetVisible(3, 1);
    filter.SetVisible(1, 1);
    const QByteArray bytes = layoutFixture(QStringLiteral("visfilter.hex"));
    EXPECT_EQ(storedFilter(filter), bytes);

    CVisFilter read;
    read.SetVisible(20, 1);
    loadFilter(read, bytes);
    EXPECT_EQ(visibleTypes(read), (std::vector<int>{1, 3}));

    // Written by hand: three types, one of them twice.
    CVisFilter repeated;
    loadFilter(repeated, hexBytes("ffff0200 0a00 4356697346696c746572 03000000 0300 0100 0300"));
    EXPECT_EQ(visibleTypes(repeated), (std::vector<int>{1, 3}));
    EXPECT_EQ(storedFilter(repeated), bytes);
}

TEST(VisFilterArchive, ShortRecordsFailAndLeaveTheFilterAsItWas)
{
    const QByteArray bytes = layoutFixture(QStringLiteral("visfilter.hex"));
    LayoutArchiveTest::expectEveryTruncatedCopyFails(bytes, "visfilter.hex", [](CArchive& ar) {
        CVisFilter filter;
        filter.SetVisible(7, 1);
        try {
            filter.Serialize(ar);
        } catch (const CArchiveException&) {
            EXPECT_EQ(visibleTypes(filter), std::vector<int>{7});
            throw;
        }
    });
}

} // namespace
