// The selection of the layout views: clicks, the rubber band, hit tests, queries on the
// selection, alignment and equal size.
#include "layoutui/CLayoutBase.h"

#include "controls/QTracker.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <algorithm>
#include <limits>

namespace LayoutMatrixUI {

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;

// ---------------------------------------------------------------- clicks

int CLayoutBase::OnSelectTool(int flags, const QPoint& clientPoint, CLayoutObjectList* list)
{
    setFocus(Qt::MouseFocusReason);
    UnSelectAccessPoint(1);
    const QPoint point = ClientToDoc(clientPoint);
    const bool ctrl = flags & QTracker::ControlKey;

    // A press on the selection drags it; the user who may not change the layout only selects.
    if (m_tracker.GetTrackObjCount() > 0 && m_tracker.HitTest(point) != CMultiRectTracker::hitNothing
        && (IsElementResizeAllowed() || IsMovementAllowed()) && EditAllowed()) {
        m_alertBeforeTracking = m_bAlertDrawing;
        m_bAlertDrawing = 0;
        if (m_tracker.Track(viewport(), point))
            return 1;
        m_bAlertDrawing = m_alertBeforeTracking;
    }
    if (!ctrl)
        UnSelectAll();
    if (!m_bDisplayElements) {
        SelectElement(nullptr, 1);
        return 0;
    }
    // The click selects at once what it hits; a band dragged from here replaces that choice
    // with what it encloses when it ends.
    CLayoutObject* hit = nullptr;
    CLayoutObject* addedByClick = nullptr;
    if (list) {
        const unsigned countBefore = m_tracker.GetTrackObjCount();
        hit = SelectElementOnPoint(list, point, !ctrl);
        if (hit && m_tracker.GetTrackObjCount() != countBefore)
            addedByClick = hit;
    }
    m_bandTracker.SetCompletion([this, list, addedByClick](bool dragged) {
        OnRubberBandEnd(dragged, addedByClick, list);
    });
    m_bandTracker.TrackRubberBand(viewport(), clientPoint, true);
    return hit ? 1 : 0;
}

void CLayoutBase::OnRubberBandEnd(bool dragged, CLayoutObject* addedByClick, CLayoutObjectList* list)
{
    const QRect band = ClientToDoc(CMyRectTracker::Normalized(m_bandTracker.m_rect)).normalized();
    if (!dragged || !list || band.isEmpty())
        return;
    if (addedByClick && m_tracker.Find(addedByClick)) {
        InvalidateElementRect(addedByClick);
        m_tracker.Remove(addedByClick);
    }
    for (CLayoutObject* object : *list) {
        if (object && object->IsVisible() && band.intersected(object->GetRect()->normalized()) == object->GetRect()->normalized())
            SelectElement(object, 0);
    }
}

void CLayoutBase::OnTrackerEnd(bool changed)
{
    m_bAlertDrawing = m_alertBeforeTracking;
    m_pageBufferValid = false;
    if (changed) {
        SetDocumentModified();
        viewport()->repaint();
    } else {
        viewport()->update();
    }
}

// ---------------------------------------------------------------- selecting

int CLayoutBase::SelectElement(CLayoutObject* object, int clear)
{
    if (!object)
        return 0;
    if (clear)
        UnSelectAll();
    m_tracker.Add(object);
    InvalidateElementRect(object);
    return 1;
}

void CLayoutBase::SelectElements(const CLayoutObjectList* list, int clear)
{
    if (!list)
        return;
    // Clearing first would empty a list that is the selection itself.
    if (clear)
        UnSelectAll();
    for (CLayoutObject* object : *list)
        SelectElement(object, 0);
}

void CLayoutBase::UnSelectAll()
{
    for (const CLayoutObject* object : m_tracker.GetTrackedObjects())
        InvalidateElementRect(object);
    TrackerRemoveAll();
}

void CLayoutBase::TrackerRemoveAll()
{
    m_tracker.RemoveAll();
}

LayoutMatrixSpace::CLayoutObject* CLayoutBase::SelectElementOnPoint(CLayoutObjectList* list, const QPoint& point,
                                                                    int clear)
{
    CLayoutObject* object = ObjectOnPoint(list, point);
    return object && SelectElement(object, clear) ? object : nullptr;
}

LayoutMatrixSpace::CLayoutObject* CLayoutBase::ObjectOnPoint(const CLayoutObjectList* list, const QPoint& point) const
{
    if (!list)
        return nullptr;
    const auto hit = std::find_if(list->begin(), list->end(), [&point](const CLayoutObject* object) {
        return object && object->IsVisible() && object->GetRect()->normalized().contains(point);
    });
    return hit == list->end() ? nullptr : *hit;
}

LayoutMatrixSpace::CLayoutLink* CLayoutBase::SelectLinkOnPoint(CLayoutObjectList* links, const QPoint& point)
{
    if (!links)
        return nullptr;
    const int tolerance = std::max(32, int(32.0f / GetZoom()));
    for (CLayoutObject* object : *links) {
        if (!object || !object->IsLayoutLink())
            continue;
        const QRect grown = object->GetRect()->normalized().adjusted(-tolerance, -tolerance, tolerance, tolerance);
        // A link's hit test takes the square of the distance from its curve.
        if (!grown.contains(point) || !object->HitTest(point, float(tolerance) * float(tolerance)))
            continue;
        m_tracker.Add(object);
        InvalidateElementRect(object);
        return static_cast<CLayoutLink*>(object);
    }
    return nullptr;
}

LayoutMatrixSpace::CLayoutElement* CLayoutBase::GetElementFromPoint(const QPoint& clientPoint,
                                                                    const CLayoutObjectList* list) const
{
    if (!list)
        return nullptr;
    const QPoint point = ClientToDoc(clientPoint);
    for (CLayoutObject* object : *list) {
        if (object && object->HitTest(point, 0.0f) && object->IsLayoutElement())
            return static_cast<CLayoutElement*>(object);
    }
    return nullptr;
}

int CLayoutBase::GetAccessPointsOnPoint(const QPoint& point, const RisksAssessmentSpace::CAccessPoints* accessPoints,
                                        AccessPointArray& found) const
{
    found.clear();
    if (!accessPoints)
        return 0;
    for (const auto& accessPoint : *accessPoints) {
        if (accessPoint && accessPoint->HitTest(&point, LayoutZoneMode))
            found.push_back(accessPoint.get());
    }
    return int(found.size());
}

RisksAssessmentSpace::CRiskZone* CLayoutBase::GetLowestAPArea(const AccessPointArray& accessPoints)
{
    CRiskZone* lowest = nullptr;
    double lowestArea = std::numeric_limits<double>::max();
    for (CRiskZone* accessPoint : accessPoints) {
        const double area = accessPoint ? accessPoint->GetArea(LayoutZoneMode) : lowestArea;
        if (!lowest || area < lowestArea) {
            lowest = accessPoint;
            lowestArea = area;
        }
    }
    return lowest;
}

// ---------------------------------------------------------------- queries

int CLayoutBase::GetSelectedCount() const
{
    return int(m_tracker.GetTrackObjCount());
}

LayoutMatrixSpace::CLayoutObject* CLayoutBase::GetSelectedItem() const
{
    return m_tracker.GetTrackObj(0);
}

int CLayoutBase::GetSelectedItems(CLayoutObjectList& list) const
{
    const std::vector<CLayoutObject*> tracked = m_tracker.GetTrackedObjects();
    list.assign(tracked.begin(), tracked.end());
    return int(list.size());
}

const CRuntimeClass* CLayoutBase::GetClassOfSelection() const
{
    const CLayoutObject* first = GetSelectedItem();
    if (!first)
        return nullptr;
    const CRuntimeClass* runtimeClass = first->GetRuntimeClass();
    return IsSelectionOfClass(runtimeClass) ? runtimeClass : nullptr;
}

int CLayoutBase::IsSelectionOfClass(const CRuntimeClass* runtimeClass) const
{
    const unsigned count = m_tracker.GetTrackObjCount();
    return count > 0 && m_tracker.GetTrackObjCountOfClass(runtimeClass) == count;
}

int CLayoutBase::IsSelectedElementOfClass(const CRuntimeClass* runtimeClass) const
{
    return GetSelectedCount() == 1 && GetSelectedItem()->IsKindOf(runtimeClass);
}

int CLayoutBase::IsLayoutElementSelected() const
{
    return IsSelectedElementOfClass(CLayoutElement::staticClass());
}

int CLayoutBase::IsContainerSelected() const
{
    return IsSelectedElementOfClass(CLayoutContainer::staticClass());
}

int CLayoutBase::IsESSElementSelected() const
{
    return IsSelectedElementOfClass(LayoutMatrixSpace::CLayoutESSElement::staticClass());
}

int CLayoutBase::IsIOModuleSelected() const
{
    return IsSelectedElementOfClass(LayoutMatrixSpace::CLayoutIOModule::staticClass());
}

int CLayoutBase::IsInputSelected() const
{
    return IsSelectedElementOfClass(LayoutMatrixSpace::CLayoutInputElement::staticClass());
}

int CLayoutBase::IsOutputSelected() const
{
    return IsSelectedElementOfClass(LayoutMatrixSpace::CLayoutOutputElement::staticClass());
}

int CLayoutBase::IsPLCSelected() const
{
    return IsSelectedElementOfClass(LayoutMatrixSpace::CLayoutPLC::staticClass());
}

int CLayoutBase::IsOutputOrContainerSelected() const
{
    return IsOutputSelected() || IsContainerSelected();
}

int CLayoutBase::IsSelectedElementSubsystem() const
{
    return GetSelectedCount() == 1 && GetSelectedItem()->CouldBeSubsystem();
}

void CLayoutBase::GetElementsBoundBox(const CLayoutObjectList* list, QRect& rect)
{
    rect = QRect(0, 0, 0, 0);
    if (!list)
        return;
    bool first = true;
    for (const CLayoutObject* object : *list) {
        if (!object)
            continue;
        const QRect box = object->GetRect()->normalized();
        rect = first ? box : rect.united(box);
        first = false;
    }
}

// ---------------------------------------------------------------- alignment and size

namespace {

// A container places what it holds again after its box moved.
void relayOutIfContainer(LayoutMatrixSpace::CLayoutObject* object)
{
    if (auto* container = dynamic_cast<CLayoutContainer*>(object))
        container->UpdateContainerElementRects();
}

} // namespace

void CLayoutBase::AlignToFirstSelectedElement(int mode)
{
    const std::vector<CLayoutObject*> tracked = m_tracker.GetTrackedObjects();
    if (tracked.size() < 2 || !EditAllowed())
        return;
    const QRect reference = tracked.front()->GetRect()->normalized();
    for (auto it = tracked.begin() + 1; it != tracked.end(); ++it) {
        const QRect box = (*it)->GetRect()->normalized();
        QPoint offset;
        switch (mode) {
        case 0:
            offset.setX(reference.left() - box.left());
            break;
        case 1:
            offset.setX(CMyRectTracker::Right(reference) - CMyRectTracker::Right(box));
            break;
        case 2: // the upper edges on screen: y grows upwards
            offset.setY(CMyRectTracker::Bottom(reference) - CMyRectTracker::Bottom(box));
            break;
        case 3:
            offset.setY(reference.top() - box.top());
            break;
        default:
            return;
        }
        MoveObjectBy(*it, offset);
        relayOutIfContainer(*it);
    }
    SetDocumentModified();
    viewport()->update();
}

void CLayoutBase::MakeSelectedElementsSameSize()
{
    const std::vector<CLayoutObject*> tracked = m_tracker.GetTrackedObjects();
    if (tracked.size() < 2 || !EditAllowed())
        return;
    const QSize size = tracked.front()->GetRect()->normalized().size();
    for (auto it = tracked.begin() + 1; it != tracked.end(); ++it) {
        const QRect box = (*it)->GetRect()->normalized();
        (*it)->SetRect(QRect(box.topLeft(), size));
        relayOutIfContainer(*it);
    }
    SetDocumentModified();
    viewport()->update();
}

} // namespace LayoutMatrixUI
