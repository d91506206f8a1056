#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

class QEvent;
class QWidget;

// Lets the user resize a control that floats over its parent by dragging its borders,
// within limits. The control adds this as a second base class, turns mouse tracking on and
// hands its events to ResizeEvent first; this decides which border is under the mouse and
// where a dragged border goes.
class IResizeControl
{
public:
    enum HitCode {
        HitNone,
        HitTop,
        HitTopLeft,
        HitLeft,
        HitBottomLeft,
        HitBottom,
        HitBottomRight,
        HitRight,
        HitTopRight,
    };

    // How near an edge, in pixels, the mouse grips it.
    static constexpr int BorderThickness = 4;

    IResizeControl(bool topResizable, bool leftResizable, bool bottomResizable, bool rightResizable, int minWidth,
                   int maxWidth, int minHeight, int maxHeight, bool notifyParent);
    virtual ~IResizeControl() = default;

    // The resizable border of the rectangle near the point, both in the same coordinates.
    // The grip zones reach beyond the rectangle as far as into it.
    virtual int HitTest(const QPoint& point, const QRect& rect) const;
    // Where the control goes while the border of the last hit is dragged to the point; the
    // rectangle is its place now, both in its parent's coordinates. The outputs count only
    // when changed is set.
    virtual void CalcResize(const QPoint& point, const QRect& rect, int& x, int& y, int& width, int& height,
                            bool& changed) const;

    static Qt::CursorShape CursorForHit(int hitCode);

    // Drives a border drag from the control's mouse events: the cursor over its borders, the
    // left press that grips one, the moves that resize and the release. True when the event
    // was the drag's and is not for the control.
    bool ResizeEvent(QWidget& control, QEvent* event);
    bool IsResizing() const { return m_resizing; }
    int GetHitCode() const { return m_hitCode; }

protected:
    // After each step of a drag when the parent is to be told; the control emits its signal.
    virtual void OnControlResized() {}

private:
    bool isOverBorder(const QPoint& point, const QRect& rect) const;
    void showCursor(QWidget& control, const QPoint& point);
    bool dragTo(QWidget& control, const QPoint& point);

    bool m_topResizable;
    bool m_leftResizable;
    bool m_bottomResizable;
    bool m_rightResizable;
    bool m_resizing = false;
    bool m_notifyParent;
    int m_hitCode = HitNone;
    int m_minWidth;
    int m_maxWidth;
    int m_minHeight;
    int m_maxHeight;
};
