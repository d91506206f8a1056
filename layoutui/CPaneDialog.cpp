#include "layoutui/CPaneDialog.h"

#include <QResizeEvent>
#include <QShowEvent>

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
    // Controls made while the pane shows are shown as they would have been had the pane been
    // hidden, unless they were hidden themselves.
    if (isVisible())
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
    OnSize(width(), height());
    emit created();
    return m_initialised;
}

void CPaneDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Until its controls are made there is nothing to lay out.
    if (m_created)
        OnSize(event->size().width(), event->size().height());
}

void CPaneDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_createWhenShown)
        Create();
}

} // namespace PropertyPanels
