#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <map>

class QAction;
class QMenu;
class QWidget;

// The tooltip beside a popup menu's item: while a popup of the tree is tracked, the item
// under the mouse shows its text from the popup's map of command id to tooltip.
class CMenuItemToolTip : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxTipWidth = 300;

    explicit CMenuItemToolTip(QWidget* owner = nullptr);
    ~CMenuItemToolTip() override;

    void SetOwner(QWidget* owner) { m_owner = owner; }
    // The map of the popup about to be tracked; null for a popup without tooltips. The map
    // must live while the popup is tracked.
    void SetToolTipMap(const std::map<int, QString>* map) { m_map = map; }
    // Follows the menu's highlighted item (QMenu::hovered); the menu closing hides the tip.
    void Watch(QMenu* menu);
    // The item's tooltip beside it when the map has one (a command id is an action's data);
    // a submenu entry hides the tip and becomes the highlighted submenu.
    void OnMenuSelect(QMenu* menu, QAction* action);
    void Hide();
    // The position of the last submenu entry highlighted; -1 before any.
    int GetHighlightedSubmenu() const { return m_highlightedSubmenu; }

    bool IsShown() const { return m_shown; }
    QPoint ShownAt() const { return m_shownAt; }
    QString ShownText() const { return m_shownText; }

private:
    QPointer<QWidget> m_owner;
    const std::map<int, QString>* m_map = nullptr;
    QString m_defaultText = QStringLiteral("Tree Menu");
    int m_highlightedSubmenu = -1;
    bool m_shown = false;
    QPoint m_shownAt;
    QString m_shownText;
};
