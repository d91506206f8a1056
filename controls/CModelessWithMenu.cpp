#include "controls/CModelessWithMenu.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

void CCmdUI::Enable(bool enable)
{
    m_pAction->setEnabled(enable);
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int check)
{
    m_pAction->setCheckable(true);
    m_pAction->setChecked(check != 0);
}

void CCmdUI::SetText(const QString& text)
{
    m_pAction->setText(text);
}

CModelessWithMenu::CModelessWithMenu(unsigned templateId, QWidget* parent)
    : CModeless(templateId, parent)
{
}

int CModelessWithMenu::ItemId(const QAction* action)
{
    return action && !action->isSeparator() ? action->data().toInt() : 0;
}

void CModelessWithMenu::SetMenu(QMenuBar* menuBar)
{
    m_menuBar = menuBar;
    if (layout())
        layout()->setMenuBar(menuBar);
    for (QAction* action : menuBar->actions())
        if (action->menu())
            watchMenu(action->menu());
}

void CModelessWithMenu::watchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnInitMenuPopup(menu); });
    connect(menu, &QMenu::triggered, this, [this](QAction* action) {
        const auto found = m_commands.find(ItemId(action));
        if (found != m_commands.end())
            found->second();
    });
    for (QAction* action : menu->actions())
        if (action->menu())
            watchMenu(action->menu());
}

void CModelessWithMenu::OnCommand(int id, CommandHandler handler)
{
    m_commands[id] = std::move(handler);
}

std::vector<int> CModelessWithMenu::HandledCommands() const
{
    std::vector<int> commands;
    for (const auto& [command, handler] : m_commands)
        commands.push_back(command);
    return commands;
}

void CModelessWithMenu::OnUpdateCommand(int id, UpdateHandler handler)
{
    m_updates[id] = std::move(handler);
}

void CModelessWithMenu::updateItem(CCmdUI& state, bool disableWithoutHandler)
{
    state.m_bEnableChanged = false;
    const auto update = m_updates.find(state.m_nID);
    if (update != m_updates.end())
        update->second(state);
    if (disableWithoutHandler && !state.m_bEnableChanged)
        state.Enable(m_commands.count(state.m_nID) > 0);
}

void CModelessWithMenu::OnInitMenuPopup(QMenu* popup)
{
    CCmdUI state;
    state.m_pMenu = popup;
    int count = int(popup->actions().size());
    for (int index = 0; index < count; ++index) {
        const QList<QAction*> items = popup->actions();
        QAction* item = items[index];
        state.m_nIndex = index;
        state.m_pAction = item;
        if (item->menu()) {
            // A sub-menu's item follows the state of the sub-menu's first command.
            const QList<QAction*> inner = item->menu()->actions();
            state.m_nID = inner.isEmpty() ? -1 : ItemId(inner.first());
            if (state.m_nID == 0 || state.m_nID == -1)
                continue;
            updateItem(state, false);
        } else {
            state.m_nID = ItemId(item);
            if (state.m_nID == 0)
                continue;
            updateItem(state, state.m_nID < FirstSystemCommand);
        }
        // A handler that removed items: the walk goes on after the item it updated (or where
        // that item was), past the items that share its id.
        const QList<QAction*> after = popup->actions();
        const int now = int(after.size());
        if (now < count) {
            const int stillAt = int(after.indexOf(item));
            index = stillAt >= 0 ? stillAt : std::max(-1, index - (count - now));
            while (index + 1 < now && ItemId(after[index + 1]) == state.m_nID)
                ++index;
        }
        count = now;
    }
}
