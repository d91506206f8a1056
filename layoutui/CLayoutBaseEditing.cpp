// The keys, the context menu, the arrow moves and the editing of access points in the layout
// views.
#include "layoutui/CLayoutBase.h"

#include "controls/QTracker.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutShape.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <vector>

namespace LayoutMatrixUI {

using LayoutMatrixSpace::CLayoutElement;

// ---------------------------------------------------------------- keys

int CLayoutBase::HandleUserKeypress(int key, int)
{
    switch (key) {
    case Qt::Key_Escape:
        if (m_bLinking) {
            m_feedback.linkLines.clear();
            viewport()->update();
        }
        OnViewSelect();
        // The cursor shows the tool just chosen without waiting for the mouse to move.
        QZoomView::SetCursor();
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return GetSelectedItem() && IsMovementAllowed() ? DoMoveSelectionWithArrowKeys(key) : 0;
    case Qt::Key_E:
        OnShowElementsPane();
        return 0;
    case Qt::Key_L: {
        auto* element = dynamic_cast<CLayoutElement*>(GetSelectedItem());
        if (!IsLinkAllowed() || !element || !element->CanBeLinked() || !EditAllowed())
            return 0;
        if (!m_bLinking) {
            SetTool(ToolLink);
            m_eLinkType = LayoutMatrixSpace::CLayoutLink::SwitchedOnLink;
        }
        return 1;
    }
    default:
        return 0;
    }
}

void CLayoutBase::MoveObjectBy(CLayoutObject* object, const QPoint& offset)
{
    if (!object || offset.isNull())
        return;
    if (auto* shape = dynamic_cast<LayoutMatrixSpace::CLayoutShape*>(object); shape && shape->GetPointCount() > 0) {
        // A shape's box is the bounds of its points: every point moves by the offset exactly,
        // the box and the centroid follow.
        std::vector<QPoint> points(shape->GetGeometry(), shape->GetGeometry() + shape->GetPointCount());
        for (QPoint& point : points)
            point += offset;
        shape->SetGeometry(points.data(), int(points.size()));
        return;
    }
    object->SetRect(object->GetRect()->translated(offset));
}

int CLayoutBase::DoMoveSelectionWithArrowKeys(int key)
{
    if (!IsMovementAllowed() || !GetSelectedItem() || !EditAllowed())
        return 0;
    QPoint offset;
    switch (key) {
    case Qt::Key_Left:
        offset = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        offset = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        offset = QPoint(0, 1);
        break;
    case Qt::Key_Down:
        offset = QPoint(0, -1);
        break;
    default:
        return 0;
    }
    for (CLayoutObject* object : m_tracker.GetTrackedObjects()) {
        if (!object->AllowTrackerMove())
            continue;
        // Where it was must be drawn again as well as where it is.
        InvalidateElementRect(object);
        MoveObjectBy(object, offset);
        InvalidateElementRect(object);
    }
    OnEndObjectsMoved();
    SetDocumentModified();
    // The key moved the selection: it must not scroll the page as well.
    return 1;
}

// ---------------------------------------------------------------- context menu

void CLayoutBase::OnContextMenu(QWidget*, const QPoint& screenPoint)
{
    if (m_bLinking) {
        // A right click takes back the link being drawn, menu or not.
        m_feedback.linkLines.clear();
        UnSelectAccessPoint(0);
        SetTool(ToolSelect);
        viewport()->update();
        return;
    }
    if (!m_menuContext || m_nTool != ToolSelect)
        return;
    auto* element = GetSelectedCount() == 1 ? dynamic_cast<CLayoutElement*>(GetSelectedItem()) : nullptr;
    OnUpdateContextMenuItems(m_menuContext.get(), GetSelectedCount(), element);
    const QAction* chosen = m_menuContext->exec(screenPoint);
    OnHandleContextCommand(chosen ? chosen->data().toInt() : 0, screenPoint);
}

// ---------------------------------------------------------------- access points

RisksAssessmentSpace::CRiskZone* CLayoutBase::LiveSelectedAccessPoint()
{
    // The project may have deleted it since it was selected: then it is only forgotten.
    const CMovrekDoc* document = GetDocument();
    if (m_pSelectedAccessPoint && document) {
        const RisksAssessmentSpace::CAccessPoints& accessPoints = document->GetAccessPointsArray();
        if (std::none_of(accessPoints.begin(), accessPoints.end(),
                         [this](const auto& item) { return item.get() == m_pSelectedAccessPoint; })) {
            m_pSelectedAccessPoint = nullptr;
            m_pSelVertex = nullptr;
            m_nSelVertex = -1;
            m_feedback = Feedback{{}, std::move(m_feedback.linkLines), {}, {}};
        }
    }
    return m_pSelectedAccessPoint;
}

void CLayoutBase::SelectAccessPoint(CRiskZone* accessPoint)
{
    UnSelectAccessPoint(1);
    m_pSelectedAccessPoint = accessPoint;
    if (const CMovrekDoc* document = GetDocument(); document && accessPoint)
        RedrawAccessPoint(accessPoint, &document->GetLabelsFont(), LayoutZoneMode);
}

RisksAssessmentSpace::CRiskZone* CLayoutBase::UnSelectAccessPoint(int redraw)
{
    CRiskZone* previous = LiveSelectedAccessPoint();
    m_pSelectedAccessPoint = nullptr;
    m_pSelVertex = nullptr;
    m_nSelVertex = -1;
    m_feedback = Feedback{{}, std::move(m_feedback.linkLines), {}, {}};
    if (redraw && previous) {
        const CMovrekDoc* document = GetDocument();
        RedrawAccessPoint(previous, document ? &document->GetLabelsFont() : nullptr, LayoutZoneMode);
    }
    return previous;
}

void CLayoutBase::ChangeSelAccessPoint(CRiskZone* accessPoint)
{
    if (m_pSelectedAccessPoint) {
        m_pSelectedAccessPoint = nullptr;
        viewport()->update();
    }
    if (accessPoint) {
        QRect box;
        accessPoint->GetBoundBox(box, LayoutZoneMode);
        const int grow = accessPoint->GetPenWidth() + GetGripSize();
        InvalidateDocumentRect(box.normalized().adjusted(-grow, -grow, grow, grow));
    }
    m_pSelectedAccessPoint = accessPoint;
}

QRect CLayoutBase::AccessPointArea(const CRiskZone* accessPoint, const QFont* font, int zoneMode, bool withText) const
{
    QRect box;
    accessPoint->GetBoundBox(box, zoneMode);
    box = box.normalized();
    int growX = accessPoint->GetPenWidth() + GetGripSize() / 2;
    int growY = growX;
    if (withText && font) {
        const QFontMetrics metrics(*font);
        growX += metrics.horizontalAdvance(accessPoint->GetAccessPointTag());
        growY += metrics.height();
    }
    return box.adjusted(-growX, -growY, growX, growY);
}

void CLayoutBase::RedrawAccessPoint(const CRiskZone* accessPoint, const QFont* font, int zoneMode)
{
    if (accessPoint)
        InvalidateDocumentRect(AccessPointArea(accessPoint, font, zoneMode, font != nullptr));
}

int CLayoutBase::DoEditAccessPointTool(int, const QPoint& clientPoint, int zoneMode)
{
    if (!LiveSelectedAccessPoint() || !EditAllowed())
        return 0;
    const QPoint point = ClientToDoc(clientPoint);
    QPoint* vertex = nullptr;
    const int index = m_pSelectedAccessPoint->GripHitTest(&point, &vertex, GetGripSize(), zoneMode);
    if (index >= 0 && vertex) {
        m_nSelVertex = index;
        m_pSelVertex = vertex;
        m_ptDrag = *vertex;
        SetTool(ToolMoveVertex);
        return 1;
    }
    if (m_pSelectedAccessPoint->IsCentroidHit(&point, GetGripSize(), zoneMode)) {
        m_pSelectedAccessPoint->GetBoundBox(m_rcMovedAccessPoint, zoneMode);
        m_ptDrag = point;
        SetTool(ToolMoveAccessPoint);
        return 1;
    }
    ChangeSelAccessPoint(nullptr);
    m_pSelVertex = nullptr;
    return 0;
}

void CLayoutBase::DoAccessPointMoveVertex(int, const QPoint& clientPoint)
{
    if (!LiveSelectedAccessPoint())
        return;
    const QPoint point = ClientToDoc(clientPoint);
    m_nSelVertex = m_pSelectedAccessPoint->GripHitTest(&point, nullptr, GetGripSize(), LayoutZoneMode);
    if (m_nSelVertex >= 0 || m_pSelectedAccessPoint->IsCentroidHit(&point, GetGripSize(), LayoutZoneMode)) {
        const QCursor* open = QZoomView::GetDragOpenCursor();
        viewport()->setCursor(open ? *open : QCursor(Qt::OpenHandCursor));
    } else {
        QZoomView::SetCursor();
    }
}

void CLayoutBase::DoShapeMoveOrResize(int flags, const QPoint& clientPoint, int zoneMode)
{
    constexpr int buttons = QTracker::LeftButton | QTracker::RightButton | QTracker::MiddleButton;
    if (!m_pSelectedAccessPoint || (flags & buttons) != QTracker::LeftButton)
        return;
    const QPoint point = ClientToDoc(clientPoint);
    const QRect before = AccessPointArea(m_pSelectedAccessPoint, nullptr, zoneMode, false);
    DrawRubberGrip(m_ptDrag);
    DrawRubberGrip(point);
    viewport()->setCursor(GetDragClosedCursor());
    QRect changed = DocToClient(before).normalized();
    if (m_nTool == ToolMoveAccessPoint) {
        const QPoint shift = point - m_pSelectedAccessPoint->GetCentroid(zoneMode);
        const QRect oldOutline = before.translated(m_feedback.outlineShift.value_or(QPoint()));
        m_feedback.outlineShift = shift;
        changed |= DocToClient(oldOutline).normalized() | DocToClient(before.translated(shift)).normalized();
    } else if (m_nTool == ToolMoveVertex) {
        const int grow = GetGripSize();
        const QRect oldVertex = QRect(m_ptDrag, m_ptDrag).adjusted(-grow, -grow, grow, grow);
        m_feedback.vertexAt = point;
        changed |= DocToClient(before.united(oldVertex).united(QRect(point, point).adjusted(-grow, -grow, grow, grow)))
                       .normalized();
    }
    m_ptDrag = point;
    UpdateFeedback(changed.adjusted(-2, -2, 2, 2));
}

void CLayoutBase::FinishAccessPointEdit(const QRect& oldArea, const QFont* font, int zoneMode)
{
    InvalidateDocumentRect(oldArea);
    m_feedback.grips.clear();
    m_feedback.vertexAt.reset();
    m_feedback.outlineShift.reset();
    InvalidateDocumentRect(AccessPointArea(m_pSelectedAccessPoint, nullptr, zoneMode, false));
    RedrawAccessPoint(m_pSelectedAccessPoint, font, zoneMode);
    SetDocumentModified();
}

void CLayoutBase::DoAccessPointEndMoveVertex(const QFont* font, int zoneMode)
{
    if (!m_pSelectedAccessPoint || !m_pSelVertex)
        return;
    const QRect oldArea = AccessPointArea(m_pSelectedAccessPoint, font, zoneMode, true);
    *m_pSelVertex = m_ptDrag;
    m_pSelVertex = nullptr;
    m_pSelectedAccessPoint->UpdateBoundBox(zoneMode);
    m_pSelectedAccessPoint->ReCalculateCentroid(zoneMode);
    FinishAccessPointEdit(oldArea, font, zoneMode);
}

void CLayoutBase::MoveSelectedAccessPointToPoint(const QPoint& clientPoint, const QFont* font, int zoneMode)
{
    if (!m_pSelectedAccessPoint)
        return;
    const int grow = m_pSelectedAccessPoint->GetPenWidth() + GetGripSize() / 2;
    QRect oldArea = m_rcMovedAccessPoint.normalized().adjusted(-grow, -grow, grow, grow);
    if (font) {
        const QFontMetrics metrics(*font);
        const int width = metrics.horizontalAdvance(m_pSelectedAccessPoint->GetAccessPointTag());
        oldArea.adjust(-width, -metrics.height(), width, metrics.height());
    }
    const QPoint point = ClientToDoc(clientPoint);
    m_pSelectedAccessPoint->MoveTo(&point, zoneMode);
    FinishAccessPointEdit(oldArea, font, zoneMode);
}

} // namespace LayoutMatrixUI
