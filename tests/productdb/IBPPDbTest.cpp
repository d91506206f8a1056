#include "FirebirdFixture.h"
#include "productdb/IBPPDb.h"

#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

#include <QDir>

namespace {
const QByteArray MetadataTable = "CREATE TABLE LIBMETADATA (NAME VARCHAR(60), INFO BLOB SUB_TYPE TEXT, "
                                 "SSMVERSION VARCHAR(20), OWNER VARCHAR(60), AUTHOR VARCHAR(60), NORMVERSION VARCHAR(20))";
const QString NotValid = QStringLiteral("ERROR: This library is not a valid library file.");
const unsigned Warning = MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION;
const SistemaLogin LocalLogin{{}, "SYSDBA", "plumtrove"};

QByteArray metadataRow(const QByteArray& version, const QByteArray& author = "Author Ltd")
{
    return "INSERT INTO LIBMETADATA VALUES ('Valves', 'Pneumatic parts', " + version + ", 'Owner Inc', '" + author
        + "', 'EN ISO 13849-1:2015')";
}

QString incompatible(const QString& author)
{
    return QStringLiteral("This library from '%1' is not compatible with Qentar.\nLibrary version is greater or "
                          "equal to 2.0.\nCompatible SISTEMA library versions: Up to v1.1.9")
        .arg(author);
}

class IBPPDbTest : public FirebirdFixture
{
protected:
    // A library whose one metadata row has the version given as an SQL literal.
    QString library(const QByteArray& version, const QString& name = QStringLiteral("lib.SLB"))
    {
        return createFile(name, {MetadataTable, metadataRow(version)});
    }

    IBPPDb db{LocalLogin};
};

struct VersionCase
{
    QByteArray version; // SQL literal
    int accepted;
    int32_t majorVersion;
    QByteArray owner;
};

TEST_F(IBPPDbTest, VersionDecidesWhetherALibraryIsRead)
{
    const VersionCase cases[] = {
        {"'1.1.9'", 1, 1, "Owner Inc"},
        {"'0.9'", 1, 1, "Owner Inc"},
        {"'1'", 1, 1, "Owner Inc"},
        {"''", 1, 0, ""},
        {"NULL", 1, 0, ""},
        {"'.5'", 1, 0, ""},
        {"'2.0.8'", 0, 2, "Author Ltd"},
        {"'10.1'", 0, 2, "Author Ltd"},
        {"'2a'", 0, 2, "Author Ltd"},
    };
    int number = 0;
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.version.constData());
        IBPPDb fresh(LocalLogin);
        app.boxes.clear();
        ASSERT_EQ(fresh.Open(library(c.version, QStringLiteral("v%1.SLB").arg(++number))), 1);
        EXPECT_EQ(fresh.ReadMetadaData(), c.accepted);
        EXPECT_EQ(fresh.GetMajorVersion(), c.majorVersion);
        EXPECT_EQ(fresh.GetOwner(), c.owner);
        EXPECT_EQ(fresh.GetName(), "Valves");
        EXPECT_EQ(fresh.GetInfo(), "Pneumatic parts");
        EXPECT_EQ(fresh.IsConnected(), c.accepted);
        EXPECT_EQ(fresh.GetDb() != nullptr, bool(c.accepted));
        if (c.accepted) {
            EXPECT_TRUE(app.boxes.empty());
            EXPECT_EQ(fresh.GetNormativeVer(), "EN ISO 13849-1:2015");
        } else {
            ASSERT_EQ(app.boxes.size(), 1u);
            EXPECT_EQ(app.boxes[0].prompt, incompatible(QStringLiteral("Author Ltd")));
            EXPECT_EQ(app.boxes[0].style, Warning);
        }
    }
}

TEST_F(IBPPDbTest, RefusalNamesTheAuthorInTheWesternCodePage)
{
    createFile(QStringLiteral("new.SLB"), {MetadataTable, metadataRow("'2.0'", "M\xFCller & S\xF6hne")});
    ASSERT_EQ(db.Open(path(QStringLiteral("new.SLB"))), 1);
    EXPECT_EQ(db.ReadMetadaData(), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, incompatible(QString::fromUtf8("Müller & Söhne")));
}

TEST_F(IBPPDbTest, MajorVersionIsResetOnlyByALibraryWithAVersion)
{
    const QString refused = library("'2.1'", QStringLiteral("refused.SLB"));
    const QString unversioned = library("''", QStringLiteral("unversioned.SLB"));
    const QString versioned = library("'1.0'", QStringLiteral("versioned.SLB"));
    const std::pair<QString, int32_t> steps[] = {{refused, 2}, {unversioned, 2}, {versioned, 1}};
    for (const auto& [file, major] : steps) {
        ASSERT_EQ(db.Open(file), 1);
        db.ReadMetadaData();
        EXPECT_EQ(db.GetMajorVersion(), major) << file.toStdString();
    }
}

TEST_F(IBPPDbTest, LibraryWithoutMetadataRowIsDetached)
{
    ASSERT_EQ(db.Open(createFile(QStringLiteral("empty.SLB"), {MetadataTable})), 1);
    const std::weak_ptr<FirebirdDatabase> attachment = db.GetDb();

    EXPECT_EQ(db.ReadMetadaData(), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, NotValid);
    EXPECT_EQ(app.boxes[0].style, Warning);
    EXPECT_EQ(db.IsConnected(), 0);
    EXPECT_EQ(db.GetDb(), nullptr);
    EXPECT_TRUE(attachment.expired());
    EXPECT_TRUE(db.GetFileName().isEmpty());
}

TEST_F(IBPPDbTest, ClientErrorsAreShownAndTheLibraryStaysConnected)
{
    struct Case
    {
        const char* label;
        QByteArrayList statements;
        QStringList named; // what the client's message names
    };
    const Case cases[] = {
        {"no LIBMETADATA table", {"CREATE TABLE COMPONENTS (OID VARCHAR(40))"},
         {QStringLiteral("Table unknown"), QStringLiteral("LIBMETADATA")}},
        {"refused library without AUTHOR",
         {"CREATE TABLE LIBMETADATA (NAME VARCHAR(60), INFO VARCHAR(60), SSMVERSION VARCHAR(20))",
          "INSERT INTO LIBMETADATA VALUES ('Valves', '', '3.0')"},
         {QStringLiteral("AUTHOR")}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        app.boxes.clear();
        ASSERT_EQ(db.Open(createFile(QStringLiteral("broken%1.SLB").arg(++number), c.statements)), 1);
        EXPECT_EQ(db.ReadMetadaData(), 0);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK));
        for (const QString& name : c.named)
            EXPECT_TRUE(app.boxes[0].prompt.contains(name)) << app.boxes[0].prompt.toStdString();
        EXPECT_EQ(db.IsConnected(), 1);
    }
}

TEST_F(IBPPDbTest, OpeningAMissingFileKeepsAnUnconnectedHandle)
{
    const QString missing = path(QStringLiteral("missing.SLB"));
    EXPECT_EQ(db.Open(missing), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK));
    EXPECT_TRUE(app.boxes[0].prompt.contains(missing)) << app.boxes[0].prompt.toStdString();
    EXPECT_EQ(db.IsConnected(), 0);
    ASSERT_NE(db.GetDb(), nullptr);
    EXPECT_EQ(db.GetFileName(), QFile::encodeName(missing));
    EXPECT_EQ(db.ReadMetadaData(), 0);
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST_F(IBPPDbTest, NewObjectHasNothingToRead)
{
    EXPECT_EQ(db.IsConnected(), 0);
    EXPECT_EQ(db.GetDb(), nullptr);
    EXPECT_EQ(db.ReadMetadaData(), 0);
    EXPECT_EQ(db.GetMajorVersion(), 0);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(IBPPDbTest, OpeningAnotherLibraryDetachesTheFirst)
{
    ASSERT_EQ(db.Open(library("'1.1.9'", QStringLiteral("first.SLB"))), 1);
    const FirebirdDatabasePtr first = db.GetDb();
    ASSERT_EQ(db.Open(library("'1.0'", QStringLiteral("second.SLB"))), 1);
    EXPECT_FALSE(first->Connected());
    EXPECT_NE(db.GetDb(), first);
    EXPECT_EQ(db.GetFileName(), QFile::encodeName(path(QStringLiteral("second.SLB"))));
    EXPECT_EQ(db.IsConnected(), 1);
}

TEST_F(IBPPDbTest, CopiesShareTheAttachment)
{
    ASSERT_EQ(db.Open(library("'1.1.9'")), 1);
    ASSERT_EQ(db.ReadMetadaData(), 1);
    std::weak_ptr<FirebirdDatabase> attachment = db.GetDb();
    {
        IBPPDb copy(db);
        IBPPDb assigned;
        assigned = copy;
        for (const IBPPDb* other : {&copy, &assigned}) {
            EXPECT_EQ(other->GetDb(), db.GetDb());
            EXPECT_EQ(other->GetName(), "Valves");
            EXPECT_EQ(other->GetMajorVersion(), 1);
            EXPECT_EQ(other->IsConnected(), 1);
        }
        db = IBPPDb(LocalLogin);
        EXPECT_FALSE(attachment.expired());
        EXPECT_EQ(copy.IsConnected(), 1);
    }
    EXPECT_TRUE(attachment.expired());
}

TEST_F(IBPPDbTest, NullMetadataReadEmptyNotAsThePreviousLibrarys)
{
    ASSERT_EQ(db.Open(library("'1.1.9'", QStringLiteral("full.SLB"))), 1);
    ASSERT_EQ(db.ReadMetadaData(), 1);
    ASSERT_EQ(db.Open(createFile(QStringLiteral("nulls.SLB"),
                                 {MetadataTable, "INSERT INTO LIBMETADATA (SSMVERSION) VALUES ('1.0')"})),
              1);
    ASSERT_EQ(db.ReadMetadaData(), 1);
    for (const QByteArray& text : {db.GetName(), db.GetInfo(), db.GetOwner(), db.GetNormativeVer()})
        EXPECT_TRUE(text.isEmpty()) << text.constData();
}

TEST_F(IBPPDbTest, PathOutsideTheWesternCodePageOpens)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("Bibliothèque Ω")));
    const QString file = library("'1.1'", QString::fromUtf8("Bibliothèque Ω/lib.SLB"));
    ASSERT_EQ(db.Open(file), 1);
    EXPECT_EQ(db.ReadMetadaData(), 1);
    EXPECT_EQ(QFile::decodeName(db.GetFileName()), file);
}

class SistemaLoginTest : public ::testing::Test
{
protected:
    CSettingsStore settings() const { return CSettingsStore(QStringLiteral("Software\\Qentar\\Qentar"), folder.path()); }

    QTemporaryDir folder;
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
};

TEST_F(SistemaLoginTest, DefaultsToALocalAttachment)
{
    const SistemaLogin login = SistemaLogin::Load(settings(), secrets);
    EXPECT_EQ(login.server, "");
    EXPECT_EQ(login.user, "SYSDBA");
    EXPECT_EQ(login.password, "plumtrove");
}

TEST_F(SistemaLoginTest, SettingsAndKeyringOverrideTheDefaults)
{
    CSettingsStore store = settings();
    ASSERT_TRUE(store.WriteString(QStringLiteral("SISTEMA"), QStringLiteral("Server"), QStringLiteral("db.example")));
    ASSERT_TRUE(store.WriteString(QStringLiteral("SISTEMA"), QStringLiteral("User"), QStringLiteral("READER")));
    secrets.Store(QStringLiteral("SISTEMA/Password"), QStringLiteral("s3cret"));
    const SistemaLogin login = SistemaLogin::Load(store, secrets);
    EXPECT_EQ(login.server, "db.example");
    EXPECT_EQ(login.user, "READER");
    EXPECT_EQ(login.password, "s3cret");
}

TEST_F(IBPPDbTest, ServerLoginIsUsedAndItsPasswordNeverShown)
{
    IBPPDb remote(SistemaLogin{"127.0.0.1/1", "SYSDBA", "s3cret-pw"});
    EXPECT_EQ(remote.Open(library("'1.0'")), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_FALSE(app.boxes[0].prompt.contains(QLatin1String("s3cret-pw")));
    EXPECT_TRUE(app.boxes[0].prompt.contains(QLatin1String("127.0.0.1"))) << app.boxes[0].prompt.toStdString();
    EXPECT_EQ(remote.IsConnected(), 0);
}

} // namespace
