#pragma once

#include "layoutui/IAccessorySources.h"

#include <QStringList>

#include <list>
#include <optional>
#include <vector>

// The accessories table's and dialog's neighbours in the tests, installed while it lives:
// manufacturer names, the active product database and the browsers answer what the test sets.
struct AccessorySourcesScript : LayoutMatrixUI::IAccessorySources
{
    std::vector<QString> manufacturers;
    // Unset: no product database is open.
    std::optional<QStringList> databaseManufacturers;
    // The accessories the database browser hands back; Cancel while unset.
    std::optional<std::list<LayoutMatrixSpace::CProductGenericData>> browsed;
    std::vector<elementDbTypes> browsedTypes;
    QString webPicture;
    QStringList searchedFor;
    bool fitRows = false;
    int forcedImageHeight = 0;

    AccessorySourcesScript() { Install(this); }
    ~AccessorySourcesScript() override { Install(nullptr); }
    AccessorySourcesScript(const AccessorySourcesScript&) = delete;
    AccessorySourcesScript& operator=(const AccessorySourcesScript&) = delete;

    std::vector<QString> Manufacturers() override { return manufacturers; }
    std::optional<QStringList> ActiveDatabaseAccessoryManufacturers() override { return databaseManufacturers; }
    bool BrowseDatabaseAccessories(QWidget*, elementDbTypes type,
                                   std::list<LayoutMatrixSpace::CProductGenericData>& chosen) override
    {
        browsedTypes.push_back(type);
        if (!browsed)
            return false;
        chosen = *browsed;
        return true;
    }
    QString SearchWebPicture(QWidget*, const QString& query) override
    {
        searchedFor << query;
        return webPicture;
    }
    CImageDownloadCache* ImageCache() override { return nullptr; }
    bool FitRowHeightsWhenFilling() const override { return fitRows; }
    int ForcedImageHeight() const override { return forcedImageHeight; }
};

// An accessory with the fields the tests look at.
inline LayoutMatrixSpace::CProductGenericData SampleAccessory(const QString& reference, quint32 quantity,
                                                              const QString& manufacturer = {},
                                                              const QString& picture = {},
                                                              const QString& documentation = {})
{
    LayoutMatrixSpace::CProductGenericData accessory;
    accessory.SetReference(reference);
    accessory.SetQuantity(quantity);
    accessory.SetManufacturer(manufacturer);
    accessory.SetImageURLorPath(picture);
    accessory.SetDocumentationURL(documentation);
    accessory.SetDescription(reference + QStringLiteral(" description"));
    return accessory;
}
