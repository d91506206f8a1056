#include "productdb/CValidationsDb.h"
#include "DaoDbFixture.h"
#include "TraceRecorder.h"

#include <QFileInfo>

using MyDAODatabases::CValidationsDb;
using MyDAODatabases::valdata;

namespace {

QString describe(const valdata& v)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(v.ElementType)
        .arg(v.TestNum)
        .arg(v.TestType)
        .arg(v.Descripcion, v.Comments);
}

QStringList describe(const CValidationsDb::ValidationList& list)
{
    QStringList lines;
    for (const valdata& v : list)
        lines << describe(v);
    return lines;
}

class ValidationsDb : public DaoDbFixture
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CValidationsDb::Create(path()), 1);
        ASSERT_EQ(db.Open(path()), 1);
    }

    valdata add(qint32 elementType, quint8 testType, const QString& description, const QString& comments = {})
    {
        valdata v{elementType, 0, testType, description, comments};
        EXPECT_EQ(db.AddValidation(&v), 1);
        return v;
    }

    // Switches to a file made by hand.
    bool openHandMade(const QString& sql)
    {
        db.Close();
        return db.Open(sqliteFile(sql)) == 1;
    }

    QStringList all()
    {
        CValidationsDb::ValidationList list;
        EXPECT_EQ(db.GetAllValidations(list), 1);
        return describe(list);
    }

    CValidationsDb db;
};

TEST_F(ValidationsDb, CreatedFileOpensEmptyAndCloses)
{
    EXPECT_EQ(db.IsOpen(), 1);
    EXPECT_EQ(db.GetPath(), path());
    EXPECT_TRUE(all().isEmpty());
    EXPECT_EQ(db.Close(), 1);
    EXPECT_EQ(db.IsOpen(), 0);
    EXPECT_TRUE(db.GetPath().isEmpty());
    EXPECT_EQ(db.Close(), 0);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ValidationsDb, CreateReplacesAnExistingFileAndLeavesCallerUntouched)
{
    add(1, 0, QStringLiteral("old"));
    db.Close();
    TraceRecorder trace;
    ASSERT_EQ(CValidationsDb::Create(path()), 1);
    EXPECT_TRUE(trace.lines().contains(QStringLiteral("Validation database already exists, deleted.")));
    EXPECT_EQ(db.IsOpen(), 0);
    ASSERT_EQ(db.Open(path()), 1);
    EXPECT_TRUE(all().isEmpty());
}

TEST_F(ValidationsDb, CreateFailsWithoutLeavingAFile)
{
    const QString inMissingFolder = dir.filePath(QStringLiteral("no/such/folder/v.mdb"));
    EXPECT_EQ(CValidationsDb::Create(inMissingFolder), 0);
    EXPECT_FALSE(QFileInfo::exists(inMissingFolder));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ValidationsDb, AddAssignsIncreasingNumbersAndListsKeepThem)
{
    const valdata first = add(5, 1, QStringLiteral("Stop"), QStringLiteral("Press E-stop"));
    const valdata second = add(7, 2, QStringLiteral("Door"));
    const valdata third = add(5, 0, QStringLiteral("Reset"));
    EXPECT_GT(first.TestNum, 0);
    EXPECT_GT(second.TestNum, first.TestNum);
    EXPECT_GT(third.TestNum, second.TestNum);

    EXPECT_EQ(all(), (QStringList{describe(first), describe(second), describe(third)}));
    CValidationsDb::ValidationList ofType;
    ofType.push_back(first); // the list is emptied first
    ASSERT_EQ(db.GetValidationsByType(5, ofType), 1);
    EXPECT_EQ(describe(ofType), (QStringList{describe(first), describe(third)}));
}

TEST_F(ValidationsDb, NumbersAreNotReusedAfterDeletion)
{
    const valdata first = add(1, 0, QStringLiteral("a"));
    const valdata second = add(1, 0, QStringLiteral("b"));
    ASSERT_EQ(db.DeleteValidation(&second), 1);
    EXPECT_GT(add(1, 0, QStringLiteral("c")).TestNum, second.TestNum);
    ASSERT_EQ(db.DeleteValidation(&first), 1);
    EXPECT_EQ(all().size(), 1);
}

TEST_F(ValidationsDb, ByTypeOrdersByTestNumWhateverTheStorageOrder)
{
    ASSERT_TRUE(openHandMade(QStringLiteral(
        "CREATE TABLE VALIDATIONS (ElementType INTEGER NOT NULL, TestType INTEGER, TestNum INTEGER PRIMARY KEY, "
        "Descripcion TEXT, Comments TEXT);"
        "INSERT INTO VALIDATIONS VALUES (3, 1, 30, 'c', ''), (3, 1, 10, 'a', ''), (4, 1, 20, 'x', ''), "
        "(3, 1, 20000, 'd', '');")));
    CValidationsDb::ValidationList list;
    ASSERT_EQ(db.GetValidationsByType(3, list), 1);
    EXPECT_EQ(describe(list), (QStringList{"3/10/1/a/", "3/30/1/c/", "3/20000/1/d/"}));
    ASSERT_EQ(db.GetValidationsByType(99, list), 1);
    EXPECT_TRUE(list.empty());
}

TEST_F(ValidationsDb, SqlLookingTextIsStoredVerbatimByAddAndUpdate)
{
    const QString texts[] = {
        QStringLiteral("O'Brien's test"),
        QStringLiteral("x'; DROP TABLE VALIDATIONS; --"),
        QStringLiteral("[VALIDATIONS] \"quoted\" %s %d ?"),
        QStringLiteral("line 1\nline 2 \u00e9\u4e2d"),
    };
    for (const QString& text : texts) {
        valdata v = add(2, 1, text, text);
        v.Descripcion = text + QStringLiteral("'");
        v.Comments = QStringLiteral("'") + text;
        v.ElementType = 9;
        v.TestType = 2;
        ASSERT_EQ(db.UpdateValidation(v), 1);
        CValidationsDb::ValidationList list;
        ASSERT_EQ(db.GetValidationsByType(9, list), 1);
        ASSERT_EQ(list.size(), 1u) << text.toStdString();
        EXPECT_EQ(describe(list.front()), describe(v));
        ASSERT_EQ(db.DeleteValidation(&v), 1);
    }
}

TEST_F(ValidationsDb, UpdateChangesOnlyTheRecordOfItsNumber)
{
    const valdata kept = add(1, 0, QStringLiteral("kept"));
    valdata changed = add(1, 0, QStringLiteral("before"));
    changed.Descripcion = QStringLiteral("after");
    changed.Comments = QStringLiteral("method");
    changed.TestType = 1;
    ASSERT_EQ(db.UpdateValidation(changed), 1);
    EXPECT_EQ(all(), (QStringList{describe(kept), describe(changed)}));
}

TEST_F(ValidationsDb, OperationsOnAClosedDatabaseOrWithoutRecordGiveZero)
{
    valdata v{1, 0, 0, QStringLiteral("t"), {}};
    EXPECT_EQ(db.AddValidation(nullptr), 0);
    EXPECT_EQ(db.DeleteValidation(nullptr), 0);
    db.Close();
    CValidationsDb::ValidationList list{v};
    EXPECT_EQ(db.GetAllValidations(list), 0);
    EXPECT_EQ(db.GetValidationsByType(1, list), 0);
    EXPECT_EQ(db.AddValidation(&v), 0);
    EXPECT_EQ(v.TestNum, 0);
    EXPECT_EQ(db.UpdateValidation(v), 0);
    EXPECT_EQ(db.DeleteValidation(&v), 0);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ValidationsDb, StoredTestTypesAboveTwoOrMissingReadAsZero)
{
    ASSERT_TRUE(openHandMade(QStringLiteral(
        "CREATE TABLE VALIDATIONS (ElementType INTEGER NOT NULL, TestType INTEGER, TestNum INTEGER PRIMARY KEY, "
        "Descripcion TEXT, Comments TEXT);"
        "INSERT INTO VALIDATIONS VALUES (1, 0, 1, 'a', 'm'), (1, 2, 2, 'b', 'm'), (1, 3, 3, 'c', 'm'), "
        "(1, 255, 4, 'd', 'm'), (1, -1, 5, 'e', 'm'), (1, NULL, 6, NULL, NULL);")));
    EXPECT_EQ(all(), (QStringList{"1/1/0/a/m", "1/2/2/b/m", "1/3/0/c/m", "1/4/0/d/m", "1/5/0/e/m", "1/6/0//"}));
}

TEST_F(ValidationsDb, AFileWithoutTestTypeOpensAndGainsTheColumn)
{
    ASSERT_TRUE(openHandMade(QStringLiteral(
        "CREATE TABLE VALIDATIONS (ElementType INTEGER NOT NULL, TestNum INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Descripcion TEXT, Comments TEXT);"
        "INSERT INTO VALIDATIONS (ElementType, Descripcion, Comments) VALUES (4, 'old', 'way');")));
    EXPECT_TRUE(db.GetDb().columnExists(QStringLiteral("VALIDATIONS"), QStringLiteral("TestType")));
    EXPECT_EQ(all(), QStringList{"4/1/0/old/way"});
    const valdata added = add(4, 2, QStringLiteral("new"));
    EXPECT_EQ(all(), (QStringList{"4/1/0/old/way", describe(added)}));
}

struct WrongShape
{
    const char* name;
    const char* sql;
};

class ValidationsShape : public DaoDbFixture, public ::testing::WithParamInterface<WrongShape>
{ };

TEST_P(ValidationsShape, DoesNotOpenAndShowsNothing)
{
    const QString file = sqliteFile(QString::fromUtf8(GetParam().sql));
    CValidationsDb db;
    EXPECT_EQ(db.Open(file), 0);
    EXPECT_EQ(db.IsOpen(), 0);
    EXPECT_TRUE(app.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Columns, ValidationsShape,
    ::testing::Values(WrongShape{"NoComments",
                          "CREATE TABLE VALIDATIONS (ElementType INTEGER, TestType INTEGER, TestNum INTEGER, "
                          "Descripcion TEXT)"},
        WrongShape{"CommentsInOtherCase",
            "CREATE TABLE VALIDATIONS (ElementType INTEGER, TestType INTEGER, "
            "TestNum INTEGER, Descripcion TEXT, comments TEXT)"},
        WrongShape{"NoTestNum", "CREATE TABLE VALIDATIONS (ElementType INTEGER, Descripcion TEXT, Comments TEXT)"},
        WrongShape{"NoTable", "CREATE TABLE OTHER (ElementType INTEGER)"},
        WrongShape{"PlcDatabase", "CREATE TABLE MANUFACTURERS (Id INTEGER PRIMARY KEY, Name TEXT)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DaoDbFixture, OpenClosesTheDatabaseOpenBeforeEvenWhenItFails)
{
    ASSERT_EQ(CValidationsDb::Create(path(QStringLiteral("a.mdb"))), 1);
    CValidationsDb db;
    ASSERT_EQ(db.Open(path(QStringLiteral("a.mdb"))), 1);
    EXPECT_EQ(db.Open(sqliteFile(QStringLiteral("CREATE TABLE VALIDATIONS (ElementType INTEGER)"))), 0);
    EXPECT_EQ(db.IsOpen(), 0);
}

TEST_F(DaoDbFixture, UnreadableFilesShowTheErrorBoxAndStayClosed)
{
    const QString cases[] = {
        path(QStringLiteral("missing.mdb")),
        writeFile(
            QByteArray("this is not a database at all, just some text").repeated(200), QStringLiteral("text.mdb")),
        dir.path(),
    };
    for (const QString& file : cases) {
        app.boxes.clear();
        CValidationsDb db;
        EXPECT_EQ(db.Open(file), 0) << file.toStdString();
        EXPECT_EQ(db.IsOpen(), 0);
        ASSERT_EQ(app.boxes.size(), 1u) << file.toStdString();
        EXPECT_TRUE(app.boxes.front().prompt.contains(QStringLiteral("   (")))
            << app.boxes.front().prompt.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing.mdb"))));
}

struct WrongValue
{
    const char* name;
    const char* insert;
};

class ValidationsValue : public ValidationsDb, public ::testing::WithParamInterface<WrongValue>
{ };

TEST_P(ValidationsValue, ReadingFailsWithTheErrorBoxAndAnEmptyList)
{
    // Untyped columns keep whatever was stored, as a database made by another program may.
    ASSERT_TRUE(
        openHandMade(QStringLiteral("CREATE TABLE VALIDATIONS (ElementType, TestType, TestNum, Descripcion, Comments);"
                                    "INSERT INTO VALIDATIONS VALUES (1, 0, 1, 'fine', 'row');")
            + QString::fromUtf8(GetParam().insert)));
    CValidationsDb::ValidationList list;
    EXPECT_EQ(db.GetAllValidations(list), 0);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.startsWith(QStringLiteral("SQLITE_MISMATCH")))
        << app.boxes.front().prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Types, ValidationsValue,
    ::testing::Values(WrongValue{"TextElementType", "INSERT INTO VALIDATIONS VALUES ('press', 0, 2, 'a', 'b')"},
        WrongValue{"RealTestNum", "INSERT INTO VALIDATIONS VALUES (1, 0, 2.5, 'a', 'b')"},
        WrongValue{"TestNumBeyond32Bits", "INSERT INTO VALIDATIONS VALUES (1, 0, 4294967296, 'a', 'b')"},
        WrongValue{"TextTestType", "INSERT INTO VALIDATIONS VALUES (1, 'two', 2, 'a', 'b')"},
        WrongValue{"BlobDescription", "INSERT INTO VALIDATIONS VALUES (1, 0, 2, x'0001', 'b')"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValidationsDb, NumbersInTextColumnsReadAsTheirText)
{
    ASSERT_TRUE(openHandMade(QStringLiteral("CREATE TABLE VALIDATIONS (ElementType, TestType, TestNum, Descripcion, "
                                            "Comments); INSERT INTO VALIDATIONS VALUES (1, 0, 1, 42, 1.5);")));
    EXPECT_EQ(all(), QStringList{"1/1/0/42/1.5"});
}

TEST_F(ValidationsDb, AddFailsWithoutTraceWhenTheDatabaseAssignsNoNumber)
{
    ASSERT_TRUE(openHandMade(QStringLiteral("CREATE TABLE VALIDATIONS (ElementType INTEGER, TestType INTEGER, "
                                            "TestNum INTEGER, Descripcion TEXT, Comments TEXT)")));
    valdata v{1, 0, 0, QStringLiteral("t"), {}};
    EXPECT_EQ(db.AddValidation(&v), 0);
    EXPECT_EQ(v.TestNum, 0);
    EXPECT_TRUE(all().isEmpty());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ValidationsDb, UpdateAndDeleteFailuresReachTheCaller)
{
    valdata v = add(1, 0, QStringLiteral("t"));
    db.GetDb().execDML(QStringLiteral("DROP TABLE VALIDATIONS"));
    EXPECT_THROW(db.UpdateValidation(v), CppSQLite3Exception);
    EXPECT_THROW(db.DeleteValidation(&v), CppSQLite3Exception);
    EXPECT_EQ(db.AddValidation(&v), 0);
    EXPECT_TRUE(app.boxes.empty());
}

} // namespace
