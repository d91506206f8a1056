#include "app/CQentarUsersDb.h"
#include "platform/CppSQLite3DB.h"

#include "ReadOnlyScope.h"
#include "RecordingApp.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The build's program folder: tests run from <build>/tests, the program from <build>/bin.
QString shippedDatabase()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/qentar.sqlite");
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

class UsersDbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(shippedDatabase())) << "build the QentarDatabases target first";
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755); // readable by the unprivileged user
    }

    // A copy of the shipped database, changed by the SQL given.
    QString database(const QString& sql = {}, const QString& name = QStringLiteral("qentar.sqlite"))
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(shippedDatabase(), path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        if (!sql.isEmpty()) {
            CppSQLite3DB db;
            db.open(path);
            db.execDML(sql);
        }
        return path;
    }
    // The shipped database as an older version left it, without the two newest folder columns.
    QString olderDatabase()
    {
        return database(QStringLiteral("ALTER TABLE Usuarios DROP COLUMN PathUDMFolder;"
                                       "ALTER TABLE Usuarios DROP COLUMN PathWordTemplatesFolder;"
                                       "INSERT INTO Usuarios (Usuario, Perfil, Idioma, PathDocuments) "
                                       "VALUES ('old''timer', 1, 9, '/docs');"));
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : m_app.boxes)
            texts << box.prompt;
        return texts;
    }

    QTemporaryDir m_dir;
    RecordingApp m_app;
};

dbUserData userNamed(const QString& name)
{
    dbUserData user;
    user.Usuario = name;
    user.Perfil = 1;
    user.Idioma = 9;
    user.NetworkLogin = 1;
    user.PathDocuments = QStringLiteral("/home/%1/documents").arg(name);
    user.PathTemplates = QStringLiteral("/t");
    user.PathBlocks = QStringLiteral("/b");
    user.PathImageFolder = QStringLiteral("/i");
    user.PathVDMAFolder = QStringLiteral("/v");
    user.PathUDMFolder = QStringLiteral("/u");
    user.PathWordTemplatesFolder = QStringLiteral("/w");
    return user;
}

} // namespace

TEST_F(UsersDbTest, ShippedDatabaseHoldsEnglishTheConfigurationAndTheReportDefaults)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database()), 1);
    EXPECT_FALSE(db.AllowChanges());
    EXPECT_FALSE(db.IsUDMFieldCreated());
    EXPECT_FALSE(db.IsWordTemplatesFieldCreated());

    ZubLanguage current;
    ASSERT_EQ(db.ReadZubCfgInfo(current), 1);
    EXPECT_EQ(current.id, 9);
    EXPECT_EQ(current.name, QStringLiteral("English"));
    EXPECT_EQ(current.code, QStringLiteral("EN"));
    EXPECT_EQ(current.rtfLanguageId, 1033);
    EXPECT_EQ(current.toolTips, 1);
    EXPECT_EQ(db.GetRTFLanguageId(current), 1033);
    EXPECT_EQ(db.GetLanguageRTFCodePage(current), 1252);

    std::vector<ZubLanguage> languages;
    ASSERT_EQ(db.GetLanguageSet(languages), 1);
    EXPECT_EQ(languages[0].code, QStringLiteral("EN"));
    EXPECT_EQ(languages[0].codePage, 1252);

    ZubFormatRpt format;
    format.Font = QStringLiteral("changed by the read");
    ASSERT_EQ(db.LoadRptFormatOpt(format), 1);
    EXPECT_EQ(format, ZubFormatRpt());

    std::vector<dbUserData> users;
    EXPECT_EQ(db.GetUserList(users), 0); // no built-in users
    EXPECT_TRUE(m_app.boxes.empty()) << boxTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(UsersDbTest, UserNamesWithQuotesAndSqlRoundTrip)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database()), 1);
    const QString names[] = {QStringLiteral("O'Brien"), QStringLiteral("x'); DROP TABLE Usuarios; --"),
                             QStringLiteral("Jos\u00e9 \"Pepe\" N\u00fa\u00f1ez")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        dbUserData user = userNamed(name);
        user.PathZub = m_dir.path(); // an existing folder is kept
        ASSERT_EQ(db.AddUserToDb(user), 1);
        EXPECT_EQ(db.UserExists(name), 1);

        dbUserData read;
        read.Usuario = name;
        ASSERT_EQ(db.UserLogin(read), 1);
        read.NetworkLogin = user.NetworkLogin; // the log-on read leaves it to the caller
        EXPECT_EQ(read, user);

        user.PathDocuments = QStringLiteral("/elsewhere");
        user.Idioma = 10;
        EXPECT_EQ(db.SaveUserPaths(1, user), 1);
        EXPECT_EQ(db.SaveUserPaths(0, user), 0);
        EXPECT_EQ(db.UpdateUserLanguage(user), 1);
        ASSERT_EQ(db.UserLogin(read), 1);
        EXPECT_EQ(read.PathDocuments, QStringLiteral("/elsewhere"));
        EXPECT_EQ(read.Idioma, 10);
    }
    std::vector<dbUserData> users;
    ASSERT_EQ(db.GetUserList(users), 1);
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0].Usuario, QStringLiteral("Jos\u00e9 \"Pepe\" N\u00fa\u00f1ez")); // ordered by name
    EXPECT_EQ(users[1].Usuario, QStringLiteral("O'Brien"));

    EXPECT_EQ(db.DeleteUser(QStringLiteral("O'Brien")), 1);
    EXPECT_EQ(db.UserExists(QStringLiteral("O'Brien")), 0);
    EXPECT_EQ(db.DeleteUser(QStringLiteral("O'Brien")), 1); // no row is no failure
    EXPECT_TRUE(m_app.boxes.empty()) << boxTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(UsersDbTest, AddingAKnownUserReplacesTheRow)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database()), 1);
    dbUserData user = userNamed(QStringLiteral("ana"));
    ASSERT_EQ(db.AddUserToDb(user), 1);
    user.Perfil = 0;
    ASSERT_EQ(db.AddUserToDb(user), 1);
    std::vector<dbUserData> users;
    db.GetUserList(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].Perfil, 0);
}

TEST_F(UsersDbTest, UnsetValuesAndAMissingProjectFolderReadAsTheirDefaults)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database(QStringLiteral("INSERT INTO Usuarios (Usuario, PathZub, PathBlocks, Pass) "
                                              "VALUES ('bare', '/no/such/folder', '/blocks', 'hash');"))),
              1);
    dbUserData user;
    user.Usuario = QStringLiteral("bare");
    ASSERT_EQ(db.UserLogin(user), 1);
    EXPECT_EQ(user.Perfil, 0);
    EXPECT_EQ(user.Idioma, 9);
    EXPECT_TRUE(user.PathZub.isEmpty());
    EXPECT_EQ(user.PathBlocks, QStringLiteral("/blocks"));

    std::vector<dbUserData> users;
    ASSERT_EQ(db.GetUserList(users), 1);
    EXPECT_EQ(users[0].Perfil, 255);
    EXPECT_EQ(users[0].Idioma, 0);
    EXPECT_EQ(users[0].PathZub, QStringLiteral("/no/such/folder")); // the list reads what is stored

    dbUserData unknown;
    unknown.Usuario = QStringLiteral("nobody");
    unknown.Perfil = 7;
    EXPECT_EQ(db.UserLogin(unknown), 0);
    EXPECT_EQ(unknown.Perfil, 7);

    QString hash;
    EXPECT_EQ(db.GetUserPassHash(QStringLiteral("bare"), hash), 1);
    EXPECT_EQ(hash, QStringLiteral("hash"));
    EXPECT_EQ(db.GetUserPassHash(QStringLiteral("nobody"), hash), 0);
}

TEST_F(UsersDbTest, AddsOnlyTheUsersNotKnownYet)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database()), 1);
    ASSERT_EQ(db.AddUserToDb(userNamed(QStringLiteral("known"))), 1);
    EXPECT_EQ(db.AddUsersFromRecordset({}), 0);
    EXPECT_EQ(db.AddUsersFromRecordset({userNamed(QStringLiteral("known"))}), 0);
    EXPECT_EQ(db.AddUsersFromRecordset({userNamed(QStringLiteral("known")), userNamed(QStringLiteral("new'one")),
                                        userNamed(QString()), userNamed(QStringLiteral("third"))}),
              2);
    std::vector<dbUserData> users;
    db.GetUserList(users);
    EXPECT_EQ(users.size(), 3u);
}

TEST_F(UsersDbTest, OlderFileGainsTheFolderColumnsOnce)
{
    const QString path = olderDatabase();
    {
        CQentarUsersDb db;
        ASSERT_EQ(db.Open(path), 1);
        EXPECT_TRUE(db.IsUDMFieldCreated());
        EXPECT_TRUE(db.IsWordTemplatesFieldCreated());
        dbUserData user = userNamed(QStringLiteral("old'timer"));
        EXPECT_EQ(db.SaveUserPaths(1, user), 1);
    }
    CQentarUsersDb again;
    ASSERT_EQ(again.Open(path), 1);
    EXPECT_FALSE(again.IsUDMFieldCreated());
    EXPECT_FALSE(again.IsWordTemplatesFieldCreated());
    dbUserData user;
    user.Usuario = QStringLiteral("old'timer");
    ASSERT_EQ(again.UserLogin(user), 1);
    EXPECT_EQ(user.PathUDMFolder, QStringLiteral("/u"));
    EXPECT_EQ(user.PathWordTemplatesFolder, QStringLiteral("/w"));
    EXPECT_TRUE(m_app.boxes.empty()) << boxTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(UsersDbTest, ReadOnlyFileReadsButRefusesEveryWrite)
{
    const QString path = olderDatabase();
    const QByteArray before = fileHash(path);
    {
        ReadOnlyScope readOnly(m_dir.path(), path);
        CQentarUsersDb db;
        ASSERT_EQ(db.Open(path), 1);
        EXPECT_TRUE(db.AllowChanges());
        // The upgrade cannot be written: each column reports itself, and neither counts as added.
        ASSERT_EQ(m_app.boxes.size(), 2u);
        for (const QString& text : boxTexts())
            EXPECT_TRUE(text.contains(QStringLiteral("Error updating fields for Users table."))) << text.toStdString();
        EXPECT_FALSE(db.IsUDMFieldCreated());
        EXPECT_FALSE(db.IsWordTemplatesFieldCreated());

        dbUserData user;
        user.Usuario = QStringLiteral("old'timer");
        ASSERT_EQ(db.UserLogin(user), 1); // the missing folder columns read as empty
        EXPECT_EQ(user.PathDocuments, QStringLiteral("/docs"));
        EXPECT_TRUE(user.PathUDMFolder.isEmpty());
        std::vector<dbUserData> users;
        EXPECT_EQ(db.GetUserList(users), 1);
        ZubLanguage language;
        EXPECT_EQ(db.ReadZubCfgInfo(language), 1);

        EXPECT_EQ(db.AddUserToDb(userNamed(QStringLiteral("new"))), 0);
        EXPECT_EQ(db.AddUsersFromRecordset({userNamed(QStringLiteral("new"))}), 0);
        EXPECT_EQ(db.SaveUserPaths(1, user), 0);
        EXPECT_EQ(db.UpdateUserLanguage(user), 0);
        EXPECT_EQ(db.DeleteUser(user.Usuario), 0);
        EXPECT_EQ(db.WriteZubCfgInfo(language), 0);
        EXPECT_EQ(db.SaveRptFormatOpt(ZubFormatRpt()), 0);
        EXPECT_EQ(m_app.boxes.size(), 2u); // refused writes show nothing
    }
    EXPECT_EQ(fileHash(path), before);
}

TEST_F(UsersDbTest, DamagedOrMissingFilesFailTheOpen)
{
    const QString garbage = m_dir.filePath(QStringLiteral("garbage.sqlite"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("this is no database at all, just text").repeated(200));
    }
    // Opens and reads its pages, but a row breaks a constraint: only the check tells.
    const QString inconsistent = database(QStringLiteral("CREATE TABLE Extra (a);"
                                                         "INSERT INTO Extra VALUES (NULL);"
                                                         "PRAGMA writable_schema=ON;"
                                                         "UPDATE sqlite_master SET sql='CREATE TABLE Extra (a NOT NULL)' "
                                                         "WHERE name='Extra';"),
                                          QStringLiteral("inconsistent.sqlite"));
    const struct
    {
        QString path;
        QString complaint;
    } cases[] = {
        {garbage, QStringLiteral("SQLITE_NOTADB")},
        {inconsistent, QStringLiteral("NULL value in Extra.a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        m_app.boxes.clear();
        CQentarUsersDb db;
        EXPECT_EQ(db.Open(c.path), 0);
        EXPECT_FALSE(db.IsOpened());
        EXPECT_FALSE(db.AllowChanges());
        ASSERT_EQ(m_app.boxes.size(), 1u);
        EXPECT_TRUE(m_app.boxes[0].prompt.contains(QStringLiteral("CQentarUsersDb::Open error: ")));
        EXPECT_TRUE(m_app.boxes[0].prompt.contains(c.complaint)) << m_app.boxes[0].prompt.toStdString();
        // Closed: reads find nothing and writes refuse, without further boxes.
        ZubLanguage language;
        EXPECT_EQ(db.ReadZubCfgInfo(language), 0);
        EXPECT_EQ(db.GetRTFLanguageId(language), 1033);
        EXPECT_EQ(db.UserExists(QStringLiteral("x")), 0);
        EXPECT_EQ(db.AddUserToDb(userNamed(QStringLiteral("x"))), 0);
        EXPECT_EQ(m_app.boxes.size(), 1u);
    }

    m_app.boxes.clear();
    CQentarUsersDb db;
    EXPECT_EQ(db.Open(m_dir.filePath(QStringLiteral("missing.sqlite"))), 0);
    EXPECT_TRUE(m_app.boxes.empty());
}

TEST_F(UsersDbTest, FailedWriteIsRolledBackAndReported)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database(QStringLiteral("CREATE TRIGGER NoAdmins BEFORE INSERT ON Usuarios WHEN NEW.Perfil = 0 "
                                              "BEGIN SELECT RAISE(ABORT, 'no administrators here'); END;"))),
              1);
    dbUserData admin = userNamed(QStringLiteral("root"));
    admin.Perfil = 0;
    EXPECT_EQ(db.AddUserToDb(admin), 0);
    ASSERT_EQ(m_app.boxes.size(), 1u);
    EXPECT_TRUE(m_app.boxes[0].prompt.contains(QStringLiteral("Could not add user to Qentar database.")));
    EXPECT_TRUE(m_app.boxes[0].prompt.contains(QStringLiteral("no administrators here")));
    // The transaction was ended, so the next write starts its own.
    EXPECT_EQ(db.AddUserToDb(userNamed(QStringLiteral("editor"))), 1);
    EXPECT_EQ(db.UserExists(QStringLiteral("root")), 0);
}

TEST_F(UsersDbTest, ConfigurationAndReportFormatAreStored)
{
    const QString path = database();
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(path), 1);
    ZubLanguage language;
    language.id = 9;
    language.toolTips = 0;
    EXPECT_EQ(db.WriteZubCfgInfo(language), 1);
    ZubFormatRpt format;
    format.FontSize = 11;
    format.TOCLevel = 2;
    format.TOCHyperlinks = 0;
    format.TOCFootNote = QStringLiteral("Page numbers in 'brackets'");
    format.Font = QStringLiteral("DejaVu Sans");
    EXPECT_EQ(db.SaveRptFormatOpt(format), 1);

    CQentarUsersDb reader;
    ASSERT_EQ(reader.Open(path), 1);
    ZubLanguage read;
    read.toolTips = 1;
    ASSERT_EQ(reader.ReadZubCfgInfo(read), 1);
    EXPECT_EQ(read.toolTips, 0);
    ZubFormatRpt readFormat;
    ASSERT_EQ(reader.LoadRptFormatOpt(readFormat), 1);
    EXPECT_EQ(readFormat, format);
    ZubFormatRpt missing;
    missing.Id = 2;
    missing.FontSize = 99;
    EXPECT_EQ(reader.LoadRptFormatOpt(missing), 0);
    EXPECT_EQ(missing.FontSize, 99);

    CQentarUsersDb closed;
    EXPECT_EQ(closed.SaveRptFormatOpt(format), 0);
    ASSERT_EQ(m_app.boxes.size(), 1u);
    EXPECT_TRUE(m_app.boxes[0].prompt.contains(QStringLiteral("Could not modify report format parameters.")));
    EXPECT_TRUE(m_app.boxes[0].prompt.contains(QStringLiteral("Database not open")));
}

TEST_F(UsersDbTest, LanguageRowsAreReadAsTheyAreStored)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database(QStringLiteral("INSERT INTO Configuracion VALUES (12, 0);"
                                              "INSERT INTO Idiomas VALUES (10, 'Espa\u00f1ol', 'ESP', 3082, 1252);"
                                              "INSERT INTO Idiomas VALUES (11, 'Alpha', '', 1, 1);"))),
              1);
    // Two configuration rows: both change, which is not the one row a write expects.
    ZubLanguage spanish;
    spanish.id = 10;
    EXPECT_EQ(db.WriteZubCfgInfo(spanish), 0);
    ZubLanguage read;
    ASSERT_EQ(db.ReadZubCfgInfo(read), 1);
    EXPECT_EQ(read.code, QStringLiteral("ES"));
    EXPECT_EQ(read.rtfLanguageId, 3082);

    std::vector<ZubLanguage> languages;
    ASSERT_EQ(db.GetLanguageSet(languages), 2); // the language without a code is left out
    EXPECT_EQ(languages[0].name, QStringLiteral("English"));
    EXPECT_EQ(languages[1].code, QStringLiteral("ES"));

    ZubLanguage unknown;
    unknown.id = 99;
    EXPECT_EQ(db.GetRTFLanguageId(unknown), 1033);
    EXPECT_EQ(db.GetLanguageRTFCodePage(unknown), 1252);
}

TEST_F(UsersDbTest, EmptyConfigurationFindsNoLanguage)
{
    CQentarUsersDb db;
    ASSERT_EQ(db.Open(database(QStringLiteral("DELETE FROM Configuracion;"))), 1);
    ZubLanguage read;
    EXPECT_EQ(db.ReadZubCfgInfo(read), 0);
    EXPECT_EQ(read.id, 0);
    EXPECT_TRUE(read.code.isEmpty());
}
