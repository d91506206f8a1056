#include "app/CFrameAccelerators.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

namespace {
struct Accelerator
{
    QKeySequence::StandardKey keys;
    int command;
};
// The frame's table: the file, clipboard and selection commands.
const Accelerator Accelerators[] = {
    {QKeySequence::New, 57600},   {QKeySequence::Open, 57601}, {QKeySequence::Save, 57603},
    {QKeySequence::Undo, 57643},  {QKeySequence::Cut, 57635},  {QKeySequence::Copy, 57634},
    {QKeySequence::Paste, 57637}, {QKeySequence::SelectAll, 57642},
};
} // namespace

CFrameAccelerators::CFrameAccelerators(QMainWindow& frame, TranslatesKeys translates, RunCommand run)
    : QObject(&frame)
    , m_translates(std::move(translates))
    , m_run(std::move(run))
{
    for (const Accelerator& accelerator : Accelerators) {
        auto* action = new QAction(this);
        action->setShortcuts(accelerator.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(accelerator.command);
        connect(action, &QAction::triggered, this, [this, command = accelerator.command] { m_run(command); });
        frame.addAction(action);
    }
    qApp->installEventFilter(this);
}

int CFrameAccelerators::GetCommand(const QKeySequence& keys) const
{
    for (const QAction* action : findChildren<QAction*>())
        if (action->shortcuts().contains(keys))
            return action->data().toInt();
    return 0;
}

bool CFrameAccelerators::eventFilter(QObject* watched, QEvent* event)
{
    const bool overriding = event->type() == QEvent::ShortcutOverride;
    if ((!overriding && event->type() != QEvent::KeyPress) || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != parent() || m_translates())
        return false;
    // Taking the shortcut override hands the key to the focused window instead of a shortcut.
    if (overriding) {
        event->accept();
        return true;
    }
    // A key that the focused window left unused climbs to the frame, whose command then runs.
    if (watched != parent())
        return false;
    const int command = GetCommand(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()));
    if (!command)
        return false;
    m_run(command);
    return true;
}
