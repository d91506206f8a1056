#include "ProductDbFixture.h"
#include "platform/CppSQLite3Exception.h"

#include <QFileInfo>

using UniversalDb::CProductDatabase;

namespace {

using ProductDbFile = ProductDbFixture;

TEST_F(ProductDbFile, CreateWritesTheSchemaWithoutAConfigurationRow)
{
    ASSERT_TRUE(CProductDatabase::Create(path()));
    CppSQLite3DB check;
    check.open(path());
    for (const char* table :
         {"CONFIGURATION", "PRODUCTS", "ACCESSORIES", "FAMILY_ACCESSORIES", "ACCESSORIES_LISTS", "ACCLISTS_CONTENTS"})
        EXPECT_TRUE(check.tableExists(QString::fromLatin1(table))) << table;
    EXPECT_EQ(check.execScalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATION")), 0);
    EXPECT_EQ(check.execScalar(QStringLiteral(
                  "SELECT COUNT(*) FROM FAMILY_ACCESSORIES WHERE Name = 'Internal' AND IdOfFamily BETWEEN 0 AND 8")),
              9);
    EXPECT_EQ(check.tableColumns(QStringLiteral("PRODUCTS")).size(), 17);
}

TEST_F(ProductDbFile, CreateNeverOverwritesAFile)
{
    const QByteArray before("keep me");
    QFile out(path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(before);
    out.close();
    EXPECT_FALSE(CProductDatabase::Create(path()));
    EXPECT_EQ(fileBytes(path()), before);
}

TEST_F(ProductDbFile, FirstOpenWritesTheConfigurationRow)
{
    openNew();
    EXPECT_TRUE(db.IsOpened());
    EXPECT_EQ(db.GetFileName(), path());
    EXPECT_TRUE(db.AllowChanges());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATION WHERE AllowEditAcc = 1 AND AllowEditAccLists "
                                     "= 1 AND AllowEditProducts = 1 AND ControlVersion = 1 AND SchemaVersion = 1")),
              1);
    EXPECT_EQ(db.GetSchemaVersion(), 1);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ProductDbFile, OpeningTheSamePathAgainIsANoOpAndAnotherPathSwitches)
{
    openNew();
    raw(QStringLiteral("DELETE FROM FAMILY_ACCESSORIES"));
    EXPECT_TRUE(db.Open(path()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FAMILY_ACCESSORIES")), 0) << "setup ran again";

    ASSERT_TRUE(CProductDatabase::Create(path(QStringLiteral("second.db"))));
    EXPECT_TRUE(db.Open(path(QStringLiteral("second.db"))));
    EXPECT_EQ(db.GetFileName(), path(QStringLiteral("second.db")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FAMILY_ACCESSORIES")), 9);
}

TEST_F(ProductDbFile, OldTablesGainTheirMissingColumns)
{
    {
        CppSQLite3DB old;
        old.open(path());
        old.execDML(QStringLiteral(
            "CREATE TABLE PRODUCTS (IdOfProduct INTEGER PRIMARY KEY, IdOfAccList INTEGER DEFAULT 0, ElementType "
            "INTEGER DEFAULT -1, Manufacturer TEXT, Description TEXT, Reference TEXT NOT NULL, ImagePathOrURL TEXT, "
            "PLSource INTEGER DEFAULT 0, PLSourceName TEXT, PLSourceFileName TEXT, PLSourceCRC32 INTEGER DEFAULT 0, "
            "PLSourceLink TEXT, PLSourceVer TEXT, ValidationSourceFileName TEXT, ValidationId INTEGER DEFAULT -1);"
            "CREATE TABLE ACCESSORIES (IdOfAccessory INTEGER PRIMARY KEY, IdOfFamily INTEGER DEFAULT 0, Reference "
            "TEXT, Manufacturer TEXT, Description TEXT);"
            "INSERT INTO ACCESSORIES (Reference) VALUES ('old');"));
    }
    ASSERT_TRUE(db.Open(path()));
    for (const char* column : {"DocumentationURL", "CertificateURL"})
        EXPECT_TRUE(db.ColumnExists(QStringLiteral("PRODUCTS"), QString::fromLatin1(column))) << column;
    for (const char* column : {"DocumentationURL", "AppliesToElementType", "ImagePathOrURL"})
        EXPECT_TRUE(db.ColumnExists(QStringLiteral("ACCESSORIES"), QString::fromLatin1(column))) << column;
    UniversalDb::CAccessoryReg old;
    ASSERT_TRUE(db.GetAccesoryByReference(QStringLiteral("old"), old));
    EXPECT_EQ(old.GetApplyToElementType(), -1);
}

TEST_F(ProductDbFile, ReadOnlyFileOpensLockedAndUnchanged)
{
    ASSERT_TRUE(CProductDatabase::Create(path()));
    {
        CppSQLite3DB setup;
        setup.open(path());
        setup.execDML(QStringLiteral("INSERT INTO CONFIGURATION VALUES (1, 0, 1, 1, 1)"));
    }
    const QByteArray before = fileBytes(path());
    ASSERT_TRUE(db.Open(path(), CppSQLite3DB::OpenReadOnly));
    EXPECT_FALSE(db.AllowChanges());
    EXPECT_FALSE(db.AllowProductChanges());
    EXPECT_FALSE(db.AllowAccesoryListChanges()) << "read from the file";
    db.Close();
    EXPECT_EQ(fileBytes(path()), before);
}

TEST_F(ProductDbFile, DamagedOrForeignFilesFailClearlyAndStayUntouched)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    QByteArray damaged("SQLite format 3");
    damaged.append('\0');
    damaged.append(QByteArray(4080, '\x5a'));
    const Case cases[] = {{"text.db", QByteArray("this is no database, just some text\n").repeated(200)},
                          {"damaged.db", damaged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.boxes.clear();
        QFile out(path(QString::fromLatin1(c.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        EXPECT_FALSE(db.Open(out.fileName()));
        EXPECT_FALSE(db.IsOpened());
        EXPECT_TRUE(db.GetFileName().isEmpty());
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("SQL Error code ")));
        EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("Open Products database error: ")));
        EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("\nDatabase: '%1'\n").arg(out.fileName())))
            << app.boxes[0].prompt.toStdString();
        EXPECT_EQ(fileBytes(out.fileName()), c.bytes);
    }
}

TEST_F(ProductDbFile, MissingFileWithoutShowingErrorsOnlyFails)
{
    EXPECT_FALSE(db.Open(path(QStringLiteral("absent.db")), CProductDatabase::DefaultOpenFlags, false));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("absent.db"))));
}

TEST_F(ProductDbFile, ClosedDatabaseAnswersWithDefaults)
{
    EXPECT_FALSE(db.Close());
    EXPECT_FALSE(db.AllowChanges());
    EXPECT_EQ(db.GetSchemaVersion(), 1);
    EXPECT_EQ(db.GetControlVersion(), 1);
    EXPECT_FALSE(db.SaveAsNew(path(QStringLiteral("copy.db"))));
    EXPECT_TRUE(db.GetFieldsInfo({}, QStringLiteral("PRODUCTS")).empty());
}

TEST_F(ProductDbFile, PermissionsFollowTheConfigurationRow)
{
    openNew();
    EXPECT_FALSE(db.SetAllowProductChanges(false));
    EXPECT_FALSE(db.AllowChanges());
    EXPECT_EQ(scalar(QStringLiteral("SELECT AllowEditProducts FROM CONFIGURATION")), 0);
    EXPECT_FALSE(db.SetAllowAccesoryListChanges(false));
    EXPECT_FALSE(db.AllowAccesoryListChanges());
    EXPECT_TRUE(db.SetControlVersion(7));
    EXPECT_EQ(db.GetControlVersion(), 7);

    // NULL reads as allowed, but the update only matches values of 0 or more.
    raw(QStringLiteral("UPDATE CONFIGURATION SET AllowEditAcc = NULL"));
    db.Close();
    ASSERT_TRUE(db.Open(path()));
    EXPECT_TRUE(db.AllowAccesoryChanges());
    EXPECT_TRUE(db.SetAllowAccesoryChanges(false)) << "refused: the cached flag stays";
    EXPECT_TRUE(db.GetDatabase().execScalar(QStringLiteral("SELECT AllowEditAcc IS NULL FROM CONFIGURATION")));
}

TEST_F(ProductDbFile, FailedConfigurationWriteLeavesNoTransactionOpen)
{
    openNew();
    EXPECT_FALSE(db.ChangeConfigurationFlag(QStringLiteral("NoSuchColumn"), 1));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("Failed trying to change configuration table.")));
    EXPECT_EQ(db.BeginTransaction(), 0);
    EXPECT_EQ(db.CommitTransaction(), 0);
}

TEST_F(ProductDbFile, TransactionsAreExplicitAndNotNested)
{
    openNew();
    EXPECT_EQ(db.BeginTransaction(), 0);
    EXPECT_THROW(db.BeginTransaction(), CppSQLite3Exception);
    raw(QStringLiteral("INSERT INTO PRODUCTS (Reference) VALUES ('gone')"));
    EXPECT_EQ(db.RollBackTransaction(), 0);
    EXPECT_EQ(db.GetCountOfProducts(), 0);
    EXPECT_EQ(db.BeginTransaction(), 0);
    raw(QStringLiteral("INSERT INTO PRODUCTS (Reference) VALUES ('kept')"));
    EXPECT_EQ(db.CommitTransaction(), 0);
    EXPECT_EQ(db.GetCountOfProducts(), 1);
}

TEST_F(ProductDbFile, SaveAsNewWritesACopyThatOpens)
{
    openNew();
    raw(QStringLiteral("INSERT INTO PRODUCTS (Reference) VALUES ('R1')"));
    ASSERT_TRUE(db.SaveAsNew(path(QStringLiteral("copy.db"))));
    CProductDatabase copy;
    ASSERT_TRUE(copy.Open(path(QStringLiteral("copy.db"))));
    EXPECT_TRUE(copy.ProductReferenceExists(QStringLiteral("R1")));
    EXPECT_EQ(db.GetFileName(), path()) << "the copy is not taken over";
}

TEST_F(ProductDbFile, ReadingWithoutATableGivesACursorThatThrows)
{
    openNew();
    CppSQLite3Query query = CProductDatabase::QueryAllRecordsOnTable(db.GetDatabase(), QString());
    EXPECT_TRUE(app.boxes.empty());
    try {
        query.eof();
        FAIL() << "no exception";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_EQ(e.errorCode(), CppSQLite3Exception::CPPSQLITE_ERROR);
    }
    CProductDatabase::QueryAllRecordsOnTable(db.GetDatabase(), QStringLiteral("NOPE"));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("QueryAllRecordsOnTable error:\nQuery: 'SELECT * FROM [NOPE]")));
}

} // namespace
