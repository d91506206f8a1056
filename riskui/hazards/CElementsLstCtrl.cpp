#include "riskui/hazards/CElementsLstCtrl.h"

#include "app/CFormView.h"
#include "app/TUpdatableView.h"
#include "controls/QZoomView.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace RiskAssessmentUI {

const QString CElementsLstCtrl::MimeType = QStringLiteral("application/x-qentar-element-item");

// Follows the platform's drag loop: while it runs, mouse input goes to the loop and no longer
// to the list, so the list watches the application's input instead.
class CElementsLstCtrl::DragTracker : public QObject
{
public:
    explicit DragTracker(CElementsLstCtrl& list) : m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Input reaches a window first and then its widget: take it once.
        if (!qobject_cast<QWindow*>(watched))
            return false;
        if (event->type() == QEvent::MouseMove)
            m_list.OnDragMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_list.OnDragRelease(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
    }

private:
    CElementsLstCtrl& m_list;
};

CElementsLstCtrl::CElementsLstCtrl(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

CElementsLstCtrl::~CElementsLstCtrl()
{
    if (m_cursorSet)
        QGuiApplication::restoreOverrideCursor();
}

void CElementsLstCtrl::SetDropTarget(const QMetaObject* viewClass, DropHandler handler)
{
    m_viewClass = viewClass;
    m_dropHandler = std::move(handler);
}

void CElementsLstCtrl::startDrag(Qt::DropActions)
{
    OnBeginDrag(currentRow());
}

QPixmap CElementsLstCtrl::MakeDragImage(int item) const
{
    const QRect area = visualItemRect(this->item(item));
    if (area.isEmpty())
        return QPixmap();
    return viewport()->grab(area);
}

void CElementsLstCtrl::OnBeginDrag(int item)
{
    if (item < 0 || item >= count())
        return;
    m_dragItem = item;
    m_dropWindow = nullptr;
    m_pendingDrop.reset();
    // Without a handler nothing could take the drop: no drag runs that nothing would end.
    if (!m_dropHandler)
        return;
    m_dragImage = MakeDragImage(item);
    m_dragging = true;
    RunDrag();
}

void CElementsLstCtrl::RunDrag()
{
    QPointer<QDrag> drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(MimeType, QByteArray::number(m_dragItem));
    drag->setMimeData(data);
    if (!m_dragImage.isNull())
        drag->setPixmap(m_dragImage);
    drag->setHotSpot(QPoint(0, 0));
    if (m_dragLoop) {
        m_dragLoop(*drag);
    } else {
        DragTracker tracker(*this);
        // Installed from inside the loop, the tracker sees input before the loop takes it.
        QTimer::singleShot(0, &tracker, [&tracker] { qApp->installEventFilter(&tracker); });
        drag->exec(Qt::CopyAction);
        qApp->removeEventFilter(&tracker);
    }
    if (drag)
        drag->deleteLater();
    // A drag given up with Escape ends without a drop.
    if (m_dragging)
        EndDrag();
    if (const std::optional<QPoint> point = std::exchange(m_pendingDrop, std::nullopt); point && m_dropWindow)
        m_dropHandler(this, m_dropWindow, *point, m_dragItem);
}

void CElementsLstCtrl::OnDragMove(const QPoint& screenPoint)
{
    if (!m_dragging || !m_dropHandler)
        return;
    QWidget* window = WindowFromPoint(screenPoint);
    m_dropWindow = window;
    if (window && m_viewClass && m_viewClass->cast(window))
        SetDragCursor(Qt::CrossCursor);
    else if (!IsView(window))
        SetDragCursor(Qt::ForbiddenCursor);
    else
        SetDragCursor(window->cursor());
}

void CElementsLstCtrl::OnDragRelease(const QPoint& screenPoint)
{
    if (!m_dragging || !m_dropHandler)
        return;
    EndDrag();
    QWidget* window = WindowFromPoint(screenPoint);
    if (!IsView(window))
        return;
    m_dropWindow = window;
    // The drop is taken once the drag loop has ended: until then the loop swallows keys and
    // mouse moves and takes the next button release as the end of the drag, so a dialog the
    // drop opens could not be used.
    m_pendingDrop = screenPoint;
}

void CElementsLstCtrl::EndDrag()
{
    m_dragging = false;
    m_dragImage = QPixmap();
    if (m_cursorSet) {
        m_cursorSet = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

void CElementsLstCtrl::SetDragCursor(const QCursor& cursor)
{
    // The platform's drag loop keeps a cursor of its own over the application's: change that
    // one; outside it, put one over the application's until the drag ends.
    if (m_cursorSet || QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(cursor);
        return;
    }
    QGuiApplication::setOverrideCursor(cursor);
    m_cursorSet = true;
}

// The window system names the topmost window under the point, and during a drag that is the
// drag image, which is no widget: the program's own windows are searched then, the one taking
// input first.
QWidget* CElementsLstCtrl::OwnWidgetAt(const QPoint& screenPoint)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* first : {QApplication::activeWindow(), QApplication::activeModalWidget()})
        if (first && windows.removeOne(first))
            windows.prepend(first);
    for (QWidget* window : windows) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip || !window->geometry().contains(screenPoint))
            continue;
        QWidget* child = window->childAt(window->mapFromGlobal(screenPoint));
        return child ? child : window;
    }
    return nullptr;
}

QWidget* CElementsLstCtrl::WindowFromPoint(const QPoint& screenPoint)
{
    QWidget* window = QApplication::widgetAt(screenPoint);
    if (!window)
        window = OwnWidgetAt(screenPoint);
    if (auto* view = window ? qobject_cast<QAbstractScrollArea*>(window->parentWidget()) : nullptr)
        if (view->viewport() == window)
            return view;
    return window;
}

bool CElementsLstCtrl::IsView(const QWidget* window)
{
    return window
           && (qobject_cast<const CFormView*>(window) || dynamic_cast<const QZoomView*>(window)
               || dynamic_cast<const CViewWindow*>(window));
}

} // namespace RiskAssessmentUI
