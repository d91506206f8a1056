#include "LogOnFixture.h"

#include <QFile>

void LogOnFixture::SetUp()
{
    AppServicesFixture::SetUp();
    m_home.emplace(homeFolder());
    copyUsersDb(usersDbPath());
    ASSERT_EQ(host->GetUsersDb().Open(usersDbPath()), 1);
}

void LogOnFixture::TearDown()
{
    m_home.reset();
    AppServicesFixture::TearDown();
}

void LogOnFixture::copyUsersDb(const QString& path)
{
    const QString shipped = QDir(builtProgramFolder()).filePath(QStringLiteral("qentar.sqlite"));
    ASSERT_TRUE(QFile::copy(shipped, path)) << "build the program first: " << qPrintable(shipped);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QString LogOnFixture::directoryDomain(bool withGroup)
{
    const SlapdServer& server = SlapdServer::Shared(withGroup);
    EXPECT_TRUE(server.IsRunning()) << qPrintable(server.Error());
    return server.Domain();
}
