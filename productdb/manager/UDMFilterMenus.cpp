#include "productdb/manager/UDMFilterMenus.h"

#include "app/CMovrekAppServices.h"
#include "productdb/manager/UDMMenuCommands.h"

#include <QCursor>
#include <QMenu>

namespace UniversalDbUI {

namespace {

QString filterMenuText(const char* key, const char* english)
{
    return IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QString::fromLatin1(key), QString::fromLatin1(english));
}

} // namespace

void AddFilterChoice(QMenu& menu, const QString& text, int command, bool checked)
{
    QAction* action = menu.addAction(text);
    action->setData(command);
    action->setCheckable(checked);
    action->setChecked(checked);
}

int RunFilterMenu(QMenu& menu)
{
    return RunMenuAt(menu, QCursor::pos());
}

int ChooseElementTypeFromMenu(QWidget* owner, int current, bool checkOtherKinds)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return 0;
    QMenu menu(owner);
    AddFilterChoice(menu, filterMenuText("LABEL_ALL", "All"), -1, current == -1);
    // Inputs, logic and outputs have their submenus; the kinds 4 and 8 are no products.
    const struct
    {
        int kind;
        const char* key;
        const char* english;
    } groups[] = {{0, "PANE_INPUTE", "Inputs"}, {7, "PANE_LOGIC", "Logic"}, {1, "PANE_OUTPUTE", "Outputs"}};
    const CMovrekAppServices::ElementTypeList types = services->BuildListOfElementsTypesForProductPicking(false);
    for (const auto& group : groups) {
        QMenu* submenu = menu.addMenu(filterMenuText(group.key, group.english));
        for (const auto& [type, item] : types)
            if (item.Tipo == group.kind)
                AddFilterChoice(*submenu, item.Descripcion, type, type == current);
    }
    menu.addSeparator();
    for (const auto& [type, item] : types)
        if (item.Tipo != 0 && item.Tipo != 7 && item.Tipo != 1 && item.Tipo != 8 && item.Tipo != 4)
            AddFilterChoice(menu, item.Descripcion, type, checkOtherKinds && type == current);
    return RunFilterMenu(menu);
}

bool ChooseManufacturerFromMenu(QWidget* owner, const QStringList& names, const QString& current, QString& chosen)
{
    chosen = current;
    if (names.isEmpty()) {
        chosen.clear();
        return false;
    }
    QMenu menu(owner);
    AddFilterChoice(menu, filterMenuText("LABEL_ALL", "All"), -1, current.isEmpty());
    menu.addSeparator();
    for (int index = 0; index < names.size(); ++index)
        AddFilterChoice(menu, names.at(index), index + 1, names.at(index) == current);
    const int command = RunFilterMenu(menu);
    if (command == 0 || command > names.size())
        return false;
    chosen = command < 0 ? QString() : names.at(command - 1);
    return true;
}

} // namespace UniversalDbUI
