#pragma once

#include "AppServicesFixture.h"
#include "productdb/CProductDatabase.h"

#include <QDir>

// The application's services with the element types "Switch" (1, which has a picture),
// "Contactor" (2, which has none) and the fixture's others, and one product database open in
// the services' set of open databases and active.
class UdmManagerFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // A section of the manager's texts, without rows: the English defaults show.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        exec(QStringLiteral("UPDATE [MATRIX_ELEMENTS_EN] SET IDBMPResource = 1001 WHERE Id = 1"));
        copyBundle(QStringLiteral("SharedRes.rcc"));
        host->LoadReferenceCaches();
        ASSERT_TRUE(host->LoadSharedResBitmaps());
        ASSERT_TRUE(QDir().mkpath(udmFolder()));
        host->SetUserUDMFolder(udmFolder());
        const QString first = QDir(udmFolder()).filePath(QStringLiteral("products.db"));
        ASSERT_TRUE(UniversalDb::CProductDatabase::Create(first));
        ASSERT_EQ(libManager().OpenLibrariesOnFolder(udmFolder(), nullptr, 0, 0), 1);
        ASSERT_TRUE(libManager().SetActiveLibrary(first));
        database = libManager().GetActiveLibrary();
    }

    QString udmFolder() const { return dir.filePath(QStringLiteral("udm")); }

    // Another database created in the product-database folder, opened and made active.
    UniversalDb::CProductDatabase* openDatabase(const QString& name)
    {
        const QString path = QDir(udmFolder()).filePath(name);
        if (!UniversalDb::CProductDatabase::Create(path) || libManager().OpenLibrary(path, 0) < 0
            || !libManager().SetActiveLibrary(path))
            return nullptr;
        return libManager().GetActiveLibrary();
    }

    UniversalDbUI::CUDMLibManager& libManager() { return host->GetUDMLibraryManager(); }

    // A stored product of the type with that reference; its id.
    qint64 addProduct(elementDbTypes type, const QString& reference, const QString& manufacturer = {},
                      UniversalDb::CProductDatabase* target = nullptr)
    {
        UniversalDb::CProductDataReg product(type, manufacturer);
        product.SetReference(reference);
        return (target ? target : database)->AddProduct(product, true);
    }

    // Products "P0000", "P0001", ... of the type, in one transaction.
    void addProducts(elementDbTypes type, int count)
    {
        database->BeginTransaction();
        for (int i = 0; i < count; ++i) {
            UniversalDb::CProductDataReg product(type);
            product.SetReference(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
            database->AddProduct(product, false);
        }
        database->CommitTransaction();
    }

    // A family of the active database stored under that id.
    void addFamily(qint64 id, const QString& name)
    {
        UniversalDb::CFamilyReg family;
        family.SetId(id);
        family.SetName(name);
        ASSERT_TRUE(database->UpdateFamily(family, true));
    }

    UniversalDb::CProductDatabase* database = nullptr;
};
