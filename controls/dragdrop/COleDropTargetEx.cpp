#include "controls/dragdrop/COleDropTargetEx.h"

#include "controls/dragdrop/COleDataSourceEx.h"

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
    view->setAcceptDrops(true);
    view->installEventFilter(this);
    return true;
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
    m_preferredEffect = 0;
    m_chosenEffect = 0;
}

bool COleDropTargetEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view || !m_handlers)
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
        answerMove(move, m_handlers->OnDragOver(move->mimeData(), move->modifiers(), move->position().toPoint()));
        return true;
    }
    case QEvent::DragLeave:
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
