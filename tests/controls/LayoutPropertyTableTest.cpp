#include "controls/LayoutPropertyTable.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutObject.h"
#include "layout/CLayoutTypedElement.h"

#include <gtest/gtest.h>

using namespace CustomUICtrls;

TEST(LayoutPropertyTable, EachIdHasItsKindAndClassAndAnEmptyEntryEndsTheTable)
{
    using T = PropertyValueType;
    const auto object = LayoutMatrixSpace::CLayoutObject::staticClass();
    const auto element = LayoutMatrixSpace::CLayoutElement::staticClass();
    const auto typed = LayoutMatrixSpace::CLayoutTypedElement::staticClass();
    const struct
    {
        T type;
        const CRuntimeClass* layoutClass;
    } expected[] = {
        {T::Bool, object},  {T::I4, object},    {T::I4, object},    {T::I4, object},   {T::I4, object},
        {T::I4, element},   {T::I4, element},   {T::I4, element},   {T::BStr, element}, {T::BStr, element},
        {T::BStr, element}, {T::BStr, element}, {T::UI2, element},  {T::Bool, element}, {T::BStr, element},
        {T::I4, element},   {T::I4, typed},     {T::BStr, element},
    };
    ASSERT_EQ(LayoutPropertyTable().size(), 19u);
    for (int id = 1; id <= 18; ++id) {
        SCOPED_TRACE(id);
        const LayoutPropertyEntry* entry = LayoutPropertyEntryOf(id);
        ASSERT_EQ(entry, &LayoutPropertyTable()[id - 1]);
        EXPECT_EQ(entry->id, id);
        EXPECT_EQ(entry->type, expected[id - 1].type);
        EXPECT_EQ(entry->layoutClass, expected[id - 1].layoutClass);
    }
    const LayoutPropertyEntry& last = LayoutPropertyTable().back();
    EXPECT_EQ(last.id, 0);
    EXPECT_EQ(last.type, T::Empty);
    EXPECT_EQ(last.layoutClass, nullptr);
    EXPECT_EQ(int(T::BStr), 8);
    EXPECT_EQ(int(T::UI2), 18);
    for (const int id : {0, 19, -1})
        EXPECT_EQ(LayoutPropertyEntryOf(id), nullptr) << id;
}
