#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3Transaction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace {

class Sqlite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db.open(path());
        db.execDML("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, age INTEGER, height REAL, photo BLOB);"
                   "INSERT INTO people VALUES (1, 'Ann', 30, 1.70, NULL);");
    }
    QString path(const QString& name = QStringLiteral("test.db")) const { return dir.filePath(name); }

    // The exception a call throws; fails the test when it throws none.
    template <class Fn>
    static CppSQLite3Exception thrown(Fn&& fn)
    {
        try {
            fn();
        } catch (const CppSQLite3Exception& e) {
            return e;
        }
        ADD_FAILURE() << "no exception";
        return CppSQLite3Exception(0, {});
    }

    QTemporaryDir dir;
    CppSQLite3DB db;
};

TEST_F(Sqlite, BoundValuesOfEveryKindComeBackUnchanged)
{
    const QByteArray photo("\x00\x01\xff", 3);
    const int changed = db.execUpdate("INSERT INTO people VALUES (?, ?, ?, ?, ?)",
                                      {2, QStringLiteral("O'Brien \"Ő\""), qint64(1) << 40, 1.85, photo});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(db.lastRowId(), 2);

    const CppSQLite3Query query = db.execQuery("SELECT * FROM people WHERE name = ?", {QStringLiteral("O'Brien \"Ő\"")});
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.getIntField("id"), 2);
    EXPECT_EQ(query.getInt64Field("age"), qint64(1) << 40);
    EXPECT_DOUBLE_EQ(query.getFloatField("height"), 1.85);
    EXPECT_EQ(query.getBlobField("photo"), photo);
    EXPECT_EQ(query.getStringField(1), QStringLiteral("O'Brien \"Ő\""));
    EXPECT_EQ(query.fieldName(3), QStringLiteral("height"));
    EXPECT_EQ(query.fieldIndex("photo"), 4);
}

// A column asked for by name is found again without a look through the names; a query given
// another statement must find its own columns, not those of the one before.
TEST_F(Sqlite, AFieldNameAlwaysGivesTheColumnOfTheQueryItNowHolds)
{
    db.execUpdate("INSERT INTO people VALUES (?, ?, ?, ?, ?)", {4, QStringLiteral("Ada"), 36, 1.7, QVariant()});
    CppSQLite3Query query = db.execQuery("SELECT id, name, age FROM people WHERE id = 4");
    EXPECT_EQ(query.fieldIndex("name"), 1);
    EXPECT_EQ(query.getStringField("name"), QStringLiteral("Ada"));
    query = db.execQuery("SELECT name, age, id FROM people WHERE id = 4");
    EXPECT_EQ(query.fieldIndex("name"), 0);
    EXPECT_EQ(query.getIntField("id"), 4);
    CppSQLite3Query moved(std::move(query));
    EXPECT_EQ(moved.getIntField("age"), 36);
    EXPECT_EQ(moved.fieldIndex("id"), 2);
    EXPECT_THROW(moved.fieldIndex("height"), CppSQLite3Exception);
    moved.finalize();
    EXPECT_THROW(moved.fieldIndex("name"), CppSQLite3Exception) << "a finalized query has no columns";
}

TEST_F(Sqlite, NullGivesTheCallersDefault)
{
    db.execUpdate("INSERT INTO people VALUES (?, ?, ?, ?, ?)", {3, QVariant(), QVariant(), QVariant(), QVariant()});
    const CppSQLite3Query query = db.execQuery("SELECT * FROM people WHERE id = ?", {3});
    EXPECT_TRUE(query.fieldIsNull("name"));
    EXPECT_EQ(query.fieldDataType(1), 5);
    EXPECT_EQ(query.getStringField("name", "none"), QStringLiteral("none"));
    EXPECT_EQ(query.getIntField("age", 9), 9);
    EXPECT_DOUBLE_EQ(query.getFloatField("height", 2.5), 2.5);
    EXPECT_TRUE(query.getBlobField("photo").isEmpty());
}

TEST_F(Sqlite, RowsAreWalkedInOrderUntilEof)
{
    db.execDML("INSERT INTO people (id, name) VALUES (2, 'Bob'); INSERT INTO people (id, name) VALUES (3, 'Cy');");
    QStringList names;
    for (CppSQLite3Query query = db.execQuery("SELECT name FROM people ORDER BY id"); !query.eof(); query.nextRow())
        names << query.getStringField(0);
    EXPECT_EQ(names, (QStringList{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(db.execScalar("SELECT count(*) FROM people"), 3);
    EXPECT_EQ(db.execScalar("SELECT age FROM people WHERE id = ?", {3}, -7), -7);
    EXPECT_EQ(db.execScalar("SELECT age FROM people WHERE id = ?", {99}, -8), -8);
}

TEST_F(Sqlite, CompiledStatementCountsChangesAndIsReusedAfterReset)
{
    CppSQLite3Statement insert = db.compileStatement("INSERT INTO people (id, name) VALUES (?, ?)");
    for (int id = 10; id < 13; ++id) {
        insert.bind(1, id);
        insert.bind(2, QStringLiteral("n%1").arg(id));
        EXPECT_EQ(insert.execDML(), 1);
        insert.reset();
    }
    CppSQLite3Statement update = db.compileStatement("UPDATE people SET age = ? WHERE id >= ?");
    update.bind({40, 10});
    EXPECT_EQ(update.execDML(), 3);
}

TEST_F(Sqlite, FailuresThrowWithCodeAndMessage)
{
    struct Case
    {
        const char* what;
        std::function<void()> run;
        int code;
        QString message;
    };
    CppSQLite3DB closed;
    const std::vector<Case> cases = {
        {"empty query", [] { CppSQLite3Query().eof(); }, 1000, "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"},
        {"empty statement", [] { CppSQLite3Statement().execDML(); }, 1000,
         "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"},
        {"unknown column", [&] { db.execQuery("SELECT id FROM people").getIntField("nope"); }, 1000,
         "CPPSQLITE_ERROR[1000]: Invalid field name requested"},
        {"column name case", [&] { db.execQuery("SELECT id FROM people").getIntField("ID"); }, 1000,
         "CPPSQLITE_ERROR[1000]: Invalid field name requested"},
        {"closed", [&] { closed.execQuery("SELECT 1"); }, 1000, "CPPSQLITE_ERROR[1000]: Database not open"},
        {"closed DML", [&] { closed.execDML("SELECT 1"); }, 1000, "CPPSQLITE_ERROR[1000]: Database not open"},
        {"bad SQL", [&] { db.execQuery("SELECT * FROM missing"); }, 1, "SQLITE_ERROR[1]: no such table: missing"},
        {"constraint", [&] { db.execUpdate("INSERT INTO people (id) VALUES (?)", {1}); }, 19,
         "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: people.id"},
    };
    for (const Case& c : cases) {
        const CppSQLite3Exception e = thrown(c.run);
        EXPECT_EQ(e.errorCode(), c.code) << c.what;
        EXPECT_EQ(e.errorMessage(), c.message) << c.what;
        EXPECT_STREQ(e.what(), c.message.toUtf8().constData()) << c.what;
    }
}

TEST(SqliteException, ErrorBoxTextCarriesCodeContextAndMessage)
{
    const CppSQLite3Exception e(11, QStringLiteral("database disk image is malformed"));
    EXPECT_EQ(e.displayText(QStringLiteral("Reading users: ")),
              QStringLiteral("SQL Error code 11: \nReading users: \nError Message: SQLITE_CORRUPT[11]: database disk "
                             "image is malformed"));
    EXPECT_EQ(CppSQLite3Exception::errorCodeAsString(4242), QStringLiteral("UNKNOWN_ERROR"));
}

TEST_F(Sqlite, TableAndColumnTests)
{
    db.execDML("CREATE TABLE [MOVREK_UI_EN] (CtrlID TEXT, Descripcion TEXT)");
    EXPECT_EQ(db.tableColumns("people"), (QStringList{"id", "name", "age", "height", "photo"}));
    EXPECT_TRUE(db.tableExists("[MOVREK_UI_EN]"));
    EXPECT_TRUE(db.tableExists("MOVREK_UI_EN"));
    EXPECT_FALSE(db.tableExists("people'); DROP TABLE people; --"));
    EXPECT_TRUE(db.tableExists("people"));
    EXPECT_TRUE(db.columnExists("MOVREK_UI_EN", "CtrlID"));
    EXPECT_FALSE(db.columnExists("MOVREK_UI_EN", "ctrlid"));
    EXPECT_FALSE(db.columnExists("MOVREK_UI_EN", ""));
    EXPECT_FALSE(db.columnExists("", "CtrlID"));
    CppSQLite3DB closed;
    EXPECT_EQ(thrown([&] { closed.columnExists("people", "id"); }).errorCode(), 1000);
}

TEST_F(Sqlite, TransactionGuardRollsBackUnlessCommitted)
{
    try {
        CppSQLite3Transaction transaction(db);
        db.execUpdate("UPDATE people SET name = ? WHERE id = 1", {QStringLiteral("changed")});
        db.execQuery("SELECT * FROM missing");
        transaction.commit();
    } catch (const CppSQLite3Exception&) {
    }
    EXPECT_EQ(db.execQuery("SELECT name FROM people").getStringField(0), QStringLiteral("Ann"));

    {
        CppSQLite3Transaction transaction(db);
        db.execUpdate("UPDATE people SET name = ? WHERE id = 1", {QStringLiteral("kept")});
        transaction.commit();
    }
    EXPECT_EQ(db.execQuery("SELECT name FROM people").getStringField(0), QStringLiteral("kept"));

    EXPECT_EQ(db.beginTransaction(), 0);
    db.execDML("DELETE FROM people");
    EXPECT_EQ(db.rollbackTransaction(), 0);
    EXPECT_EQ(db.execScalar("SELECT count(*) FROM people"), 1);
}

TEST_F(Sqlite, ReadOnlyOpenReadsAndRefusesWrites)
{
    db.close();
    db.open(path(), CppSQLite3DB::OpenReadOnly | CppSQLite3DB::OpenFullMutex);
    EXPECT_TRUE(db.isReadOnly());
    EXPECT_EQ(db.execScalar("SELECT age FROM people"), 30);
    const CppSQLite3Exception e = thrown([&] { db.execDML("DELETE FROM people"); });
    EXPECT_EQ(e.errorCode(), 8);
    EXPECT_TRUE(e.errorMessage().startsWith("SQLITE_READONLY[8]"));
}

TEST_F(Sqlite, MissingFileIsNotCreatedWithoutTheCreateFlag)
{
    const QString missing = path("missing.db");
    const CppSQLite3Exception e =
        thrown([&] { db.open(missing, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenFullMutex); });
    EXPECT_EQ(e.errorCode(), 14);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(Sqlite, GarbageFileFailsAtTheFirstRead)
{
    const QString garbage = path("garbage.db");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    CppSQLite3DB damaged;
    damaged.open(garbage, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenFullMutex);
    EXPECT_EQ(thrown([&] { damaged.execQuery("SELECT * FROM sqlite_master"); }).errorCode(), 26);
    EXPECT_EQ(thrown([&] { damaged.quickCheck(); }).errorCode(), 26);
}

TEST_F(Sqlite, QuickCheckFindsADamagedPage)
{
    QString problem = "unset";
    EXPECT_TRUE(db.quickCheck(&problem));
    EXPECT_TRUE(problem.isEmpty());

    db.execDML("CREATE TABLE big (v TEXT); CREATE INDEX big_v ON big(v);");
    CppSQLite3Transaction fill(db);
    for (int i = 0; i < 400; ++i)
        db.execUpdate("INSERT INTO big VALUES (?)", {QString(50, QChar('a' + i % 26)) + QString::number(i)});
    fill.commit();
    const int pageSize = db.execScalar("PRAGMA page_size");
    const int pages = db.execScalar("PRAGMA page_count");
    db.close();
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(qint64(pageSize) * (pages - 2) + 100); // inside a page of the index
    file.write(QByteArray(300, '\x7f'));
    file.close();

    db.open(path());
    try {
        EXPECT_FALSE(db.quickCheck(&problem));
        EXPECT_TRUE(problem.startsWith("*** in database main ***\n")) << qPrintable(problem);
    } catch (const CppSQLite3Exception& e) {
        EXPECT_EQ(e.errorCode(), 11) << qPrintable(e.errorMessage());
    }
}

TEST_F(Sqlite, BackupCopiesAnOpenDatabase)
{
    db.execUpdate("INSERT INTO people (id, name) VALUES (?, ?)", {2, QStringLiteral("Bob")});
    const QString copyPath = path("copy.db");
    db.backup(copyPath);
    db.execDML("DELETE FROM people"); // the source stays usable and independent
    CppSQLite3DB copy;
    copy.open(copyPath, CppSQLite3DB::OpenReadOnly);
    EXPECT_EQ(copy.execScalar("SELECT count(*) FROM people"), 2);
    EXPECT_EQ(copy.execQuery("SELECT name FROM people WHERE id = 2").getStringField("name"), QStringLiteral("Bob"));
}

TEST_F(Sqlite, SerializedConnectionServesSeveralThreads)
{
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                try {
                    const CppSQLite3Query query = db.execQuery("SELECT name, ? FROM people", {t});
                    if (query.getStringField(0) != QLatin1String("Ann") || query.getIntField(1) != t)
                        ++failures;
                } catch (const CppSQLite3Exception&) {
                    ++failures;
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

TEST(SqliteNames, OnlyPlainNamesMayStandInSql)
{
    for (const char* name : {"MOVREK_UI", "EN-1394-10", "Usuarios", "x9"})
        EXPECT_TRUE(CppSQLite3DB::isPlainName(name)) << name;
    for (const char* name : {"", "MOVREK_UI]", "a b", "x'--", "a;b", "[T]", "Ñu"})
        EXPECT_FALSE(CppSQLite3DB::isPlainName(name)) << name;
}

} // namespace
