#include "LayoutArchiveTestSupport.h"
#include "LayoutFixtures.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CProductGenericData.h"

#include <gtest/gtest.h>

#include <QColor>

#include <memory>

using namespace LayoutArchiveTest;

namespace {

// The fixtures are the records of tests/data/layout/make-container-fixtures.py.
const char* const ContainerFixtures[] = {"container-2.bin", "container-3.bin",
                                         "container-4.bin", "solution-1.bin",
                                         "solution-2.bin",  "electromechanical-solution.bin"};

std::unique_ptr<CLayoutContainer> readContainer(const char* file)
{
    return readElement<CLayoutContainer>(::layoutFixture(file));
}

std::vector<long> idsOf(const CLayoutContainer& container)
{
    std::vector<long> ids;
    for (const CLayoutElement* element : container.GetContainedElements()) {
        EXPECT_EQ(element->GetContainer(), &container) << element->GetId();
        ids.push_back(element->GetId());
    }
    return ids;
}

TEST(LayoutContainerArchive, CabinetsOfEachSchema)
{
    struct Case
    {
        const char* file;
        const char* userCode;
        int accessories;
        std::vector<long> ids;
    };
    for (const Case& c : {Case{"container-2.bin", "", 0, {8}}, Case{"container-3.bin", "K1", 0, {8}},
                          Case{"container-4.bin", "K1", 1, {8, 9, 11}}}) {
        SCOPED_TRACE(c.file);
        const auto cabinet = readContainer(c.file);
        ASSERT_NE(cabinet, nullptr);
        EXPECT_EQ(cabinet->GetRuntimeClass(), CLayoutContainer::staticClass());
        EXPECT_EQ(*cabinet->GetRect(), QRect(10, 20, 300, 100));
        EXPECT_EQ(cabinet->GetId(), 7);
        EXPECT_EQ(cabinet->GetAccessPointId(), 3);
        EXPECT_EQ(cabinet->GetType(), 40);
        EXPECT_EQ(cabinet->GetDescription(), "Cabinet");
        EXPECT_EQ(cabinet->GetLocationName(), "Hall 2");
        EXPECT_EQ(cabinet->GetLabelColor(), 0x00112233u);
        EXPECT_EQ(cabinet->GetBkColor(), 0x00445566u);
        EXPECT_EQ(cabinet->GetUserCode(), c.userCode);
        ASSERT_EQ(cabinet->GetAccesoriesEntries(), c.accessories);
        if (c.accessories) {
            EXPECT_EQ((*cabinet->CAccesoryList::begin())->GetDescription(), "Gland");
            EXPECT_EQ((*cabinet->CAccesoryList::begin())->GetQuantity(), 2u);
        }
        EXPECT_EQ(idsOf(*cabinet), c.ids);
        EXPECT_EQ(cabinet->GetContainedElements().front()->GetDescription(), "Door switch");
    }
}

TEST(LayoutContainerArchive, CabinetHoldingAnEmbeddedSolution)
{
    const auto cabinet = readContainer("container-4.bin");
    ASSERT_NE(cabinet, nullptr);
    auto* solution = dynamic_cast<CLayoutESSElement*>(cabinet->FindById(9));
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->GetContainer(), cabinet.get());
    EXPECT_EQ(idsOf(*solution), std::vector<long>{10});
    EXPECT_EQ(solution->IdRefGetSet(), (std::set<long>{5, 9}));
    EXPECT_EQ(cabinet->FindById(10)->GetType(), 12);
}

TEST(LayoutContainerArchive, EmbeddedSolutionsOfEachSchema)
{
    struct Case
    {
        const char* file;
        const CRuntimeClass* runtimeClass;
        const char* catalog;
        bool ownPicture;
    };
    for (const Case& c :
         {Case{"solution-1.bin", CLayoutESSElement::staticClass(), "Safety catalog", true},
          Case{"solution-2.bin", CLayoutESSElement::staticClass(), "Safety catalog", false},
          Case{"electromechanical-solution.bin", CLayoutEMSElement::staticClass(), "", false}}) {
        SCOPED_TRACE(c.file);
        const auto read = readContainer(c.file);
        auto* solution = dynamic_cast<CLayoutESSElement*>(read.get());
        ASSERT_NE(solution, nullptr);
        EXPECT_EQ(solution->GetRuntimeClass(), c.runtimeClass);
        EXPECT_EQ(solution->GetCatalogGUID(), QUuid("{12345678-9abc-def0-0102-030405060708}"));
        EXPECT_EQ(solution->GetSourceCatalogName(), c.catalog);
        EXPECT_EQ(solution->GetFuncvalidation(), 1);
        EXPECT_EQ(solution->GetDrawingValidation(), 0);
        EXPECT_EQ(solution->GetSoftValidation(), 1);
        EXPECT_EQ(solution->GetFuncValComment(), "checked");
        EXPECT_EQ(solution->GetTestOtherComment(), "see report");
        EXPECT_TRUE(solution->GetValidationParams().empty());
        EXPECT_EQ(solution->IdRefGetSet(), (std::set<long>{5, 9}));
        EXPECT_EQ(solution->GetContainedElements().size(), 1u);
        EXPECT_EQ(solution->GetContainedElements().front()->GetContainer(), solution);
        EXPECT_EQ(solution->IsBitmapGeneric(), c.ownPicture ? 0 : 1);
        if (c.ownPicture) {
            ASSERT_NE(solution->GetImage(), nullptr);
            EXPECT_EQ(solution->GetImage()->size(), QSize(2, 1));
            EXPECT_EQ(solution->GetImage()->pixelColor(0, 0), QColor(Qt::red));
        }
    }
}

TEST(LayoutContainerArchive, CurrentRecordsWriteBackByteForByte)
{
    for (const char* file : {"container-4.bin", "solution-2.bin", "electromechanical-solution.bin"}) {
        SCOPED_TRACE(file);
        const auto read = readContainer(file);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(storedElement(*read), ::layoutFixture(file));
    }
}

TEST(LayoutContainerArchive, ShortRecordsFailWithTheArchiveError)
{
    for (const char* file : ContainerFixtures)
        expectEveryTruncatedCopyFails(::layoutFixture(file), file);
}

// The container's level alone, as its Serialize writes it.
QByteArray containerLevels(CLayoutContainer& container)
{
    return storedBytes([&](CArchive& ar) { container.Serialize(ar); });
}

TEST(LayoutContainerArchive, ContentsThatFailToLoadLeaveNothing)
{
    CLayoutContainer stored;
    for (long id : {1, 2}) {
        auto* element = new CLayoutElement;
        element->SetId(id);
        stored.Add(element);
    }
    const QByteArray bytes = containerLevels(stored);

    CLayoutContainer loaded;
    loaded.Add(new CLayoutElement);
    // Cut inside the second element: the first was read whole.
    const ReadFailure failure = readFailure(bytes.left(bytes.size() - 3), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(failure.cause, CArchiveException::endOfFile);
    EXPECT_TRUE(loaded.IsEmpty()) << "neither the old contents nor those read stay";
}

TEST(LayoutContainerArchive, NullEntriesOfTheContentsAreDropped)
{
    CLayoutContainer empty;
    CLayoutContainer holdingOne;
    auto* element = new CLayoutElement;
    element->SetId(4);
    holdingOne.Add(element);
    const QByteArray one = containerLevels(holdingOne);
    // The count ends the empty container's level; the element follows it.
    const qsizetype countAt = containerLevels(empty).size() - 2;
    const QByteArray withNulls = one.left(countAt) + hexBytes("0300 0000") + one.mid(countAt + 2) + hexBytes("0000");

    CLayoutContainer loaded;
    loadBytes(withNulls, [&](CArchive& ar) {
        loaded.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(idsOf(loaded), std::vector<long>{4});
}

// Containers each holding the next, innermost first.
std::unique_ptr<CLayoutContainer> nested(int depth)
{
    auto outer = std::make_unique<CLayoutContainer>();
    for (int level = 1; level < depth; ++level) {
        auto next = std::make_unique<CLayoutContainer>();
        outer->SetContainer(next.get());
        next->Add(outer.release());
        outer = std::move(next);
    }
    return outer;
}

TEST(LayoutContainerArchive, NestingBeyondWhatTheLayoutHoldsIsRefused)
{
    for (int depth : {8, 9}) {
        SCOPED_TRACE(depth);
        const auto outer = nested(depth);
        const CArchiveException::Cause cause = failureCause([&] { readElement<CLayoutContainer>(storedElement(*outer)); });
        EXPECT_EQ(cause, depth == 8 ? CArchiveException::none : CArchiveException::badClass);
    }
}

} // namespace
