#pragma once

#include "controls/CModeless.h"

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// The state of one menu item while its update handler runs.
class CCmdUI
{
public:
    int m_nID = 0;
    int m_nIndex = 0;
    QMenu* m_pMenu = nullptr;
    QAction* m_pAction = nullptr;
    bool m_bEnableChanged = false;

    void Enable(bool enable = true);
    void SetCheck(int check = 1);
    void SetText(const QString& text);
};

// A modeless dialog with a menu bar whose items are enabled, checked and named by update
// handlers as a frame window's are, each time a menu opens. An item's id is its action's data.
class CModelessWithMenu : public CModeless
{
    Q_OBJECT

public:
    static constexpr int FirstSystemCommand = 0xF000;

    using CommandHandler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    explicit CModelessWithMenu(unsigned templateId, QWidget* parent = nullptr);

    void SetMenu(QMenuBar* menuBar);
    QMenuBar* GetMenu() const { return m_menuBar; }
    void OnCommand(int id, CommandHandler handler);
    void OnUpdateCommand(int id, UpdateHandler handler);
    // The commands a handler answers, in order.
    std::vector<int> HandledCommands() const;
    // Brings the popup's items up to date, as when it opens.
    void OnInitMenuPopup(QMenu* popup);

    static int ItemId(const QAction* action);

private:
    void watchMenu(QMenu* menu);
    void updateItem(CCmdUI& state, bool disableWithoutHandler);

    QMenuBar* m_menuBar = nullptr;
    std::map<int, CommandHandler> m_commands;
    std::map<int, UpdateHandler> m_updates;
};
