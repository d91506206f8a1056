#include "controls/dragdrop/COleDropTargetEx.h"

#include "controls/dragdrop/COleDataSourceEx.h"
#include "platform/QtIntervalTimer.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QtEndian>

namespace {
const QString PreferredEffectFormat = QStringLiteral("Preferred DropEffect");
const QString PerformedEffectFormat = QStringLiteral("Performed DropEffect");

unsigned singleEffect(unsigned effects)
{
    for (const unsigned effect : {COleDataSourceEx::EffectMove, COleDataSourceEx::EffectCopy, COleDataSourceEx::EffectLink})
        if (effects & effect)
            return effect;
    return COleDataSourceEx::EffectNone;
}
} // namespace

COleDropTargetEx::COleDropTargetEx(QObject* parent)
    : QObject(parent)
{
}

bool COleDropTargetEx::Register(QWidget* view, IDropTargetView* handlers)
{
    if (!view || !handlers || m_view)
        return false;
    m_view = view;
    m_handlers = handlers;
    m_scrollArea = qobject_cast<QAbstractScrollArea*>(view);
    m_receiver = m_scrollArea ? m_scrollArea->viewport() : view;
    view->setAcceptDrops(true);
    m_receiver->setAcceptDrops(true);
    m_receiver->installEventFilter(this);
    return true;
}

void COleDropTargetEx::SetAutoScroll(unsigned mode, std::unique_ptr<IIntervalTimer> timer)
{
    stopScrolling();
    m_autoScroll = mode;
    m_scrollTimer = timer ? std::move(timer) : std::make_unique<QtIntervalTimer>();
}

unsigned COleDropTargetEx::ChooseEffect(unsigned answer, unsigned allowed, unsigned preferred)
{
    const unsigned scroll = answer & EffectScroll;
    const unsigned answered = answer & ~EffectScroll;
    if (answered == COleDataSourceEx::EffectNone)
        return answer;
    unsigned remaining = answered & allowed;
    if (remaining) {
        if (remaining & preferred)
            remaining &= preferred;
    } else {
        remaining = (preferred & allowed) ? preferred & allowed : allowed;
    }
    return singleEffect(remaining) | scroll;
}

int COleDropTargetEx::DropImageType(unsigned effect)
{
    if (effect == COleDataSourceEx::EffectNone)
        return 0;
    if (effect & COleDataSourceEx::EffectMove)
        return 2;
    if (effect & COleDataSourceEx::EffectCopy)
        return 1;
    if (effect & COleDataSourceEx::EffectLink)
        return 4;
    return -1;
}

quint32 COleDropTargetEx::ReadFormatValue(const QMimeData* data, const QString& formatName)
{
    const QByteArray bytes = data ? data->data(COleDataSourceEx::FormatMime(formatName)) : QByteArray();
    return bytes.size() >= 4 ? qFromLittleEndian<quint32>(bytes.constData()) : 0;
}

bool COleDropTargetEx::WriteFormatValue(const QMimeData* data, const QString& formatName, quint32 value, bool force)
{
    // A drag of this program writes into its data source, as the source side reads it there.
    QMimeData* target = COleDataSourceEx::FromMime(data);
    if (!target)
        target = const_cast<QMimeData*>(data);
    if (!target)
        return false;
    const QString mime = COleDataSourceEx::FormatMime(formatName);
    if (!target->hasFormat(mime) && value == 0 && !force)
        return false;
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    if (target->data(mime) != bytes)
        target->setData(mime, bytes);
    return true;
}

void COleDropTargetEx::answerMove(QDragMoveEvent* event, unsigned answer)
{
    const unsigned effect = ChooseEffect(answer, unsigned(event->possibleActions()), m_preferredEffect) & ~EffectScroll;
    m_chosenEffect = effect;
    if (effect == COleDataSourceEx::EffectNone) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    event->setDropAction(Qt::DropAction(effect));
    event->accept();
}

void COleDropTargetEx::resetDrag()
{
    stopScrolling();
    m_inScrollZone = false;
    m_preferredEffect = 0;
    m_chosenEffect = 0;
}

QPoint COleDropTargetEx::scrollDirection(const QPoint& point) const
{
    if (!m_scrollArea || !m_receiver)
        return {};
    const bool onlyVisible = m_autoScroll & ScrollOnlyVisibleBars;
    const auto along = [&](const QScrollBar* bar, int at, int length, bool enabled) {
        if (!enabled || (onlyVisible && (!bar->isVisible() || !bar->isEnabled())))
            return 0;
        if (at < ScrollInset && bar->value() > bar->minimum())
            return -1;
        if (at >= length - ScrollInset && bar->value() < bar->maximum())
            return 1;
        return 0;
    };
    return QPoint(along(m_scrollArea->horizontalScrollBar(), point.x(), m_receiver->width(),
                        m_autoScroll & ScrollHorizontalInset),
                  along(m_scrollArea->verticalScrollBar(), point.y(), m_receiver->height(),
                        m_autoScroll & ScrollVerticalInset));
}

void COleDropTargetEx::scrollStep()
{
    QScrollBar* horizontal = m_scrollArea->horizontalScrollBar();
    QScrollBar* vertical = m_scrollArea->verticalScrollBar();
    horizontal->setValue(horizontal->value() + m_scrollDirection.x() * horizontal->singleStep());
    vertical->setValue(vertical->value() + m_scrollDirection.y() * vertical->singleStep());
    if (!m_scrollRepeating) {
        m_scrollRepeating = true;
        m_scrollTimer->Start(ScrollIntervalMs, [this] { scrollStep(); });
    }
}

void COleDropTargetEx::stopScrolling()
{
    if (m_scrollTimer)
        m_scrollTimer->Stop();
    m_scrollDirection = QPoint();
    m_scrollRepeating = false;
}

bool COleDropTargetEx::dragScroll(QDragMoveEvent* event)
{
    const QPoint direction = m_autoScroll ? scrollDirection(event->position().toPoint()) : QPoint();
    if (direction.isNull()) {
        if (m_inScrollZone) {
            // Leaving the scroll zone is a new entry for the view.
            m_inScrollZone = false;
            stopScrolling();
            answerMove(event, m_handlers->OnDragEnter(event->mimeData(), event->modifiers(), event->position().toPoint()));
            return true;
        }
        return false;
    }
    if (!m_inScrollZone) {
        m_inScrollZone = true;
        m_handlers->OnDragLeave();
    }
    if (direction != m_scrollDirection) {
        m_scrollDirection = direction;
        m_scrollRepeating = false;
        m_scrollTimer->Start(ScrollDelayMs, [this] { scrollStep(); });
    }
    // The keys choose the effect of a drop made while scrolling.
    const unsigned allowed = unsigned(event->possibleActions());
    const Qt::KeyboardModifiers keys = event->modifiers();
    unsigned effect = 0;
    if ((keys & Qt::ControlModifier) && (keys & Qt::ShiftModifier) && (allowed & COleDataSourceEx::EffectLink))
        effect = COleDataSourceEx::EffectLink;
    else if ((keys & (Qt::ShiftModifier | Qt::AltModifier)) && (allowed & COleDataSourceEx::EffectMove))
        effect = COleDataSourceEx::EffectMove;
    else
        effect = ChooseEffect(keys & Qt::ControlModifier ? COleDataSourceEx::EffectCopy : COleDataSourceEx::EffectMove,
                              allowed, m_preferredEffect);
    answerMove(event, EffectScroll | effect);
    return true;
}

bool COleDropTargetEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_receiver || !m_handlers)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        resetDrag();
        m_preferredEffect = ReadFormatValue(enter->mimeData(), PreferredEffectFormat);
        answerMove(enter, m_handlers->OnDragEnter(enter->mimeData(), enter->modifiers(), enter->position().toPoint()));
        // Qt sends no further moves to a target that refused the enter; the view may still
        // take the drop elsewhere in it.
        enter->accept();
        return true;
    }
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (!dragScroll(move))
            answerMove(move, m_handlers->OnDragOver(move->mimeData(), move->modifiers(), move->position().toPoint()));
        return true;
    }
    case QEvent::DragLeave:
        if (!m_inScrollZone)
            m_handlers->OnDragLeave();
        resetDrag();
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const unsigned effect = m_chosenEffect;
        const bool dropped = effect != COleDataSourceEx::EffectNone &&
                             m_handlers->OnDrop(drop->mimeData(), effect, drop->position().toPoint());
        if (m_preferredEffect && !drop->mimeData()->hasFormat(COleDataSourceEx::FormatMime(PerformedEffectFormat)))
            WriteFormatValue(drop->mimeData(), PerformedEffectFormat, dropped ? effect : 0, true);
        if (dropped) {
            drop->setDropAction(Qt::DropAction(effect));
            drop->accept();
        } else {
            drop->ignore();
        }
        resetDrag();
        return true;
    }
    default:
        return false;
    }
}
