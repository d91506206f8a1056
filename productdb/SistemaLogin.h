#pragma once

#include <QByteArray>

class CSettingsStore;
class CSecretStore;

// The login with which SISTEMA libraries are attached. Server and user are settings of
// the group "SISTEMA"; the password is a secret, never written to settings or logs.
struct SistemaLogin
{
    QByteArray server; // empty: the client opens the file itself, without a server
    QByteArray user;
    QByteArray password;

    static SistemaLogin Load(const CSettingsStore& settings, CSecretStore& secrets);
    // From the user's settings and the desktop keyring.
    static SistemaLogin Load();
};
