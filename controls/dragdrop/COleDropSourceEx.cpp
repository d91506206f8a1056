#include "controls/dragdrop/COleDropSourceEx.h"

#include "controls/dragdrop/COleDataSourceEx.h"

bool COleDropSourceEx::OnBeginDrag(Qt::MouseButtons buttons)
{
    const bool held = buttons & Qt::LeftButton;
    m_dragResult = held ? COleDataSourceEx::DragStarted : COleDataSourceEx::DragMouseReleased;
    return held;
}

COleDropSourceEx::Answer COleDropSourceEx::QueryContinueDrag(bool escapePressed, Qt::MouseButtons buttons)
{
    const bool released = !(buttons & Qt::LeftButton);
    if (released)
        m_dragResult |= COleDataSourceEx::DragMouseReleased;
    if (escapePressed) {
        m_dragResult |= COleDataSourceEx::DragCancelled;
        return Cancel;
    }
    return released ? Drop : Continue;
}
