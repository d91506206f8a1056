#include "DaoDbFixture.h"
#include "ProductDbFixture.h"
#include "platform/CppSQLite3Exception.h"
#include "productdb/CValidationsDb.h"

#include <sqlite3.h>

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
                      "'FAMILY_ACCESSORIES' is not a table but a virtual table."}),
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
                             "Column IdOfFamily holds 'one' where a number is expected")
                  .arg(path())
                  .toStdString());
    const QString lists = failureOf([this] { db.QueryAllListsInfo(); });
    EXPECT_TRUE(lists.contains(QStringLiteral("\nTable: 'ACCESSORIES_LISTS'\n"))) << lists.toStdString();
    db.Close();
    EXPECT_EQ(storedRows(), rowsBefore);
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
