#include "controls/CMyRectTracker.h"

#include "controls/QTracker.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace {

// Where each handle sits: the edges it takes its position from, whether it is centred along
// the side, its offset in handle sizes, and the handle it becomes when the rectangle is
// inverted across x or across y. The rotation handle changes no edge.
struct TrackerHandleInfo
{
    CMyRectTracker::Edge x, y;
    int centerX, centerY;
    int handleX, handleY;
    int invertX, invertY;
};

const TrackerHandleInfo& trackerHandle(int handle)
{
    constexpr CMyRectTracker::Edge L = CMyRectTracker::EdgeLeft, T = CMyRectTracker::EdgeTop,
                                   R = CMyRectTracker::EdgeRight, B = CMyRectTracker::EdgeBottom;
    static constexpr TrackerHandleInfo handles[] = {
        {L, T, 0, 0, 0, 0, 1, 3}, {R, T, 0, 0, -1, 0, 0, 2}, {R, B, 0, 0, -1, -1, 3, 1}, {L, B, 0, 0, 0, -1, 2, 0},
        {L, T, 1, 0, 0, 0, 4, 6}, {R, T, 0, 1, -1, 0, 7, 5}, {L, B, 1, 0, 0, -1, 6, 4}, {L, T, 0, 1, 0, 0, 5, 7},
        {L, T, 1, 1, 1, 2, 8, 8},
    };
    return handles[handle];
}

// The edge on the far side of the dragged one, and the direction from the dragged one to it.
struct TrackerFarEdge
{
    CMyRectTracker::Edge edge;
    int sign;
};
constexpr TrackerFarEdge trackerFarEdges[] = {
    {CMyRectTracker::EdgeRight, 1},
    {CMyRectTracker::EdgeBottom, 1},
    {CMyRectTracker::EdgeLeft, -1},
    {CMyRectTracker::EdgeTop, -1},
};

} // namespace

CMyRectTracker::CMyRectTracker()
{
    m_sizeMin = QSize(m_nHandleSize * 2, m_nHandleSize * 2);
}

CMyRectTracker::CMyRectTracker(const QRect& rect, unsigned style) : CMyRectTracker()
{
    m_rect = rect;
    m_nStyle = style;
}

// A drag still running gives the mouse back when its mouse drag, a child, goes.
CMyRectTracker::~CMyRectTracker() = default;

QRect CMyRectTracker::EdgeRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

QRect CMyRectTracker::Normalized(const QRect& rect)
{
    return EdgeRect(std::min(rect.x(), Right(rect)), std::min(rect.y(), Bottom(rect)),
                    std::max(rect.x(), Right(rect)), std::max(rect.y(), Bottom(rect)));
}

int CMyRectTracker::GetEdge(const QRect& rect, int edge)
{
    switch (edge) {
    case EdgeLeft:
        return rect.left();
    case EdgeTop:
        return rect.top();
    case EdgeRight:
        return Right(rect);
    default:
        return Bottom(rect);
    }
}

void CMyRectTracker::SetEdge(QRect& rect, int edge, int value)
{
    // QRect keeps its corners apart, so setting one side leaves the others where they were.
    switch (edge) {
    case EdgeLeft:
        rect.setLeft(value);
        break;
    case EdgeTop:
        rect.setTop(value);
        break;
    case EdgeRight:
        rect.setRight(value - 1);
        break;
    default:
        rect.setBottom(value - 1);
        break;
    }
}

QCursor CMyRectTracker::HitCursor(int index)
{
    switch (index) {
    case hitTopLeft:
    case hitBottomRight:
        return Qt::SizeFDiagCursor;
    case hitTopRight:
    case hitBottomLeft:
        return Qt::SizeBDiagCursor;
    case hitTop:
    case hitBottom:
        return Qt::SizeVerCursor;
    case hitRight:
    case hitLeft:
        return Qt::SizeHorCursor;
    case hitRotation: {
        // Made once, at the first use, when the application exists.
        static const QCursor rotation(QPixmap(QStringLiteral(":/CURSOR/rotate")), 16, 16);
        return rotation;
    }
    case hitMiddle:
        return Qt::SizeAllCursor;
    default:
        return Qt::OpenHandCursor;
    }
}

int CMyRectTracker::GetHandleSize(const QRect* rect) const
{
    const QRect& r = rect ? *rect : m_rect;
    int size = m_nHandleSize;
    if (!(m_nStyle & resizeOutside)) {
        // Inside handles must leave room for each other.
        const int sizeMax = std::min(std::abs(r.width()), std::abs(r.height()));
        if (size * 2 > sizeMax)
            size = sizeMax / 2;
    }
    return size;
}

unsigned CMyRectTracker::GetHandleMask() const
{
    unsigned mask = 0x0F;
    const int size = m_nHandleSize * 3;
    if (std::abs(m_rect.width()) - size > 4)
        mask |= 0x50;
    if (std::abs(m_rect.height()) - size > 4)
        mask |= 0xA0;
    return mask;
}

void CMyRectTracker::GetTrueRect(QRect* trueRect) const
{
    int inflateBy = 0;
    if (m_nStyle & (resizeOutside | hatchedBorder))
        inflateBy += GetHandleSize() - 1;
    if (m_nStyle & (solidLine | dottedLine))
        ++inflateBy;
    *trueRect = Normalized(m_rect).adjusted(-inflateBy, -inflateBy, inflateBy, inflateBy);
}

int CMyRectTracker::NormalizeHit(int handle) const
{
    if (handle < hitTopLeft || handle > hitLeft)
        return handle;
    if (m_rect.width() < 0)
        handle = trackerHandle(handle).invertX;
    if (m_rect.height() < 0)
        handle = trackerHandle(handle).invertY;
    return handle;
}

void CMyRectTracker::GetHandleRect(int handle, QRect* handleRect) const
{
    QRect rectT = Normalized(m_rect);
    if (m_nStyle & (solidLine | dottedLine))
        rectT.adjust(-1, -1, 1, 1);
    handle = NormalizeHit(handle);
    const int size = GetHandleSize();
    if (m_nStyle & resizeOutside)
        rectT.adjust(-(size - 1), -(size - 1), size - 1, size - 1);
    const TrackerHandleInfo& info = trackerHandle(handle);
    const int left = GetEdge(rectT, info.x) + size * info.handleX + info.centerX * (rectT.width() - size) / 2;
    const int top = GetEdge(rectT, info.y) + size * info.handleY + info.centerY * (rectT.height() - size) / 2;
    *handleRect = QRect(left, top, size, size);
}

CMyRectTracker::ModifyPointers CMyRectTracker::GetModifyPointers(int handle) const
{
    if (handle == hitMiddle)
        handle = hitTopLeft;
    ModifyPointers result;
    const TrackerHandleInfo& info = trackerHandle(handle);
    // A handle that stays itself when its axis is inverted sits mid-side and leaves that axis.
    if (info.invertX != handle) {
        result.x = info.x;
        result.anchor.setX(GetEdge(m_rect, info.x));
    } else {
        result.anchor.setX(m_rect.x() + std::abs(m_rect.width()) / 2);
    }
    if (info.invertY != handle) {
        result.y = info.y;
        result.anchor.setY(GetEdge(m_rect, info.y));
    } else {
        result.anchor.setY(m_rect.y() + std::abs(m_rect.height()) / 2);
    }
    return result;
}

void CMyRectTracker::AdjustRect(int handle, QRect*)
{
    if (handle == hitMiddle)
        return;
    const ModifyPointers edges = GetModifyPointers(handle);
    // Below the minimum size the dragged edge is put back the minimum away from the far edge,
    // on the side it was dragged to when inverting is allowed.
    const auto enforce = [this](int edge, int extent, int minimum) {
        const int absExtent = m_bAllowInvert ? std::abs(extent) : extent;
        if (edge == EdgeNone || absExtent >= minimum)
            return;
        const int sign = absExtent != 0 ? extent / absExtent : 1;
        const TrackerFarEdge& opposite = trackerFarEdges[edge];
        SetEdge(m_rect, edge, GetEdge(m_rect, opposite.edge) - sign * minimum * opposite.sign);
    };
    enforce(edges.x, m_rect.width(), m_sizeMin.width());
    enforce(edges.y, m_rect.height(), m_sizeMin.height());
}

void CMyRectTracker::OnChangedRect(const QRect&)
{
}

int CMyRectTracker::HitTest(const QPoint& point) const
{
    QRect trueRect;
    GetTrueRect(&trueRect);
    if (!trueRect.contains(point))
        return hitNothing;
    return m_nStyle & (resizeInside | resizeOutside) ? HitTestHandles(point) : hitMiddle;
}

int CMyRectTracker::HitTestHandles(const QPoint& point) const
{
    QRect rect;
    GetTrueRect(&rect);
    if (!rect.contains(point))
        return hitNothing;
    const unsigned mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitRotation; ++handle) {
        if (mask & (1u << handle)) {
            GetHandleRect(handle, &rect);
            if (rect.contains(point))
                return handle;
        }
    }
    // Without a hatched border the gaps between outside handles are no part of the tracker.
    if (!(m_nStyle & hatchedBorder)) {
        rect = Normalized(m_rect);
        if (m_nStyle & (dottedLine | solidLine))
            rect.adjust(-1, -1, 1, 1);
        if (!rect.contains(point))
            return hitNothing;
    }
    return hitMiddle;
}

bool CMyRectTracker::SetCursor(QWidget* wnd, int hitTest) const
{
    if (hitTest != HTCLIENT || !wnd)
        return false;
    const QPoint point = wnd->mapFromGlobal(QCursor::pos());
    int handle = HitTestHandles(point);
    if (handle < 0)
        return false;
    handle = NormalizeHit(handle);
    // The hatched border between the handles moves as the middle does, with a cursor of its own.
    if (handle == hitMiddle && !Normalized(m_rect).contains(point))
        handle = hitMiddle + 1;
    wnd->setCursor(HitCursor(handle));
    return true;
}

void CMyRectTracker::DrawTrackerRect(const QRect& rect, QWidget* clipWnd, QWidget* wnd)
{
    DrawTrackerRect(rect, 0.0, clipWnd, wnd);
}

void CMyRectTracker::DrawTrackerRect(const QRect& rect, double angle, QWidget* clipWnd, QWidget* wnd)
{
    QRect shown = ToClipWindow(Normalized(rect), clipWnd, wnd);
    QSize size(0, 0);
    if (!m_bFinalErase) {
        if (m_nStyle & hatchedBorder) {
            const int border = std::max(1, GetHandleSize(&shown) - 1);
            size = QSize(border, border);
            shown.adjust(-border, -border, border, border);
        } else {
            size = QSize(m_plainBorder, m_plainBorder);
        }
    }
    // A plain erase is left for the next drawing, which takes the old frame away anyway; a
    // turn must show at once.
    if (m_bFinalErase || !m_bErase || m_bAngleChanged) {
        m_feedback.DrawDragRect(shown, size, angle, m_rectLast, m_sizeLast);
        RepaintFeedback();
    }
    m_rectLast = shown;
    m_sizeLast = size;
}

void CMyRectTracker::PaintFeedback(QPainter* painter) const
{
    for (const CTrackerFeedback::Frame& frame : m_feedback.Frames())
        LayoutMatrixSpace::LayoutTracker::DrawDragFrame(*painter, &frame.rect, frame.border, nullptr, QSize());
}

QRect CMyRectTracker::ToClipWindow(const QRect& rect, QWidget* clipWnd, QWidget* wnd) const
{
    if (!clipWnd || !wnd || clipWnd == wnd)
        return rect;
    return rect.translated(clipWnd->mapFromGlobal(wnd->mapToGlobal(QPoint(0, 0))));
}

QWidget* CMyRectTracker::FeedbackWindow() const
{
    return m_clipWnd ? m_clipWnd.data() : m_trackWnd.data();
}

void CMyRectTracker::RepaintFeedback() const
{
    if (QWidget* window = FeedbackWindow())
        window->update();
}

bool CMyRectTracker::Track(QWidget* wnd, const QPoint& point, bool allowInvert, QWidget* clipWnd)
{
    const int handle = HitTestHandles(point);
    if (handle < 0)
        return false;
    m_bAllowInvert = allowInvert;
    return TrackHandle(handle, wnd, point, clipWnd);
}

bool CMyRectTracker::TrackRubberBand(QWidget* wnd, const QPoint& point, bool allowInvert)
{
    m_bAllowInvert = allowInvert;
    m_rect = QRect(point, QSize(0, 0));
    return TrackHandle(hitBottomRight, wnd, point, nullptr);
}

// The mouse drag under a track: it holds the mouse and hands the window's steps to the tracker
// until one of them ends the track.
class CMyRectTracker::MouseDrag : public QTracker
{
public:
    MouseDrag(CMyRectTracker& owner, QWidget* wnd) : QTracker(wnd), m_owner(owner) {}

protected:
    int OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& point) override
    {
        if (type == QEvent::MouseMove)
            return step(TrackInput::Move, point, flags);
        if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton)
            return step(TrackInput::Release, point, flags);
        if (type == QEvent::MouseButtonPress && button == Qt::RightButton)
            return step(TrackInput::RightButton, point, flags);
        return 0;
    }

    int OnKeyMessage(QEvent::Type type, int key, int, Qt::KeyboardModifiers modifiers) override
    {
        // Every other key is held back while the mouse drags.
        if (type != QEvent::KeyPress || key != Qt::Key_Escape)
            return 0;
        m_owner.OnTrackInput(TrackInput::Escape, GetCurrentPoint(), modifiers);
        return m_owner.m_ended ? Cancelled : 0;
    }

private:
    int step(TrackInput input, const QPoint& point, int flags)
    {
        m_owner.OnTrackInput(input, point, flags & ShiftKey ? Qt::ShiftModifier : Qt::NoModifier);
        return m_owner.m_ended ? Released : 0;
    }

    CMyRectTracker& m_owner;
};

bool CMyRectTracker::BeginTracking(QWidget* wnd, QWidget* clipWnd, const QPoint& point)
{
    if (!wnd || IsTracking())
        return false;
    auto* drag = new MouseDrag(*this, wnd);
    drag->setParent(this);
    // A finished drag may still be on the stack that called the completion.
    if (m_mouseDrag)
        m_mouseDrag->deleteLater();
    m_mouseDrag = drag;
    m_ended = false;
    m_result = false;
    if (!drag->Track(nullptr, 0, point, [this](int dragResult) { completeTracking(dragResult); }))
        return false;
    m_trackWnd = wnd;
    m_clipWnd = clipWnd;
    m_windowHadCursor = wnd->testAttribute(Qt::WA_SetCursor);
    m_windowCursor = wnd->cursor();
    m_feedback.Clear();
    m_rectLast = QRect();
    m_sizeLast = QSize();
    return true;
}

void CMyRectTracker::FinishTracking(bool result)
{
    m_ended = true;
    m_result = result;
}

void CMyRectTracker::completeTracking(int dragResult)
{
    // A refused start never began a track.
    if (!m_trackWnd)
        return;
    if (!m_ended && dragResult == QTracker::CaptureLost)
        OnTrackInput(TrackInput::CaptureLost, QPoint(), Qt::NoModifier);
    if (m_windowHadCursor)
        m_trackWnd->setCursor(m_windowCursor);
    else
        m_trackWnd->unsetCursor();
    m_feedback.Clear();
    RepaintFeedback();
    m_trackWnd = nullptr;
    m_clipWnd = nullptr;
    const bool finalResult = OnTrackResult(m_result);
    // The handler may start the next drag or let the tracker go.
    if (const Completion completion = m_completion)
        completion(finalResult);
}

bool CMyRectTracker::TrackHandle(int handle, QWidget* wnd, const QPoint& point, QWidget* clipWnd, bool trackAngle)
{
    if (!BeginTracking(wnd, clipWnd, point))
        return false;
    m_drag = HandleDrag();
    m_drag.handle = handle;
    m_drag.size = m_rect.size();
    m_drag.saved = m_rect;
    m_drag.offset = point - GetModifyPointers(handle).anchor;
    m_drag.trackAngle = trackAngle;
    return true;
}

void CMyRectTracker::OnTrackInput(TrackInput input, const QPoint& point, Qt::KeyboardModifiers modifiers)
{
    switch (input) {
    case TrackInput::Move:
    case TrackInput::Release:
        handleStep(point, input == TrackInput::Release, modifiers);
        break;
    case TrackInput::RightButton:
    case TrackInput::Escape:
        cancelHandle();
        break;
    case TrackInput::CaptureLost:
        endHandle();
        break;
    }
}

void CMyRectTracker::handleStep(const QPoint& point, bool released, Qt::KeyboardModifiers modifiers)
{
    const QRect old = m_rect;
    const ModifyPointers edges = GetModifyPointers(m_drag.handle);
    if (edges.x != EdgeNone)
        SetEdge(m_rect, edges.x, point.x() - m_drag.offset.x());
    if (edges.y != EdgeNone)
        SetEdge(m_rect, edges.y, point.y() - m_drag.offset.y());
    double angle = 0.0;
    if (m_drag.trackAngle) {
        const QPoint centre((m_rect.x() + Right(m_rect)) / 2, (m_rect.y() + Bottom(m_rect)) / 2);
        angle = std::atan2(double(point.y() - centre.y()), double(point.x() - centre.x()));
        // Shift turns in whole degrees.
        constexpr double degree = 0.017453299835324287;
        if (modifiers & Qt::ShiftModifier)
            angle = std::trunc(angle / degree) * degree;
    }
    if (m_drag.handle == hitMiddle)
        m_rect = QRect(m_rect.topLeft(), m_drag.size);
    AdjustRect(m_drag.handle, &m_rect);
    m_bFinalErase = released;
    m_bAngleChanged = m_drag.trackAngle && angle != m_drag.angle;
    const bool changed = m_rect != old;
    if (changed || m_bFinalErase || m_bAngleChanged) {
        if (m_drag.moved || m_bAngleChanged) {
            m_bErase = true;
            drawHandleFeedback(old, angle);
        }
        OnChangedRect(old);
        if (!released)
            m_drag.moved = true;
    }
    if (m_bFinalErase) {
        endHandle();
        return;
    }
    if (changed) {
        m_bErase = false;
        drawHandleFeedback(m_rect, angle);
    }
    m_drag.angle = angle;
}

void CMyRectTracker::cancelHandle()
{
    if (m_drag.moved) {
        m_bErase = m_bFinalErase = true;
        drawHandleFeedback(m_rect, 0.0);
    }
    m_rect = m_drag.saved;
    endHandle();
}

void CMyRectTracker::endHandle()
{
    if (!m_drag.moved)
        m_rect = m_drag.saved;
    m_bFinalErase = false;
    m_bErase = false;
    FinishTracking(m_rect != m_drag.saved);
}

void CMyRectTracker::drawHandleFeedback(const QRect& rect, double angle)
{
    if (m_drag.trackAngle)
        DrawTrackerRect(rect, angle, m_clipWnd, m_trackWnd);
    else
        DrawTrackerRect(rect, m_clipWnd, m_trackWnd);
}
