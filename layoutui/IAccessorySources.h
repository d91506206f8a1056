#pragma once

#include "services/IAppInterface.h"
#include "layout/CProductGenericData.h"

#include <QString>
#include <QStringList>

#include <list>
#include <optional>
#include <vector>

class CImageDownloadCache;
class QWidget;

namespace LayoutMatrixUI {

// What the accessories table and dialog take from the rest of the program: the manufacturer
// names, the product databases' accessory browser, the web picture search, the picture cache
// and the user's display preferences. One service is current; tests install their own.
class IAccessorySources
{
public:
    virtual ~IAccessorySources() = default;

    // The manufacturers of the component libraries and product databases, in the order offered.
    virtual std::vector<QString> Manufacturers() = 0;
    // The manufacturers of the accessories of the active product database; nullopt while no
    // product database is open.
    virtual std::optional<QStringList> ActiveDatabaseAccessoryManufacturers() = 0;
    // Accessories picked for the element type in the product databases' browser, in the
    // browser's order; false on Cancel.
    virtual bool BrowseDatabaseAccessories(QWidget* parent, elementDbTypes type,
                                           std::list<LayoutMatrixSpace::CProductGenericData>& chosen) = 0;
    // The link of the picture chosen in the web picture search for the query; empty on Cancel.
    virtual QString SearchWebPicture(QWidget* parent, const QString& query) = 0;
    // Null when the program has none.
    virtual CImageDownloadCache* ImageCache() = 0;
    // The user's preference to fit the row heights once a table is filled.
    virtual bool FitRowHeightsWhenFilling() const = 0;
    // The height pictures in tables are given; 0 when the user leaves it free.
    virtual int ForcedImageHeight() const = 0;

    // The installed service, else the program's.
    static IAccessorySources& Current();
    // Null puts the program's back; the caller keeps ownership.
    static void Install(IAccessorySources* sources);
};

} // namespace LayoutMatrixUI
