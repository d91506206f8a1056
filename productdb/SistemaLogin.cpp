#include "productdb/SistemaLogin.h"

#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

namespace {
const QString Group = QStringLiteral("SISTEMA");
const QString PasswordSecret = QStringLiteral("SISTEMA/Password");
const QString DefaultUser = QStringLiteral("SYSDBA");
const QString DefaultPassword = QStringLiteral("plumtrove");
} // namespace

SistemaLogin SistemaLogin::Load(const CSettingsStore& settings, CSecretStore& secrets)
{
    QString password = secrets.Lookup(PasswordSecret);
    if (password.isEmpty())
        password = DefaultPassword;
    // The client takes the login as narrow texts in the system's encoding.
    return {settings.GetString(Group, QStringLiteral("Server")).toLocal8Bit(),
            settings.GetString(Group, QStringLiteral("User"), DefaultUser).toLocal8Bit(), password.toLocal8Bit()};
}

SistemaLogin SistemaLogin::Load()
{
    return Load(CSettingsStore(), CSecretStore::instance());
}
