#pragma once

#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"

#include <iterator>
#include <vector>

// The element types the layout fixtures place.
namespace LayoutFixtureTypes {
enum : qint16 {
    InputType = 3, OutputType, LogicType, RelayType, ContainerType, PLCType,
    IOModuleType = 10, ESSType, AuxRelayType, BridgeType, ResetType,
};
} // namespace LayoutFixtureTypes

// The ids of the list in its order, 0 for an object that is no element.
inline std::vector<long> idsOf(const LayoutMatrixSpace::CLayoutObjectList& list)
{
    std::vector<long> ids;
    for (const LayoutMatrixSpace::CLayoutObject* object : list)
        ids.push_back(object->IsLayoutElement() ? static_cast<const LayoutMatrixSpace::CLayoutElement*>(object)->GetId()
                                                : 0);
    return ids;
}

// Places elements and links on a document's layout as the document keeps them: the document
// owns the top-level elements and every link, a container owns what it holds, and both ends
// of a link record its position in the document's link list.
class DocumentLayoutBuilder
{
public:
    explicit DocumentLayoutBuilder(CMovrekDoc& document) : m_document(document) {}

    // The element of the id and type, its id marked in use in its type's sequence.
    template <class Element>
    Element& place(long id, qint16 type, LayoutMatrixSpace::CLayoutContainer* container = nullptr)
    {
        auto* element = new Element;
        element->SetId(id);
        element->SetType(type, nullptr);
        if (container) {
            container->Add(element);
            element->SetContainer(container);
        } else {
            m_document.GetLayoutElementLst().push_back(element);
        }
        m_document.GetLayoutIdGenerator().MarkID(type, id);
        return *element;
    }

    LayoutMatrixSpace::CLayoutLink& link(LayoutMatrixSpace::CLayoutElement& source,
                                         LayoutMatrixSpace::CLayoutElement& target)
    {
        auto* link = new LayoutMatrixSpace::CLayoutLink;
        link->SetInputElement(&source);
        link->SetOutputElement(&target);
        link->SetFirstContainerId(-1);
        link->SetSubElementId(-1);
        LayoutMatrixSpace::CLayoutObjectList& links = m_document.GetLayoutLinkLst();
        links.push_back(link);
        source.AddLink(std::prev(links.end()));
        target.AddLink(std::prev(links.end()));
        return *link;
    }

private:
    CMovrekDoc& m_document;
};
