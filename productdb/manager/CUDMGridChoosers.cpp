// The filter choosers that the grid's header buttons open for the host: popup menus at the cursor.

#include "productdb/manager/CUDMGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "productdb/CProductDatabase.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

namespace UniversalDbUI {

namespace {

QString rodeText(const char* key, const char* english)
{
    return IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QString::fromLatin1(key), QString::fromLatin1(english));
}

QAction* addChoice(QMenu& menu, const QString& text, int command, bool checked)
{
    QAction* action = menu.addAction(text);
    action->setData(command);
    action->setCheckable(checked);
    action->setChecked(checked);
    return action;
}

// The command of the chosen item; 0 when the menu was dismissed.
int runMenu(QMenu& menu)
{
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

UniversalDb::CProductDatabase* openActiveDatabase()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    return database && database->IsOpened() ? database : nullptr;
}

} // namespace

int CUDMGrid::ChooseElementTypeFilter(elementDbTypes current)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return 0;
    QMenu menu(this);
    addChoice(menu, rodeText("LABEL_ALL", "All"), -1, current == -1);
    // Inputs, logic and outputs have their submenus; the kinds 4 and 8 are no products.
    const struct
    {
        int kind;
        const char* key;
        const char* english;
    } groups[] = {{0, "PANE_INPUTE", "Inputs"}, {7, "PANE_LOGIC", "Logic"}, {1, "PANE_OUTPUTE", "Outputs"}};
    const CMovrekAppServices::ElementTypeList types = services->BuildListOfElementsTypesForProductPicking(false);
    for (const auto& group : groups) {
        QMenu* submenu = menu.addMenu(rodeText(group.key, group.english));
        for (const auto& [type, item] : types)
            if (item.Tipo == group.kind)
                addChoice(*submenu, item.Descripcion, type, type == current);
    }
    menu.addSeparator();
    for (const auto& [type, item] : types)
        if (item.Tipo != 0 && item.Tipo != 7 && item.Tipo != 1 && item.Tipo != 8 && item.Tipo != 4)
            addChoice(menu, item.Descripcion, type, type == current);
    return runMenu(menu);
}

bool CUDMGrid::ChooseManufacturerFilter(const QString& current, QString& chosen)
{
    chosen = current;
    UniversalDb::CProductDatabase* database = openActiveDatabase();
    QStringList manufacturers;
    if (database) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        manufacturers = database->GetAllManufacturers();
        QApplication::restoreOverrideCursor();
    }
    if (manufacturers.isEmpty()) {
        chosen.clear();
        return false;
    }
    QMenu menu(this);
    addChoice(menu, rodeText("LABEL_ALL", "All"), -1, current.isEmpty());
    menu.addSeparator();
    for (int index = 0; index < manufacturers.size(); ++index)
        addChoice(menu, manufacturers.at(index), index + 1, manufacturers.at(index) == current);
    const int command = runMenu(menu);
    if (command == 0)
        return false;
    chosen = command < 0 ? QString() : manufacturers.at(command - 1);
    return true;
}

bool CUDMGrid::ChoosePLSourceFilter(int& value)
{
    if (!openActiveDatabase())
        return false;
    QMenu menu(this);
    addChoice(menu, rodeText("LABEL_ALL", "All"), -1, value == -1);
    menu.addSeparator();
    addChoice(menu, NotDefinedText(), 1, value == 0);
    addChoice(menu, IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_FROMVDMALIB"), QStringLiteral("from an VDMA Library")),
              2, value == 1);
    addChoice(menu, IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_FROMESDCAT"), QStringLiteral("from an ESD Catalog")),
              3, value == 2);
    const int command = runMenu(menu);
    if (command == 0)
        return false;
    value = command < 0 ? -1 : command - 1;
    return true;
}

} // namespace UniversalDbUI
