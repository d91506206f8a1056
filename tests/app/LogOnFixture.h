#pragma once

#include "AppServicesFixture.h"
#include "FakeHostResolver.h"
#include "ScopedHome.h"
#include "SlapdServer.h"
#include "app/CSessionLogOn.h"
#include "app/CUserLogOn.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

#include <memory>
#include <optional>

// The services over a copy of the shipped users database, HOME in the fixture's folder
// (so the users' folders land there), settings and secrets of the test's own, a resolver
// that knows only localhost, and, for the suites that need one, a directory server.
class LogOnFixture : public AppServicesFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The domain of the program's shared directory server (suites skip without slapd).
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
    std::optional<ScopedHome> m_home;
};
