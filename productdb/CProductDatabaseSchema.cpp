#include "productdb/CProductDatabase.h"

#include "platform/CppSQLite3Exception.h"
#include "productdb/ProductDbNames.h"

namespace UniversalDb {

using namespace ProductDbNames;

bool CProductDatabase::InitTables(CppSQLite3DB& db)
{
    db.execDML(QStringLiteral("PRAGMA foreign_keys = ON"));
    const bool configuration =
        db.tableExists(CONFIGURATION) ? UpgradeConfigurationTable(db) : CreateConfigurationTable(db);
    const bool products = db.tableExists(PRODUCTS) ? UpgradeProductsTable(db) : CreateProductsTable(db);
    const bool accessories = db.tableExists(ACCESSORIES) ? UpgradeAccessoriesTable(db) : CreateAccessoriesTable(db);
    return configuration && products && CreateAccesoryFamily(db) && accessories && CreateAccessoriesListsTable(db)
        && CreateAccListsContentsTable(db);
}

bool CProductDatabase::CreateConfigurationTable(CppSQLite3DB& db)
{
    // The row itself is written by the upgrade at the first read-write open.
    return db.execDML(QStringLiteral("CREATE TABLE IF NOT EXISTS [CONFIGURATION] (AllowEditAcc INTEGER DEFAULT 1 "
                                     "UNIQUE,AllowEditAccLists INTEGER DEFAULT 1 UNIQUE,AllowEditProducts INTEGER "
                                     "DEFAULT 1 UNIQUE,ControlVersion INTEGER DEFAULT 1 UNIQUE,SchemaVersion INTEGER "
                                     "DEFAULT %1 UNIQUE)")
                          .arg(CurrentSchemaVersion))
        == 0;
}

bool CProductDatabase::CreateProductsTable(CppSQLite3DB& db)
{
    return db.execDML(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS [PRODUCTS] (IdOfProduct INTEGER PRIMARY KEY, IdOfAccList INTEGER DEFAULT "
               "0,ElementType INTEGER DEFAULT -1,Manufacturer TEXT,Description TEXT,Reference TEXT NOT NULL,"
               "ImagePathOrURL TEXT,DocumentationURL TEXT,CertificateURL TEXT DEFAULT NULL,PLSource INTEGER DEFAULT "
               "0,PLSourceName TEXT DEFAULT NULL,PLSourceFileName TEXT DEFAULT NULL,PLSourceCRC32 INTEGER DEFAULT 0,"
               "PLSourceLink TEXT DEFAULT NULL,PLSourceVer TEXT DEFAULT NULL,ValidationSourceFileName TEXT DEFAULT "
               "NULL,ValidationId INTEGER DEFAULT -1)"))
        == 0;
}

bool CProductDatabase::CreateAccessoriesTable(CppSQLite3DB& db)
{
    return db.execDML(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS [ACCESSORIES] (IdOfAccessory INTEGER PRIMARY KEY,IdOfFamily INTEGER NULL "
               "DEFAULT 0,AppliesToElementType INTEGER NULL DEFAULT -1,Reference TEXT DEFAULT NULL,Manufacturer TEXT "
               "DEFAULT NULL,Description TEXT DEFAULT NULL,DocumentationURL TEXT DEFAULT NULL,ImagePathOrURL TEXT "
               "DEFAULT NULL)"))
        == 0;
}

bool CProductDatabase::CreateAccesoryFamily(CppSQLite3DB& db)
{
    db.execDML(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS [FAMILY_ACCESSORIES] (IdOfFamily INTEGER NOT NULL UNIQUE,Name TEXT NOT NULL)"));
    // The named predefined families always exist; their shown names come from the program.
    CppSQLite3Statement replace =
        db.compileStatement(QStringLiteral("REPLACE INTO [FAMILY_ACCESSORIES] (IdOfFamily,Name) VALUES (?,?);"));
    for (qint64 id = FamilyNotAssigned; id <= LastNamedFamily; ++id) {
        replace.bind(1, id);
        replace.bind(2, QStringLiteral("Internal"));
        replace.execDML();
        replace.reset();
    }
    return true;
}

bool CProductDatabase::CreateAccessoriesListsTable(CppSQLite3DB& db)
{
    return db.execDML(QStringLiteral("CREATE TABLE IF NOT EXISTS [ACCESSORIES_LISTS] (IdOfAccList INTEGER PRIMARY "
                                     "KEY,NameOfList TEXT DEFAULT NULL UNIQUE,ElementType INTEGER DEFAULT -1)"))
        == 0;
}

bool CProductDatabase::CreateAccListsContentsTable(CppSQLite3DB& db)
{
    return db.execDML(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS [ACCLISTS_CONTENTS] (IdOfAccList INTEGER NOT NULL,IdOfAccessory INTEGER "
               "NOT NULL,Quantity INTEGER DEFAULT 0,FOREIGN KEY (IdOfAccList) REFERENCES "
               "ACCESSORIES_LISTS(IdOfAccList) ON DELETE CASCADE,FOREIGN KEY (IdOfAccessory) REFERENCES "
               "ACCESSORIES(IdOfAccessory) ON DELETE CASCADE)"))
        == 0;
}

bool CProductDatabase::UpgradeConfigurationTable(CppSQLite3DB& db)
{
    try {
        if (db.execScalar(QStringLiteral("SELECT COUNT(*) FROM [CONFIGURATION]")) != 0)
            return true;
        return db.execUpdate(QStringLiteral("INSERT INTO [CONFIGURATION] (AllowEditAcc, AllowEditAccLists, "
                                            "AllowEditProducts, ControlVersion, SchemaVersion) VALUES (?, ?, ?, ?, ?);"),
                   {qint64(1), qint64(1), qint64(1), qint64(1), CurrentSchemaVersion})
            == 1;
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(QStringLiteral("CProductDatabase::UpgradeConfigurationTable: Failed to upgrade config table."), e);
        return false;
    }
}

bool CProductDatabase::AddMissingColumn(CppSQLite3DB& db, const QString& table, const QString& column,
                                        const QString& declaration, const QString& context)
{
    try {
        if (!db.columnExists(table, column))
            db.execDML(QStringLiteral("ALTER TABLE [%1] ADD [%2] %3").arg(table, column, declaration));
        return true;
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(context, e);
        return false;
    }
}

bool CProductDatabase::UpgradeProductsTable(CppSQLite3DB& db)
{
    // A column that cannot be added would fail every later read of it, so the upgrade stops there.
    const QString context = QStringLiteral("Error updating fields for Products table.\nError: ");
    const QString text = QStringLiteral("TEXT DEFAULT NULL");
    return AddMissingColumn(db, PRODUCTS, DocumentationURL, text, context)
        && AddMissingColumn(db, PRODUCTS, CertificateURL, text, context);
}

bool CProductDatabase::UpgradeAccessoriesTable(CppSQLite3DB& db)
{
    const auto context = [](const QString& column) {
        return QStringLiteral("Error updating fields for Accessories table.\nField: %1\nError: ").arg(column);
    };
    const QString text = QStringLiteral("TEXT DEFAULT NULL");
    return AddMissingColumn(db, ACCESSORIES, DocumentationURL, text, context(DocumentationURL))
        && AddMissingColumn(db, ACCESSORIES, AppliesToElementType, QStringLiteral("INTEGER NULL DEFAULT -1"),
                            context(AppliesToElementType))
        && AddMissingColumn(db, ACCESSORIES, ImagePathOrURL, text, context(ImagePathOrURL));
}

} // namespace UniversalDb
