#include "controls/CMultiRectTracker.h"

#include "controls/ILayoutTrackerView.h"
#include "layout/CLayoutObject.h"
#include "platform/ColorRef.h"

#include <QMutexLocker>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

using LayoutMatrixSpace::CLayoutObject;

const quint32 CMultiRectTracker::m_Trackercolor = RGBValue(0, 255, 0);

namespace {

// The smallest box that holds all the rectangles; null for none.
template<typename Range, typename BoxOf>
QRect boundingBoxOf(const Range& range, BoxOf boxOf)
{
    QRect bound;
    for (const auto& item : range) {
        const std::optional<QRect> box = boxOf(item);
        if (box)
            bound = bound.isNull() ? *box : bound.united(*box);
    }
    return bound;
}

} // namespace

CMultiRectTracker::CMultiRectTracker()
{
    m_nStyle = solidLine | resizeOutside;
    m_nHandleSize = 5;
    m_plainBorder = 2;
}

CMultiRectTracker::~CMultiRectTracker()
{
    RemoveAll();
}

void CMultiRectTracker::Add(CLayoutObject* object)
{
    if (!object || Find(object))
        return;
    m_objects.push_back(object);
    m_current = object;
}

int CMultiRectTracker::Remove(CLayoutObject* object)
{
    QMutexLocker locker(&m_lock);
    std::erase(m_objects, object);
    // The view removes objects that are going away: the current one must not outlive them.
    if (m_current == object)
        m_current = nullptr;
    return 0;
}

void CMultiRectTracker::RemoveAll()
{
    QMutexLocker locker(&m_lock);
    m_objects.clear();
    m_current = nullptr;
    m_rect = QRect();
}

bool CMultiRectTracker::Find(const CLayoutObject* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

CLayoutObject* CMultiRectTracker::GetTrackObj(unsigned index) const
{
    return index < m_objects.size() ? m_objects[index] : nullptr;
}

unsigned CMultiRectTracker::GetTrackObjCount() const
{
    return unsigned(m_objects.size());
}

unsigned CMultiRectTracker::GetTrackObjCountOfClass(const CRuntimeClass* runtimeClass) const
{
    return unsigned(std::count_if(m_objects.begin(), m_objects.end(), [runtimeClass](const CLayoutObject* object) {
        return object && object->IsKindOf(runtimeClass);
    }));
}

std::vector<CLayoutObject*> CMultiRectTracker::GetTrackedObjects() const
{
    return m_objects;
}

void CMultiRectTracker::GetSelBoundBox(QRect& box) const
{
    box = boundingBoxOf(m_objects, [](const CLayoutObject* object) -> std::optional<QRect> {
        if (!object->AllowTrackerMove())
            return std::nullopt;
        return *object->GetRect();
    });
}

void CMultiRectTracker::Draw(QPainter* painter)
{
    QMutexLocker locker(&m_lock);
    for (CLayoutObject* object : m_objects) {
        m_rect = Normalized(painter->transform().mapRect(*object->GetRect()));
        object->DrawTracker(painter, m_Trackercolor, m_nHandleSize);
    }
}

int CMultiRectTracker::HitTest(const QPoint& docPoint)
{
    return hitTestObjects(&CLayoutObject::TrackerHitTest, docPoint);
}

int CMultiRectTracker::HitTestHandles(const QPoint& docPoint)
{
    return hitTestObjects(&CLayoutObject::HitTestHandles, docPoint);
}

int CMultiRectTracker::hitTestObjects(int (CLayoutObject::*test)(const QPoint&, int) const, const QPoint& docPoint)
{
    for (CLayoutObject* object : m_objects) {
        m_rect = *object->GetRect();
        const int hit = (object->*test)(docPoint, m_nHandleSize);
        if (hit != hitNothing) {
            m_current = object;
            return hit;
        }
    }
    m_current = nullptr;
    return hitNothing;
}

bool CMultiRectTracker::hitAllowed(int hit) const
{
    if (!m_view)
        return true;
    if (hit == hitMiddle)
        return m_view->IsMovementAllowed() || m_view->IsElementResizeAllowed();
    if (hit == hitRotation)
        return m_view->IsRotationAllowed() || m_view->IsElementResizeAllowed();
    return m_view->IsElementResizeAllowed();
}

bool CMultiRectTracker::SetCursor(QWidget* wnd, int hitTest)
{
    if (hitTest != HTCLIENT || !wnd)
        return false;
    if (m_view && !m_view->IsElementResizeAllowed() && !m_view->IsMovementAllowed() && !m_view->IsRotationAllowed())
        return false;
    const QPoint client = wnd->mapFromGlobal(QCursor::pos());
    const QPoint docPoint = m_view ? m_view->ClientToDoc(client) : client;
    const QRect saved = m_rect;
    int hit = hitNothing;
    for (const CLayoutObject* object : m_objects) {
        m_rect = clientBox(object);
        hit = object->HitTestHandles(docPoint, m_nHandleSize);
        if (hit != hitNothing)
            break;
    }
    hit = NormalizeHit(hit);
    const bool set = hit != hitNothing && hitAllowed(hit);
    if (set)
        wnd->setCursor(HitCursor(hit));
    m_rect = saved;
    return set;
}

QRect CMultiRectTracker::clientBox(const CLayoutObject* object) const
{
    return Normalized(m_view ? m_view->DocToClient(*object->GetRect()) : *object->GetRect());
}

QPoint CMultiRectTracker::toClient(const QPoint& docPoint) const
{
    return m_view ? m_view->DocToClient(docPoint) : docPoint;
}

bool CMultiRectTracker::Track(QWidget* wnd, const QPoint& docPoint, bool allowInvert, QWidget* clipWnd)
{
    const int hit = HitTestHandles(docPoint);
    if (hit == hitMiddle)
        return multiTrackHandle(wnd, docPoint, clipWnd, true);
    if (hit < 0)
        return false;
    return resizeCurrent(hit, wnd, docPoint, allowInvert, clipWnd);
}

bool CMultiRectTracker::TrackSelection(QWidget* wnd, const QPoint& docPoint, bool copyAllowed)
{
    return multiTrackHandle(wnd, docPoint, nullptr, copyAllowed);
}

bool CMultiRectTracker::resizeCurrent(int handle, QWidget* wnd, const QPoint& docPoint, bool allowInvert,
                                      QWidget* clipWnd)
{
    if (!m_view || !m_view->IsElementResizeAllowed() || !m_current || IsTracking())
        return false;
    m_objects.assign(1, m_current);
    m_rect = clientBox(m_current);
    m_bAllowInvert = allowInvert;
    m_dragKind = Drag::Resize;
    if (TrackHandle(handle, wnd, toClient(docPoint), clipWnd, true))
        return true;
    m_dragKind = Drag::None;
    return false;
}

void CMultiRectTracker::OnChangedRect(const QRect& oldRect)
{
    if (!IsEmpty() && m_objects.front() && m_view)
        m_view->OnObjectRectChanging(m_objects.front(), oldRect);
}

bool CMultiRectTracker::multiTrackHandle(QWidget* wnd, const QPoint& docPoint, QWidget* clipWnd, bool copyAllowed)
{
    if (!BeginTracking(wnd, clipWnd, toClient(docPoint)))
        return false;
    m_dragKind = Drag::Move;
    m_previous = toClient(docPoint);
    m_grabbed = m_previous;
    m_moved = false;
    m_copyAllowed = copyAllowed;
    m_endModifiers = Qt::NoModifier;
    m_positions.clear();
    for (const CLayoutObject* object : m_objects) {
        if (object->AllowTrackerMove())
            m_positions.push_back(clientBox(object));
    }
    m_bFinalErase = false;
    return true;
}

void CMultiRectTracker::OnTrackInput(TrackInput input, const QPoint& point, Qt::KeyboardModifiers modifiers)
{
    if (m_dragKind != Drag::Move) {
        CMyRectTracker::OnTrackInput(input, point, modifiers);
        return;
    }
    m_endModifiers = modifiers;
    switch (input) {
    case TrackInput::Move:
    case TrackInput::Release:
        moveStep(point, input == TrackInput::Release);
        break;
    case TrackInput::Escape:
        m_bFinalErase = m_bErase = true;
        eraseMoveFeedback();
        m_moved = false;
        endMove();
        break;
    case TrackInput::RightButton:
        // The move made so far stands.
        if (m_moved) {
            m_bFinalErase = m_bErase = true;
            eraseMoveFeedback();
        }
        endMove();
        break;
    case TrackInput::CaptureLost:
        endMove();
        break;
    }
}

void CMultiRectTracker::moveStep(const QPoint& point, bool released)
{
    if (released)
        m_bFinalErase = true;
    if (m_view && m_trackWnd) {
        const bool duplicate = m_view->IsLeftShiftPressed() && m_view->GetTool() == 1 && !m_positions.empty();
        m_trackWnd->setCursor(duplicate ? m_view->GetDuplicateCursor() : m_view->GetDragClosedCursor());
    }
    // The frame around the group follows one step behind its members.
    if (m_positions.size() > 1) {
        m_feedback.SetBoundingFrame(ToClipWindow(
            boundingBoxOf(m_positions, [](const QRect& position) { return std::optional<QRect>(position); }), m_clipWnd,
            m_trackWnd));
    }
    const QPoint offset = point - m_previous;
    for (QRect& position : m_positions) {
        const QRect moved = position.translated(offset);
        const bool differs = moved != position;
        if (differs || m_bFinalErase) {
            if (m_moved) {
                m_bErase = true;
                DrawTrackerRect(position, 0.0, m_clipWnd, m_trackWnd);
            }
            if (!m_bFinalErase)
                m_moved = true;
        }
        if (differs && !m_bFinalErase) {
            m_bErase = false;
            DrawTrackerRect(moved, 0.0, m_clipWnd, m_trackWnd);
        }
        position = moved;
    }
    m_previous = point;
    RepaintFeedback();
    if (m_bFinalErase)
        endMove();
}

void CMultiRectTracker::eraseMoveFeedback()
{
    for (const QRect& position : m_positions)
        DrawTrackerRect(position, 0.0, m_clipWnd, m_trackWnd);
}

void CMultiRectTracker::endMove()
{
    m_bFinalErase = false;
    m_bErase = false;
    FinishTracking(m_moved);
}

bool CMultiRectTracker::OnTrackResult(bool result)
{
    const Drag kind = std::exchange(m_dragKind, Drag::None);
    if (kind == Drag::Move) {
        if (result)
            updateMovedObjects();
        m_positions.clear();
    } else if (kind == Drag::Resize && result && m_view && !m_objects.empty()) {
        CLayoutObject* object = m_objects.front();
        object->SetRect(Normalized(m_view->ClientToDoc(m_rect)));
        m_view->OnObjectRectChanged(object);
    }
    return result;
}

void CMultiRectTracker::updateMovedObjects()
{
    if (!m_view)
        return;
    const bool copy = m_copyAllowed && (m_endModifiers & Qt::ShiftModifier);
    // The objects move by the mouse's distance in document units: converting each box through
    // the window's pixels and back would round its size too. The view may take objects out of
    // the selection while it answers (into a container): those are no longer the tracker's
    // to move.
    const QPoint offset = m_view->ClientToDoc(m_previous) - m_view->ClientToDoc(m_grabbed);
    const std::vector<CLayoutObject*> objects = m_objects;
    const std::vector<QRect> positions = m_positions;
    auto position = positions.cbegin();
    for (CLayoutObject* object : objects) {
        if (position == positions.cend())
            break;
        if (!object->AllowTrackerMove())
            continue;
        const QRect moved = *position++;
        if (Find(object) && m_view->OnObjectMove(object, moved, copy) && Find(object))
            m_view->MoveObjectBy(object, offset);
    }
    m_view->OnEndObjectsMoved();
}

void CMultiRectTracker::PaintFeedback(QPainter* painter) const
{
    if (!m_feedback.BoundingFrame().isNull()) {
        painter->save();
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
        painter->setPen(QPen(Qt::black, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_feedback.BoundingFrame().adjusted(0, 0, -1, -1));
        painter->restore();
    }
    if (!m_current) {
        CMyRectTracker::PaintFeedback(painter);
        return;
    }
    for (const CTrackerFeedback::Frame& frame : m_feedback.Frames())
        m_current->DrawDragObject(painter, &frame.rect, frame.angle, frame.border, nullptr, QSize(), FeedbackWindow());
}
