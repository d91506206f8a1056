#include "controls/LayoutPropertyTable.h"

#include "layout/CLayoutElement.h"
#include "layout/CLayoutObject.h"
#include "layout/CLayoutTypedElement.h"

namespace CustomUICtrls {

const std::array<LayoutPropertyEntry, 19>& LayoutPropertyTable()
{
    using namespace LayoutMatrixSpace;
    using T = PropertyValueType;
    const CRuntimeClass* object = CLayoutObject::staticClass();
    const CRuntimeClass* element = CLayoutElement::staticClass();
    static const std::array<LayoutPropertyEntry, 19> table{{
        {1, T::Bool, object},
        {2, T::I4, object},
        {3, T::I4, object},
        {4, T::I4, object},
        {5, T::I4, object},
        {6, T::I4, element},
        {7, T::I4, element},
        {8, T::I4, element},
        {9, T::BStr, element},
        {10, T::BStr, element},
        {11, T::BStr, element},
        {12, T::BStr, element},
        {13, T::UI2, element},
        {14, T::Bool, element},
        {15, T::BStr, element},
        {16, T::I4, element},
        {17, T::I4, CLayoutTypedElement::staticClass()},
        {18, T::BStr, element},
        {0, T::Empty, nullptr},
    }};
    return table;
}

const LayoutPropertyEntry* LayoutPropertyEntryOf(int id)
{
    const auto& table = LayoutPropertyTable();
    return id >= 1 && id < int(table.size()) ? &table[id - 1] : nullptr;
}

} // namespace CustomUICtrls
