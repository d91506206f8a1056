#pragma once

#include "RecordingApp.h"
#include "platform/CppSQLite3DB.h"
#include "productdb/CProductDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// A host that also gives the folders product files are kept relative to, and says which
// element types may carry PL data.
class ProductDbApp : public RecordingApp
{
public:
    QString vdmaFolder;
    QString catalogFolder;
    std::vector<elementDbTypes> plTypes;

    QString GetUserVDMAFolder() const override { return vdmaFolder; }
    QString GetESSCatalogPath() const override { return catalogFolder; }
    int ElementTypeCouldHavePLSource(elementDbTypes type) const override
    {
        return std::find(plTypes.begin(), plTypes.end(), type) != plTypes.end();
    }
};

// Lets the tests reach the protected steps they check directly.
class TestableProductDb : public UniversalDb::CProductDatabase
{
public:
    using CProductDatabase::ChangeConfigurationFlag;
    using CProductDatabase::JoinRecordsOnTables;
};

// A folder for product databases and a host that records the SQL error boxes.
class ProductDbFixture : public ::testing::Test
{
protected:
    QString path(const QString& name = QStringLiteral("products.db")) const { return dir.filePath(name); }

    // A created and opened database.
    void openNew(const QString& name = QStringLiteral("products.db"))
    {
        ASSERT_TRUE(UniversalDb::CProductDatabase::Create(path(name)));
        ASSERT_TRUE(db.Open(path(name)));
    }

    // SQL run past the class, for shapes and values it never writes itself.
    void raw(const QString& sql) { db.GetDatabase().execDML(sql); }
    int scalar(const QString& sql) { return db.GetDatabase().execScalar(sql); }

    QByteArray fileBytes(const QString& file) const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    ProductDbApp app;
    TestableProductDb db;
};
