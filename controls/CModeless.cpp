#include "controls/CModeless.h"

#include <QCoreApplication>

CModeless::CModeless(unsigned templateId, QWidget* parent)
    : QDialog(parent)
    , m_templateId(templateId)
{
}

bool CModeless::Create(unsigned templateId, QWidget* parent)
{
    m_templateId = templateId;
    if (parent != parentWidget())
        setParent(parent, windowFlags());
    setModal(false);
    show();
    return true;
}

void CModeless::done(int result)
{
    QDialog::done(result);
    if (m_closing)
        return;
    m_closing = true;
    if (QWidget* owner = parentWidget()) {
        CModelessClosedEvent closed(m_templateId, this);
        QCoreApplication::sendEvent(owner, &closed);
    }
    // Deleted once the event that closed it has been handled.
    deleteLater();
}
