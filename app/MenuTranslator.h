#pragma once

#include <QString>
#include <functional>

class CQentarLanguageDb;
class IAppInterface;
class QAction;
class QMenu;
class QWidget;

// Puts the language database's texts on menus built in code.
//
// Menu rows name items by (Id, Position, RootMenu) integers. In Qt: the "menu resource id"
// is the id the caller passes for the menu bar or context menu it built; a command item is
// a QAction whose data() holds its command id (SetCommandId); an item that opens a submenu,
// and every item of the first level, is named by its index among its menu's actions
// (separators count).
class MenuTranslator
{
public:
    // Nested section translations go through the host's TranslateMnu when a host is given,
    // so its override takes part; without one they stay here.
    explicit MenuTranslator(CQentarLanguageDb& db, IAppInterface* host = nullptr);

    // From the main menu table; the menu is a QMenuBar or a QMenu. 0 when there is no menu.
    int TranslateMenu(QWidget* menu, int menuId);
    int TranslateSubMenu(QMenu* menu, int rootMenuId);
    // From the menu table of a section.
    int TranslateMenu(const QString& section, QWidget* menu, int menuId);
    int TranslateMnu(const QString& section, QMenu* menu, int rootMenuId);

    static void SetCommandId(QAction* action, int commandId);
    // The command id of an item: -1 for one that opens a submenu, 0 for a separator.
    static int CommandId(const QAction* action);

private:
    using Lookup = std::function<int(int id, int position, QString& text, int rootMenu)>;
    using Nested = std::function<void(QMenu* menu, int rootMenu)>;

    static int translateFirstLevel(QWidget* menu, int menuId, const Lookup& lookup, const Nested& nested);
    static int translateItems(QMenu* menu, int rootMenuId, const Lookup& lookup, const Nested& nested);
    Lookup mainLookup() const;
    Nested mainNested();
    Lookup sectionLookup(const QString& section) const;
    Nested sectionNested(const QString& section);

    CQentarLanguageDb& m_db;
    IAppInterface* m_host;
};
