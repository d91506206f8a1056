#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTransform>

#include <functional>
#include <optional>

class QPainter;
class QWidget;
class QMouseEvent;
class QKeyEvent;

// A mouse drag followed step by step. Track grabs the mouse and from then on the tracker is fed
// the application's mouse and key events until a step ends it; the result reaches the completion
// handler. No nested event loop runs: the caller returns at once and the drag goes on.
// Feedback is not drawn into the screen: the window repaints itself and asks PaintFeedback.
class QTracker : public QObject
{
public:
    enum Phase
    {
        TrackDraw = 0x0400,
        TrackStart = 0x0800,
        TrackErase = 0x1000,
        TrackMove = 0x2000,
        TrackEnd = 0x4000,
    };
    enum Result
    {
        CaptureLost = -2,
        Cancelled = -1,
        Released = 1,
        ReleasedWithCtrl = 2,
        Click = 3,
    };
    // Key flags as handed to the steps and mixed into the feedback phases.
    enum KeyFlag
    {
        LeftButton = 0x01,
        RightButton = 0x02,
        ShiftKey = 0x04,
        ControlKey = 0x08,
        MiddleButton = 0x10,
        AltKey = 0x20,
    };
    static int KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

    using Completion = std::function<void(int result)>;

    explicit QTracker(QWidget* window);
    ~QTracker() override;

    // toDevice maps the tracker's logical units to the window's pixels; without it points stay in
    // window pixels and no feedback is painted. Returns false when tracking could not start, in
    // which case done has already had the result. The completion may start another tracker but
    // must delete this one only later (deleteLater).
    bool Track(const QTransform* toDevice, int flags, const QPoint& point, Completion done);
    // Ends a running track with CaptureLost, as when the window goes away.
    void Cancel();

    bool IsTracking() const { return m_bTracking; }
    bool HasMoved() const { return m_bMoved; }
    QPoint GetCurrentPoint() const { return m_ptCurrent; }
    QPoint GetPreviousPoint() const { return m_ptPrevious; }
    QPoint GetStartPoint() const { return m_ptStart; }
    QSize GetDragSize() const { return m_sizeDrag; }
    QWidget* GetWindow() const { return m_pWnd; }

    // Called by the window's paint while tracking: draws the feedback in the tracker's units.
    void PaintFeedback(QPainter& painter);

protected:
    virtual int OnBeginTrack(int flags, const QPoint& point);
    virtual int OnEndTrack(int result);
    // type is MouseMove, MouseButtonPress, MouseButtonRelease, MouseButtonDblClick or Wheel.
    virtual int OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& point);
    virtual int OnKeyMessage(QEvent::Type type, int key, int repeatCount, Qt::KeyboardModifiers modifiers);
    virtual int OnMessage(QEvent* event);
    virtual void DrawFeedback(QPainter* painter, int phase);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int MouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& windowPoint);
    void Finish(int result);
    QPoint ToLogical(const QPoint& windowPoint) const;

    QPoint m_ptCurrent;
    QPoint m_ptPrevious;
    QPoint m_ptStart;
    QPointer<QWidget> m_pWnd;
    bool m_bTracking = false;
    bool m_bMoved = false;
    QSize m_sizeDrag;
    int m_nFlags = 0;
    std::optional<QTransform> m_toDevice;
    Completion m_done;
};
