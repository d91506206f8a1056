#include "app/CViewMessage.h"

#include <QCoreApplication>

CViewMessage::CViewMessage(int message, QWidget* wParam, qintptr lParam, int commandId)
    : QEvent(QEvent::Type(message))
    , m_sender(wParam)
    , m_lParam(lParam)
    , m_commandId(commandId)
{
}

CViewMessage::CViewMessage(int message, Number wParam, qintptr lParam)
    : QEvent(QEvent::Type(message))
    , m_wParamNumber(wParam.value)
    , m_lParam(lParam)
    , m_commandId(0)
{
}

void CViewMessage::Send(QWidget* target, int message, Number wParam, qintptr lParam)
{
    if (!target)
        return;
    CViewMessage event(message, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
}

void CViewMessage::Send(QWidget* target, int message, QWidget* wParam, qintptr lParam)
{
    if (!target)
        return;
    CViewMessage event(message, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
}

void CViewMessage::Post(QWidget* target, int message, QWidget* wParam, qintptr lParam)
{
    if (target)
        QCoreApplication::postEvent(target, new CViewMessage(message, wParam, lParam));
}

void CViewMessage::SendCommand(QWidget* target, int commandId)
{
    if (!target)
        return;
    CViewMessage event(Command, nullptr, 0, commandId);
    QCoreApplication::sendEvent(target, &event);
}
