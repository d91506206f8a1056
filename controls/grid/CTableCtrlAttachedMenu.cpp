#include "controls/grid/CTableCtrl.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace CustomUICtrls {

void CTableCtrl::AttachContextMenu(QMenu* menu)
{
    m_attachedContextMenu = menu;
}

QMenu* CTableCtrl::GetShownContextMenu() const
{
    return m_attachedContextMenu ? m_attachedContextMenu.data() : m_contextMenu.get();
}

void CTableCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opens the menu on its release (OnRButtonUp); only the keyboard's request is taken here.
    if (event->reason() != QContextMenuEvent::Keyboard || IsInPlaceEditActive() || m_mouseMode != mmNone) {
        QAbstractScrollArea::contextMenuEvent(event);
        return;
    }
    event->accept();
    OnDoContextMenu(0, KeyboardMenuPoint);
}

QPoint CTableCtrl::KeyboardMenuPosition() const
{
    const QRect cell = IsValidCell(m_activeCell) ? GetCellRect(m_activeCell.row, m_activeCell.col) : QRect();
    const QPoint local = cell.isEmpty() || !ClientRect().intersects(cell) ? ClientRect().topLeft() : cell.center();
    return viewport()->mapToGlobal(local);
}

} // namespace CustomUICtrls
