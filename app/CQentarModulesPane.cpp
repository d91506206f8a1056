#include "app/CQentarModulesPane.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char* const CommandProperty = "commandId";

// A module button: a checked or pressed one is underlined in the pane's accent colour.
class ModuleButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        if (!isChecked() && !isDown())
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColor(26, 147, 197), 2));
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    }
};
} // namespace

CQentarModulesPane::CQentarModulesPane(QWidget* parent) : QWidget(parent), m_buttons(new QVBoxLayout)
{
    setObjectName(QString::number(PaneId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_buttons);
    layout->addStretch();
}

int CQentarModulesPane::AddButton(const QImage& bitmap, const QString& label, int commandId, int position)
{
    auto* button = new ModuleButton(this);
    button->setText(label);
    button->setIcon(QPixmap::fromImage(bitmap));
    button->setIconSize(bitmap.isNull() ? QSize(32, 32) : bitmap.size());
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setProperty(CommandProperty, commandId);
    connect(button, &QToolButton::clicked, this, [this, commandId] { emit commandTriggered(commandId); });
    const int index = position >= 0 && position <= GetCount() ? position : GetCount();
    m_buttons->insertWidget(index, button);
    return index;
}

int CQentarModulesPane::GetCount() const
{
    return m_buttons->count();
}

int CQentarModulesPane::GetCommandId(int index) const
{
    QLayoutItem* item = m_buttons->itemAt(index);
    return item && item->widget() ? item->widget()->property(CommandProperty).toInt() : 0;
}

QToolButton* CQentarModulesPane::GetButtonByCommand(int commandId) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetCommandId(i) == commandId)
            return static_cast<QToolButton*>(m_buttons->itemAt(i)->widget());
    return nullptr;
}
