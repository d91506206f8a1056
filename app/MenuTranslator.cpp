#include "app/MenuTranslator.h"

#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"

#include <QAction>
#include <QMenu>

MenuTranslator::MenuTranslator(CQentarLanguageDb& db, IAppInterface* host) : m_db(db), m_host(host) {}

void MenuTranslator::SetCommandId(QAction* action, int commandId)
{
    action->setData(commandId);
}

int MenuTranslator::CommandId(const QAction* action)
{
    if (action->isSeparator())
        return 0;
    if (action->menu())
        return -1;
    return action->data().toInt();
}

int MenuTranslator::translateFirstLevel(QWidget* menu, int menuId, const Lookup& lookup, const Nested& nested)
{
    if (!menu)
        return 0;
    for (int p = 0; p < menu->actions().size(); ++p) {
        QAction* item = menu->actions().at(p);
        QString text;
        if (!lookup(menuId, p, text, -1))
            continue;
        item->setText(text);
        if (QMenu* submenu = item->menu())
            nested(submenu, menuId);
    }
    return 1;
}

int MenuTranslator::translateItems(QMenu* menu, int rootMenuId, const Lookup& lookup, const Nested& nested)
{
    if (!menu)
        return 0;
    const QList<QAction*> items = menu->actions();
    for (int i = 0; i < items.size(); ++i) {
        QAction* item = items.at(i);
        const int id = CommandId(item);
        if (id == 0)
            continue;
        QString text = item->text();
        lookup(id, id > 0 ? -1 : i, text, rootMenuId);
        item->setText(text);
        if (id == -1)
            nested(item->menu(), -1);
    }
    return 1;
}

MenuTranslator::Lookup MenuTranslator::mainLookup() const
{
    return [this](int id, int position, QString& text, int root) { return m_db.GetMnuTxt(id, position, text, root); };
}

MenuTranslator::Nested MenuTranslator::mainNested()
{
    return [this](QMenu* submenu, int root) { TranslateSubMenu(submenu, root); };
}

int MenuTranslator::TranslateMenu(QWidget* menu, int menuId)
{
    return translateFirstLevel(menu, menuId, mainLookup(), mainNested());
}

int MenuTranslator::TranslateSubMenu(QMenu* menu, int rootMenuId)
{
    return translateItems(menu, rootMenuId, mainLookup(), mainNested());
}

MenuTranslator::Lookup MenuTranslator::sectionLookup(const QString& section) const
{
    return [this, section](int id, int position, QString& text, int root) {
        return m_db.GetMnuTxt(section, id, position, text, root);
    };
}

MenuTranslator::Nested MenuTranslator::sectionNested(const QString& section)
{
    return [this, section](QMenu* submenu, int root) {
        if (m_host)
            m_host->TranslateMnu(section, submenu, root);
        else
            TranslateMnu(section, submenu, root);
    };
}

int MenuTranslator::TranslateMenu(const QString& section, QWidget* menu, int menuId)
{
    return translateFirstLevel(menu, menuId, sectionLookup(section), sectionNested(section));
}

int MenuTranslator::TranslateMnu(const QString& section, QMenu* menu, int rootMenuId)
{
    return translateItems(menu, rootMenuId, sectionLookup(section), sectionNested(section));
}
