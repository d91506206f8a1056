#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Exception.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class WrapperAdditions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.open(dir.filePath(QStringLiteral("w.db")));
        db.execDML(QStringLiteral(
            "CREATE TABLE T (Id INTEGER PRIMARY KEY, Name TEXT NOT NULL DEFAULT 'x', Score REAL, Pic BLOB,"
            " Short INT, Sized VARCHAR(20), Big INTEGER);"
            "CREATE TABLE K (A INTEGER, B INTEGER, PRIMARY KEY (A, B));"
            "INSERT INTO T (Name, Score, Short, Big) VALUES ('b', 2.5, 1, 5000000000), ('a', NULL, 2, NULL),"
            " ('b', 0.125, 3, -1), ('NULL', 2.5, 4, 7);"
            "INSERT INTO T (Id, Name) VALUES (10, 'c');"));
    }

    QStringList names(const std::vector<CppSQLLite3FieldInfo>& fields)
    {
        QStringList list;
        for (const CppSQLLite3FieldInfo& field : fields)
            list << field.columnName;
        return list;
    }

    QTemporaryDir dir;
    CppSQLite3DB db;
};

TEST_F(WrapperAdditions, FieldsInfoDescribesEveryColumnInNameOrder)
{
    const auto fields = db.getFieldsInfo({}, QStringLiteral("T"));
    EXPECT_EQ(names(fields), (QStringList{"Big", "Id", "Name", "Pic", "Score", "Short", "Sized"}));

    struct Expected
    {
        const char* column;
        qint16 type;
        bool key;
        qint16 nullable;
        const char* isNullable;
        const char* defaultValue;
    };
    const Expected table[] = {
        {"Big", -5, false, 0, "NO", ""},
        {"Id", -5, true, 0, "NO", ""},
        {"Name", -9, false, 1, "YES", "'x'"},
        {"Pic", -4, false, 0, "NO", ""},
        {"Score", 7, false, 0, "NO", ""},
        {"Short", 0, false, 0, "NO", ""}, // only the four exact type names are known
        {"Sized", 0, false, 0, "NO", ""},
    };
    ASSERT_EQ(fields.size(), std::size(table));
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(table[i].column);
        EXPECT_EQ(fields[i].sqlDataType, table[i].type);
        EXPECT_EQ(fields[i].isPrimaryKey, table[i].key);
        EXPECT_EQ(fields[i].nullable, table[i].nullable);
        EXPECT_EQ(fields[i].isNullable, QString::fromLatin1(table[i].isNullable));
        EXPECT_EQ(fields[i].columnDefault, QString::fromLatin1(table[i].defaultValue));
        EXPECT_EQ(fields[i].numPrecRadix, 10);
        EXPECT_EQ(fields[i].dataType, 0);
    }
    EXPECT_EQ(fields[1].typeName, QStringLiteral("INTEGER"));
    EXPECT_EQ(fields[6].typeName, QStringLiteral("VARCHAR(20)"));
}

TEST_F(WrapperAdditions, FieldsInfoKeepsOnlyWantedColumnsMatchedExactly)
{
    EXPECT_EQ(names(db.getFieldsInfo({"Score", "Name", "name", "Missing"}, QStringLiteral("T"))),
              (QStringList{"Name", "Score"}));
    EXPECT_TRUE(db.getFieldsInfo({}, QString()).empty());
    EXPECT_TRUE(db.getFieldsInfo({}, QStringLiteral("NoSuchTable")).empty());
    // Only the first column of a composite key is marked.
    const auto key = db.getFieldsInfo({}, QStringLiteral("[K]"));
    ASSERT_EQ(key.size(), 2u);
    EXPECT_TRUE(key[0].isPrimaryKey);
    EXPECT_FALSE(key[1].isPrimaryKey);
}

TEST_F(WrapperAdditions, FieldsInfoOfAClosedConnectionIsEmpty)
{
    db.close();
    EXPECT_TRUE(db.getFieldsInfo({}, QStringLiteral("T")).empty());
}

TEST_F(WrapperAdditions, DistinctValuesAreTextsInColumnOrder)
{
    struct Case
    {
        const char* column;
        qint32 limit;
        qint16 type;
        QStringList values;
    };
    const Case cases[] = {
        {"Name", 0, -9, {"NULL", "a", "b", "c"}},
        {"Name", 2, -9, {"NULL", "a"}},
        {"Name", -3, -9, {"NULL", "a", "b", "c"}},
        {"Score", 0, 7, {"NULL", "0.125", "2.5"}},
        {"Big", 0, -5, {"NULL", "-1", "7", "5000000000"}}, // 64-bit values keep their digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        qint16 type = 99;
        EXPECT_EQ(db.getDistinctValues(QStringLiteral("T"), QString::fromLatin1(c.column), type, c.limit), c.values);
        EXPECT_EQ(type, c.type);
    }
}

TEST_F(WrapperAdditions, DistinctValuesOfUnusableColumnsAreEmpty)
{
    struct Case
    {
        const char* column;
        qint16 typeAfter;
    };
    const Case cases[] = {{"Pic", 99}, {"Missing", 99}, {"name", 99}, {"Short", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        qint16 type = 99;
        EXPECT_TRUE(db.getDistinctValues(QStringLiteral("T"), QString::fromLatin1(c.column), type, 0).isEmpty());
        EXPECT_EQ(type, c.typeAfter);
    }
}

TEST_F(WrapperAdditions, ColumnExistsIsCaseSensitiveAndThrowsWhenClosed)
{
    EXPECT_TRUE(db.columnExists(QStringLiteral("T"), QStringLiteral("Score")));
    EXPECT_FALSE(db.columnExists(QStringLiteral("T"), QStringLiteral("score")));
    EXPECT_FALSE(db.columnExists(QString(), QStringLiteral("Score")));
    EXPECT_FALSE(db.columnExists(QStringLiteral("T"), QString()));
    db.close();
    try {
        db.columnExists(QStringLiteral("T"), QStringLiteral("Score"));
        FAIL() << "no exception";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_EQ(e.errorCode(), CppSQLite3Exception::CPPSQLITE_ERROR);
    }
}

TEST(EscapeSQLQuotes, DoublesEverySingleQuoteOnly)
{
    EXPECT_EQ(EscapeSQLQuotes(QStringLiteral("O'Neil's \"x\"")), QStringLiteral("O''Neil''s \"x\""));
    EXPECT_EQ(EscapeSQLQuotes(QStringLiteral("plain; --")), QStringLiteral("plain; --"));
}

} // namespace
