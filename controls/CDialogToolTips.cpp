#include "controls/CDialogToolTips.h"

#include "services/IAppInterface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace RiskAssessmentUI {

CDialogToolTips::CDialogToolTips(unsigned templateId, QWidget* parent)
    : QDialog(parent)
    , m_templateId(templateId)
{
}

CDialogToolTips::~CDialogToolTips() = default;

void CDialogToolTips::SetToolTips()
{
    m_toolTip = std::make_unique<CToolTipCtrlEx>(this);
    m_toolTip->SetAutoPopDelay(ToolTipDelay);
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    for (QWidget* child : findChildren<QWidget*>()) {
        bool numeric = false;
        const int id = child->objectName().toInt(&numeric);
        QString text;
        if (numeric && app->GetDescByID(QStringLiteral("MOVREK_UI"), QStringLiteral("NumID"), id, text) &&
            !text.isEmpty())
            m_toolTip->AddTool(child, text);
    }
}

void CDialogToolTips::paintEvent(QPaintEvent*)
{
    // A page of a tab control paints the tab control's area below the tab row.
    QWidget* reference = this;
    int tabRow = 0;
    QWidget* stack = qobject_cast<QStackedWidget*>(parentWidget());
    if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr) {
        reference = tabs;
        if (tabs->count() > 0)
            tabRow = tabs->tabBar()->tabRect(0).height();
    }
    QRect area(mapFrom(reference->window(), reference->mapTo(reference->window(), QPoint(0, 0))), reference->size());
    area.setTop(area.top() + tabRow);
    QPainter painter(this);
    painter.setClipRect(rect());
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, palette().color(QPalette::Light));
    gradient.setColorAt(1, palette().color(QPalette::Window));
    painter.fillRect(area, gradient);
}

} // namespace RiskAssessmentUI
