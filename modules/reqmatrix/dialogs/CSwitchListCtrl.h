#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>

#include <functional>

namespace LayoutMatrixUI {

// A list of the logic block editor whose entries are dragged to the switch lists, and a switch
// list itself. The editor decides what a drag carries and what a drop does; the list tells it
// where the drag began and which drops arrive.
class CSwitchListCtrl : public QListWidget
{
    Q_OBJECT
public:
    explicit CSwitchListCtrl(QWidget* parent = nullptr);

    // The item the mouse went down on; null when none.
    QListWidgetItem* PressedItem() const { return itemFromIndex(m_pressed); }
    // Which dragged data the list takes as a drop; none is taken without it.
    void SetDropFilter(std::function<bool(const QMimeData*)> accepts) { m_accepts = std::move(accepts); }

signals:
    void DragRequested(CSwitchListCtrl* list);
    // A drop at a point of the viewport.
    void Dropped(CSwitchListCtrl* list, const QPoint& point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool takes(QDropEvent* event) const;

    // Persistent, so an entry taken out meanwhile is no longer the one pressed.
    QPersistentModelIndex m_pressed;
    std::function<bool(const QMimeData*)> m_accepts;
};

} // namespace LayoutMatrixUI
