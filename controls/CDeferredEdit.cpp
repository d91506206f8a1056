#include "controls/CDeferredEdit.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

namespace CustomUICtrls {

namespace {

// A scrolling edit takes its mouse and menu events on its page.
QWidget* eventPage(QWidget& edit)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(&edit);
    return area ? area->viewport() : &edit;
}

} // namespace

CDeferredEdit::CDeferredEdit(EditFactory make, QWidget* parent)
    : QFrame(parent)
    , m_make(std::move(make))
{
    // The frame a scrolling edit draws around its white page.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Text dragged onto the empty field is the edit's to take or refuse.
    setAcceptDrops(true);
}

CDeferredEdit::~CDeferredEdit() = default;

QWidget* CDeferredEdit::Build()
{
    return build(Qt::OtherFocusReason);
}

QWidget* CDeferredEdit::build(Qt::FocusReason reason)
{
    if (m_edit || !m_make)
        return m_edit;
    QWidget* edit = m_make();
    m_make = nullptr;
    if (!edit)
        return nullptr;
    m_edit = edit;
    edit->setParent(parentWidget());
    edit->setGeometry(geometry());
    edit->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
    if (parentWidget())
        QWidget::setTabOrder(this, edit);
    edit->setVisible(!isHidden());
    emit built(edit);
    // The edit bears the stand-in's name now; a search by name finds it alone.
    setObjectName(QString());
    // Before the stand-in hides: a focused widget that hides hands the focus on to the next.
    if (hasFocus())
        edit->setFocus(reason);
    hide();
    // The stand-in may be inside its own event handler: it goes once that has returned.
    deleteLater();
    return edit;
}

void CDeferredEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), palette().brush(QPalette::Base));
    }
    QFrame::paintEvent(event);
}

void CDeferredEdit::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    build(event->reason());
}

void CDeferredEdit::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    QWidget* edit = Build();
    if (!edit)
        return;
    // The edit is empty: wherever a click falls, its cursor goes to the start.
    edit->setFocus(Qt::MouseFocusReason);
    // A middle click pastes the selection on its release, which the window gives no one once the
    // widget pressed has hidden: the edit takes the whole click now.
    if (event->button() == Qt::MiddleButton)
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            forwardClick(*edit, type, *event);
}

void CDeferredEdit::forwardClick(QWidget& edit, QEvent::Type type, const QMouseEvent& press)
{
    QWidget* page = eventPage(edit);
    // The edit is the stand-in's sibling, in its place.
    const QPoint point = page->mapFrom(&edit, edit.mapFromParent(mapToParent(press.position().toPoint())));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? press.buttons() : press.buttons() & ~press.button();
    QMouseEvent forwarded(type, point, press.globalPosition(), press.button(), held, press.modifiers());
    QCoreApplication::sendEvent(page, &forwarded);
}

void CDeferredEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* edit = Build();
    if (!edit) {
        event->ignore();
        return;
    }
    QWidget* target = eventPage(*edit);
    QContextMenuEvent forwarded(event->reason(), target->mapFromGlobal(event->globalPos()), event->globalPos(),
                                event->modifiers());
    QCoreApplication::sendEvent(target, &forwarded);
}

void CDeferredEdit::dragEnterEvent(QDragEnterEvent* event)
{
    QWidget* edit = Build();
    if (!edit) {
        event->ignore();
        return;
    }
    // The window gives the drag's next move to the edit now in the stand-in's place; the edit
    // answers this first one, from the widget of its own that takes drops under the point.
    const QPoint point = edit->mapFromParent(mapToParent(event->position().toPoint()));
    QWidget* target = edit->childAt(point);
    while (target && target != edit && !target->acceptDrops())
        target = target->parentWidget();
    if (!target || !target->acceptDrops()) {
        event->ignore();
        return;
    }
    QDragEnterEvent forwarded(target == edit ? point : target->mapFrom(edit, point), event->possibleActions(),
                              event->mimeData(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &forwarded);
    event->setDropAction(forwarded.dropAction());
    event->setAccepted(forwarded.isAccepted());
}

} // namespace CustomUICtrls
