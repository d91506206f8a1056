#pragma once

#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// A layout built by a test, owning its elements and links. Links are made, bound to their ends
// and deleted the way the project document does it.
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

    // A link once the source is known: both ends attached, the link appended to the link list
    // and its position added to the link lists of both ends.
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

    // Joins a and b, the first that may be the source of a link to the other being the
    // source. A feedback link leaves an IO module, any other link an auxiliary relay, only
    // as target. A link touching an IO module occupies its signals: inSignals inputs for an
    // input, one for a reset; otherwise outOption 0 one output, 2 two outputs, 1 a feedback
    // input. Null when neither may be the source, when the two are joined by a link of that
    // type already, or when the IO module's signals cannot be given.
    LayoutMatrixSpace::CLayoutLink* AddLink(LayoutMatrixSpace::CLayoutElement* a, LayoutMatrixSpace::CLayoutElement* b,
                                            LayoutMatrixSpace::CLayoutLink::eSWType type
                                            = LayoutMatrixSpace::CLayoutLink::SwitchedOnLink,
                                            quint32 inSignals = 1, unsigned outOption = 0)
    {
        if (!a || !b)
            return nullptr;
        LayoutMatrixSpace::CLayoutElement* source = a;
        LayoutMatrixSpace::CLayoutElement* target = b;
        if (!a->CanBeLinkedTo(b)) {
            if (!b->CanBeLinkedTo(a))
                return nullptr;
            std::swap(source, target);
        }
        if (type == LayoutMatrixSpace::CLayoutLink::FeedbackLink ? source->IsIOModule()
                                                                 : source->IsAuxRelay() && target->IsIOModule())
            std::swap(source, target);
        if (joined(source, target, type))
            return nullptr;
        LayoutMatrixSpace::CLayoutLink& made = link(*source, *target);
        made.SetFirstContainerId(-1);
        made.SetSubElementId(-1);
        made.SetSWType(type);
        if (made.HasIOModule() && !prepareLinkIO(inSignals, outOption, made)) {
            DeleteLink(&made);
            return nullptr;
        }
        return &made;
    }

    // Both ends forget the link before it is destroyed.
    void DeleteLink(LayoutMatrixSpace::CLayoutLink* link)
    {
        const auto position = std::ranges::find(m_links, link);
        if (position == m_links.end())
            return;
        for (LayoutMatrixSpace::CLayoutElement* end : {link->GetInputElement(), link->GetOutputElement()}) {
            if (end)
                end->DeleteLink(position);
        }
        m_links.erase(position);
        delete link;
    }

    LayoutMatrixSpace::CLayoutObjectList* links() { return &m_links; }
    const LayoutMatrixSpace::CLayoutObjectList* links() const { return &m_links; }

private:
    bool joined(const LayoutMatrixSpace::CLayoutElement* source, const LayoutMatrixSpace::CLayoutElement* target,
                LayoutMatrixSpace::CLayoutLink::eSWType type) const
    {
        return std::ranges::any_of(m_links, [&](const LayoutMatrixSpace::CLayoutObject* object) {
            const auto* link = static_cast<const LayoutMatrixSpace::CLayoutLink*>(object);
            const LayoutMatrixSpace::CLayoutElement* from = link->GetInputElement();
            const LayoutMatrixSpace::CLayoutElement* to = link->GetOutputElement();
            return link->GetSWType() == type && ((from == source && to == target) || (from == target && to == source));
        });
    }

    static int prepareLinkIO(quint32 inSignals, unsigned outOption, LayoutMatrixSpace::CLayoutLink& link)
    {
        using LayoutMatrixSpace::CLayoutLink;
        const LayoutMatrixSpace::CLayoutElement* source = link.GetInputElement();
        const LayoutMatrixSpace::CLayoutElement* target = link.GetOutputElement();
        quint32 inputs = 0;
        quint32 outputs = 0;
        CLayoutLink::eSWType type = CLayoutLink::IOLink;
        if (source->IsInput()) {
            inputs = inSignals;
        } else if (source->IsReset()) {
            inputs = 1;
        } else if (!target->IsOutput() && !target->IsIOModule() && !target->IsAuxRelay()) {
            return 0;
        } else if (outOption == 0 || outOption == 2) {
            outputs = outOption == 0 ? 1 : 2;
        } else if (outOption == 1) {
            inputs = 1;
            type = CLayoutLink::FeedbackLink;
        } else {
            return 0;
        }
        link.SetIOInConsume(inputs);
        link.SetIOOutConsume(outputs);
        link.SetSWType(type);
        return 1;
    }

    std::vector<std::unique_ptr<LayoutMatrixSpace::CLayoutElement>> m_elements;
    LayoutMatrixSpace::CLayoutObjectList m_links;
};
