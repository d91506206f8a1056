#include "OdbcDriverConfig.h"
#include "RecordingApp.h"
#include "TraceRecorder.h"
#include "productdb/CODBCDataSource.h"
#include "productdb/ODBCConnectString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace UniversalDb;

namespace {
constexpr int OdbcVersion3 = 3;
const QString SQLiteDriver = QStringLiteral("SQLite3 ODBC Driver");
// Longer than the 256 characters the driver list was once read with.
const QString LongDescription = QStringLiteral("Long ") + QString(300, QLatin1Char('x'));

// Not in order, so that the list's sorting shows.
struct OdbcConfiguration : OdbcDriverConfig
{
    OdbcConfiguration()
        : OdbcDriverConfig({QStringLiteral("Zeta Text Driver (*.txt; *.csv)"), SQLiteDriver, QStringLiteral("Alpha Driver"),
                            LongDescription},
                           SQLiteDriver)
    {
    }
};

const OdbcConfiguration& configuration()
{
    static OdbcConfiguration config;
    return config;
}

class ODBCDataSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(config.driverLibrary.isEmpty()) << "libsqlite3odbc.so not found: install libsqliteodbc";
        ASSERT_TRUE(dir.isValid());
    }

    // A new SQLite file made by the statements.
    QString database(const QByteArray& statements, const QByteArray& blob = {})
    {
        const QString path = dir.filePath(QStringLiteral("source%1.db").arg(++files));
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statements.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        if (!blob.isEmpty()) {
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, "UPDATE Items SET Picture = ? WHERE Id = 1", -1, &insert, nullptr);
            sqlite3_bind_blob(insert, 1, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_finalize(insert);
        }
        sqlite3_close(db);
        return path;
    }

    QString itemsDatabase(const QByteArray& blob = {})
    {
        return database("CREATE TABLE Items (Id INTEGER, Name TEXT, Price REAL, Picture BLOB);"
                        "INSERT INTO Items VALUES (1, 'Valve', 12.5, NULL);"
                        "INSERT INTO Items VALUES (2, 'Grüße', NULL, NULL);",
                        blob);
    }

    static CppSQLLite3FieldInfo field(const QString& name, qint16 sqlType = 0)
    {
        CppSQLLite3FieldInfo info;
        info.columnName = name;
        info.sqlDataType = sqlType;
        return info;
    }

    // First: the data source talks to the driver manager as soon as it exists.
    const OdbcConfiguration& config = configuration();
    QTemporaryDir dir;
    int files = 0;
    RecordingApp app;
    CODBCDataSource source;
};

struct ConnectCase
{
    QString description;
    QString path;
    QString text;
    bool sqlite;
    bool excel;
};

TEST(ODBCConnectStringTest, DescriptionChoosesKeyValueAndOptions)
{
    const ConnectCase cases[] = {
        {"Microsoft Excel Driver (*.xls, *.xlsx)", "C:\\d\\b.xlsx",
         "DRIVER={Microsoft Excel Driver (*.xls, *.xlsx)};DBQ=C:\\d\\b.xlsx;ReadOnly=0;", false, true},
        {"SQLite3 ODBC Driver", "/d/s.db", "DRIVER={SQLite3 ODBC Driver};Database=/d/s.db", true, false},
        {"Microsoft Visual FoxPro Driver", "/d/f.dbc", "DRIVER={Microsoft Visual FoxPro Driver};SourceDB=/d/f.dbc", false, false},
        {"Microsoft Text Driver (*.txt; *.csv)", "C:\\d\\t.csv",
         "DRIVER={Microsoft Text Driver (*.txt; *.csv)};DBQ=C:\\d;Extensions=asc,csv,tab,txt;", false, false},
        {"Reader csv", "/d/e/t.csv", "DRIVER={Reader csv};DBQ=/d/e;Extensions=asc,csv,tab,txt;", false, false},
        {"SQLite for csv", "/d/s.db", "DRIVER={SQLite for csv};Database=/d/s.db", true, false},
        {"Other", "/d/o.dat", "DRIVER={Other};DBQ=/d/o.dat", false, false},
        // The tests are case-sensitive.
        {"sqlite", "/d/s.db", "DRIVER={sqlite};DBQ=/d/s.db", false, false},
        // A value that would end its pair early, start another or lose its blanks is braced.
        {"SQLite3 ODBC Driver", "/d/a;b.db", "DRIVER={SQLite3 ODBC Driver};Database={/d/a;b.db}", true, false},
        {"SQLite3 ODBC Driver", "/d/x;Database=/e/y.db", "DRIVER={SQLite3 ODBC Driver};Database={/d/x;Database=/e/y.db}", true, false},
        {"Other", "/d/a}b.db", "DRIVER={Other};DBQ=/d/a}b.db", false, false},
        {"Other", "/d/{a}.db", "DRIVER={Other};DBQ=/d/{a}.db", false, false},
        {"Other", "{a}.db", "DRIVER={Other};DBQ={{a}}.db}", false, false},
        {"Other", " /d/a.db", "DRIVER={Other};DBQ={ /d/a.db}", false, false},
        {"Other", "/d/a.db ", "DRIVER={Other};DBQ={/d/a.db }", false, false},
        {"Other", "/d/a b.db", "DRIVER={Other};DBQ=/d/a b.db", false, false},
        {"Microsoft Excel Driver", "/d;}/b.xlsx", "DRIVER={Microsoft Excel Driver};DBQ={/d;}}/b.xlsx};ReadOnly=0;", false, true},
        // A text driver opens the folder, so the folder is what needs the braces.
        {"Text csv", "/d/a;b/t.csv", "DRIVER={Text csv};DBQ={/d/a;b};Extensions=asc,csv,tab,txt;", false, false},
        {"Text csv", "/d/e/a;b.csv", "DRIVER={Text csv};DBQ=/d/e;Extensions=asc,csv,tab,txt;", false, false},
        {"Odd} Driver", "/d/o.dat", "DRIVER={Odd}} Driver};DBQ=/d/o.dat", false, false},
    };
    for (const ConnectCase& c : cases) {
        const ODBCConnectString string = ODBCConnectString::For(c.path, c.description);
        EXPECT_EQ(string.text.toStdString(), c.text.toStdString());
        EXPECT_EQ(string.isSQLiteSource, c.sqlite) << c.text.toStdString();
        EXPECT_EQ(string.isExcelSource, c.excel) << c.text.toStdString();
    }
}

TEST_F(ODBCDataSourceTest, DriversAreSortedByDescriptionAndReadWhole)
{
    const auto drivers = CODBCDataSource::GetDrivers(OdbcVersion3);
    QStringList descriptions;
    for (const auto& driver : drivers)
        descriptions << driver.first;
    EXPECT_EQ(descriptions, QStringList({"Alpha Driver", LongDescription, SQLiteDriver, "Zeta Text Driver (*.txt; *.csv)"}));
    ASSERT_EQ(drivers.size(), 4u);
    // Only the first entry of the attribute list stays.
    EXPECT_EQ(drivers[2].second, QStringLiteral("Driver=") + config.driverLibrary);
}

TEST_F(ODBCDataSourceTest, ListsTablesSortedAndColumnsInTheirOrder)
{
    const QString path = database("CREATE TABLE alpha (Zed TEXT, Amount INTEGER, Data BLOB);"
                                  "CREATE TABLE Beta (Id INTEGER);"
                                  "CREATE VIEW Gamma AS SELECT * FROM Beta;");
    ASSERT_EQ(source.Connect(path, SQLiteDriver), 1);
    EXPECT_TRUE(source.IsSQLiteSource());
    // By character code, and views are no tables.
    EXPECT_EQ(source.GetTables(), QStringList({"Beta", "alpha"}));

    const std::vector<CppSQLLite3FieldInfo> columns = source.GetTableColumns(QStringLiteral("alpha"));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].columnName, "Zed");
    EXPECT_EQ(columns[1].columnName, "Amount");
    EXPECT_EQ(columns[2].columnName, "Data");
    EXPECT_EQ(columns[0].typeName, "TEXT");
    EXPECT_EQ(columns[1].typeName, "INTEGER");
    EXPECT_EQ(columns[2].typeName, "BLOB");
    EXPECT_EQ(columns[0].tableName, "alpha");
    EXPECT_EQ(columns[2].ordinalPosition, 3);
    EXPECT_FALSE(columns[0].isPrimaryKey);
    // The driver reports a BLOB as SQL_BINARY.
    EXPECT_EQ(columns[2].sqlDataType, -2);
    // The name is a search pattern of the driver; an unknown table has no columns.
    EXPECT_EQ(source.GetTableColumns(QStringLiteral("alph_")).size(), 3u);
    EXPECT_TRUE(source.GetTableColumns(QStringLiteral("Missing")).empty());
}

TEST_F(ODBCDataSourceTest, OpenTableAppendsRowsOfTheFieldList)
{
    ASSERT_EQ(source.Connect(itemsDatabase(), SQLiteDriver), 1);
    // In another order than the table's, with an entry that names no column.
    const std::vector<CppSQLLite3FieldInfo> fields = {field("Name"), field(""), field("Price"), field("Id")};
    ODBCRows rows;
    EXPECT_EQ(source.OpenTable(QString(), fields, rows), 0u);
    ASSERT_EQ(source.OpenTable(QStringLiteral("Items"), fields, rows), 2u);
    EXPECT_EQ(rows[0], ODBCRow({QStringLiteral("Valve"), QVariant(), 12.5, qlonglong(1)}));
    EXPECT_EQ(rows[1][0], QStringLiteral("Grüße"));
    EXPECT_TRUE(rows[1][1].isNull());
    EXPECT_TRUE(rows[1][2].isNull());

    EXPECT_EQ(source.OpenTable(QStringLiteral("Items"), fields, rows), 4u);
    EXPECT_EQ(rows[2], rows[0]);
    EXPECT_EQ(source.OpenTable(QString(), fields, rows), 4u);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ODBCDataSourceTest, ATableWhoseNameHoldsQuotesAndBracketsIsRead)
{
    ASSERT_EQ(source.Connect(database("CREATE TABLE \"Parts]\"\"2\" (Name TEXT);"
                                      "INSERT INTO \"Parts]\"\"2\" VALUES ('Hinge');"
                                      "CREATE TABLE [Price list] (Name TEXT);"
                                      "INSERT INTO [Price list] VALUES ('Lock');"),
                             SQLiteDriver),
              1);
    ASSERT_EQ(source.GetTables(), (QStringList{"Parts]\"2", "Price list"}));
    ODBCRows rows;
    EXPECT_EQ(source.OpenTable(QStringLiteral("Parts]\"2"), {field("Name")}, rows), 1u);
    EXPECT_EQ(source.OpenTable(QStringLiteral("Price list"), {field("Name")}, rows), 2u);
    EXPECT_EQ(rows, (ODBCRows{{QStringLiteral("Hinge")}, {QStringLiteral("Lock")}}));
    EXPECT_TRUE(app.boxes.empty());
}

// A name the brackets would end early takes the driver's quotes; with none it is not read,
// since the rest of the name would be read as the statement's own words.
TEST(ODBCTableName, IsQuotedSoThatOnlyTheNameIsRead)
{
    const struct
    {
        const char* name;
        const char* quote;
        const char* quoted;
    } cases[] = {{"Sheet1$", "\"", "[Sheet1$]"},
                 {"Price list", "", "[Price list]"},
                 {"Parts]2", "\"", "\"Parts]2\""},
                 {"Parts]\"2", "\"", "\"Parts]\"\"2\""},
                 {"Parts]`2", "`", "`Parts]``2`"},
                 {"x] ; DELETE FROM t; --", "", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CODBCDataSource::QuotedTable(QString::fromUtf8(c.name), QString::fromUtf8(c.quote)),
                  QString::fromUtf8(c.quoted))
            << c.name;
}

TEST_F(ODBCDataSourceTest, BlobArrivesWhole)
{
    QByteArray blob(10000, '\0');
    for (int i = 0; i < blob.size(); ++i)
        blob[i] = char(i * 7 % 251);
    ASSERT_EQ(source.Connect(itemsDatabase(blob), SQLiteDriver), 1);
    ODBCRows rows;
    ASSERT_EQ(source.OpenTable(QStringLiteral("Items"), {field("Picture", -4)}, rows), 2u);
    EXPECT_EQ(rows[0][0].toByteArray(), blob);
    EXPECT_TRUE(rows[1][0].isNull());
}

TEST_F(ODBCDataSourceTest, ValuesPastTheirLimitLeaveTheirRowOutAndSaySo)
{
    // The most a workbook cell holds, and room for a picture.
    constexpr int TextLimit = 32767;
    constexpr int BytesLimit = 16 << 20;
    const QByteArray text = QByteArray::number(TextLimit);
    const QByteArray bytes = QByteArray::number(BytesLimit);
    // Characters outside ASCII, so that the limit counts characters and not the file's bytes.
    const QByteArray longest = "replace(hex(zeroblob(" + text + ")), '00', 'ü')";
    const QByteArray tooLong = "replace(hex(zeroblob(" + text + " + 1)), '00', 'ü')";
    ASSERT_EQ(source.Connect(database("CREATE TABLE Items (Id INTEGER, Name TEXT, Picture BLOB);"
                                      "INSERT INTO Items VALUES (1, " + longest + ", zeroblob(" + bytes + "));"
                                      "INSERT INTO Items VALUES (2, " + tooLong + ", x'01');"
                                      "INSERT INTO Items VALUES (3, 'Valve', zeroblob(" + bytes + " + 1));"
                                      "INSERT INTO Items VALUES (4, 'Hinge', NULL);"),
                             SQLiteDriver),
              1);
    ODBCRows rows;
    ASSERT_EQ(source.OpenTable(QStringLiteral("Items"), {field("Id"), field("Name"), field("Picture", -4)}, rows), 2u);
    EXPECT_EQ(rows[0][0], qlonglong(1));
    EXPECT_EQ(rows[0][1].toString(), QString(TextLimit, QChar(0xFC)));
    EXPECT_EQ(rows[0][2].toByteArray(), QByteArray(BytesLimit, '\0'));
    EXPECT_EQ(rows[1], ODBCRow({qlonglong(4), QStringLiteral("Hinge"), QVariant()}));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith("2 row(s) of [Items] were left out")) << app.boxes[0].prompt.toStdString();
    EXPECT_TRUE(app.boxes[0].prompt.contains("row 2, column [Name]")) << app.boxes[0].prompt.toStdString();
    EXPECT_EQ(app.boxes[0].style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

TEST_F(ODBCDataSourceTest, ATableTooBigForMemoryGivesNoRowsAndSaysSo)
{
    // Rows of some 20,000 bytes each: two fit in the limit, three do not.
    const QByteArray row = "(replace(hex(zeroblob(10000)), '00', 'x'))";
    const QString path = database("CREATE TABLE Two (Name TEXT); CREATE TABLE Three (Name TEXT);"
                                  "INSERT INTO Two VALUES " + row + ", " + row + ";"
                                  "INSERT INTO Three VALUES " + row + ", " + row + ", " + row + ";");
    CODBCDataSource limited(50000);
    ASSERT_EQ(limited.Connect(path, SQLiteDriver), 1);
    ODBCRows rows;
    EXPECT_EQ(limited.OpenTable(QStringLiteral("Two"), {field("Name")}, rows), 2u);
    EXPECT_TRUE(app.boxes.empty());
    // The rows of the earlier read stay, and none of the table that passed the limit joins them.
    EXPECT_EQ(limited.OpenTable(QStringLiteral("Three"), {field("Name")}, rows), 2u);
    EXPECT_EQ(rows, ODBCRows(2, ODBCRow{QString(10000, QLatin1Char('x'))}));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith("The table [Three] holds more than the 50000 bytes")) << app.boxes[0].prompt.toStdString();
    EXPECT_EQ(app.boxes[0].style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

TEST_F(ODBCDataSourceTest, UnknownTableWarnsAndKeepsTheRows)
{
    ASSERT_EQ(source.Connect(itemsDatabase(), SQLiteDriver), 1);
    ODBCRows rows(3);
    EXPECT_EQ(source.OpenTable(QStringLiteral("Missing"), {field("Id")}, rows), 3u);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith("Database error: '")) << app.boxes[0].prompt.toStdString();
    EXPECT_EQ(app.boxes[0].style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

TEST_F(ODBCDataSourceTest, RowFailingHalfWayIsLeftOut)
{
    ASSERT_EQ(source.Connect(database("CREATE TABLE Log (Id INTEGER, Made TIMESTAMP);"
                                      "INSERT INTO Log VALUES (1, '2024-02-29 13:45:10');"
                                      "INSERT INTO Log VALUES (2, NULL);"),
                             SQLiteDriver),
              1);
    ODBCRows rows;
    ASSERT_EQ(source.OpenTable(QStringLiteral("Log"), {field("Id"), field("Made")}, rows), 2u);
    EXPECT_EQ(rows[0][0], qlonglong(1));
    EXPECT_EQ(rows[0][1].toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10), Qt::UTC));
    EXPECT_TRUE(rows[1][1].isNull());
    // The first field reads, the second names no column of the table.
    const TraceRecorder trace;
    EXPECT_EQ(source.OpenTable(QStringLiteral("Log"), {field("Id"), field("Gone")}, rows), 2u);
    ASSERT_EQ(TraceRecorder::lines().size(), 1);
    EXPECT_TRUE(TraceRecorder::lines()[0].startsWith("\nERROR: ")) << TraceRecorder::lines()[0].toStdString();
    EXPECT_TRUE(TraceRecorder::lines()[0].contains("2 row(s) of [Log]")) << TraceRecorder::lines()[0].toStdString();
}

TEST_F(ODBCDataSourceTest, FailedConnectionsSayWhyAndStayClosed)
{
    EXPECT_EQ(source.Connect(itemsDatabase(), QString()), 0);
    EXPECT_EQ(source.Connect(itemsDatabase(), QStringLiteral("No Such Driver")), 0);
    EXPECT_FALSE(source.IsOpen());
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, "ODBC Driver name is empty!");
    EXPECT_EQ(app.boxes[0].style, MsgBox::MB_OK);
    const QString prefix = QStringLiteral("Database connection error:\n\n");
    EXPECT_TRUE(app.boxes[1].prompt.startsWith(prefix)) << app.boxes[1].prompt.toStdString();
    EXPECT_GT(app.boxes[1].prompt.size(), prefix.size());
    EXPECT_EQ(app.boxes[1].style, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    EXPECT_TRUE(source.GetTables().isEmpty());
}

TEST_F(ODBCDataSourceTest, APathHoldingASeparatorOpensNoOtherFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a;b")));
    const QString path = dir.filePath(QStringLiteral("a;b/s.db"));
    ASSERT_TRUE(QFile::copy(itemsDatabase(), path));
    // This driver reads no braces and cannot open the file; it must not open, nor make, the
    // file named by the path's part before the separator instead.
    EXPECT_EQ(source.Connect(path, SQLiteDriver), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a"))));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith("Database connection error:")) << app.boxes[0].prompt.toStdString();
}

TEST_F(ODBCDataSourceTest, LatestConnectionDecidesTheSourceKind)
{
    const QString path = itemsDatabase();
    EXPECT_EQ(source.Connect(path, QStringLiteral("Microsoft Excel Driver (*.xls)")), 0);
    EXPECT_TRUE(source.IsExcelSource());
    EXPECT_EQ(source.Connect(path, SQLiteDriver), 1);
    EXPECT_TRUE(source.IsSQLiteSource());
    EXPECT_FALSE(source.IsExcelSource());
    source.Close();
    EXPECT_FALSE(source.IsOpen());
}

} // namespace
