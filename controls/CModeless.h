#pragma once

#include <QDialog>
#include <QEvent>

// Told to the owner of a modeless dialog that has closed; the dialog deletes itself after.
class CModelessClosedEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(0x464);

    CModelessClosedEvent(unsigned templateId, QDialog* dialog)
        : QEvent(EventType)
        , m_templateId(templateId)
        , m_dialog(dialog)
    {
    }
    unsigned TemplateId() const { return m_templateId; }
    QDialog* Dialog() const { return m_dialog; }

private:
    unsigned m_templateId;
    QDialog* m_dialog;
};

// A dialog shown modeless: OK and Cancel close it, and it then tells its owner and deletes
// itself. Owners create it on the heap and forget it when the event arrives.
class CModeless : public QDialog
{
    Q_OBJECT

public:
    explicit CModeless(unsigned templateId, QWidget* parent = nullptr);

    bool Create(unsigned templateId, QWidget* parent);
    unsigned GetTemplateId() const { return m_templateId; }

    void done(int result) override;

private:
    unsigned m_templateId;
    bool m_closing = false;
};
