#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

// A window message between the frame, the document and the views, delivered as an event
// whose type is the message number.
class CViewMessage : public QEvent
{
public:
    static constexpr int WM_APP = 0x8000;
    // WM_COMMAND lies among Qt's own event types, so commands sent to a view are moved above them.
    static constexpr int Command = QEvent::User + 0x0111;
    // wParam the sending view or none, lParam the update hint.
    static constexpr int UpdateView = WM_APP + 1;
    // The document's contents are being deleted.
    static constexpr int ContentsDeleted = WM_APP + 2;
    // wParam the hazard table row, lParam the hazard: a hazard changed.
    static constexpr int HazardChanged = WM_APP + 3;
    // To the active form view after the corrective measures review.
    static constexpr int MeasuresReviewed = WM_APP + 4;
    // lParam the hazard: another hazard changed with the one edited.
    static constexpr int OtherHazardChanged = WM_APP + 5;
    // A notification with a parameter from the document.
    static constexpr int DocumentNotification = WM_APP + 6;

    // A number where a window would travel, such as a table row.
    struct Number
    {
        qintptr value = 0;
    };

    CViewMessage(int message, QWidget* wParam, qintptr lParam, int commandId = 0);
    CViewMessage(int message, Number wParam, qintptr lParam);

    int message() const { return int(type()); }
    QWidget* sender() const { return m_sender; }
    qintptr wParamNumber() const { return m_wParamNumber; }
    qintptr lParam() const { return m_lParam; }
    // The command of a WM_COMMAND message.
    int commandId() const { return m_commandId; }

    // Delivers at once, as a sent message.
    static void Send(QWidget* target, int message, QWidget* wParam, qintptr lParam);
    static void Send(QWidget* target, int message, Number wParam, qintptr lParam);
    // Queues for the event loop, as a posted message.
    static void Post(QWidget* target, int message, QWidget* wParam, qintptr lParam);
    static void SendCommand(QWidget* target, int commandId);

private:
    QPointer<QWidget> m_sender;
    qintptr m_wParamNumber = 0;
    qintptr m_lParam;
    int m_commandId;
};
