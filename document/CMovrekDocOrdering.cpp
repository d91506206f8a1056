#include "document/CMovrekDoc.h"
#include "document/cmpIOModules.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutIOModule;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

// Named, so that the keys stay apart from the helpers of the document's other sources.
namespace ElementOrderKeys {

// Below every id: what has no id of its own sorts before the elements.
constexpr qint64 NoIdKey = std::numeric_limits<qint64>::min();

qint64 idKeyOfElement(const CLayoutElement* element)
{
    return element ? qint64(element->GetId()) : NoIdKey;
}

qint64 containerAdjustedId(const CLayoutElement& element)
{
    const CLayoutElement* container = element.GetContainer();
    return qint64(element.GetId()) + (container ? qint64(container->GetId()) : 0);
}

// The access point in the high half, the id in the low half, both taken unsigned, so an
// element on no access point (-1) follows all others.
qint64 accessPointAndIdKey(const CLayoutElement& element)
{
    const quint64 key = (quint64(quint32(element.GetAccessPointId())) << 32) | quint32(element.GetId());
    // Shifted into the signed range, keeping the unsigned order.
    return qint64(key ^ (quint64(1) << 63));
}

qint64 logicElementKey(const CLayoutElement& element)
{
    if (element.IsIOModule())
        return containerAdjustedId(element);
    if (element.IsPLC() || element.IsSafetyRelay())
        return element.GetId();
    return 0;
}

qint64 orderKey(const CLayoutObject* object, CMovrekDoc::ElementOrder order)
{
    if (!object || !object->IsLayoutElement())
        return NoIdKey;
    const auto& element = static_cast<const CLayoutElement&>(*object);
    switch (order) {
    case CMovrekDoc::ElementOrder::ByAccessPointAndId:
        return accessPointAndIdKey(element);
    case CMovrekDoc::ElementOrder::ByContainerAdjustedId:
        return containerAdjustedId(element);
    case CMovrekDoc::ElementOrder::ByLogicElementKey:
        return logicElementKey(element);
    case CMovrekDoc::ElementOrder::ById:
        break;
    }
    return element.GetId();
}

} // namespace ElementOrderKeys

// std::list::sort is stable and moves no element to another node, so what holds a position
// in the list keeps it. A list in order already, as every save finds it, is only looked at.
int CMovrekDoc::SortElementList(CLayoutObjectList& list, ElementOrder order)
{
    const auto before = [order](const CLayoutObject* a, const CLayoutObject* b) {
        return ElementOrderKeys::orderKey(a, order) < ElementOrderKeys::orderKey(b, order);
    };
    if (!std::is_sorted(list.begin(), list.end(), before))
        list.sort(before);
    return int(list.size());
}

int CMovrekDoc::SortElementListByOutputFirst(CLayoutObjectList& list)
{
    CLayoutObjectList outputs;
    for (auto position = list.begin(); position != list.end();) {
        const auto next = std::next(position);
        if (*position && (*position)->IsOutput())
            outputs.splice(outputs.end(), list, position);
        position = next;
    }
    list.splice(list.begin(), outputs);
    return int(list.size());
}

int CMovrekDoc::SortLogicListByOutput(LayoutMatrixSpace::LayoutElementAndContainerList& list)
{
    list.sort([](const LayoutMatrixSpace::LayoutElementAndContainer& a,
                 const LayoutMatrixSpace::LayoutElementAndContainer& b) {
        return ElementOrderKeys::idKeyOfElement(a.element) < ElementOrderKeys::idKeyOfElement(b.element);
    });
    return int(list.size());
}

// Modules of one user code, or of one id, are told apart by id and then by address: the
// groups are map keys, and two modules taken as equal would lose one module's group.
bool LayoutMatrixSpace::cmpIOModules::operator()(const CLayoutIOModule* a, const CLayoutIOModule* b) const
{
    if (!a || !b)
        return std::greater<const CLayoutIOModule*>()(a, b);
    if (CMovrekDoc::LayoutGetLabelDisplayOpt()) {
        const QString codeA = a->GetUserCode();
        const QString codeB = b->GetUserCode();
        if (codeA != codeB)
            return codeA < codeB;
    }
    if (a->GetId() != b->GetId())
        return a->GetId() < b->GetId();
    return std::less<const CLayoutIOModule*>()(a, b);
}
