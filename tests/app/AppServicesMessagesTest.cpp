// The option questions, the user's rights and the state accessors.
#include "AppServicesFixture.h"

#include <QDir>
#include <QFile>

namespace {
using Answer = DialogRecorder::TaskAnswer;
constexpr int Ok = MsgBox::IDOK;
constexpr int Cancel = MsgBox::IDCANCEL;
} // namespace

TEST_F(AppServicesFixture, RedundancyAnswerFollowsTheOptionsOffered)
{
    const struct
    {
        int omit;
        int pick;
        Answer answer;
        int result;
        int options;
    } cases[] = {
        {0, 0, {Ok, 1024}, 0, 2},     {0, 0, {Ok, 1025}, 1, 2},    {1, 0, {Ok, 1026}, 3, 3},
        {0, 1, {Ok, 1026}, 2, 3},     {1, 1, {Ok, 1026}, 2, 4},    {1, 1, {Ok, 1027}, 3, 4},
        {0, 0, {Ok, 1026}, -1, 2},    {1, 1, {Cancel, 1024}, -1, 4}, {1, 1, {Ok, 99}, -1, 4},
    };
    for (const auto& c : cases) {
        host->questions.clear();
        host->taskAnswers = {c.answer};
        EXPECT_EQ(host->DoAskComponentRedundancyType(c.omit, c.pick), c.result) << c.omit << c.pick << c.answer.option;
        ASSERT_EQ(host->questions.size(), 1u);
        EXPECT_EQ(host->questions[0].options.size(), c.options);
        EXPECT_EQ(host->questions[0].iconKind, 32u);
        EXPECT_EQ(host->questions[0].commonButtons, unsigned(MsgBox::TDCBF_OK_BUTTON));
    }
    EXPECT_EQ(host->questions[0].options.back(), QStringLiteral("Omit"));
    EXPECT_EQ(host->questions[0].mainInstruction, QStringLiteral("Please indicate how the redundancy is accomplished:"));
}

TEST_F(AppServicesFixture, DetailImageAndSafetyFunctionQuestionsTreatNoAnswerAsTheirDefault)
{
    const struct
    {
        std::function<int()> ask;
        Answer answer;
        int result;
    } cases[] = {
        {[&] { return host->DoAskAPDetailImage(); }, {Ok, 1024}, 1},
        {[&] { return host->DoAskAPDetailImage(); }, {Ok, 1025}, 2},
        {[&] { return host->DoAskAPDetailImage(); }, {Cancel, 1025}, 1},
        {[&] { return host->DialogAskSFCreation(nullptr); }, {Ok, 1024}, 1},
        {[&] { return host->DialogAskSFCreation(nullptr); }, {Ok, 1025}, 0},
        {[&] { return host->DialogAskSFCreation(nullptr); }, {Cancel, 1024}, 0},
    };
    for (const auto& c : cases) {
        host->taskAnswers = {c.answer};
        EXPECT_EQ(c.ask(), c.result) << c.answer.button << " " << c.answer.option;
    }
    int selected = 5;
    EXPECT_EQ(host->DoQentarOptionDialog(nullptr, selected, QStringLiteral("q"), {}, {}, 32, 1), -1);
    EXPECT_EQ(selected, 5);
}

TEST_F(AppServicesFixture, RightsNeedALoggedOnUserOfLevelZeroOrOne)
{
    const struct
    {
        bool loggedOn;
        int level;
        int canEdit;
        bool admin;
    } cases[] = {{false, 0, 0, false}, {true, 0, 1, true}, {true, 1, 1, false}, {true, 2, 0, false}, {false, 1, 0, false}};
    for (const auto& c : cases) {
        dbUserData user;
        user.Usuario = QStringLiteral("ana");
        user.Perfil = c.level;
        host->SetLoggedUser(user, c.loggedOn);
        EXPECT_EQ(host->UserCanEdit(), c.canEdit) << c.loggedOn << c.level;
        EXPECT_EQ(host->IsUserAdmin(), c.admin) << c.loggedOn << c.level;
    }
    EXPECT_EQ(host->GetLoggedUserName(), QStringLiteral("ana"));
}

TEST_F(AppServicesFixture, StateAccessorsReportSplashModulesAndVersion)
{
    EXPECT_EQ(host->GetDocVersion(), 0x00010067u);
    EXPECT_FALSE(host->IsSplashActive());
    {
        QWidget splash;
        host->SetSplashWindow(&splash);
        EXPECT_TRUE(host->IsSplashActive());
        EXPECT_EQ(host->GetSplashWindow(), &splash);
        host->SetStartupFinished(true);
        EXPECT_FALSE(host->IsSplashActive());
    }
    EXPECT_EQ(host->GetSplashWindow(), nullptr);
    EXPECT_TRUE(host->IsHRNGapModuleAvailable());
    EXPECT_FALSE(host->IsLayoutMatrixModuleAvailable());
    EXPECT_EQ(host->GetModuleClassByGUID(nullptr), nullptr);
    const QString guid = QString::fromLatin1(CMovrekAppServices::LayoutMatrixModuleGUID);
    EXPECT_EQ(host->GetModuleClassByGUID(&guid), nullptr);
    EXPECT_TRUE(host->GetFont().bold());
    EXPECT_EQ(host->GetMaxSamplingXRes(), 320u);
    host->SetToolTipsEnabled(1);
    EXPECT_EQ(host->GetLanguage().toolTips, 1);
}

TEST_F(AppServicesFixture, UsersListFromAnotherFileLeavesTheOwnDatabaseAlone)
{
    std::vector<dbUserData> users(3);
    EXPECT_FALSE(CMovrekAppServices::LoadUserListFromDb(QDir(dir.path()).filePath(QStringLiteral("none.sqlite")), users));
    EXPECT_TRUE(users.empty());

    const QString other = QDir(dir.path()).filePath(QStringLiteral("old.sqlite"));
    ASSERT_TRUE(QFile::copy(QDir(builtProgramFolder()).filePath(QStringLiteral("qentar.sqlite")), other));
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(CMovrekAppServices::LoadUserListFromDb(other, users));
    {
        CQentarUsersDb db;
        ASSERT_EQ(db.Open(other), 1);
        dbUserData user;
        user.Usuario = QStringLiteral("ana");
        ASSERT_EQ(db.AddUserToDb(user), 1);
    }
    EXPECT_TRUE(CMovrekAppServices::LoadUserListFromDb(other, users));
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].Usuario, QStringLiteral("ana"));
    EXPECT_FALSE(host->GetUsersDb().IsOpened());
}
