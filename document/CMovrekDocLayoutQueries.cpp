// The document's read-only queries for sets of layout elements: by id, type, class and PLC.
#include "document/CMovrekDoc.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"

#include <algorithm>
#include <iterator>

using LayoutMatrixSpace::CLayoutAuxRelay;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutIOModule;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutOutputElement;
using LayoutMatrixSpace::CLayoutPLC;
using LayoutMatrixSpace::CLayoutSafetyRelay;
using LayoutMatrixSpace::CLayoutTypedElement;

namespace {

// The PLC an element is assigned to; -1 for none and for the kinds that have no PLC.
long assignedPLC(const CLayoutElement& element)
{
    if (element.IsTypedElement())
        return static_cast<const CLayoutTypedElement&>(element).GetPLC();
    if (element.IsIOModule())
        return static_cast<const CLayoutIOModule&>(element).GetPLC();
    return -1;
}

bool isIncluded(const CLayoutElement& element) { return !element.IsExcludedFromMatrix(); }

} // namespace

// ---------------------------------------------------------------- walks

void CMovrekDoc::forEachElementOneLevel(const std::function<void(CLayoutElement&)>& visit) const
{
    for (CLayoutObject* object : LayoutObjects) {
        if (!object->IsLayoutElement())
            continue;
        auto& element = static_cast<CLayoutElement&>(*object);
        visit(element);
        if (element.IsContainer()) {
            for (CLayoutElement* inside : static_cast<const CLayoutContainer&>(element).GetContainedElements())
                visit(*inside);
        }
    }
}

int CMovrekDoc::collectOneLevel(CLayoutObjectList& list, const std::function<bool(const CLayoutElement&)>& take) const
{
    const size_t before = list.size();
    forEachElementOneLevel([&](CLayoutElement& element) {
        if (take(element))
            list.push_back(&element);
    });
    return int(list.size() - before);
}

int CMovrekDoc::collectWithContents(CLayoutObjectList& list, const std::function<bool(const CLayoutElement&)>& take,
                                    const std::function<void(const CLayoutContainer&)>& addContents) const
{
    const size_t before = list.size();
    for (CLayoutObject* object : LayoutObjects) {
        if (!object->IsLayoutElement())
            continue;
        auto* element = static_cast<CLayoutElement*>(object);
        if (take(*element))
            list.push_back(element);
        if (element->IsContainer())
            addContents(static_cast<const CLayoutContainer&>(*element));
    }
    return int(list.size() - before);
}

int CMovrekDoc::collectForPLC(long plcId, CLayoutObjectList& list,
                              const std::function<bool(const CLayoutElement&)>& kind, const ElementsByPLC* byPLC) const
{
    list.clear();
    if (!byPLC)
        return collectOneLevel(
            list, [&](const CLayoutElement& element) { return kind(element) && assignedPLC(element) == plcId; });
    if (const auto assigned = byPLC->find(plcId); assigned != byPLC->end())
        std::ranges::copy_if(assigned->second, std::back_inserter(list),
                             [&](const CLayoutObject* element) { return kind(*static_cast<const CLayoutElement*>(element)); });
    return int(list.size());
}

CMovrekDoc::ElementsByPLC CMovrekDoc::LayoutGetElementsByPLC() const
{
    ElementsByPLC byPLC;
    forEachElementOneLevel([&](CLayoutElement& element) {
        if (const long plcId = assignedPLC(element); plcId != -1)
            byPLC[plcId].push_back(&element);
    });
    return byPLC;
}

// ---------------------------------------------------------------- element lookups

CLayoutElement* CMovrekDoc::LayoutFindElementById(long id) const
{
    // The graphic model looks through the document's layout list the same way.
    return PLDiagram.FindLayoutElementByLayoutId(id);
}

CLayoutPLC* CMovrekDoc::LayoutGetPLCById(long id) const
{
    CLayoutObjectList plcs;
    LayoutGetPLCLst(plcs);
    const auto found = std::ranges::find_if(
        plcs, [id](const CLayoutObject* plc) { return static_cast<const CLayoutPLC*>(plc)->GetId() == id; });
    return found == plcs.end() ? nullptr : static_cast<CLayoutPLC*>(*found);
}

int CMovrekDoc::LayoutHasAtLeastOnePLC() const
{
    CLayoutObjectList plcs;
    return LayoutGetPLCLst(plcs) > 0 ? 1 : 0;
}

int CMovrekDoc::IsElemenOfTypeOnLayout(qint16 type) const
{
    return std::ranges::any_of(LayoutObjects,
                               [type](const CLayoutObject* object) {
                                   return object->IsLayoutElement()
                                       && static_cast<const CLayoutElement*>(object)->IsType(type);
                               })
        ? 1
        : 0;
}

int CMovrekDoc::GetLayoutElementCountOfType(qint16 type) const
{
    CLayoutObjectList elements;
    return GetLayoutElementLstOfType(type, elements);
}

int CMovrekDoc::GetLayoutElementLstOfType(qint16 type, CLayoutObjectList& list) const
{
    return collectWithContents(
        list, [type](const CLayoutElement& element) { return element.IsType(type); },
        [&](const CLayoutContainer& container) { container.GetOfType(type, list); });
}

CLayoutObjectList::iterator CMovrekDoc::LayoutGetLinkPos(const CLayoutLink* link)
{
    if (!link)
        return LayoutLinks.end();
    return std::ranges::find(LayoutLinks, static_cast<const CLayoutObject*>(link));
}

// ---------------------------------------------------------------- class and kind collections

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

int CMovrekDoc::LayoutGetRuntimeElements(CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                         int includeExcluded) const
{
    list.clear();
    for (CLayoutObject* object : LayoutObjects) {
        const bool element = object->IsLayoutElement();
        if (object->IsKindOf(runtimeClass)) {
            if (includeExcluded || !element || !static_cast<CLayoutElement*>(object)->IsExcludedFromMatrix())
                list.push_back(object);
        } else if (element && object->IsContainer()) {
            static_cast<CLayoutContainer*>(object)->AddElementsOfClassToList(list, runtimeClass, includeExcluded);
        }
    }
    return SortElementList(list);
}

int CMovrekDoc::LayoutGetIOModules(CLayoutObjectList& list) const
{
    return LayoutGetRuntimeElements(list, CLayoutIOModule::staticClass(), 1);
}

int CMovrekDoc::LayoutGetElementsFiltered(CLayoutObjectList& list, const CRuntimeClass* runtimeClass, qint16 type,
                                          long filter) const
{
    list.clear();
    return collectWithContents(
        list, [&](const CLayoutElement& element) { return element.FilterMatch(runtimeClass, type, filter); },
        [&](const CLayoutContainer& container) { container.AddElementsFiltered(list, runtimeClass, type, filter); });
}

int CMovrekDoc::LayoutGetPLCLst(CLayoutObjectList& list) const
{
    list.clear();
    return collectOneLevel(list, [](const CLayoutElement& element) { return element.IsPLC() != 0; });
}

int CMovrekDoc::LayoutGetSafetyRelayLst(CLayoutObjectList& list) const
{
    list.clear();
    return collectOneLevel(list, [](const CLayoutElement& element) { return element.IsSafetyRelay() != 0; });
}

int CMovrekDoc::LayoutGetInputElements(CLayoutObjectList& list, int orderByAccessPoint,
                                       int includeExcludedInContainers) const
{
    list.clear();
    collectWithContents(
        list, [](const CLayoutElement& element) { return element.IsInput() && isIncluded(element); },
        [&](const CLayoutContainer& container) {
            container.AddElementsOfClassToList(list, CLayoutInputElement::staticClass(), includeExcludedInContainers);
        });
    return orderByAccessPoint ? SortElementList(list, ElementOrder::ByAccessPointAndId) : SortElementList(list);
}

int CMovrekDoc::LayoutGetOutputElements(CLayoutObjectList& list, int sort, int includeExcluded) const
{
    LayoutGetAllElementsOfClass(list, CLayoutOutputElement::staticClass(), includeExcluded, 0);
    if (sort && !list.empty())
        SortElementList(list, ElementOrder::ByContainerAdjustedId);
    return int(list.size());
}

int CMovrekDoc::LayoutGetAuxRelaysElements(CLayoutObjectList& list, int append) const
{
    if (!append)
        list.clear();
    collectOneLevel(list, [](const CLayoutElement& element) { return element.IsAuxRelay() && isIncluded(element); });
    return SortElementList(list, ElementOrder::ByContainerAdjustedId);
}

int CMovrekDoc::LayoutGetAuxRelaysWorkingAsOutputs(CLayoutObjectList& list, int append) const
{
    if (!append)
        list.clear();
    collectOneLevel(list, [this](const CLayoutElement& element) {
        return element.IsAuxRelay() && isIncluded(element)
            && static_cast<const CLayoutAuxRelay&>(element).WorksAsOutput(&LayoutLinks);
    });
    return SortElementList(list, ElementOrder::ByContainerAdjustedId);
}

int CMovrekDoc::LayoutGetLogicElements(CLayoutObjectList& list) const
{
    list.clear();
    collectOneLevel(list, [](const CLayoutElement& element) { return element.IsLogicSB() != 0; });
    return SortElementList(list, ElementOrder::ByLogicElementKey);
}

int CMovrekDoc::GetNonLinkedLogicBlocksWithPLC(CLayoutObjectList& list) const
{
    list.clear();
    for (CLayoutObject* object : LayoutObjects) {
        if (object->IsLogicBlock() && static_cast<const CLayoutLogicBlock*>(object)->GetPLC() == -1)
            list.push_back(object);
    }
    return int(list.size());
}

// ---------------------------------------------------------------- elements of a PLC

int CMovrekDoc::LayoutGetLinkElementsForPLC(long plcId, CLayoutObjectList& list, const ElementsByPLC* byPLC) const
{
    return collectForPLC(
        plcId, list, [](const CLayoutElement& element) { return element.IsTypedElement() != 0; }, byPLC);
}

int CMovrekDoc::LayoutGetInputsForPLC(long plcId, CLayoutObjectList& list, const ElementsByPLC* byPLC) const
{
    return collectForPLC(plcId, list, [](const CLayoutElement& element) { return element.IsInput() != 0; }, byPLC);
}

int CMovrekDoc::LayoutGetIOModulesForPLC(long plcId, CLayoutObjectList& list) const
{
    return collectForPLC(plcId, list, [](const CLayoutElement& element) { return element.IsIOModule() != 0; });
}

int CMovrekDoc::LayoutGetIOsForPLC(long plcId, CLayoutObjectList& list, int withAuxRelays) const
{
    return collectForPLC(plcId, list, [withAuxRelays](const CLayoutElement& element) {
        return element.IsInput() || element.IsOutput() || (withAuxRelays && element.IsAuxRelay());
    });
}

int CMovrekDoc::LayoutGetOutputsForPLC(long plcId, CLayoutObjectList& list, int withAuxRelays,
                                       const ElementsByPLC* byPLC) const
{
    return collectForPLC(
        plcId, list,
        [withAuxRelays](const CLayoutElement& element) {
            return element.IsOutput() || (withAuxRelays && element.IsAuxRelay());
        },
        byPLC);
}

int CMovrekDoc::GetPLCsForElementList(const CLayoutObjectList& elements, std::set<CLayoutPLC*>& plcs) const
{
    const auto addPLCOf = [&](const CLayoutElement& element) {
        const long plcId = assignedPLC(element);
        if (plcId == -1)
            return;
        if (CLayoutPLC* plc = LayoutGetPLCById(plcId))
            plcs.insert(plc);
    };
    for (const CLayoutObject* object : elements) {
        if (!object || !object->IsLayoutElement())
            continue;
        const auto& element = static_cast<const CLayoutElement&>(*object);
        addPLCOf(element);
        if (element.IsContainer()) {
            for (const CLayoutElement* inside : static_cast<const CLayoutContainer&>(element).GetContainedElements())
                addPLCOf(*inside);
        }
    }
    return int(plcs.size());
}
