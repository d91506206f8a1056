#pragma once

#include <QAbstractSlider>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QAbstractScrollArea;
class QScrollBar;

namespace CustomUICtrls {

// Scroll bookkeeping for a custom-painted window whose virtual display area is larger than its
// viewport. Attaching wires the area's own scroll bars to OnHScroll/OnVScroll; the owner forwards
// its wheel and resize events and paints its content shifted by GetScrollPosition().
class CScrollSupport
{
public:
    static constexpr int LineStep = 60;

    CScrollSupport() = default;
    explicit CScrollSupport(QAbstractScrollArea* window) { Attach(window); }
    CScrollSupport(const CScrollSupport&) = delete;
    CScrollSupport& operator=(const CScrollSupport&) = delete;

    void Attach(QAbstractScrollArea* window);
    void Detach() { Attach(nullptr); }
    QAbstractScrollArea* GetWindow() const { return m_window; }

    void SetDisplaySize(int cx, int cy);
    // nSBCode is a QAbstractSlider::SliderAction: single and page steps, or SliderMove for the
    // thumb (its track position is read from the bar). Other actions do nothing.
    void OnHScroll(int nSBCode);
    void OnVScroll(int nSBCode);
    // delta in eighths of a degree as QWheelEvent::angleDelta().y(); false when nothing scrolls.
    bool OnMouseWheel(Qt::KeyboardModifiers flags, int delta, const QPoint& point);
    void OnSize(int cx, int cy);
    void ScrollToVerticalPosition(int position);
    void UpdateScrollInfo();

    QSize GetPageSize() const { return m_pageSize; }
    QSize GetDisplaySize() const { return m_displaySize; }
    QSize GetScrollPosition() const { return m_scrollPos; }

private:
    struct Axis
    {
        int& page;
        int& display;
        int& position;
        QScrollBar* bar;
    };
    Axis HorizontalAxis();
    Axis VerticalAxis();
    void ScrollAxis(Axis axis, int nSBCode, bool horizontal);
    // Returns how far the content has to move back for the bar's new setting.
    static int UpdateAxis(Axis axis, int windowSize);
    void ScrollContent(int dx, int dy);

    QPointer<QAbstractScrollArea> m_window;
    QMetaObject::Connection m_hConnection;
    QMetaObject::Connection m_vConnection;
    QSize m_pageSize{0, 0};
    QSize m_displaySize{0, 0};
    QSize m_scrollPos{0, 0};
};

} // namespace CustomUICtrls
