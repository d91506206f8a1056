#include "productdb/OnlineUpdateServer.h"

#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

namespace {
const QString UpdateGroup = QStringLiteral("OnlineUpdate");
const QString UpdatePasswordSecret = QStringLiteral("OnlineUpdate/Password");
} // namespace

OnlineUpdateServer OnlineUpdateServer::Load(const CSettingsStore& settings, CSecretStore& secrets)
{
    OnlineUpdateServer server;
    server.host = settings.GetString(UpdateGroup, QStringLiteral("Host")).trimmed();
    if (!server.IsConfigured())
        return server;
    server.user = settings.GetString(UpdateGroup, QStringLiteral("User"));
    server.password = secrets.Lookup(UpdatePasswordSecret);
    return server;
}

OnlineUpdateServer OnlineUpdateServer::Load()
{
    return Load(CSettingsStore(), CSecretStore::instance());
}

bool OnlineUpdateServer::Save(CSettingsStore& settings, CSecretStore& secrets) const
{
    // Without a keyring the password is kept for this run only; the save still succeeds.
    secrets.Store(UpdatePasswordSecret, password);
    return settings.WriteString(UpdateGroup, QStringLiteral("Host"), host.trimmed())
        && settings.WriteString(UpdateGroup, QStringLiteral("User"), user);
}
