#include "controls/CEditMenuButton.h"

#include <QCursor>
#include <QMenu>
#include <QSignalBlocker>

namespace CustomUICtrls {

CEditMenuButton::CEditMenuButton(QWidget* parent)
    : CEditButton(parent)
{
    SetStyle(spaceEditStyles::Spin);
}

CEditMenuButton::~CEditMenuButton() = default;

bool CEditMenuButton::SetDisplayMenu(std::unique_ptr<QMenu> menu, int subIndex, bool notifyParent)
{
    QMenu* held = menu.get();
    DestroyDisplayMenu();
    m_ownedMenu = std::move(menu);
    return holdMenu(held, subIndex, notifyParent);
}

bool CEditMenuButton::SetDisplayMenu(QMenu* menu, int subIndex, bool notifyParent)
{
    DestroyDisplayMenu();
    return holdMenu(menu, subIndex, notifyParent);
}

bool CEditMenuButton::holdMenu(QMenu* menu, int subIndex, bool notifyParent)
{
    m_notifyParent = notifyParent;
    m_menu = nullptr;
    if (!menu)
        return false;
    if (subIndex > -1) {
        const QList<QAction*> actions = menu->actions();
        m_menu = subIndex < actions.size() ? actions[subIndex]->menu() : nullptr;
    } else {
        m_menu = menu;
    }
    return m_menu != nullptr;
}

void CEditMenuButton::DestroyDisplayMenu()
{
    m_ownedMenu.reset();
    m_menu = nullptr;
}

void CEditMenuButton::OnEditButtonPressed(unsigned)
{
    if (!m_menu)
        return;
    if (m_notifyParent) {
        m_menu->exec(QCursor::pos());
        return;
    }
    // The chosen item only fills the edit: its own action must not run.
    QAction* chosen = nullptr;
    {
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QAction* action : m_menu->actions())
            blockers.push_back(std::make_unique<QSignalBlocker>(action));
        chosen = m_menu->exec(QCursor::pos());
    }
    if (!chosen)
        return;
    setText(chosen->text().remove(QLatin1Char('&')));
    NotifyChange();
}

} // namespace CustomUICtrls
