#include "LogOnFixture.h"
#include "NextModalDialog.h"
#include "app/CLogUserDlg.h"
#include "app/CSessionLogOn.h"
#include "platform/CppSQLite3DB.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString UnixFailure = QStringLiteral("FATAL ERROR: Failed to login current Window's user into Qentar.");

// While it lives, once the log-on dialog runs modally: fills the password, and the user name
// when given, and presses the button.
NextModalDialog<RiskAssessmentUI::CLogUserDlg> answerLogOnDialog(const QString& password, const char* buttonId,
                                                                 const QString& userName = {})
{
    return NextModalDialog<RiskAssessmentUI::CLogUserDlg>([password, buttonId, userName](RiskAssessmentUI::CLogUserDlg& dialog) {
        if (!userName.isEmpty())
            dialog.findChild<QLineEdit*>(QStringLiteral("1012"))->setText(userName);
        dialog.findChild<QLineEdit*>(QStringLiteral("1013"))->setText(password);
        dialog.findChild<QPushButton*>(QLatin1String(buttonId))->click();
    });
}
} // namespace

class UserLogOnTest : public LogOnFixture
{
protected:
    // The services host exists only once SetUp has run.
    CUserLogOn logOn() { return CUserLogOn(*host, settings, secrets, resolver); }
};

TEST_F(UserLogOnTest, NewUsersGetFoldersAndOnlyTheFirstIsAdministrator)
{
    const QString common = CMovrekAppServices::GetAllUsersCommonDocumentsFolder();
    const QString qentar = QDir(homeFolder()).filePath(QStringLiteral("Documents/Qentar"));
    ASSERT_EQ(logOn().LogOnUser(QStringLiteral("first"), 0), 1);
    const dbUserData& user = host->GetLoggedUser();
    EXPECT_TRUE(host->IsUserAdmin());
    const struct
    {
        QString actual, expected;
    } folders[] = {
        {user.PathDocuments, qentar},
        {user.PathZub, qentar + QStringLiteral("/Projects")},
        {user.PathTemplates, qentar + QStringLiteral("/Templates")},
        {user.PathBlocks, qentar + QStringLiteral("/Blocks")},
        {user.PathImageFolder, QDir(homeFolder()).filePath(QStringLiteral("Pictures"))},
        {user.PathVDMAFolder, common + QStringLiteral("/VDMA")},
        {user.PathUDMFolder, common + QStringLiteral("/UDM")},
        {user.PathWordTemplatesFolder, common + QStringLiteral("/WordTemplates")},
    };
    for (const auto& folder : folders) {
        EXPECT_EQ(folder.actual, folder.expected);
        EXPECT_TRUE(QFileInfo(folder.actual).isDir()) << qPrintable(folder.actual);
    }
    // The home is the user's profile: nothing lands beside it.
    EXPECT_EQ(QDir(homeFolder() + QStringLiteral("/..")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("tester")});

    ASSERT_EQ(logOn().LogOnUser(QStringLiteral("second"), 1), 1);
    EXPECT_EQ(host->GetLoggedUser().Perfil, CUserLogOn::Editor);
    EXPECT_EQ(host->GetLoggedUser().NetworkLogin, 1);
    EXPECT_TRUE(host->UserCanEdit());
    EXPECT_FALSE(host->IsUserAdmin());
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UserLogOnTest, AKnownUserKeepsItsLevelAndGetsTheMissingFolders)
{
    dbUserData stored;
    stored.Usuario = QStringLiteral("reader");
    stored.Perfil = 2;
    stored.PathDocuments = QDir(dir.path()).filePath(QStringLiteral("docs"));
    ASSERT_EQ(host->GetUsersDb().AddUserToDb(stored), 1);

    ASSERT_EQ(logOn().LogOnUser(QStringLiteral("reader"), 0), 1);
    EXPECT_EQ(host->GetLoggedUser().Perfil, 2);
    EXPECT_FALSE(host->UserCanEdit());
    dbUserData saved;
    saved.Usuario = QStringLiteral("reader");
    ASSERT_EQ(host->GetUsersDb().UserLogin(saved), 1);
    EXPECT_EQ(saved.PathDocuments, stored.PathDocuments);
    EXPECT_EQ(saved.PathUDMFolder, CMovrekAppServices::GetAllUsersCommonDocumentsFolder() + QStringLiteral("/UDM"));
    EXPECT_EQ(saved.PathWordTemplatesFolder,
              CMovrekAppServices::GetAllUsersCommonDocumentsFolder() + QStringLiteral("/WordTemplates"));
}

TEST_F(UserLogOnTest, ANameThatIsNoFolderNameStillGetsTheFoldersOfTheHome)
{
    ASSERT_EQ(logOn().LogOnUser(QStringLiteral("../escape"), 0), 1);
    EXPECT_EQ(host->GetLoggedUser().PathDocuments, QDir(homeFolder()).filePath(QStringLiteral("Documents/Qentar")));
    EXPECT_TRUE(QFileInfo(host->GetLoggedUser().PathZub).isDir());
    EXPECT_EQ(QDir(homeFolder() + QStringLiteral("/..")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("tester")});
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UserLogOnTest, StartUpLogsTheUnixAccountOnAndRecordsTheSession)
{
    ASSERT_TRUE(logOn().Run());
    EXPECT_EQ(host->GetLoggedUserName(), CSessionLogOn::CurrentUserName());
    EXPECT_EQ(host->GetLoggedUser().NetworkLogin, 0);
    EXPECT_EQ(vendorKey.GetInt(sessionKey, QStringLiteral("IsNetLogon"), 7), 0u);
    EXPECT_EQ(vendorKey.GetString(sessionKey, QStringLiteral("LastWinUser")), CSessionLogOn::CurrentUserName());
}

TEST_F(UserLogOnTest, AFailedLogOnIsFatalAndRecordsNoUser)
{
    CppSQLite3DB file;
    file.open(usersDbPath());
    file.execDML(QStringLiteral("CREATE TRIGGER NoUsers BEFORE INSERT ON Usuarios BEGIN SELECT RAISE(ABORT, 'no'); END;"));

    EXPECT_FALSE(logOn().Run());
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().prompt, UnixFailure);
    EXPECT_EQ(host->boxes.back().style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    EXPECT_TRUE(host->GetLoggedUserName().isEmpty());
    EXPECT_FALSE(host->UserCanEdit());
    EXPECT_TRUE(vendorKey.GetString(sessionKey, QStringLiteral("LastWinUser"), QStringLiteral("x")).isEmpty());
}

class DirectoryLogOnTest : public UserLogOnTest
{
protected:
    void SetUp() override
    {
        UserLogOnTest::SetUp();
        if (!SlapdServer::Available())
            GTEST_SKIP() << "slapd is not installed";
        settings.WriteString(QLatin1String(CUserLogOn::SettingsKey), QLatin1String(CUserLogOn::DomainValue),
                             directoryDomain());
        vendorKey.WriteString(sessionKey, QStringLiteral("LastNetUser"), QStringLiteral("ana"));
    }
};

TEST_F(DirectoryLogOnTest, TheDialogsUserIsLoggedOnAndRemembered)
{
    const auto user = answerLogOnDialog(QLatin1String(SlapdServer::Password), "1");
    ASSERT_TRUE(logOn().Run());
    EXPECT_EQ(resolver.asked, QStringList{QStringLiteral("localhost")});
    EXPECT_EQ(host->GetLoggedUserName(), QStringLiteral("ana"));
    EXPECT_EQ(host->GetLoggedUser().NetworkLogin, 1);
    EXPECT_EQ(vendorKey.GetInt(sessionKey, QStringLiteral("IsNetLogon"), 7), 1u);
    EXPECT_EQ(vendorKey.GetString(sessionKey, QStringLiteral("LastDomain")), directoryDomain());
    EXPECT_EQ(CSessionLogOn(vendorKey, secrets, sessionKey).GetPassword(), QLatin1String(SlapdServer::Password));
}

// The directory takes a name in any case; the user it names keeps the rights stored for it.
TEST_F(DirectoryLogOnTest, ANameTypedInAnotherCaseLogsTheStoredUserOnWithItsRights)
{
    CQentarUsersDb& users = host->GetUsersDb();
    dbUserData stored;
    stored.Usuario = QStringLiteral("admin");
    stored.Perfil = CUserLogOn::Administrator;
    ASSERT_EQ(users.AddUserToDb(stored), 1);
    stored.Usuario = QStringLiteral("ana");
    stored.Perfil = 2;
    ASSERT_EQ(users.AddUserToDb(stored), 1);

    const auto user = answerLogOnDialog(QLatin1String(SlapdServer::Password), "1", QStringLiteral("ANA"));
    ASSERT_TRUE(logOn().Run());
    EXPECT_EQ(host->GetLoggedUserName(), QStringLiteral("ana"));
    EXPECT_FALSE(host->UserCanEdit());
    std::vector<dbUserData> rows;
    users.GetUserList(rows);
    EXPECT_EQ(rows.size(), 2u) << "no second row for the same account";
}

TEST_F(DirectoryLogOnTest, CancelEndsSilently)
{
    const auto user = answerLogOnDialog(QString(), "2");
    EXPECT_FALSE(logOn().Run());
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_TRUE(host->GetLoggedUserName().isEmpty());
    EXPECT_EQ(vendorKey.GetInt(sessionKey, QStringLiteral("IsNetLogon"), 7), 0u);
}
