#include "layoutui/CPaneDialog.h"

#include <QResizeEvent>

namespace PropertyPanels {

CPaneDialog::CPaneDialog(int dialogId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(dialogId));
}

CPaneDialog::~CPaneDialog() = default;

bool CPaneDialog::Create()
{
    if (m_created)
        return m_initialised;
    m_created = true;
    m_initialised = OnInitDialog();
    OnSize(width(), height());
    return m_initialised;
}

void CPaneDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

} // namespace PropertyPanels
