#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace LayoutMatrixSpace;
using Flags = CLayoutElement::copyFlags;

namespace {

using Make = std::function<std::unique_ptr<CLayoutElement>()>;

template <class Element>
Make maker()
{
    return [] { return std::make_unique<Element>(); };
}

CAccesoryList& accessoriesOf(CLayoutElement& element)
{
    auto* list = dynamic_cast<CAccesoryList*>(&element);
    EXPECT_NE(list, nullptr);
    return *list;
}

// An element of the class with one accessory.
std::unique_ptr<CLayoutElement> withAccessory(const Make& make)
{
    std::unique_ptr<CLayoutElement> element = make();
    auto record = std::make_unique<CProductGenericData>();
    record->SetReference(QStringLiteral("BR-1"));
    record->SetQuantity(2);
    accessoriesOf(*element).Add(std::move(record));
    return element;
}

struct ClassRow
{
    const char* name;
    Make make;
    // Copies take the accessories even without CopyAccessories.
    bool duplicateAlwaysCopies;
    // CopyInfo takes them from any element that has some, not only from its own class.
    bool infoFromAnyHolder;
};

void PrintTo(const ClassRow& row, std::ostream* out)
{
    *out << row.name;
}

class ElementAccessories : public testing::TestWithParam<ClassRow>
{
};

TEST_P(ElementAccessories, DuplicateCopiesThemByFlag)
{
    const ClassRow& row = GetParam();
    const std::unique_ptr<CLayoutElement> source = withAccessory(row.make);
    for (const Flags flags : {Flags::CopyAll, Flags(Flags::CopyAll & ~Flags::CopyAccessories)}) {
        SCOPED_TRACE(flags);
        const std::unique_ptr<CLayoutElement> copy(source->Duplicate(flags));
        ASSERT_NE(copy, nullptr);
        const CAccesoryList& copied = accessoriesOf(*copy);
        const bool expected = (flags & Flags::CopyAccessories) || row.duplicateAlwaysCopies;
        ASSERT_EQ(copied.GetAccesoriesEntries(), expected ? 1 : 0);
        if (expected) {
            EXPECT_EQ((*copied.begin())->GetReference(), QStringLiteral("BR-1"));
            EXPECT_NE(copied.begin()->get(), accessoriesOf(*source).begin()->get()) << "a copy owns its records";
        }
    }
}

TEST_P(ElementAccessories, CopyInfoTakesThemByFlagFromTheRightSources)
{
    const ClassRow& row = GetParam();
    const std::unique_ptr<CLayoutElement> sameClass = withAccessory(row.make);
    // A holder of another class than the row's.
    const std::unique_ptr<CLayoutElement> otherClass =
        withAccessory(std::string(row.name) == "CLayoutInputElement" ? maker<CLayoutOutputElement>()
                                                                     : maker<CLayoutInputElement>());
    struct InfoCase
    {
        const char* what;
        const CLayoutElement* source;
        Flags flags;
        bool copied;
    };
    const InfoCase cases[] = {
        {"same class, flag set", sameClass.get(), Flags::CopyAll, true},
        {"same class, flag clear", sameClass.get(), Flags(Flags::CopyAll & ~Flags::CopyAccessories), false},
        {"other class", otherClass.get(), Flags::CopyAll, row.infoFromAnyHolder},
        {"no source", nullptr, Flags::CopyAll, false},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CLayoutElement> target = row.make();
        target->CopyInfo(c.source, c.flags);
        EXPECT_EQ(accessoriesOf(*target).GetAccesoriesEntries(), c.copied ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutElements, ElementAccessories,
                         testing::Values(ClassRow{"CLayoutInputElement", maker<CLayoutInputElement>(), false, false},
                                         ClassRow{"CLayoutOutputElement", maker<CLayoutOutputElement>(), false, false},
                                         ClassRow{"CLayoutAuxRelay", maker<CLayoutAuxRelay>(), true, false},
                                         ClassRow{"CLayoutSafetyRelay", maker<CLayoutSafetyRelay>(), false, true},
                                         ClassRow{"CLayoutPLC", maker<CLayoutPLC>(), false, false},
                                         ClassRow{"CLayoutIOModule", maker<CLayoutIOModule>(), false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementAccessories, ContainersCopyThemWithTheirContents)
{
    CLayoutContainer source;
    auto record = std::make_unique<CProductGenericData>();
    record->SetReference(QStringLiteral("CAB-1"));
    source.CAccesoryList::Add(std::move(record));
    auto* held = new CLayoutInputElement;
    held->SetContainer(&source);
    source.Add(held);

    const std::unique_ptr<CLayoutElement> copy(source.Duplicate(Flags::CopyNothing));
    auto* container = dynamic_cast<CLayoutContainer*>(copy.get());
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->GetAccesoriesEntries(), 1);
    EXPECT_EQ((*container->CAccesoryList::begin())->GetReference(), QStringLiteral("CAB-1"));
    EXPECT_EQ(container->GetCount(), 1);

    CLayoutContainer target;
    target.CopyInfo(&source, Flags::CopyAll);
    EXPECT_EQ(target.GetAccesoriesEntries(), 0) << "accessories are not descriptive information of a container";
}

} // namespace
