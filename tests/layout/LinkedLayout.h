#pragma once

#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"

#include <memory>
#include <vector>

// A layout built by a test, owning its elements and links. A link is made as the document
// makes one once it knows which end is the source: both ends attached, the link appended to
// the link list and its position added to the link lists of both ends.
class LinkedLayout
{
public:
    LinkedLayout() = default;
    LinkedLayout(const LinkedLayout&) = delete;
    LinkedLayout& operator=(const LinkedLayout&) = delete;
    ~LinkedLayout()
    {
        for (LayoutMatrixSpace::CLayoutObject* link : m_links)
            delete link;
    }

    template <class Element>
    Element& add(long id)
    {
        auto element = std::make_unique<Element>();
        element->SetId(id);
        Element& added = *element;
        m_elements.push_back(std::move(element));
        return added;
    }

    LayoutMatrixSpace::CLayoutLink& link(LayoutMatrixSpace::CLayoutElement& source,
                                         LayoutMatrixSpace::CLayoutElement& target)
    {
        auto* link = new LayoutMatrixSpace::CLayoutLink;
        link->SetInputElement(&source);
        link->SetOutputElement(&target);
        m_links.push_back(link);
        const auto position = std::prev(m_links.end());
        source.AddLink(position);
        target.AddLink(position);
        return *link;
    }

    const LayoutMatrixSpace::CLayoutObjectList* links() const { return &m_links; }

private:
    std::vector<std::unique_ptr<LayoutMatrixSpace::CLayoutElement>> m_elements;
    LayoutMatrixSpace::CLayoutObjectList m_links;
};
