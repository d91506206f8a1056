#include "modules/pldiagram/CMenuItemToolTip.h"

#include <QAction>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

CMenuItemToolTip::CMenuItemToolTip(QWidget* owner) : m_owner(owner) {}

CMenuItemToolTip::~CMenuItemToolTip() = default;

void CMenuItemToolTip::Watch(QMenu* menu)
{
    if (!menu)
        return;
    connect(menu, &QMenu::hovered, this, [this, menu](QAction* action) { OnMenuSelect(menu, action); });
    connect(menu, &QMenu::aboutToHide, this, &CMenuItemToolTip::Hide);
}

void CMenuItemToolTip::OnMenuSelect(QMenu* menu, QAction* action)
{
    if (!menu || !action)
        return;
    if (action->menu()) {
        Hide();
        m_highlightedSubmenu = int(menu->actions().indexOf(action));
        return;
    }
    if (!m_map)
        return;
    const auto entry = m_map->find(action->data().toInt());
    if (entry == m_map->end())
        return;
    const QRect item = menu->actionGeometry(action);
    m_shownAt = menu->mapToGlobal(QPoint(item.right() + 10, item.top() + 2));
    m_shownText = entry->second.isEmpty() ? m_defaultText : entry->second;
    // A fixed-width table makes the tip wrap at its width whatever the text.
    QToolTip::showText(m_shownAt,
                       QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                           .arg(MaxTipWidth)
                           .arg(m_shownText.toHtmlEscaped()),
                       m_owner);
    m_shown = true;
}

void CMenuItemToolTip::Hide()
{
    if (m_shown)
        QToolTip::hideText();
    m_shown = false;
}
