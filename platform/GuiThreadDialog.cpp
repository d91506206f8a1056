#include "platform/GuiThreadDialog.h"

#include "platform/MessageBoxStyles.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

int GuiThreadDialog::ShowBox(QObject& context, unsigned style, const std::function<int()>& show)
{
    if (QThread::currentThread() == context.thread() || (style & MsgBox::MB_TYPEMASK) != MsgBox::MB_OK)
        return Ask(context, show);
    QMetaObject::invokeMethod(&context, [show] { show(); }, Qt::QueuedConnection);
    return MsgBox::IDOK;
}

int GuiThreadDialog::Ask(QObject& context, const std::function<int()>& show)
{
    if (QThread::currentThread() == context.thread())
        return show();
    int answer = MsgBox::IDCANCEL;
    QMetaObject::invokeMethod(&context, [&] { answer = show(); }, Qt::BlockingQueuedConnection);
    return answer;
}
