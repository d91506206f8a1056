#include "controls/CScrollSupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <cstdlib>

namespace CustomUICtrls {

void CScrollSupport::Attach(QAbstractScrollArea* window)
{
    QObject::disconnect(m_hConnection);
    QObject::disconnect(m_vConnection);
    m_window = window;
    if (!window)
        return;
    // The bar has already moved its slider by its own rule when the action arrives; the position
    // kept here wins, so the slider is put back to it.
    auto wire = [this, window](QScrollBar* bar, bool horizontal) {
        return QObject::connect(bar, &QAbstractSlider::actionTriggered, window, [this, bar, horizontal](int action) {
            if (horizontal)
                OnHScroll(action);
            else
                OnVScroll(action);
            bar->setSliderPosition(horizontal ? m_scrollPos.width() : m_scrollPos.height());
        });
    };
    m_hConnection = wire(window->horizontalScrollBar(), true);
    m_vConnection = wire(window->verticalScrollBar(), false);
}

CScrollSupport::Axis CScrollSupport::HorizontalAxis()
{
    return {m_pageSize.rwidth(), m_displaySize.rwidth(), m_scrollPos.rwidth(), m_window->horizontalScrollBar()};
}

CScrollSupport::Axis CScrollSupport::VerticalAxis()
{
    return {m_pageSize.rheight(), m_displaySize.rheight(), m_scrollPos.rheight(), m_window->verticalScrollBar()};
}

void CScrollSupport::SetDisplaySize(int cx, int cy)
{
    m_displaySize = QSize(cx, cy);
    if (m_window)
        UpdateScrollInfo();
}

void CScrollSupport::OnHScroll(int nSBCode)
{
    if (m_window)
        ScrollAxis(HorizontalAxis(), nSBCode, true);
}

void CScrollSupport::OnVScroll(int nSBCode)
{
    if (m_window)
        ScrollAxis(VerticalAxis(), nSBCode, false);
}

void CScrollSupport::ScrollAxis(Axis axis, int nSBCode, bool horizontal)
{
    int delta = 0;
    switch (nSBCode) {
    case QAbstractSlider::SliderSingleStepSub: delta = -LineStep; break;
    case QAbstractSlider::SliderSingleStepAdd: delta = LineStep; break;
    case QAbstractSlider::SliderPageStepSub: delta = -axis.page; break;
    case QAbstractSlider::SliderPageStepAdd: delta = axis.page; break;
    case QAbstractSlider::SliderMove: delta = axis.bar->sliderPosition() - axis.position; break;
    default: return;
    }
    // Without a page the axis needs no scrolling: nothing may move it off 0.
    const int largest = axis.page > 0 ? axis.display - axis.page : 0;
    if (axis.position + delta < 0)
        delta = -axis.position;
    if (axis.position + delta > largest)
        delta = largest - axis.position;
    if (delta == 0)
        return;
    axis.position += delta;
    axis.bar->setValue(axis.position);
    if (horizontal)
        ScrollContent(-delta, 0);
    else
        ScrollContent(0, -delta);
}

bool CScrollSupport::OnMouseWheel(Qt::KeyboardModifiers, int delta, const QPoint&)
{
    if (!m_window)
        return false;
    const QScrollBar* bar = m_window->verticalScrollBar();
    // A purely horizontal wheel turn has no vertical delta and must not scroll down.
    if (bar->minimum() == bar->maximum() || delta == 0)
        return false;
    const int lines = (std::abs(delta) / 120) * QApplication::wheelScrollLines();
    const int steps = lines >= 6 ? lines / 3 : 1;
    const int code = delta < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
    for (int i = 0; i < steps; ++i)
        OnVScroll(code);
    UpdateScrollInfo();
    return true;
}

void CScrollSupport::OnSize(int, int)
{
    if (m_window)
        UpdateScrollInfo();
}

void CScrollSupport::ScrollToVerticalPosition(int position)
{
    if (!m_window || m_displaySize.height() < 1 || m_pageSize.height() < 1)
        return;
    m_window->verticalScrollBar()->setValue(position);
    ScrollContent(0, -position);
    m_scrollPos.setHeight(position);
}

void CScrollSupport::UpdateScrollInfo()
{
    if (!m_window)
        return;
    // The viewport size the area would have with no scroll bar showing.
    const QSize windowSize = m_window->maximumViewportSize();
    const int dx = UpdateAxis(HorizontalAxis(), windowSize.width());
    const int dy = UpdateAxis(VerticalAxis(), windowSize.height());
    if (dx != 0 || dy != 0)
        ScrollContent(dx, dy);
}

int CScrollSupport::UpdateAxis(Axis axis, int windowSize)
{
    const int barPosition = axis.bar->value();
    int delta = 0;
    if (windowSize >= axis.display) {
        axis.page = 0;
        axis.position = 0;
        delta = barPosition;
    } else {
        if (axis.page > 0 && axis.position > 0)
            axis.position = int(qint64(axis.position) * windowSize / axis.page);
        axis.page = windowSize;
        axis.position = qMin(axis.position, axis.display - windowSize - 1);
        delta = barPosition - axis.position;
    }
    axis.bar->setRange(0, axis.page > 0 ? axis.display - axis.page : 0);
    axis.bar->setPageStep(axis.page);
    axis.bar->setSingleStep(LineStep);
    axis.bar->setValue(axis.position);
    return delta;
}

void CScrollSupport::ScrollContent(int dx, int dy)
{
    QWidget* viewport = m_window->viewport();
    if (viewport->isVisible()) {
        viewport->scroll(dx, dy);
    } else {
        // QWidget::scroll ignores hidden widgets; the children must still keep their offset.
        for (QObject* child : viewport->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                widget->move(widget->pos() + QPoint(dx, dy));
    }
    viewport->update();
}

} // namespace CustomUICtrls
