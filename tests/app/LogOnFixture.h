#pragma once

#include "AppServicesFixture.h"
#include "FakeHostResolver.h"
#include "ScopedHome.h"
#include "SlapdServer.h"
#include "app/CSessionLogOn.h"
#include "app/CUserLogOn.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

#include <map>
#include <memory>
#include <optional>

// The services over a copy of the shipped users database, HOME in the fixture's folder
// (so the users' folders land there), settings and secrets of the test's own, a resolver
// that knows only localhost, and, for the suites that need one, a directory server per suite.
class LogOnFixture : public AppServicesFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    static void TearDownTestSuite() { servers().clear(); }

    // The domain of the suite's directory, started at first use (suites skip without slapd).
    QString directoryDomain(bool withGroup = true);
    QString homeFolder() const { return QDir(dir.path()).filePath(QStringLiteral("home/tester")); }
    QString usersDbPath() const { return QDir(dir.path()).filePath(QStringLiteral("qentar.sqlite")); }
    // A fresh copy of the shipped users database at the path.
    static void copyUsersDb(const QString& path);

    QTemporaryDir config;
    CSettingsStore settings{QStringLiteral("Software\\Qentar\\Qentar"), config.path()};
    CSettingsStore vendorKey{QLatin1String(CUserLogOn::VendorKey), config.path()};
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    FakeHostResolver resolver;
    // The vendor key's section of this program version's session.
    const QString sessionKey = CSessionLogOn::SessionKeyName();

private:
    static std::map<bool, std::unique_ptr<SlapdServer>>& servers();
    std::optional<ScopedHome> m_home;
};
