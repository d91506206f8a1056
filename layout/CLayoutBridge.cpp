#include "layout/CLayoutBridge.h"

#include "layout/LinksOfElement.h"
#include "platform/CArchive.h"

#include <algorithm>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutBridge, CLayoutTypedElement, 2)

CLayoutBridge::CLayoutBridge()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutBridge)

void CLayoutBridge::Serialize(CArchive& ar)
{
    CLayoutTypedElement::Serialize(ar);
    ar.SerializeClass(CLayoutBridge::staticClass());
}

void CLayoutBridge::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElementWithLabel::CopyInfo(source, flags);
}

quint32 CLayoutBridge::GetUsedInputs(const CLayoutObjectList* links) const
{
    return quint32(std::ranges::count_if(linksOf(*this, links), [](const CLayoutLink* link) {
        const CLayoutElement* source = link->GetInputElement();
        return source && (source->IsInput() || source->IsReset());
    }));
}

quint32 CLayoutBridge::GetUsedOutputs(const CLayoutObjectList* links) const
{
    return quint32(std::ranges::count_if(linksOf(*this, links), [](const CLayoutLink* link) {
        const CLayoutElement* target = link->GetOutputElement();
        return link->GetInputElement() && target && (target->IsInput() || target->IsOutput());
    }));
}

int CLayoutBridge::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && (target->IsInput() || target->IsReset() || target->IsOutput() || target->IsSafetyRelay()) ? 1 : 0;
}

int CLayoutBridge::IsFullyConnected() const
{
    const quint32 links = quint32(GetLinkCount());
    return links > 0 && links == GetMaxInputs() + GetmaxOutputs() ? 1 : 0;
}

} // namespace LayoutMatrixSpace
