#include "PipeWithoutWriter.h"
#include "DaoDbFixture.h"
#include "productdb/CValidationsDb.h"
#include "productdb/CsvReader.h"
#include "productdb/MdbImporter.h"

#include <QDir>
#include <QFileInfo>

using MyDAODatabases::CValidationsDb;
using MyDAODatabases::MdbImporter;

namespace {

// The first bytes of a Jet 3 file: what tells an Access file from an SQLite one.
QByteArray jetHeader()
{
    return QByteArray("\x00\x01\x00\x00", 4) + QByteArray("Standard Jet DB") + QByteArray(1, '\0');
}

QByteArray bytesOf(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QStringList rowsOf(CValidationsDb& db)
{
    CValidationsDb::ValidationList list;
    EXPECT_EQ(db.GetAllValidations(list), 1);
    QStringList rows;
    for (const MyDAODatabases::valdata& v : list)
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(v.ElementType)
                    .arg(v.TestNum)
                    .arg(v.TestType)
                    .arg(v.Descripcion, v.Comments);
    return rows;
}

TEST(CsvReader, ReadsMdbExportOutput)
{
    struct Case
    {
        QString text;
        std::vector<CsvReader::Row> rows;
    };
    const QVariant null;
    const auto s = [](const char* text) { return QVariant(QString::fromUtf8(text)); };
    const Case cases[] = {
        {QStringLiteral("A,B\n1,\"x\"\n"), {{s("A"), s("B")}, {s("1"), s("x")}}},
        {QStringLiteral("1,,\"\"\n"), {{s("1"), null, s("")}}},
        {QStringLiteral("\"a,b\",\"say \"\"hi\"\"\"\r\n"), {{s("a,b"), s("say \"hi\"")}}},
        {QStringLiteral("\"two\nlines\",2"), {{s("two\nlines"), s("2")}}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvReader::Parse(c.text), c.rows) << c.text.toStdString();
}

// mdbtools cannot write an Access file, so these tests put programs of the same names and
// output format first on the PATH; they answer from the files beside them.
class MdbImport : public DaoDbFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
        script(QStringLiteral("mdb-tables"), "cat \"$(dirname \"$0\")/tables.txt\"\n");
        script(QStringLiteral("mdb-export"), "f=\"$(dirname \"$0\")/$4.csv\"; [ -f \"$f\" ] && cat \"$f\"\n");
        oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin()) + ':' + oldPath);
        access = writeFile(jetHeader() + QByteArray(2048, '\x7f'), QStringLiteral("tests.mdb"));
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    QString bin() const { return dir.filePath(QStringLiteral("bin")); }

    void script(const QString& name, const char* body) const
    {
        QFile out(QDir(bin()).filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("#!/bin/sh\n") + body);
        out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
    }

    void answer(const QString& name, const QByteArray& text) const
    {
        QFile out(QDir(bin()).filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    QByteArray oldPath;
    QString access;
};

TEST_F(MdbImport, OldAccessFileIsCopiedBesideItAndGainsTestType)
{
    answer(QStringLiteral("tables.txt"), "MSysAccessObjects\nValidations\n");
    answer(QStringLiteral("Validations.csv"),
        "ElementType,TestNum,Descripcion,Comments,Extra\n"
        "3,7,\"Stop, then \"\"reset\"\"\",\"line 1\nline 2\",\"x\"\n"
        "4,9,\"'; DROP TABLE VALIDATIONS; --\",,\n");
    const QByteArray original = bytesOf(access);

    CValidationsDb db;
    ASSERT_EQ(db.Open(access), 1);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(db.GetPath(), MdbImporter::ImportedPath(access));
    EXPECT_EQ(QFileInfo(db.GetPath()).fileName(), QStringLiteral("tests.imported.mdb"));
    EXPECT_EQ(
        rowsOf(db), (QStringList{"3|7|0|Stop, then \"reset\"|line 1\nline 2", "4|9|0|'; DROP TABLE VALIDATIONS; --|"}));

    MyDAODatabases::valdata added{5, 0, 1, QStringLiteral("new"), {}};
    ASSERT_EQ(db.AddValidation(&added), 1);
    EXPECT_GT(added.TestNum, 9);
    db.Close();
    EXPECT_EQ(bytesOf(access), original);
    EXPECT_FALSE(QFileInfo::exists(MdbImporter::ImportedPath(access) + QStringLiteral(".part")));

    // Opening the Access file again finds the copy with the change.
    ASSERT_EQ(db.Open(access), 1);
    EXPECT_EQ(rowsOf(db).size(), 3);
}

TEST_F(MdbImport, AccessFileOfTheWrongShapeDoesNotOpen)
{
    answer(QStringLiteral("tables.txt"), "VALIDATIONS\n");
    answer(QStringLiteral("VALIDATIONS.csv"), "ElementType,TestNum,Descripcion,comments\n1,1,\"a\",\"b\"\n");
    CValidationsDb db;
    EXPECT_EQ(db.Open(access), 0);
    EXPECT_EQ(db.IsOpen(), 0);
    EXPECT_TRUE(app.boxes.empty());

    answer(QStringLiteral("tables.txt"), "Other\n");
    EXPECT_EQ(db.Open(writeFile(jetHeader(), QStringLiteral("other.mdb"))), 0);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(MdbImport, FailedImportsShowTheErrorBoxAndLeaveNoCopy)
{
    struct Case
    {
        const char* name;
        QByteArray tables;
        QByteArray rows;
    };
    const Case cases[] = {
        {"row of the wrong width", "VALIDATIONS\n", "ElementType,TestNum,Descripcion,Comments\n1,1,\"a\"\n"},
        {"text number", "VALIDATIONS\n", "ElementType,TestNum,Descripcion,Comments\n1,\"seven\",\"a\",\"b\"\n"},
        {"unreadable table", "VALIDATIONS\n", {}},
    };
    for (const Case& c : cases) {
        app.boxes.clear();
        answer(QStringLiteral("tables.txt"), c.tables);
        QFile::remove(QDir(bin()).filePath(QStringLiteral("VALIDATIONS.csv")));
        if (!c.rows.isEmpty())
            answer(QStringLiteral("VALIDATIONS.csv"), c.rows);
        CValidationsDb db;
        EXPECT_EQ(db.Open(access), 0) << c.name;
        EXPECT_EQ(app.boxes.size(), 1u) << c.name;
        EXPECT_FALSE(QFileInfo::exists(MdbImporter::ImportedPath(access))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(MdbImporter::ImportedPath(access) + QStringLiteral(".part"))) << c.name;
    }
}

TEST_F(MdbImport, ATableLargerThanAnyTestListIsRefusedUnread)
{
    answer(QStringLiteral("tables.txt"), "VALIDATIONS\n");
    // One row whose description alone is past the bound; the text must not be held, let alone imported.
    const QByteArray past = QByteArray::number(MdbImporter::MaxExportBytes / 1024 + 1);
    const QByteArray body = "echo 'ElementType,TestNum,Descripcion,Comments'; printf '1,1,\"'; head -c " + past
                          + "k /dev/zero | tr '\\0' a; echo '\",b'\n";
    script(QStringLiteral("mdb-export"), body.constData());
    CValidationsDb db;
    EXPECT_EQ(db.Open(access), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.contains(QStringLiteral("more than 32 MB")))
        << app.boxes.front().prompt.left(500).toStdString();
    EXPECT_FALSE(QFileInfo::exists(MdbImporter::ImportedPath(access)));
}

TEST_F(MdbImport, WithoutMdbtoolsTheBoxSaysWhatIsMissing)
{
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("nothing"))));
    CValidationsDb db;
    EXPECT_EQ(db.Open(access), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.contains(QStringLiteral("mdbtools")))
        << app.boxes.front().prompt.toStdString();
}

// The installed mdbtools on a file that only looks like an Access file.
TEST_F(DaoDbFixture, DamagedAccessFileFailsWithTheErrorBox)
{
    const QString fake = writeFile(jetHeader() + QByteArray(4096, '\x55'), QStringLiteral("damaged.mdb"));
    EXPECT_TRUE(MdbImporter::IsAccessFile(fake));
    CValidationsDb db;
    EXPECT_EQ(db.Open(fake), 0);
    EXPECT_EQ(db.IsOpen(), 0);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(MdbImporter::ImportedPath(fake)));
}

TEST_F(DaoDbFixture, OnlyJetAndAceSignaturesAreAccessFiles)
{
    const QByteArray ace = QByteArray("\x00\x01\x00\x00", 4) + QByteArray("Standard ACE DB");
    EXPECT_TRUE(MdbImporter::IsAccessFile(writeFile(ace, QStringLiteral("ace.accdb"))));
    EXPECT_FALSE(MdbImporter::IsAccessFile(writeFile("SQLite format 3", QStringLiteral("s.mdb"))));
    EXPECT_FALSE(MdbImporter::IsAccessFile(writeFile("Standard Jet DB", QStringLiteral("short.mdb"))));
    EXPECT_FALSE(MdbImporter::IsAccessFile(path(QStringLiteral("missing.mdb"))));
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.mdb"), [](const QString& pipe) {
        EXPECT_FALSE(MdbImporter::IsAccessFile(pipe));
    }));
}

} // namespace
