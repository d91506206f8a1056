#pragma once

#include "controls/CTrackerFeedback.h"
#include "layout/drawing/LayoutTracker.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QPainter;
class QWidget;

// A rectangle the user moves and resizes with the mouse: eight resize handles, a rotation
// handle and the middle. The rectangle is kept by its edges as the window's client
// coordinates give them, so it may be inverted (right < left or bottom < top) while dragged.
//
// There is no nested event loop: Track and TrackRubberBand start a mouse drag (a QTracker)
// and return at once; the application's mouse and key events drive it, and its result goes to
// the completion handler. The window draws the feedback over its picture by calling
// PaintFeedback at the end of its paint event; the tracker asks it to repaint whenever the
// feedback changes.
class CMyRectTracker : public QObject
{
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32
    };

    // The hit codes are those that layout objects answer for their own trackers; the middle
    // is the inside of the rectangle.
    using TrackerHit = LayoutMatrixSpace::LayoutTracker::TrackerHit;
    using enum LayoutMatrixSpace::LayoutTracker::TrackerHit;
    static constexpr int hitMiddle = hitInside;

    // The hit-test code of the client area, the only one for which SetCursor sets a cursor.
    static constexpr int HTCLIENT = 1;
    static constexpr int DefaultHandleSize = 4;

    enum Edge { EdgeNone = -1, EdgeLeft, EdgeTop, EdgeRight, EdgeBottom };

    // Which edges a handle drags across x and across y (EdgeNone: that coordinate stays).
    struct ModifyPointers
    {
        int x = EdgeNone;
        int y = EdgeNone;
        // Where the handle grabs the rectangle: the dragged edges, or the middle of a side
        // that is not dragged.
        QPoint anchor;
    };

    using Completion = std::function<void(bool changed)>;

    CMyRectTracker();
    CMyRectTracker(const QRect& rect, unsigned style);
    ~CMyRectTracker() override;

    // Starts dragging the handle under the point; false when no handle is hit or another
    // window holds the mouse.
    bool Track(QWidget* wnd, const QPoint& point, bool allowInvert = false, QWidget* clipWnd = nullptr);
    // Starts a new rectangle at the point, dragged by its bottom-right corner.
    bool TrackRubberBand(QWidget* wnd, const QPoint& point, bool allowInvert = true);
    // Called once per drag with whether the rectangle changed.
    void SetCompletion(Completion completion) { m_completion = std::move(completion); }
    bool IsTracking() const { return !m_trackWnd.isNull(); }

    int HitTest(const QPoint& point) const;
    int HitTestHandles(const QPoint& point) const;
    bool SetCursor(QWidget* wnd, int hitTest) const;
    void GetTrueRect(QRect* trueRect) const;
    int NormalizeHit(int handle) const;
    void GetHandleRect(int handle, QRect* handleRect) const;
    // The handle size, made smaller to fit the rectangle (or this one) unless the handles
    // sit outside it.
    virtual int GetHandleSize(const QRect* rect = nullptr) const;
    ModifyPointers GetModifyPointers(int handle) const;

    // The feedback of the running drag, painted by the window over its picture.
    virtual void PaintFeedback(QPainter* painter) const;

    // The cursor of a normalised hit (0 to 9) and of the border between handles (10).
    static QCursor HitCursor(int index);

    // The edges of a rectangle as the client coordinates give them, in either order.
    static QRect EdgeRect(int left, int top, int right, int bottom);
    static int Right(const QRect& rect) { return rect.x() + rect.width(); }
    static int Bottom(const QRect& rect) { return rect.y() + rect.height(); }
    static QRect Normalized(const QRect& rect);
    static int GetEdge(const QRect& rect, int edge);
    // Moves one edge and keeps the other three.
    static void SetEdge(QRect& rect, int edge, int value);

    unsigned m_nStyle = 0;
    QRect m_rect;
    QSize m_sizeMin;
    int m_nHandleSize = DefaultHandleSize;
    bool m_bAllowInvert = false;
    QRect m_rectLast;
    QSize m_sizeLast;
    bool m_bErase = false;
    bool m_bFinalErase = false;
    bool m_bAngleChanged = false;

protected:
    // Shows the feedback of the rectangle; a plain erase is kept for the next drawing.
    virtual void DrawTrackerRect(const QRect& rect, QWidget* clipWnd, QWidget* wnd);
    // The same with the angle, in radians, that the rotation handle gives the feedback.
    virtual void DrawTrackerRect(const QRect& rect, double angle, QWidget* clipWnd, QWidget* wnd);
    virtual void AdjustRect(int handle, QRect* rect);
    virtual void OnChangedRect(const QRect& oldRect);
    virtual unsigned GetHandleMask() const;

    // What the window's events mean to a running drag.
    enum class TrackInput { Move, Release, RightButton, Escape, CaptureLost };
    virtual void OnTrackInput(TrackInput input, const QPoint& point, Qt::KeyboardModifiers modifiers);
    // The final result of a drag as the completion handler gets it.
    virtual bool OnTrackResult(bool result) { return result; }

    // Drags a handle of the rectangle; the angle of the mouse around the rectangle's centre
    // shapes the feedback when trackAngle is set. False when the mouse is held elsewhere.
    bool TrackHandle(int handle, QWidget* wnd, const QPoint& point, QWidget* clipWnd, bool trackAngle = false);
    // Starts the mouse drag over the window; false when another window holds the mouse.
    bool BeginTracking(QWidget* wnd, QWidget* clipWnd, const QPoint& point);
    // Ends the mouse drag with the result; the completion follows once the mouse is free.
    void FinishTracking(bool result);
    // The window that shows the feedback and repaints it.
    QWidget* FeedbackWindow() const;
    void RepaintFeedback() const;
    // The rectangle in the client coordinates of the clip window, when there is one.
    QRect ToClipWindow(const QRect& rect, QWidget* clipWnd, QWidget* wnd) const;

    // The width of a drag frame without a hatched border.
    int m_plainBorder = 1;
    CTrackerFeedback m_feedback;
    QPointer<QWidget> m_trackWnd;
    QPointer<QWidget> m_clipWnd;

private:
    class MouseDrag;

    // The mouse drag has given the mouse back: the feedback goes and the result is handed on.
    void completeTracking(int dragResult);
    void handleStep(const QPoint& point, bool released, Qt::KeyboardModifiers modifiers);
    void cancelHandle();
    void endHandle();
    void drawHandleFeedback(const QRect& rect, double angle);

    // The running handle drag.
    struct HandleDrag
    {
        int handle = hitNothing;
        QSize size;
        QRect saved;
        QPoint offset;
        double angle = 0.0;
        bool trackAngle = false;
        bool moved = false;
    };
    HandleDrag m_drag;
    // The mouse drag of the running track, and whether a step has ended it with a result.
    MouseDrag* m_mouseDrag = nullptr;
    bool m_ended = false;
    bool m_result = false;
    bool m_windowHadCursor = false;
    QCursor m_windowCursor;
    Completion m_completion;
};
