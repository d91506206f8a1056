#include "app/COutlookBar.h"

#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

COutlookBar::COutlookBar(QWidget* parent)
    : QDockWidget(QStringLiteral("Shortcuts"), parent)
    , m_pages(new QStackedWidget)
    , m_tabButtons(new QVBoxLayout)
{
    setObjectName(QString::number(BarId));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_pages, 1);
    layout->addLayout(m_tabButtons);
    setWidget(content);
}

void COutlookBar::AddTab(QWidget* page, const QString& label, const QIcon& icon)
{
    const int index = m_pages->addWidget(page);
    auto* button = new QToolButton;
    button->setText(label);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    connect(button, &QToolButton::clicked, this, [this, index] { SetActiveTab(index); });
    m_tabButtons->addWidget(button);
}

void COutlookBar::SetActiveTab(int index)
{
    m_pages->setCurrentIndex(index);
}

int COutlookBar::GetActiveTab() const
{
    return m_pages->currentIndex();
}

int COutlookBar::GetTabCount() const
{
    return m_pages->count();
}

QString COutlookBar::GetTabLabel(int index) const
{
    QLayoutItem* item = m_tabButtons->itemAt(index);
    return item ? static_cast<QToolButton*>(item->widget())->text() : QString();
}
