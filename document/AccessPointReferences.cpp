#include "document/AccessPointReferences.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"

void MoveLayoutDevices(const CMovrekDoc& document, int from, int to)
{
    if (from <= 0)
        return;
    LayoutMatrixSpace::CLayoutObjectList elements;
    document.LayoutGetAllElementsOfClass(elements, LayoutMatrixSpace::CLayoutElement::staticClass(), 1, 0);
    for (LayoutMatrixSpace::CLayoutObject* object : elements) {
        auto* element = static_cast<LayoutMatrixSpace::CLayoutElement*>(object);
        if (element->GetAccessPointId() == from)
            element->SetAccessPointId(to, 0);
    }
}
