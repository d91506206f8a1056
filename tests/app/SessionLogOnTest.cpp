#include "LogOnFixture.h"
#include "app/CLogUserDlg.h"
#include "app/CSessionLogOn.h"
#include "app/PreviousVersion.h"

#include <QDirIterator>

namespace {
// Every byte the settings keep, to show what never lands there.
QByteArray allSettingsText(const QString& folder)
{
    QByteArray text;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    return text;
}
} // namespace

class SessionLogOnTest : public LogOnFixture
{
};

TEST_F(SessionLogOnTest, RemembersTheDirectoryAccountWithThePasswordOnlyAmongTheSecrets)
{
    EXPECT_EQ(sessionKey, QStringLiteral("Qentar v7.5.0.0"));
    {
        CSessionLogOn session(vendorKey, secrets, sessionKey);
        EXPECT_EQ(session.GetWinUser(), CSessionLogOn::CurrentUserName());
        EXPECT_TRUE(session.GetNetUser().isEmpty());
        session.SetNetLogon(1);
        session.SetDirectoryUser(QStringLiteral("ana"), QStringLiteral("corp.example.com"), QStringLiteral("Pa55-word"));
    }
    EXPECT_EQ(vendorKey.GetInt(sessionKey, QStringLiteral("IsNetLogon"), 7), 1u);
    EXPECT_EQ(vendorKey.GetString(sessionKey, QStringLiteral("LastWinUser")), CSessionLogOn::CurrentUserName());
    EXPECT_TRUE(vendorKey.ValueExists(sessionKey, QStringLiteral("LastLogOnH")));
    EXPECT_TRUE(vendorKey.ValueExists(sessionKey, QStringLiteral("LastLogOnL")));
    EXPECT_FALSE(allSettingsText(config.path()).contains("Pa55-word"));

    CSessionLogOn next(vendorKey, secrets, sessionKey);
    EXPECT_EQ(next.GetNetUser(), QStringLiteral("ana"));
    EXPECT_EQ(next.GetPassword(), QStringLiteral("Pa55-word"));
    EXPECT_EQ(next.GetLastDomain(), QStringLiteral("corp.example.com"));

    // A store whose keyring did not answer has nothing to offer the next run.
    CSecretStore otherRun(CSecretStore::Backend::MemoryOnly);
    EXPECT_TRUE(CSessionLogOn(vendorKey, otherRun, sessionKey).GetPassword().isEmpty());
}

TEST_F(SessionLogOnTest, AResetSessionRecordsNoUserAndKeepsTheRememberedAccount)
{
    {
        CSessionLogOn session(vendorKey, secrets, sessionKey);
        session.SetDirectoryUser(QStringLiteral("ana"), QStringLiteral("corp"), QStringLiteral("first"));
    }
    {
        CSessionLogOn session(vendorKey, secrets, sessionKey);
        session.SetNetLogon(1);
        session.SetDirectoryUser(QStringLiteral("bob"), QStringLiteral("corp"), QStringLiteral("second"));
        session.Reset();
    }
    EXPECT_EQ(vendorKey.GetInt(sessionKey, QStringLiteral("IsNetLogon"), 7), 0u);
    EXPECT_TRUE(vendorKey.GetString(sessionKey, QStringLiteral("LastWinUser"), QStringLiteral("x")).isEmpty());
    const CSessionLogOn next(vendorKey, secrets, sessionKey);
    EXPECT_EQ(next.GetNetUser(), QStringLiteral("ana"));
    EXPECT_EQ(next.GetPassword(), QStringLiteral("first"));
}

TEST_F(SessionLogOnTest, TheLastDomainIsReadOnlyWithARememberedAccount)
{
    ASSERT_TRUE(vendorKey.WriteString(sessionKey, QStringLiteral("LastDomain"), QStringLiteral("corp")));
    EXPECT_TRUE(CSessionLogOn(vendorKey, secrets, sessionKey).GetLastDomain().isEmpty());
    // The session above wrote its own (empty) domain back when it ended.
    ASSERT_TRUE(vendorKey.WriteString(sessionKey, QStringLiteral("LastDomain"), QStringLiteral("corp")));
    ASSERT_TRUE(vendorKey.WriteString(sessionKey, QStringLiteral("LastNetUser"), QStringLiteral("ana")));
    EXPECT_EQ(CSessionLogOn(vendorKey, secrets, sessionKey).GetLastDomain(), QStringLiteral("corp"));
}

TEST_F(SessionLogOnTest, PreviousVersionsAreComparedPartByPart)
{
    const QDir programFiles(QDir(dir.path()).filePath(QStringLiteral("opt")));
    const auto install = [&](const QString& key, bool withDatabase) {
        ASSERT_TRUE(vendorKey.WriteInt(key, QStringLiteral("IsNetLogon"), 0));
        const QString folder = PreviousVersionFolder(programFiles.path(), key);
        ASSERT_TRUE(QDir().mkpath(folder));
        if (withDatabase)
            QFile(QDir(folder).filePath(QStringLiteral("movrek.mdb"))).open(QIODevice::WriteOnly);
    };
    QString found;
    EXPECT_FALSE(FindPreviousVersion(vendorKey, QStringLiteral("7.5.0.0"), programFiles.path(), found));
    for (const char* key : {"Qentar v1.0.0.0", "Qentar v7.4.9.0", "Qentar v7.4.10.0", "Qentar v7.10.0.0",
                            "Qentar v7.5.0.0", "Qentar v7.4.x", "Other v7.4.11.0"})
        install(QLatin1String(key), true);
    install(QStringLiteral("Qentar v7.4.12.0"), false);
    EXPECT_EQ(PreviousVersionFolder(programFiles.path(), QStringLiteral("Qentar v7.4.10.0")),
              programFiles.filePath(QStringLiteral("Varnex/Qentar v7.4.10")));

    const struct
    {
        QString current, found;
    } cases[] = {
        {QStringLiteral("7.5.0.0"), QStringLiteral("Qentar v7.4.10.0")},
        {QStringLiteral("7.4.10"), QStringLiteral("Qentar v7.4.9.0")},
        {QStringLiteral("7.11.0.0"), QStringLiteral("Qentar v7.10.0.0")},
        {QStringLiteral("1.0.0.1"), QString()},
    };
    for (const auto& c : cases) {
        found.clear();
        EXPECT_EQ(FindPreviousVersion(vendorKey, c.current, programFiles.path(), found), !c.found.isEmpty())
            << qPrintable(c.current);
        EXPECT_EQ(found, c.found) << qPrintable(c.current);
    }
}

TEST_F(SessionLogOnTest, TheDialogCopiesTheUsersOfThePreviousVersion)
{
    const QString programFiles = QDir(dir.path()).filePath(QStringLiteral("opt"));
    const QString key = QStringLiteral("Qentar v7.4.0.0");
    const QDir old(PreviousVersionFolder(programFiles, key));
    ASSERT_TRUE(vendorKey.WriteInt(key, QStringLiteral("IsNetLogon"), 0));
    ASSERT_TRUE(old.mkpath(QStringLiteral(".")));
    QFile(old.filePath(QStringLiteral("movrek.mdb"))).open(QIODevice::WriteOnly);
    copyUsersDb(old.filePath(QStringLiteral("qentar.sqlite")));
    {
        CQentarUsersDb oldUsers;
        ASSERT_EQ(oldUsers.Open(old.filePath(QStringLiteral("qentar.sqlite"))), 1);
        dbUserData user;
        user.Usuario = QStringLiteral("veteran");
        user.Perfil = 1;
        ASSERT_EQ(oldUsers.AddUserToDb(user), 1);
    }

    RiskAssessmentUI::CLogUserDlg dialog(*host, vendorKey, resolver, nullptr, {}, {}, {});
    EXPECT_EQ(host->GetUsersDb().UserExists(QStringLiteral("veteran")), 0);
    dialog.RecoverPreviousVersionUsers(programFiles);
    dbUserData veteran;
    veteran.Usuario = QStringLiteral("veteran");
    ASSERT_EQ(host->GetUsersDb().UserLogin(veteran), 1);
    EXPECT_EQ(veteran.Perfil, 1);
}
