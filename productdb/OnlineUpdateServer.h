#pragma once

#include <QString>

class CSettingsStore;
class CSecretStore;

// The FTP account the online update of the libraries downloads from. Host and user are
// settings of the group "OnlineUpdate"; the password is a secret. No server is built in: an
// empty host means the update has nowhere to look.
struct OnlineUpdateServer
{
    QString host; // with ":port" when not 21
    QString user;
    QString password;

    bool IsConfigured() const { return !host.isEmpty(); }

    // The keyring is asked only once a host is set.
    static OnlineUpdateServer Load(const CSettingsStore& settings, CSecretStore& secrets);
    // From the user's settings and the desktop keyring.
    static OnlineUpdateServer Load();
    // Host and user into the settings, the password into the secret store only (an empty one
    // is forgotten there); false when the settings cannot be written.
    bool Save(CSettingsStore& settings, CSecretStore& secrets) const;

    bool operator==(const OnlineUpdateServer&) const = default;
};
