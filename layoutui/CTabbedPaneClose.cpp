#include "layoutui/CTabbedPaneClose.h"

#include <QLayout>
#include <QMainWindow>
#include <QTabWidget>

namespace PropertyPanels {

CTabbedPaneClose::CTabbedPaneClose(const QString& title, QWidget* parent)
    : QDockWidget(title, parent), m_tabs(new QTabWidget)
{
    setWidget(m_tabs);
}

CTabbedPaneClose::~CTabbedPaneClose() = default;

void CTabbedPaneClose::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // The frame places its other docks around the pane's new size.
    if (auto* frame = qobject_cast<QMainWindow*>(parentWidget()); frame && isVisible() && frame->layout())
        frame->layout()->update();
}

} // namespace PropertyPanels
