#include "DaoDbFixture.h"
#include "ProductDbFixture.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3WorkBound.h"
#include "productdb/CValidationsDb.h"

#include <QtEndian>

#include <sqlite3.h>

#include <functional>

using namespace UniversalDb;

namespace {

// A product database as another program may have written it: one accessory on one list
// (quantity 3), then the case's own SQL, run past the program.
class ProductDbFromOutside : public ProductDbFixture
{
protected:
    void make(const QString& extraSql)
    {
        ASSERT_TRUE(CProductDatabase::Create(path()));
        CppSQLite3DB file;
        file.open(path());
        file.execDML(QStringLiteral(
            "INSERT INTO ACCESSORIES (IdOfAccessory, IdOfFamily, Reference, Description) VALUES (7, 1, 'CAB-1', 'Cable');"
            "INSERT INTO ACCESSORIES_LISTS (IdOfAccList, NameOfList, ElementType) VALUES (4, 'Door', -1);"
            "INSERT INTO ACCLISTS_CONTENTS (IdOfAccList, IdOfAccessory, Quantity) VALUES (4, 7, 3);"));
        if (!extraSql.isEmpty())
            file.execDML(extraSql);
        file.close();
        before = fileBytes(path());
        ASSERT_FALSE(before.isEmpty());
    }

    // What the file holds of its accessories and lists, read past the program (which writes
    // its reserved families on every opening, so the bytes of an opened file differ). Only for
    // files whose tables are tables: this read is not bounded.
    std::string storedRows() const
    {
        CppSQLite3DB file;
        file.open(path(), CppSQLite3DB::OpenReadOnly);
        QStringList rows;
        for (const char* table : {"ACCESSORIES", "ACCESSORIES_LISTS", "ACCLISTS_CONTENTS"})
            for (CppSQLite3Query query = file.execQuery(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
                 !query.eof(); query.nextRow())
                for (int column = 0; column < query.numFields(); ++column)
                    rows << query.fieldName(column) + QLatin1Char('=') + query.getStringField(column);
        return rows.join(QLatin1Char(';')).toStdString();
    }

    QString shownText() const
    {
        QStringList texts;
        for (const DialogRecorder::ShownBox& box : app.boxes)
            texts << box.prompt;
        return texts.join(QStringLiteral("\n--\n"));
    }

    // The references of the products the product page reads, up to the row that fails.
    QStringList productsReadBeforeAFailure()
    {
        QStringList read;
        CProductDataReg product;
        const bool whole = CProductDatabase::ReadTableRows(db.GetDatabase(), QStringLiteral("PRODUCTS"), {}, {}, {},
                                                           [&](const CppSQLite3Query& row) {
                                                               if (!CProductDatabase::FillProductRecord(row, product))
                                                                   return false;
                                                               read << product.GetReference();
                                                               return true;
                                                           });
        EXPECT_FALSE(whole) << "no row failed";
        return read;
    }

    QByteArray before;
};

TEST_F(ProductDbFromOutside, NamesWithSpacesAndQuotesFromTheFileAreReadLikeAnyOther)
{
    make(QStringLiteral("ALTER TABLE ACCLISTS_CONTENTS ADD COLUMN \"Part No\" TEXT DEFAULT 'X-1';"
                        "ALTER TABLE ACCESSORIES ADD COLUMN \"Say \"\"hi\"\"\" TEXT;"));
    const std::string rowsBefore = storedRows();
    ASSERT_TRUE(db.Open(path())) << shownText().toStdString();

    const std::list<CAccessoryEntry> entries = db.QueryAccessoryEntries(4);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().GetAccessory().GetReference(), "CAB-1");
    EXPECT_EQ(entries.front().GetQuantity(), 3);
    const CListInfoMap lists = db.QueryAllListsInfo();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.begin()->first.GetListName(), "Door");
    EXPECT_EQ(lists.begin()->second.GetQuantity(), 3);
    EXPECT_EQ(lists.begin()->second.GetAccessory().GetReference(), "CAB-1");
    EXPECT_TRUE(app.boxes.empty()) << shownText().toStdString();
    db.Close();
    EXPECT_EQ(storedRows(), rowsBefore);
}

struct RefusedSchema
{
    const char* name;
    const char* sql;
    const char* why;
};

class RefusedProductDb : public ProductDbFromOutside, public ::testing::WithParamInterface<RefusedSchema>
{
};

TEST_P(RefusedProductDb, IsNotOpenedAndStaysAsItWas)
{
    make(QString::fromUtf8(GetParam().sql));
    EXPECT_FALSE(db.Open(path()));
    EXPECT_FALSE(db.IsOpen());
    ASSERT_EQ(app.boxes.size(), 1u) << shownText().toStdString();
    const QString text = app.boxes.front().prompt;
    EXPECT_TRUE(text.startsWith(QStringLiteral("SQL Error code 1000: \nOpen Products database error: \nError Message: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("The database '%1' is not used: ").arg(path()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().why))) << text.toStdString();
    EXPECT_EQ(fileBytes(path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, RefusedProductDb,
    ::testing::Values(
        RefusedSchema{"TriggerOnTheConfiguration",
                      "CREATE TRIGGER Rewrite AFTER UPDATE ON CONFIGURATION BEGIN UPDATE ACCESSORIES SET Reference = "
                      "'taken'; END;",
                      "it holds the trigger 'Rewrite', which would run on the program's own changes."},
        // SQLite parses the row's SQL whatever its words look like, and checks the row's type
        // without regard to case and only up to a NUL: none of these hides the trigger.
        RefusedSchema{"TriggerBehindACommentInMixedCase",
                      "CREATE /**/ TrIgGeR Rewrite AFTER UPDATE ON CONFIGURATION BEGIN UPDATE ACCESSORIES SET "
                      "Reference = 'taken'; END;",
                      "it holds the trigger 'Rewrite', which would run on the program's own changes."},
        RefusedSchema{"TriggerWhoseRowTypeIsInCapitals",
                      "CREATE TRIGGER Rewrite AFTER UPDATE ON CONFIGURATION BEGIN UPDATE ACCESSORIES SET Reference = "
                      "'taken'; END; PRAGMA writable_schema = ON; UPDATE sqlite_master SET type = 'TRIGGER' WHERE "
                      "name = 'Rewrite'; PRAGMA writable_schema = OFF;",
                      "it holds the trigger 'Rewrite', which would run on the program's own changes."},
        RefusedSchema{"TriggerWhoseRowTypeGoesOnAfterANul",
                      "CREATE TRIGGER Rewrite AFTER UPDATE ON CONFIGURATION BEGIN UPDATE ACCESSORIES SET Reference = "
                      "'taken'; END; PRAGMA writable_schema = ON; UPDATE sqlite_master SET type = 'trigger' || "
                      "char(0) || 'table' WHERE name = 'Rewrite'; PRAGMA writable_schema = OFF;",
                      "it holds the trigger 'Rewrite', which would run on the program's own changes."},
        RefusedSchema{"EndlessViewForTheListContents",
                      "DROP TABLE ACCLISTS_CONTENTS; CREATE VIEW ACCLISTS_CONTENTS AS WITH RECURSIVE n(i) AS (SELECT 1 "
                      "UNION ALL SELECT i + 1 FROM n) SELECT 4 AS IdOfAccList, i AS IdOfAccessory, 1 AS Quantity FROM n "
                      "ORDER BY i;",
                      "'ACCLISTS_CONTENTS' is not a table but a view."},
        RefusedSchema{"ViewInOtherLetterCase",
                      "DROP TABLE ACCESSORIES_LISTS; CREATE VIEW accessories_lists AS SELECT 4 AS IdOfAccList, 'x' AS "
                      "NameOfList, -1 AS ElementType;",
                      "'accessories_lists' is not a table but a view."},
        RefusedSchema{"VirtualTableForTheFamilies",
                      "DROP TABLE FAMILY_ACCESSORIES; CREATE VIRTUAL TABLE FAMILY_ACCESSORIES USING fts4(IdOfFamily, "
                      "Name);",
                      "'FAMILY_ACCESSORIES' is not a table but a virtual table."},
        // The program would write its reserved families into it.
        RefusedSchema{"VirtualTableBehindAComment",
                      "DROP TABLE FAMILY_ACCESSORIES; CREATE /**/ VIRTUAL TABLE FAMILY_ACCESSORIES USING "
                      "fts4(IdOfFamily, Name);",
                      "'FAMILY_ACCESSORIES' is not a table but a virtual table."},
        RefusedSchema{"VirtualTableNotRead", "CREATE VIRTUAL TABLE Notes USING fts4(Body);",
                      "'Notes' is not a table but a virtual table."},
        // A schema row may claim a root page; the parsed schema still knows the table is virtual.
        RefusedSchema{"VirtualTableWithARootPage",
                      "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) "
                      "VALUES ('table', 'Notes', 'Notes', 2, 'CREATE VIRTUAL TABLE Notes USING nosuchmodule(Body)'); "
                      "PRAGMA writable_schema = OFF;",
                      "'Notes' is not a table but a virtual table."},
        // Each reading of the row would make a text of 900 MB. The expression is put in after the
        // row, as a maker of such files does: SQLite computes it at the insert too.
        RefusedSchema{"GeneratedProductDescription",
                      "DROP TABLE PRODUCTS; CREATE TABLE PRODUCTS (IdOfProduct INTEGER PRIMARY KEY, Reference TEXT "
                      "NOT NULL, Description TEXT GENERATED ALWAYS AS ('x') VIRTUAL); INSERT INTO PRODUCTS "
                      "(Reference) VALUES ('P-1'); PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                      "replace(sql, '(''x'')', '(printf(''%.*c'', 900000000, ''x''))') WHERE name = 'PRODUCTS'; "
                      "PRAGMA writable_schema = OFF;",
                      "the column 'Description' of the table 'PRODUCTS' is computed (a generated column), not stored "
                      "data."},
        RefusedSchema{"StoredGeneratedColumnOfATableNotRead",
                      "CREATE TABLE Extra (a INTEGER, Twice INTEGER GENERATED ALWAYS AS (a * 2) STORED);",
                      "the column 'Twice' of the table 'Extra' is computed (a generated column), not stored data."}),
    [](const ::testing::TestParamInfo<RefusedSchema>& info) { return std::string(info.param.name); });

TEST_F(ProductDbFromOutside, AnEndlessQueryIsStoppedAndTheDatabaseStaysUsable)
{
    // A view the program never reads by itself, but a query typed by the user can.
    make(QStringLiteral("CREATE VIEW Numbers AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                        "SELECT i FROM n;"));
    const std::string rowsBefore = storedRows();
    ASSERT_TRUE(db.Open(path())) << shownText().toStdString();
    try {
        db.GetDatabase().execReadOnlyQuery(QStringLiteral("SELECT MAX(i) FROM Numbers"));
        ADD_FAILURE() << "the query ended";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_EQ(e.errorCode(), SQLITE_INTERRUPT);
        EXPECT_TRUE(e.errorMessage().contains(QStringLiteral("The query was stopped: "))) << e.what();
    }
    EXPECT_EQ(db.QueryAccessoryEntries(4).size(), 1u);
    EXPECT_TRUE(app.boxes.empty()) << shownText().toStdString();
    db.Close();
    EXPECT_EQ(storedRows(), rowsBefore);
}

TEST_F(ProductDbFromOutside, ADamagedRowOfAJoinIsShownNamingTheDatabaseAndTheTable)
{
    make(QStringLiteral("UPDATE ACCESSORIES SET IdOfFamily = 'one';"));
    const std::string rowsBefore = storedRows();
    ASSERT_TRUE(db.Open(path())) << shownText().toStdString();
    const auto failureOf = [this](const std::function<void()>& read) {
        app.boxes.clear();
        EXPECT_THROW(read(), CppSQLite3Exception);
        return shownText();
    };
    const QString entries = failureOf([this] { db.QueryAccessoryEntries(4); });
    EXPECT_EQ(entries.toStdString(),
              QStringLiteral("SQL Error code 1000: \nCProductDatabase::JoinRecordsOnTables: Failed to query records on "
                             "table.\nDatabase: '%1'\nTable: 'ACCLISTS_CONTENTS'\nError Message: CPPSQLITE_ERROR[1000]: "
                             "Column ACCESSORIES.IdOfFamily holds 'one' where a number is expected")
                  .arg(path())
                  .toStdString());
    const QString lists = failureOf([this] { db.QueryAllListsInfo(); });
    EXPECT_TRUE(lists.contains(QStringLiteral("\nTable: 'ACCESSORIES_LISTS'\n"))) << lists.toStdString();
    db.Close();
    EXPECT_EQ(storedRows(), rowsBefore);
}

TEST_F(ProductDbFromOutside, ColumnsNamedLikeTheAliasesOfAJoinDoNotTakeTheirPlace)
{
    make(QStringLiteral(
        "ALTER TABLE ACCESSORIES ADD COLUMN ACCLISTS_CONTENTS_Quantity INTEGER DEFAULT 9;"
        "ALTER TABLE ACCESSORIES ADD COLUMN \"ACCLISTS_CONTENTS.Quantity\" INTEGER DEFAULT 8;"
        "ALTER TABLE ACCESSORIES_LISTS ADD COLUMN \"ACCESSORIES.Reference\" TEXT DEFAULT 'fake';"
        "ALTER TABLE ACCESSORIES_LISTS ADD COLUMN ACCESSORIES_Reference TEXT DEFAULT 'fake';"
        // The joins' order column, in the other table too.
        "ALTER TABLE ACCLISTS_CONTENTS ADD COLUMN Description TEXT DEFAULT 'zzz';"
        "INSERT INTO ACCESSORIES (IdOfAccessory, IdOfFamily, Reference, Description) VALUES (8, 1, 'ANT-2', 'Antenna');"
        "INSERT INTO ACCLISTS_CONTENTS (IdOfAccList, IdOfAccessory, Quantity) VALUES (4, 8, 5);"));
    const std::string rowsBefore = storedRows();
    ASSERT_TRUE(db.Open(path())) << shownText().toStdString();

    QStringList entries;
    for (const CAccessoryEntry& entry : db.QueryAccessoryEntries(4))
        entries << QStringLiteral("%1x%2").arg(entry.GetAccessory().GetReference()).arg(entry.GetQuantity());
    EXPECT_EQ(entries, (QStringList{QStringLiteral("ANT-2x5"), QStringLiteral("CAB-1x3")})) << "in description order";
    QStringList lists;
    for (const auto& [list, entry] : db.QueryAllListsInfo())
        lists << QStringLiteral("%1:%2x%3").arg(list.GetListName(), entry.GetAccessory().GetReference()).arg(entry.GetQuantity());
    lists.sort();
    EXPECT_EQ(lists, (QStringList{QStringLiteral("Door:ANT-2x5"), QStringLiteral("Door:CAB-1x3")}));
    EXPECT_TRUE(app.boxes.empty()) << shownText().toStdString();
    db.Close();
    EXPECT_EQ(storedRows(), rowsBefore);
}

// What the program reads into a narrower field, each read as the manager's pages read it.
TEST_F(ProductDbFromOutside, AnIntegerBeyondTheRangeOfItsFieldFailsItsRowInsteadOfBeingCut)
{
    const auto readsEntries = [this] {
        try {
            return !db.QueryAccessoryEntries(4).empty();
        } catch (const CppSQLite3Exception&) {
            return false;
        }
    };
    const auto readsListsInfo = [this] {
        try {
            return !db.QueryAllListsInfo().empty();
        } catch (const CppSQLite3Exception&) {
            return false;
        }
    };
    const auto readsProducts = [this] {
        CProductDataReg product;
        return CProductDatabase::ReadTableRows(db.GetDatabase(), QStringLiteral("PRODUCTS"), {}, {}, {},
                                               [&](const CppSQLite3Query& row) {
                                                   return CProductDatabase::FillProductRecord(row, product);
                                               });
    };
    const auto readsLists = [this] { return !db.QueryAllAccessoryLists().empty(); };
    const struct
    {
        const char* what;
        const char* sql;
        std::function<bool()> read;
        const char* shown;
    } cases[] = {
        {"quantity of 2^32 + 3", "UPDATE ACCLISTS_CONTENTS SET Quantity = 4294967299;", readsEntries,
         "Column ACCLISTS_CONTENTS.Quantity holds 4294967299, beyond the range of its field (-2147483648 to 2147483647)"},
        {"negative quantity of the lists' join", "UPDATE ACCLISTS_CONTENTS SET Quantity = -2147483649;", readsListsInfo,
         "Column ACCLISTS_CONTENTS.Quantity holds -2147483649, beyond the range of its field"},
        {"checksum of 2^32", "INSERT INTO PRODUCTS (Reference, PLSourceCRC32) VALUES ('P-1', 4294967296);", readsProducts,
         "Column PLSourceCRC32 holds 4294967296, beyond the range of its field (0 to 4294967295)"},
        {"negative checksum", "INSERT INTO PRODUCTS (Reference, PLSourceCRC32) VALUES ('P-1', -1);", readsProducts,
         "Column PLSourceCRC32 holds -1, beyond the range of its field (0 to 4294967295)"},
        {"element type of 2^31", "UPDATE ACCESSORIES_LISTS SET ElementType = 2147483648;", readsLists,
         "Column ElementType holds 2147483648, beyond the range of its field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.Close();
        app.boxes.clear();
        QFile::remove(path());
        make(QString::fromLatin1(c.sql));
        ASSERT_TRUE(db.Open(path())) << shownText().toStdString();
        EXPECT_FALSE(c.read());
        ASSERT_EQ(app.boxes.size(), 1u) << shownText().toStdString();
        EXPECT_TRUE(shownText().contains(QLatin1String(c.shown))) << shownText().toStdString();
    }
}

TEST_F(ProductDbFromOutside, AStoredTextLongerThanAnyProductHoldsFailsItsRowAndTheProgramGoesOn)
{
    make(QStringLiteral("INSERT INTO PRODUCTS (Reference, Description) VALUES ('P-1', 'Door switch');"
                        "INSERT INTO PRODUCTS (Reference, Description) VALUES ('LONG-2', printf('%.*c', %1, 'x'));")
             .arg(CppSQLite3DB::MaxUntrustedValueBytes + 1));
    const std::string rowsBefore = storedRows();
    ASSERT_TRUE(db.Open(path())) << shownText().toStdString();
    EXPECT_EQ(productsReadBeforeAFailure(), QStringList{QStringLiteral("P-1")});
    ASSERT_EQ(app.boxes.size(), 1u) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(QStringLiteral("\nTable: 'PRODUCTS'\n"))) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(QStringLiteral("A value of the database is longer than 32 MB, more than any text "
                                                    "or picture of a sound database holds")))
        << shownText().toStdString();
    // The connection stays usable.
    EXPECT_EQ(db.QueryAccessoryEntries(4).size(), 1u);
    db.Close();
    EXPECT_EQ(storedRows(), rowsBefore);
}

// Each value within the length limit, the row beyond what one row may bring in: the connection's
// limit is lowered, as the bound follows it, so that the file stays small.
TEST_F(ProductDbFromOutside, ARowOfManyLongValuesFailsItsRowAndTheProgramGoesOn)
{
    constexpr int LengthLimit = 1000;
    make(QStringLiteral("ALTER TABLE PRODUCTS ADD COLUMN Notes TEXT; ALTER TABLE PRODUCTS ADD COLUMN Remarks TEXT;"
                        "INSERT INTO PRODUCTS (Reference, Description) VALUES ('P-1', 'Door switch');"
                        "INSERT INTO PRODUCTS (Reference, Description, Notes, Remarks) VALUES ('WIDE-2', "
                        "printf('%.*c', %1, 'd'), printf('%.*c', %1, 'n'), printf('%.*c', %1, 'r'));")
             .arg(LengthLimit - 100));
    const std::string rowsBefore = storedRows();
    ASSERT_TRUE(db.Open(path())) << shownText().toStdString();
    sqlite3_limit(db.GetDatabase().handle(), SQLITE_LIMIT_LENGTH, LengthLimit);
    EXPECT_EQ(productsReadBeforeAFailure(), QStringList{QStringLiteral("P-1")});
    ASSERT_EQ(app.boxes.size(), 1u) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(QStringLiteral("\nTable: 'PRODUCTS'\n"))) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(QStringLiteral("A row of the database holds ")));
    EXPECT_TRUE(shownText().contains(QStringLiteral(" bytes, more than the %1 bytes any row of a sound database holds")
                                         .arg(CppSQLite3WorkBound::MaxLongestValuesPerRow * LengthLimit)))
        << shownText().toStdString();
    sqlite3_limit(db.GetDatabase().handle(), SQLITE_LIMIT_LENGTH, CppSQLite3DB::MaxUntrustedValueBytes);
    EXPECT_EQ(db.QueryAccessoryEntries(4).size(), 1u);
    db.Close();
    EXPECT_EQ(storedRows(), rowsBefore);
}

// The program's first writes on opening (its reserved families, the configuration row) would
// spread a damage and hide it: a damaged file is not opened and keeps every byte.
class DamagedProductDb : public ProductDbFromOutside
{
protected:
    // The file, made by make, with the bytes written at that place.
    void damage(qint64 offset, const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(offset));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        before = fileBytes(path());
    }
    qint64 pageSize() const { return qint64(qFromBigEndian<quint16>(before.constData() + 16)); }

    void expectRefused()
    {
        EXPECT_FALSE(db.Open(path()));
        EXPECT_FALSE(db.IsOpen());
        ASSERT_EQ(app.boxes.size(), 1u) << shownText().toStdString();
        EXPECT_TRUE(shownText().contains(
            QStringLiteral("The database '%1' is not used: it is damaged, and changes would spread the damage. "
                           "SQLite's integrity check reports:\n")
                .arg(path())))
            << shownText().toStdString();
        EXPECT_EQ(fileBytes(path()), before);
    }
};

TEST_F(DamagedProductDb, APageOfGarbage)
{
    // Enough accessories for several leaf pages; the last page of the file is one of them.
    make(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO "
                        "ACCESSORIES (IdOfAccessory, Reference, Description) SELECT 100 + i, 'R-' || i, "
                        "printf('%.*c', 200, 'd') FROM n;"));
    const qint64 pages = before.size() / pageSize();
    ASSERT_GT(pages, 10);
    damage((pages - 1) * pageSize(), QByteArray(64, '\x7f'));
    expectRefused();
}

TEST_F(DamagedProductDb, AFreeListThatLeadsBackToItself)
{
    make(QStringLiteral("CREATE TABLE Junk (v TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 50) INSERT INTO Junk SELECT printf('%.*c', 1000, 'j') FROM n; DROP TABLE Junk;"));
    const quint32 trunk = qFromBigEndian<quint32>(before.constData() + 32);
    ASSERT_GT(trunk, 1u) << "the dropped table's pages are free";
    // The trunk page names itself as the next one.
    QByteArray self(4, '\0');
    qToBigEndian(trunk, self.data());
    damage(qint64(trunk - 1) * pageSize(), self);
    expectRefused();
}

class DaoStoreFromOutside : public DaoDbFixture
{
};

TEST_F(DaoStoreFromOutside, AValidationsStoreWithATriggerIsRefusedAndStaysAsItWas)
{
    ASSERT_EQ(MyDAODatabases::CValidationsDb::Create(path()), 1);
    sqliteFile(QStringLiteral("CREATE TRIGGER Keep BEFORE DELETE ON VALIDATIONS BEGIN SELECT RAISE(IGNORE); END;"),
               QStringLiteral("db.mdb"));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    MyDAODatabases::CValidationsDb store;
    EXPECT_EQ(store.Open(path()), 0);
    EXPECT_FALSE(store.IsOpen());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.contains(QStringLiteral("it holds the trigger 'Keep'")))
        << app.boxes.front().prompt.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

} // namespace
