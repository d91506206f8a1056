#pragma once

#include "app/IAppInterface.h"
#include "productdb/CAccessoryEntry.h"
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

    // The template and element type picked in the validation test templates.
    struct ValidationsChoice
    {
        QString templateFile;
        elementDbTypes type = 0;
    };
    // The validation test templates in the manager's mode (1) or the pick mode (0), where after
    // IDOK chosen holds the pick; MsgBox::IDOK or MsgBox::IDCANCEL.
    virtual int RunValidations(QWidget* parent, const QString& templateFile, elementDbTypes type, int mode,
                               ValidationsChoice& chosen) = 0;

    // The accessory list a product takes: an existing list (with the quantities changed on it)
    // or a new one under its name.
    struct AccessoryListChoice
    {
        bool isNewList = false;
        qint64 existingListId = 0;
        QString listName;
        std::list<UniversalDb::CAccessoryEntry> entries;
    };
    // The accessory-list editor of the database on the list (0 for none); after IDOK chosen holds
    // the answer. MsgBox::IDOK or MsgBox::IDCANCEL.
    virtual int EditAccessoryList(QWidget* parent, UniversalDb::CProductDatabase& database, qint64 listId,
                                  AccessoryListChoice& chosen) = 0;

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
