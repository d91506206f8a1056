#include "document/CMovrekDoc.h"

#include "document/IDocumentFrame.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CValidableElement.h"
#include "layout/libraries/CXMLValidations.h"

#include <QImage>

#include <algorithm>
#include <vector>

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutSafetyRelay;
using LayoutMatrixSpace::CValidableElement;
using LayoutMatrixSpace::CXMLValidations;
using LayoutMatrixSpace::LayoutRoute;
using LayoutMatrixSpace::LayoutRouteList;

namespace {

// The alert states of an element: in no subsystem, in one that is incomplete, all complete.
constexpr quint8 AlertNoSubsystem = 0;
constexpr quint8 AlertIncomplete = 1;
constexpr quint8 AlertComplete = 2;

// The library's tests of the element's type replace the element's own, when the library
// takes that type at all; 1 when the element then holds tests.
int takeLibraryTests(CLayoutObject* object, const CXMLValidations& library)
{
    auto* validable = dynamic_cast<CValidableElement*>(object);
    const auto* element = dynamic_cast<const CLayoutElement*>(object);
    if (!validable || !element || !library.IsActive(element->GetType()))
        return 0;
    validable->Replace(library.Find(element->GetType()));
    return validable->GetValidationParams().empty() ? 0 : 1;
}

} // namespace

// ---------------------------------------------------------------- alerts

int CMovrekDoc::SetAlertstatusforElement(CLayoutElement* element)
{
    if (!element)
        return 0;
    if (auto* container = dynamic_cast<CLayoutContainer*>(element))
        for (CLayoutElement* held : container->GetContainedElements())
            SetAlertstatusforElement(held);
    const CIdRefList* references = element->CouldBeSubsystem() ? element->GetSBRefs() : nullptr;
    if (!references || (element->IsESSElement() && references->IdRefGetcount() == 0))
        return 0;
    PerformanceLevelCalculation::SubsystemMap subsystems;
    quint8 state = AlertNoSubsystem;
    if (PLDiagram.GetSubsystemsMapByRefList(references, subsystems) > 0) {
        state = AlertComplete;
        for (const auto& [id, subsystem] : subsystems) {
            if (!subsystem.IsCorrect() || !PLDiagram.SubsystemHasSF(id)) {
                state = AlertIncomplete;
                break;
            }
        }
    }
    return AlertManagerPL.Add(element, state, QImage());
}

void CMovrekDoc::SetAlertstatusforElement(long subsystemId, CLayoutElement* element)
{
    quint8 state = AlertNoSubsystem;
    if (const auto* subsystem = PLDiagram.GetSBById(subsystemId); subsystem && element)
        state = subsystem->IsCorrect() && PLDiagram.ElementHasSF(element) ? AlertComplete : AlertIncomplete;
    AlertManagerPL.Add(element, state, QImage());
}

void CMovrekDoc::UpdateAlertStatusForSubsystems(const CIdRefList& subsystems)
{
    bool any = false;
    for (long subsystemId : subsystems.IdRefGetSet()) {
        std::set<long> layoutIds;
        PLDiagram.GetAllLayoutIdRefs(subsystemId, layoutIds, true);
        for (long layoutId : layoutIds)
            if (CLayoutElement* element = LayoutFindElementById(layoutId))
                SetAlertstatusforElement(element);
        any = any || !layoutIds.empty();
    }
    if (any && m_frame)
        m_frame->RedrawLayoutViews();
}

// ---------------------------------------------------------------- validation tests

int CMovrekDoc::AssignValidationsToElementList(const CLayoutObjectList& list, const CXMLValidations& library)
{
    if (!IsEditAllowed())
        return 0;
    showProgress(0);
    int assigned = 0;
    int step = 0;
    for (CLayoutObject* object : list) {
        ++step;
        if (!object)
            continue;
        if (object->IsContainer())
            assigned += AssignValidationsToContainer(object, library);
        else
            assigned += takeLibraryTests(object, library);
        showProgress(int(float(step) * 100.0f / float(list.size())));
    }
    showProgress(0);
    return assigned;
}

int CMovrekDoc::AssignValidationsToContainer(CLayoutObject* object, const CXMLValidations& library)
{
    auto* container = dynamic_cast<CLayoutContainer*>(object);
    if (!container || !IsEditAllowed())
        return 0;
    // An embedded safety solution is validated as a whole as well as through its parts.
    int assigned = container->IsESSElement() ? takeLibraryTests(container, library) : 0;
    for (CLayoutElement* held : container->GetContainedElements())
        assigned += takeLibraryTests(held, library);
    return assigned;
}

// ---------------------------------------------------------------- validation results

int CMovrekDoc::DeleteOutputValidationsOnLinkRouteToOut(const CLayoutLink* link, const CLayoutElement* output)
{
    if (!link || !output || !output->IsOutput() || !IsEditAllowed())
        return 0;
    CLayoutObjectList inputs;
    output->GetTerminalElementsOfClass(&LayoutLinks, CLayoutInputElement::staticClass(), 2, inputs, 0, 0);
    for (CLayoutObject* input : inputs) {
        LayoutRouteList routes;
        static_cast<CLayoutElement*>(input)->GetRoutesToElementIdByDirection(&LayoutLinks, output->GetId(), 1, routes,
                                                                            0);
        for (const LayoutRoute& route : routes) {
            std::vector<CLayoutLink*> onRoute;
            RouteOfElementsToLinkList(route, onRoute);
            // The results are kept on the route's link that leaves the input, gathered last.
            if (std::find(onRoute.begin(), onRoute.end(), link) != onRoute.end())
                onRoute.back()->DeleteValidationForOutput(output->GetId());
        }
    }
    return 0;
}

int CMovrekDoc::DeleteTestValidationsForOutPut(const CLayoutElement* output)
{
    if (!output || !output->IsOutput() || !IsEditAllowed())
        return 0;
    int changed = 0;
    for (CLayoutObject* link : LayoutLinks)
        changed += static_cast<CLayoutLink*>(link)->DeleteValidationForOutput(output->GetId()) ? 1 : 0;
    return changed;
}

int CMovrekDoc::LayoutIsValidationDataCompleted() const
{
    return !m_defaultRespVal.getName().isEmpty() && !m_defaultRespVal.getCompany().isEmpty() ? 1 : 0;
}

void CMovrekDoc::ReStartValidationProcedure(quint8 method)
{
    if (!IsEditAllowed())
        return;
    m_validationMethod = method;
    // Relays, embedded safety solutions and the elements of containers carry results as well:
    // left alone they would still be reported as passed after the restart.
    CLayoutObjectList elements;
    LayoutGetAllElementsOfClass(elements, CLayoutElement::staticClass(), 1, 0);
    for (CLayoutObject* object : elements)
        if (auto* validable = dynamic_cast<CValidableElement*>(object))
            validable->ResetValidation();
    for (CLayoutObject* object : LayoutLinks) {
        auto* link = static_cast<CLayoutLink*>(object);
        link->SetValidation(0);
        link->ClearAllStepByStepValParams();
    }
    SetModifiedFlag(true);
}

void CMovrekDoc::ReStartPLCalculation(QWidget* view)
{
    if (!IsEditAllowed())
        return;
    PLDiagram.ResetSFArchitecturesToInitialState();
    SetModifiedFlag(true);
    if (m_frame)
        m_frame->UpdateModuleViews(view, 2, true);
}

// ---------------------------------------------------------------- safety-function references

int CMovrekDoc::ChangeSFRefFromLinksAndSafetyRelays(long oldId, long newId)
{
    if (!IsEditAllowed())
        return 0;
    int changed = replaceLinksSFRef(oldId, newId);
    for (CLayoutSafetyRelay* relay : safetyRelays())
        changed += relay->ReplaceSFIdOnSFTable(oldId, newId);
    return changed;
}

int CMovrekDoc::DeleteSFRefFromLinks(long id)
{
    return IsEditAllowed() ? replaceLinksSFRef(id, 0) : 0;
}

int CMovrekDoc::DeleteSFRefFromSafetyRelays(long id)
{
    if (!IsEditAllowed())
        return 0;
    int changed = 0;
    for (CLayoutSafetyRelay* relay : safetyRelays())
        changed += relay->RemoveSFById(id);
    return changed;
}

int CMovrekDoc::DeleteSFRefSetFromLinksAndSafetyRelays(const std::set<long>& ids)
{
    int changed = 0;
    for (long id : ids)
        changed += DeleteSFRefFromLinks(id) + DeleteSFRefFromSafetyRelays(id);
    return changed;
}

int CMovrekDoc::GetLayoutLinksForSFRef(long id, CLayoutObjectList& links) const
{
    for (CLayoutObject* link : LayoutLinks)
        if (static_cast<const CLayoutLink*>(link)->GetSFRef() == id)
            links.push_back(link);
    return int(links.size());
}

int CMovrekDoc::replaceLinksSFRef(long oldId, long newId)
{
    int changed = 0;
    for (CLayoutObject* object : LayoutLinks) {
        auto* link = static_cast<CLayoutLink*>(object);
        if (link->GetSFRef() == oldId) {
            link->SetSFRef(newId);
            ++changed;
        }
    }
    return changed;
}

std::vector<CLayoutSafetyRelay*> CMovrekDoc::safetyRelays() const
{
    CLayoutObjectList found;
    LayoutGetAllElementsOfClass(found, CLayoutSafetyRelay::staticClass(), 1, 0);
    std::vector<CLayoutSafetyRelay*> relays;
    for (CLayoutObject* relay : found)
        relays.push_back(static_cast<CLayoutSafetyRelay*>(relay));
    return relays;
}
