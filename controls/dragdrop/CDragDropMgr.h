#pragma once

#include "controls/dragdrop/CDragDropData.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

class QLabel;
class QMouseEvent;

// What a dialog lists of its controls: the control id (its objectName) and its kind.
struct DRAGDROPWND
{
    enum Kind : unsigned { DDW_SOURCE = 1, DDW_TARGET = 2 };
    unsigned id;
    unsigned type; // 0 ends a table
};

// The drag the dialog is told of. The manager owns the data and deletes it when the drag ends.
struct DRAGDROPINFO
{
    QWidget* hwndSource = nullptr;
    QWidget* hwndTarget = nullptr;
    CDragDropData* data = nullptr;
    QPoint pt;
};

// Moves items between the controls of one dialog: watches the mouse on the source controls,
// starts a drag past the drag distance, shows the item's drag image and tells the dialog
// through four signals. The dialog decides what is dragged and what a drop does.
class CDragDropMgr : public QObject
{
    Q_OBJECT

public:
    enum State { None, Captured, Dragging };

    explicit CDragDropMgr(QObject* parent = nullptr);
    ~CDragDropMgr() override;

    bool AddWindow(QWidget* dialog, const DRAGDROPWND* table);
    bool IsTarget(const QWidget* window) const;
    State GetState() const { return m_state; }
    // The window that shows the drag image while dragging; null otherwise.
    const QWidget* DragImageWindow() const;

signals:
    // A drag leaves its start area. A slot allows it by putting new data into the record.
    void DragEnter(unsigned sourceId, DRAGDROPINFO* info);
    // The pointer moved while dragging; the point is in the dialog's coordinates.
    void DragOver(DRAGDROPINFO* info);
    // Released over a target; the point is in the target's coordinates.
    void DragDrop(unsigned targetId, DRAGDROPINFO* info);
    // Released elsewhere, or Escape.
    void DragAbort();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual bool HandleButtonDown(QWidget* source, QMouseEvent* event);
    virtual bool HandleMouseMove(QWidget* source, QMouseEvent* event);
    virtual bool HandleButtonUp(QWidget* source, QMouseEvent* event);

private:
    // The registered source whose events these are: a scroll area's viewport speaks for it.
    QWidget* sourceOf(QObject* receiver) const;
    QWidget* controlAt(const QPoint& globalPoint) const;
    bool startDrag(QWidget* source);
    void showDragImage(const QPoint& globalPoint);
    void endDrag();

    QPointer<QWidget> m_dialog;
    std::map<const QWidget*, unsigned> m_windows;
    std::map<const QObject*, QWidget*> m_viewports;
    DRAGDROPINFO m_info;
    State m_state = None;
    QPointer<QWidget> m_capture;
    // The widget the mouse event went to: the source or its viewport.
    QWidget* m_receiver = nullptr;
    QPoint m_downPoint;
    std::unique_ptr<QLabel> m_dragImage;
    QPoint m_hotSpot;
    bool m_cursorSet = false;
    bool m_forwarding = false;
};
