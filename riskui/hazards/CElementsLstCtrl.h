#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QDrag;

namespace RiskAssessmentUI {

// A list whose items the user drags out and drops onto a view: the owner names the class of
// views that take drops and the handler that takes them. The cursor shows a cross over such a
// view and a "no" sign over a window that is no view at all.
class CElementsLstCtrl : public QListWidget
{
    Q_OBJECT
public:
    // The list, the view under the release point, that point on the screen, the dragged item.
    using DropHandler = std::function<void(CElementsLstCtrl*, QWidget*, const QPoint&, int)>;
    // Runs the drag until the user lets it go; the platform's own loop by default.
    using DragLoop = std::function<void(QDrag&)>;
    // The format of the dragged item's index in the drag data.
    static const QString MimeType;

    explicit CElementsLstCtrl(QWidget* parent = nullptr);
    ~CElementsLstCtrl() override;

    // Drops reach the handler only over views; null accepts no view class for the cross cursor.
    void SetDropTarget(const QMetaObject* viewClass, DropHandler handler);
    const QMetaObject* GetDropViewClass() const { return m_viewClass; }
    void SetDragLoop(DragLoop loop) { m_dragLoop = std::move(loop); }

    int GetDragItem() const { return m_dragItem; }
    bool IsDragging() const { return m_dragging; }
    // The window last found under the cursor while dragging.
    QWidget* GetDropWindow() const { return m_dropWindow; }
    const QPixmap& GetDragImage() const { return m_dragImage; }

    // Begins dragging an item, as the list's own begin-drag notification does.
    void OnBeginDrag(int item);
    // The cursor moved to a point on the screen while dragging.
    void OnDragMove(const QPoint& screenPoint);
    // The left button went up at a point on the screen while dragging; the drop follows the
    // end of the drag loop.
    void OnDragRelease(const QPoint& screenPoint);
    // Ends the drag: the cursor goes back and the drag image is deleted.
    virtual void EndDrag();

    // The window under a point on the screen; a scroll view stands for its viewport.
    static QWidget* WindowFromPoint(const QPoint& screenPoint);
    // A view of the frame, not a control.
    // The program's own widget under a point on the screen, whatever window lies above it.
    static QWidget* OwnWidgetAt(const QPoint& screenPoint);
    static bool IsView(const QWidget* window);

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    class DragTracker;
    void RunDrag();
    void SetDragCursor(const QCursor& cursor);
    QPixmap MakeDragImage(int item) const;

    DropHandler m_dropHandler;
    DragLoop m_dragLoop;
    const QMetaObject* m_viewClass = nullptr;
    int m_dragItem = -1;
    QPixmap m_dragImage;
    bool m_dragging = false;
    // Whether the list put a cursor of its own over the application's.
    bool m_cursorSet = false;
    QPointer<QWidget> m_dropWindow;
    // Where the drag was let go over a view, until the drag loop has ended.
    std::optional<QPoint> m_pendingDrop;
};

} // namespace RiskAssessmentUI
