#include "riskui/CMyViewToolBar.h"

#include "controls/CModelessWithMenu.h"

#include <QAction>
#include <QTimer>

namespace RiskAssessmentUI {

CMyViewToolBar::CMyViewToolBar(QWidget* parent) : QToolBar(parent), m_updates(new QTimer(this))
{
    connect(m_updates, &QTimer::timeout, this, [this] { OnUpdateCmdUI(nullptr, true); });
}

CMyViewToolBar::~CMyViewToolBar() = default;

void CMyViewToolBar::OnUpdateCmdUI(QWidget*, bool disableIfNoHandler)
{
    QWidget* target = m_owner ? m_owner : parentWidget();
    auto* handler = dynamic_cast<IViewCommandUI*>(target);
    const QList<QAction*> buttons = actions();
    for (int i = 0; i < buttons.size(); ++i) {
        CCmdUI state;
        state.m_nID = CModelessWithMenu::ItemId(buttons[i]);
        if (state.m_nID == 0)
            continue;
        state.m_nIndex = i;
        state.m_pAction = buttons[i];
        const bool handled = handler && handler->OnUpdateCommandUI(state);
        if (!handled && disableIfNoHandler)
            buttons[i]->setEnabled(false);
    }
}

void CMyViewToolBar::showEvent(QShowEvent* event)
{
    QToolBar::showEvent(event);
    OnUpdateCmdUI(nullptr, true);
    m_updates->start(UpdateIntervalMs);
}

void CMyViewToolBar::hideEvent(QHideEvent* event)
{
    m_updates->stop();
    QToolBar::hideEvent(event);
}

} // namespace RiskAssessmentUI
