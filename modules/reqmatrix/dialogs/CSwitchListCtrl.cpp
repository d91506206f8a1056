#include "modules/reqmatrix/dialogs/CSwitchListCtrl.h"

#include <QDropEvent>
#include <QMouseEvent>

namespace LayoutMatrixUI {

CSwitchListCtrl::CSwitchListCtrl(QWidget* parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void CSwitchListCtrl::mousePressEvent(QMouseEvent* event)
{
    m_pressed = indexAt(event->position().toPoint());
    QListWidget::mousePressEvent(event);
}

void CSwitchListCtrl::startDrag(Qt::DropActions)
{
    // Only an enabled entry under the mouse starts a drag.
    const QListWidgetItem* pressed = PressedItem();
    if (pressed && (pressed->flags() & Qt::ItemIsEnabled))
        emit DragRequested(this);
}

bool CSwitchListCtrl::takes(QDropEvent* event) const
{
    return m_accepts && m_accepts(event->mimeData());
}

void CSwitchListCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    if (takes(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CSwitchListCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    if (takes(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CSwitchListCtrl::dropEvent(QDropEvent* event)
{
    if (!takes(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit Dropped(this, event->position().toPoint());
}

} // namespace LayoutMatrixUI
