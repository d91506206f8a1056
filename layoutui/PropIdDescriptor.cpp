#include "layoutui/PropIdDescriptor.h"

#include "layout/CLayoutElement.h"
#include "layout/CLayoutObject.h"
#include "layout/CLayoutTypedElement.h"

#include <QMetaType>

namespace PropertyPanels {

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutTypedElement;

// The value types are those the layout classes validate: the visible flag a short, the
// exclusion a boolean, colours unsigned.
const PropIdDescriptor PropIdDescriptors[PropIdDescriptorCount] = {
    {0, QMetaType::UnknownType, nullptr},
    {1, QMetaType::Short, CLayoutObject::staticClass()},
    {2, QMetaType::Int, CLayoutObject::staticClass()},
    {3, QMetaType::Int, CLayoutObject::staticClass()},
    {4, QMetaType::Int, CLayoutObject::staticClass()},
    {5, QMetaType::Int, CLayoutObject::staticClass()},
    {6, QMetaType::UInt, CLayoutElement::staticClass()},
    {7, QMetaType::Int, CLayoutElement::staticClass()},
    {8, QMetaType::QString, CLayoutElement::staticClass()},
    {9, QMetaType::QString, CLayoutElement::staticClass()},
    {10, QMetaType::QString, CLayoutElement::staticClass()},
    {11, QMetaType::QString, CLayoutElement::staticClass()},
    {12, QMetaType::QString, CLayoutElement::staticClass()},
    {13, QMetaType::QString, CLayoutElement::staticClass()},
    {14, QMetaType::Bool, CLayoutElement::staticClass()},
    {15, QMetaType::QString, CLayoutElement::staticClass()},
    {16, QMetaType::UInt, CLayoutElement::staticClass()},
    {17, QMetaType::QString, CLayoutTypedElement::staticClass()},
    {18, QMetaType::QString, CLayoutElement::staticClass()},
    {19, QMetaType::UnknownType, nullptr},
};

} // namespace PropertyPanels
