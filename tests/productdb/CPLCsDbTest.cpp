#include "productdb/CPLCsDb.h"
#include "DaoDbFixture.h"
#include "TraceRecorder.h"

#include <QFileInfo>

using MyDAODatabases::CPLCsDb;

namespace {

// Manufacturers 1 and 2 with input (0) and output (1) parameters stored out of order.
const char* const Rows
    = "INSERT INTO MANUFACTURERS (Id, Name) VALUES (1, 'Siemens'), (2, 'abb'), (3, 'O''Neil [PLC]; --');"
      "INSERT INTO PARAMETERS VALUES (1, 0, 3, 'I3'), (1, 0, 1, 'I1'), (1, 1, 2, 'O2'), "
      "(1, 1, 1, 'O1'), (1, 0, 2, 'I2'), (2, 1, 1, 'Q1'), (3, 0, 1, 'x''; DROP TABLE PARAMETERS')";

class PLCsDb : public DaoDbFixture
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CPLCsDb::Create(path()), 1);
        CppSQLite3DB raw;
        raw.open(path());
        raw.execDML(QString::fromUtf8(Rows));
        raw.close();
        ASSERT_EQ(db.Open(path()), 1);
    }

    CPLCsDb db;
};

TEST_F(PLCsDb, ManufacturersComeSortedByNameRegardlessOfCase)
{
    CPLCsDb::ManuList list{{9, QStringLiteral("stale")}};
    ASSERT_EQ(db.GetManufacturers(list), 1);
    QStringList got;
    for (const CPLCsDb::ManuData& m : list)
        got << QStringLiteral("%1 %2").arg(m.id).arg(m.name);
    EXPECT_EQ(got, (QStringList{"2 abb", "3 O'Neil [PLC]; --", "1 Siemens"}));
}

TEST_F(PLCsDb, ParametersOfOneManufacturerAndKindByOrdering)
{
    struct Case
    {
        qint32 id;
        qint32 io;
        QStringList descriptions;
    };
    const Case cases[] = {
        {1, 0, {"I1", "I2", "I3"}},
        {1, 1, {"O1", "O2"}},
        {2, 0, {}},
        {2, 1, {"Q1"}},
        {3, 0, {"x'; DROP TABLE PARAMETERS"}},
        {4, 0, {}},
    };
    for (const Case& c : cases) {
        CPLCsDb::PLCList list{{7, 7, QStringLiteral("stale")}};
        ASSERT_EQ(db.GetPLCsParamsFromManufacturers(c.id, c.io, list), 1);
        QStringList got;
        for (const CPLCsDb::PLCData& p : list) {
            EXPECT_EQ(p.id, c.id);
            EXPECT_EQ(p.io, c.io);
            got << p.description;
        }
        EXPECT_EQ(got, c.descriptions) << c.id << '/' << c.io;
    }
}

TEST_F(PLCsDb, ClosedDatabaseReadsNothing)
{
    EXPECT_EQ(db.Close(), 1);
    CPLCsDb::ManuList manufacturers;
    CPLCsDb::PLCList parameters;
    EXPECT_EQ(db.GetManufacturers(manufacturers), 0);
    EXPECT_EQ(db.GetPLCsParamsFromManufacturers(1, 0, parameters), 0);
    EXPECT_EQ(db.Close(), 0);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(PLCsDb, CreateReplacesTheFileWithEmptyTables)
{
    db.Close();
    TraceRecorder trace;
    ASSERT_EQ(CPLCsDb::Create(path()), 1);
    EXPECT_TRUE(trace.lines().contains(QStringLiteral("PLC file already exists, deleted.")));
    ASSERT_EQ(db.Open(path()), 1);
    CPLCsDb::ManuList list;
    ASSERT_EQ(db.GetManufacturers(list), 1);
    EXPECT_TRUE(list.empty());
}

TEST_F(DaoDbFixture, NamesLongerThanTheirColumnsAreRefused)
{
    ASSERT_EQ(CPLCsDb::Create(path()), 1);
    CppSQLite3DB raw;
    raw.open(path());
    EXPECT_EQ(raw.execUpdate(QStringLiteral("INSERT INTO MANUFACTURERS (Name) VALUES (?)"), {QString(64, u'n')}), 1);
    EXPECT_THROW(raw.execUpdate(QStringLiteral("INSERT INTO MANUFACTURERS (Name) VALUES (?)"), {QString(65, u'n')}),
        CppSQLite3Exception);
    EXPECT_EQ(raw.execUpdate(QStringLiteral("INSERT INTO PARAMETERS VALUES (1, 0, 1, ?)"), {QString(255, u'd')}), 1);
    EXPECT_THROW(raw.execUpdate(QStringLiteral("INSERT INTO PARAMETERS VALUES (1, 0, 1, ?)"), {QString(256, u'd')}),
        CppSQLite3Exception);
}

TEST_F(DaoDbFixture, PlcShapeChecks)
{
    struct Case
    {
        const char* sql;
        int opens;
    };
    const Case cases[] = {
        {"CREATE TABLE MANUFACTURERS (Id, Name); CREATE TABLE PARAMETERS (Id, IO, Ordering, Description)", 1},
        // IO is not looked for
        {"CREATE TABLE MANUFACTURERS (Id, Name); CREATE TABLE PARAMETERS (Id, Ordering, Description)", 1},
        {"CREATE TABLE MANUFACTURERS (Id, name); CREATE TABLE PARAMETERS (Id, IO, Ordering, Description)", 0},
        {"CREATE TABLE MANUFACTURERS (Id, Name); CREATE TABLE PARAMETERS (Id, IO, Description)", 0},
        {"CREATE TABLE MANUFACTURERS (Id, Name)", 0},
        {"CREATE TABLE VALIDATIONS (ElementType, TestType, TestNum, Descripcion, Comments)", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString file = sqliteFile(QString::fromUtf8(c.sql), QStringLiteral("shape%1.mdb").arg(++n));
        CPLCsDb db;
        EXPECT_EQ(db.Open(file), c.opens) << c.sql;
        EXPECT_EQ(db.IsOpen(), c.opens) << c.sql;
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(DaoDbFixture, ParametersWithoutIOColumnFailWithTheErrorBox)
{
    const QString file = sqliteFile(
        QStringLiteral("CREATE TABLE MANUFACTURERS (Id, Name); CREATE TABLE PARAMETERS (Id, Ordering, Description);"
                       "INSERT INTO PARAMETERS VALUES (1, 1, 'p');"));
    CPLCsDb db;
    ASSERT_EQ(db.Open(file), 1);
    CPLCsDb::PLCList list{{1, 0, QStringLiteral("stale")}};
    EXPECT_EQ(db.GetPLCsParamsFromManufacturers(1, 0, list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST_F(DaoDbFixture, MissingPlcFileDoesNotOpenAndIsNotCreated)
{
    CPLCsDb db;
    EXPECT_EQ(db.Open(path(QStringLiteral("none.mdb"))), 0);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("none.mdb"))));
}

} // namespace
