#pragma once

#include "services/IAppInterface.h"
#include "productdb/CAccessoryEntry.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/PLSourceOriginChange.h"

#include <QString>

#include <list>
#include <set>
#include <utility>
#include <vector>

class QWidget;

namespace vdml {
class CVDMALib;
}

namespace UniversalDbUI {

// The dialogs that the product database manager's pages and window open modally. One service is
// current; tests install their own.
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

    // What the component-library import takes: the library (null for none), the copy options
    // (UDMCopyOptionsFlags) and the device group keys (empty for every group).
    struct VDMAImportChoice
    {
        const vdml::CVDMALib* library = nullptr;
        unsigned copyOptions = 0;
        std::set<QString> groups;
    };
    // The component-library import picker offering the options; after IDOK chosen holds the choice.
    virtual int PickVDMAImport(QWidget* parent, unsigned offeredOptions, VDMAImportChoice& chosen) = 0;
    // Which loaded library's part numbers replace which PL source origin; after IDOK changes
    // holds the replacements.
    virtual int ChangePLSourceOrigins(QWidget* parent,
                                      const std::list<UniversalDb::CProductDatabase::uniquePLSource>& origins,
                                      std::list<PLSourceOriginChange>& changes) = 0;
    // How products' references are crossed with the component libraries' part numbers: one
    // library, or (without one) every library of the manufacturer.
    struct CrossVDMAChoice
    {
        const vdml::CVDMALib* library = nullptr;
        QString manufacturer;
        QChar singleWildcard = QLatin1Char('x');
        QChar multipleWildcard = QLatin1Char('*');
        QString separators;
        bool overwrite = false;
        bool prefix = true;
    };
    // The options of crossing references; after IDOK chosen holds them.
    virtual int AskCrossVDMAReferences(QWidget* parent, CrossVDMAChoice& chosen) = 0;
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
