#include "document/CMovrekDoc.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

CLayoutElement* CMovrekDoc::LayoutFindElementById(long id) const
{
    // The graphic model looks through the document's layout list the same way.
    return PLDiagram.FindLayoutElementByLayoutId(id);
}

int CMovrekDoc::GetLayoutElementLstOfType(qint16 type, CLayoutObjectList& list) const
{
    int count = 0;
    for (CLayoutObject* object : LayoutObjects) {
        if (!object->IsLayoutElement())
            continue;
        auto* element = static_cast<CLayoutElement*>(object);
        if (element->IsType(type)) {
            list.push_back(element);
            ++count;
        }
        if (element->IsContainer())
            count += static_cast<CLayoutContainer*>(element)->GetOfType(type, list);
    }
    return count;
}

int CMovrekDoc::LayoutGetAllElementsOfClass(CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                            int includeExcluded, int append) const
{
    if (!append)
        list.clear();
    for (CLayoutObject* object : LayoutObjects) {
        const bool element = object->IsLayoutElement();
        if (object->IsKindOf(runtimeClass)
            && (includeExcluded || !element || !static_cast<CLayoutElement*>(object)->IsExcludedFromMatrix()))
            list.push_back(object);
        if (element && object->IsContainer())
            static_cast<CLayoutContainer*>(object)->AddElementsOfClassToList(list, runtimeClass, 1);
    }
    return int(list.size());
}
