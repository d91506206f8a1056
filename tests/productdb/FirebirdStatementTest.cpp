#include "FirebirdFixture.h"
#include "productdb/FirebirdException.h"

#include <cmath>

namespace {
using Kind = FirebirdStatement::ColumnKind;

class FirebirdStatementTest : public FirebirdFixture
{
protected:
    void SetUp() override
    {
        const QString file = createFile(QStringLiteral("parts.fdb"),
            {"CREATE TABLE PARTS (OID VARCHAR(40), S SMALLINT, I INTEGER, B BIGINT, F FLOAT, D DOUBLE PRECISION, "
             "N NUMERIC(9,2), C CHAR(6), NOTE BLOB SUB_TYPE TEXT, FLAG BOOLEAN, MADE DATE)",
             "INSERT INTO PARTS VALUES ('a''b', -7, 123456, 5000000000, 0.5, 2.25, 12.34, 'cat2', 'long text', TRUE, "
             "'2020-01-02')",
             "INSERT INTO PARTS (OID) VALUES ('nulls')"});
        database = FirebirdDatabase::Create({}, QFile::encodeName(file), "SYSDBA", {});
        database->Connect();
        transaction = FirebirdTransaction::Create(database);
        transaction->Start();
        statement = FirebirdStatement::Create(transaction);
    }

    // The statement on the one row whose key is given.
    void select(const QByteArray& oid)
    {
        statement->Execute("SELECT * FROM PARTS WHERE OID = ?", {oid});
        ASSERT_TRUE(statement->Fetch());
    }

    FirebirdDatabasePtr database;
    FirebirdTransactionPtr transaction;
    FirebirdStatementPtr statement;
};

TEST_F(FirebirdStatementTest, ColumnsHaveTheirNamesAndTypes)
{
    statement->Execute("SELECT * FROM PARTS");
    const std::pair<QByteArray, Kind> expected[] = {{"OID", Kind::Text}, {"S", Kind::Smallint},
        {"I", Kind::Integer}, {"B", Kind::Largeint}, {"F", Kind::Float}, {"D", Kind::Double}, {"N", Kind::Integer},
        {"C", Kind::Text}, {"NOTE", Kind::Blob}, {"FLAG", Kind::Boolean}, {"MADE", Kind::Date}};
    ASSERT_EQ(statement->Columns(), int(std::size(expected)));
    for (int column = 1; column <= statement->Columns(); ++column) {
        EXPECT_EQ(statement->ColumnName(column), expected[column - 1].first);
        EXPECT_EQ(statement->ColumnType(column), expected[column - 1].second) << column;
    }
    EXPECT_THROW(statement->ColumnType(0), FirebirdException);
    EXPECT_THROW(statement->ColumnName(12), FirebirdException);
}

TEST_F(FirebirdStatementTest, ValuesAreReadByNameInTheirTypes)
{
    select("a'b");
    QByteArray text;
    EXPECT_FALSE(statement->Get("C", text));
    EXPECT_EQ(text, "cat2");
    EXPECT_FALSE(statement->Get("NOTE", text));
    EXPECT_EQ(text, "long text");
    EXPECT_FALSE(statement->Get(1, text));
    EXPECT_EQ(text, "a'b");

    const std::pair<QByteArray, double> numbers[] = {{"S", -7}, {"I", 123456}, {"B", 5e9}, {"F", 0.5}, {"D", 2.25},
        {"N", 12.34}};
    for (const auto& [name, expected] : numbers) {
        double number = 0;
        EXPECT_FALSE(statement->Get(name, number));
        EXPECT_NEAR(number, expected, 1e-9) << name.constData();
    }
    const std::pair<QByteArray, int32_t> integers[] = {{"S", -7}, {"I", 123456}, {"FLAG", 1}};
    for (const auto& [name, expected] : integers) {
        int32_t number = 0;
        EXPECT_FALSE(statement->Get(name, number));
        EXPECT_EQ(number, expected) << name.constData();
    }
}

TEST_F(FirebirdStatementTest, WrongReadsThrow)
{
    select("a'b");
    QByteArray text;
    double number = 0;
    int32_t integer = 0;
    EXPECT_THROW(statement->Get("oid", text), FirebirdException);
    EXPECT_THROW(statement->Get("I", text), FirebirdException);
    EXPECT_THROW(statement->Get("OID", number), FirebirdException);
    EXPECT_THROW(statement->Get("B", integer), FirebirdException);
    EXPECT_THROW(statement->Get("N", integer), FirebirdException);
    EXPECT_THROW(statement->Get(0, integer), FirebirdException);
}

TEST_F(FirebirdStatementTest, NullIsReportedAndLeavesTheValue)
{
    select("nulls");
    QByteArray text = "kept";
    double number = 4.5;
    int32_t integer = 9;
    for (const QByteArray& name : {QByteArray("C"), QByteArray("NOTE")})
        EXPECT_TRUE(statement->Get(name, text));
    EXPECT_TRUE(statement->Get("D", number));
    EXPECT_TRUE(statement->Get("S", integer));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 4.5);
    EXPECT_EQ(integer, 9);
}

TEST_F(FirebirdStatementTest, RowsAreFetchedOneAtATime)
{
    statement->Execute("SELECT OID FROM PARTS ORDER BY OID");
    QByteArray key;
    EXPECT_THROW(statement->Get(1, key), FirebirdException);
    QByteArrayList keys;
    while (statement->Fetch()) {
        statement->Get("OID", key);
        keys << key;
    }
    EXPECT_EQ(keys, QByteArrayList({"a'b", "nulls"}));
    EXPECT_THROW(statement->Fetch(), FirebirdException);
}

TEST_F(FirebirdStatementTest, ParametersAreBoundNotPasted)
{
    statement->Execute("SELECT COUNT(*) FROM PARTS WHERE OID = ?", {"x' OR '1'='1"});
    ASSERT_TRUE(statement->Fetch());
    int32_t count = -1;
    statement->Get(1, count);
    EXPECT_EQ(count, 0);
    EXPECT_THROW(statement->Execute("SELECT * FROM PARTS WHERE OID = ?"), FirebirdException);
}

TEST_F(FirebirdStatementTest, ClientErrorsCarryTheClientsMessage)
{
    try {
        statement->Execute("SELECT * FROM NOWHERE");
        FAIL() << "no error";
    } catch (const FirebirdException& error) {
        EXPECT_TRUE(error.message().contains("Table unknown")) << error.what();
        EXPECT_TRUE(error.message().contains("NOWHERE")) << error.what();
    }
}

TEST_F(FirebirdStatementTest, ReleasedTransactionIsRolledBack)
{
    statement->Execute("INSERT INTO PARTS (OID) VALUES ('uncommitted')");
    EXPECT_THROW(statement->Fetch(), FirebirdException);
    statement.reset();
    transaction.reset();

    auto reading = FirebirdTransaction::Create(database);
    reading->Start();
    auto count = FirebirdStatement::Create(reading);
    count->Execute("SELECT COUNT(*) FROM PARTS");
    ASSERT_TRUE(count->Fetch());
    int32_t rows = 0;
    count->Get(1, rows);
    EXPECT_EQ(rows, 2);
}

TEST_F(FirebirdStatementTest, DatabaseConnectsAndDisconnects)
{
    statement.reset();
    transaction.reset();
    database->Disconnect();
    EXPECT_FALSE(database->Connected());
    EXPECT_NO_THROW(database->Disconnect());
    database->Connect();
    EXPECT_TRUE(database->Connected());
    EXPECT_EQ(database->FileName(), QFile::encodeName(path(QStringLiteral("parts.fdb"))));

    auto missing = FirebirdDatabase::Create({}, QFile::encodeName(path(QStringLiteral("none.fdb"))), "SYSDBA", {});
    EXPECT_THROW(missing->Connect(), FirebirdException);
    EXPECT_FALSE(missing->Connected());
}

} // namespace
