#pragma once

#include "app/IAppInterface.h"
#include "productdb/CProductDatabase.h"

#include <QString>

#include <list>
#include <utility>
#include <vector>

class QWidget;

namespace UniversalDbUI {

// The dialogs that the product database manager's pages and window open modally. One service is
// current; tests install their own. A dialog the program does not have yet ends as cancelled,
// with a trace line.
class IUDMManagerDialogs
{
public:
    virtual ~IUDMManagerDialogs() = default;

    // The validation test templates in the manager's mode (1) or the pick mode; MsgBox::IDOK or
    // MsgBox::IDCANCEL.
    virtual int RunValidations(QWidget* parent, const QString& templateFile, elementDbTypes type, int mode) = 0;

    // A reference and the link of its picture.
    using ImageItem = std::pair<QString, QString>;
    // The web search of a picture for each item on the domain; after IDOK the items hold the
    // links as the search left them and domain the one the user searched.
    virtual int SearchProductImages(QWidget* parent, const QString& explanation, std::vector<ImageItem>& items,
                                    QString& domain) = 0;

    // The component-library picker, which imports the devices the user chooses into the
    // database; MsgBox::IDOK after an import.
    virtual int ImportFromVDMALibrary(QWidget* parent, UniversalDb::CProductDatabase& database) = 0;
    // The replacement of the database's PL source origins listed; MsgBox::IDOK when some were
    // replaced.
    virtual int ChangePLSourceOrigins(QWidget* parent, UniversalDb::CProductDatabase& database,
                                      const std::list<UniversalDb::CProductDatabase::uniquePLSource>& origins) = 0;
    // The references of the database's products crossed with the component libraries'.
    virtual int CrossVDMAReferences(QWidget* parent, UniversalDb::CProductDatabase& database) = 0;
    // The import of products from an ODBC source into the database.
    virtual int ImportFromODBC(QWidget* parent, UniversalDb::CProductDatabase& database) = 0;
    // The online update of the product databases.
    virtual int CheckForDatabaseUpdates(QWidget* parent) = 0;
    // The user's folders, the product-database and component-library ones among them.
    virtual int ManageUserFolders(QWidget* parent) = 0;

    // The installed service, else the program's.
    static IUDMManagerDialogs& Current();
    // Null puts the program's back; the caller keeps ownership.
    static void Install(IUDMManagerDialogs* dialogs);
};

} // namespace UniversalDbUI
