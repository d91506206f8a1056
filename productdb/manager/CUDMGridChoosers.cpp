// The filter choosers that the grid's header buttons open for the host: popup menus at the cursor.

#include "productdb/manager/CUDMGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/UDMFilterMenus.h"

#include <QApplication>
#include <QMenu>

namespace UniversalDbUI {

namespace {

QString rodeText(const char* key, const char* english)
{
    return IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QString::fromLatin1(key), QString::fromLatin1(english));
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
    return ChooseElementTypeFromMenu(this, current, true);
}

bool CUDMGrid::ChooseManufacturerFilter(const QString& current, QString& chosen)
{
    UniversalDb::CProductDatabase* database = openActiveDatabase();
    QStringList manufacturers;
    if (database) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        manufacturers = database->GetAllManufacturers();
        QApplication::restoreOverrideCursor();
    }
    return ChooseManufacturerFromMenu(this, manufacturers, current, chosen);
}

bool CUDMGrid::ChoosePLSourceFilter(int& value)
{
    if (!openActiveDatabase())
        return false;
    QMenu menu(this);
    AddFilterChoice(menu, rodeText("LABEL_ALL", "All"), -1, value == -1);
    menu.addSeparator();
    AddFilterChoice(menu, NotDefinedText(), 1, value == 0);
    AddFilterChoice(menu, IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_FROMVDMALIB"), QStringLiteral("from an VDMA Library")),
              2, value == 1);
    AddFilterChoice(menu, IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_FROMESDCAT"), QStringLiteral("from an ESD Catalog")),
              3, value == 2);
    const int command = RunFilterMenu(menu);
    if (command == 0)
        return false;
    value = command < 0 ? -1 : command - 1;
    return true;
}

} // namespace UniversalDbUI
