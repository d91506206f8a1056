#pragma once

#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutObjectList.h"

#include <algorithm>
#include <utility>

namespace LinkFixture {

using namespace LayoutMatrixSpace;

// The project's link list, with links made, bound to their ends and deleted the way the
// project document does it. The list owns its links.
class LinkedLayout
{
public:
    LinkedLayout() = default;
    LinkedLayout(const LinkedLayout&) = delete;
    LinkedLayout& operator=(const LinkedLayout&) = delete;
    // The elements may be gone by now: their lists are not touched.
    ~LinkedLayout()
    {
        for (CLayoutObject* link : links)
            delete link;
    }

    // Joins a and b, the first that may be the source of a link to the other being the
    // source. A feedback link leaves an IO module, any other link an auxiliary relay, only
    // as target. A link touching an IO module occupies its signals: inSignals inputs for an
    // input, one for a reset; otherwise outOption 0 one output, 2 two outputs, 1 a feedback
    // input. Null when neither may be the source, when the two are joined by a link of that
    // type already, or when the IO module's signals cannot be given.
    CLayoutLink* AddLink(CLayoutElement* a, CLayoutElement* b, CLayoutLink::eSWType type = CLayoutLink::SwitchedOnLink,
                         quint32 inSignals = 1, unsigned outOption = 0)
    {
        if (!a || !b)
            return nullptr;
        CLayoutElement* source = a;
        CLayoutElement* target = b;
        if (!a->CanBeLinkedTo(b)) {
            if (!b->CanBeLinkedTo(a))
                return nullptr;
            std::swap(source, target);
        }
        if (type == CLayoutLink::FeedbackLink ? source->IsIOModule() : source->IsAuxRelay() && target->IsIOModule())
            std::swap(source, target);
        if (joined(source, target, type))
            return nullptr;
        auto* link = new CLayoutLink;
        link->SetFirstContainerId(-1);
        link->SetSubElementId(-1);
        link->SetInputElement(source);
        link->SetOutputElement(target);
        link->SetSWType(type);
        const CLayoutObjectList::iterator position = links.insert(links.end(), link);
        source->AddLink(position);
        target->AddLink(position);
        if (link->HasIOModule() && !prepareLinkIO(inSignals, outOption, *link)) {
            DeleteLink(link);
            return nullptr;
        }
        return link;
    }

    // Both ends forget the link before it is destroyed.
    void DeleteLink(CLayoutLink* link)
    {
        const auto position = std::ranges::find(links, link);
        if (position == links.end())
            return;
        for (CLayoutElement* end : {link->GetInputElement(), link->GetOutputElement()}) {
            if (end)
                end->DeleteLink(position);
        }
        links.erase(position);
        delete link;
    }

    CLayoutObjectList links;

private:
    bool joined(const CLayoutElement* source, const CLayoutElement* target, CLayoutLink::eSWType type) const
    {
        return std::ranges::any_of(links, [&](const CLayoutObject* object) {
            const auto* link = static_cast<const CLayoutLink*>(object);
            const CLayoutElement* from = link->GetInputElement();
            const CLayoutElement* to = link->GetOutputElement();
            return link->GetSWType() == type && ((from == source && to == target) || (from == target && to == source));
        });
    }

    static int prepareLinkIO(quint32 inSignals, unsigned outOption, CLayoutLink& link)
    {
        const CLayoutElement* source = link.GetInputElement();
        const CLayoutElement* target = link.GetOutputElement();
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
};

} // namespace LinkFixture
