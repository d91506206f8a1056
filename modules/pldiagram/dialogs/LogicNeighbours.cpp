#include "modules/pldiagram/dialogs/LogicNeighbours.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CRouteSearch.h"

#include <algorithm>

using namespace LayoutMatrixSpace;

namespace PLDiagram {

namespace {

void appendOnce(std::vector<CLayoutElement*>& list, CLayoutElement* element)
{
    if (element && std::find(list.begin(), list.end(), element) == list.end())
        list.push_back(element);
}

void appendTerminals(const CLayoutElement& from, const CLayoutObjectList* links, const CRuntimeClass* kind,
                     int direction, std::vector<CLayoutElement*>& list)
{
    CLayoutObjectList found;
    from.GetTerminalElementsOfClass(links, kind, direction, found, 0, 0);
    for (CLayoutObject* object : found)
        appendOnce(list, dynamic_cast<CLayoutElement*>(object));
}

} // namespace

int CollectLogicNeighbours(const CMovrekDoc& document, const CLayoutElement* element,
                           std::vector<CLayoutElement*>& list, const CLayoutElement* predecessor,
                           std::vector<CLayoutElement*>* auxRelaysOnRoutes)
{
    list.clear();
    const auto* typed = dynamic_cast<const CLayoutTypedElement*>(element);
    if (!typed)
        return 0;
    const CLayoutObjectList* links = &const_cast<CMovrekDoc&>(document).GetLayoutLinkLst();
    if (typed->GetPLC() != -1)
        appendOnce(list, document.LayoutGetPLCById(typed->GetPLC()));
    if (element->IsInput()) {
        appendTerminals(*element, links, CLayoutSafetyRelay::staticClass(), 1, list);
        appendTerminals(*element, links, CLayoutIOModule::staticClass(), 1, list);
    } else if (element->IsOutput() || element->IsAuxRelay()) {
        if (predecessor) {
            LayoutRouteList routes;
            predecessor->GetRoutesToElementIdByDirection(links, element->GetId(), 1, routes, 0);
            for (const LayoutRoute& route : routes)
                for (auto step = route.rbegin(); step != route.rend(); ++step) {
                    auto* met = const_cast<CLayoutElement*>(*step);
                    if (met->IsKindOf(CLayoutSafetyRelay::staticClass()) || met->IsKindOf(CLayoutIOModule::staticClass()))
                        appendOnce(list, met);
                    else if (auxRelaysOnRoutes && met != element && met->IsAuxRelay())
                        appendOnce(*auxRelaysOnRoutes, met);
                }
        }
        appendTerminals(*element, links, CLayoutIOModule::staticClass(), 2, list);
    }
    return int(list.size());
}

} // namespace PLDiagram
