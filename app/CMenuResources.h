#pragma once

#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

class QMenu;
class QMenuBar;
class QWidget;

// The program's menu resources, built in code with their English texts; the language
// database translates them by their resource ids.
class CMenuResources
{
public:
    static constexpr int MainMenuId = 128;
    static constexpr int DrawingMenuId = 140;
    static constexpr int HazardMenuId = 372;
    static constexpr int TableMenuId = 578;

    static std::unique_ptr<QMenuBar> BuildMainMenu();
    // The context menus of the zone drawing: its one item opens the menu the drawing shows.
    static std::unique_ptr<QMenu> BuildDrawingMenu();
    // The context menu of the hazard table is its one submenu.
    static std::unique_ptr<QMenu> BuildHazardMenu();
    // The context menu of the layout's tables (components, safety-function table) is its one
    // submenu.
    static std::unique_ptr<QMenu> BuildTableMenu();
    // A command item with its English text; command 0 is a separator.
    using Item = std::pair<int, const char*>;
    // Appends the items to the menu, each command kept as its item's id.
    static void AddItems(QMenu* menu, std::initializer_list<Item> items);
    // The status bar prompt of the command when the language table has none; empty for none.
    static QString DefaultPrompt(int command);
    // Removes the command's items from the menu and its submenus.
    static void RemoveCommand(QWidget* menu, int command);
};
