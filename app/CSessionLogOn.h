#pragma once

#include <QString>
#include <cstdint>

class CSecretStore;
class CSettingsStore;

// The record of one log-on session under the program version's own key, and the
// directory account remembered for the next one: its user name beside the session values,
// its password only in the desktop keyring. Written once, when the object ends.
class CSessionLogOn
{
public:
    // The key of this program version, relative to the vendor key.
    static QString SessionKeyName();
    static QString GetAppVersionText();
    // The Unix account this process runs as; empty when the system cannot tell.
    static QString CurrentUserName();

    // `vendorKey` is the settings store rooted at the vendor's key; reads the last session.
    CSessionLogOn(CSettingsStore& vendorKey, CSecretStore& secrets, const QString& keyPath);
    ~CSessionLogOn();
    CSessionLogOn(const CSessionLogOn&) = delete;
    CSessionLogOn& operator=(const CSessionLogOn&) = delete;

    void ReadLastSession();
    // After a cancelled or failed log-on; the password and the last domain stay.
    void Reset();
    // True when all five session values were written.
    bool WriteSession();

    void SetNetLogon(int32_t netLogon) { m_netLogon = netLogon; }
    void SetDirectoryUser(const QString& user, const QString& domain, const QString& password);
    int32_t GetNetLogon() const { return m_netLogon; }
    QString GetPassword() const { return m_password; }
    QString GetLastDomain() const { return m_lastDomain; }
    QString GetNetUser() const { return m_netUser; }
    QString GetWinUser() const { return m_winUser; }

private:
    QString credentialName() const;

    CSettingsStore& m_vendorKey;
    CSecretStore& m_secrets;
    int32_t m_netLogon = 0;
    QString m_password;
    QString m_lastDomain;
    QString m_netUser;
    QString m_keyPath;
    QString m_winUser;
    quint64 m_logOnTime = 0; // local FILETIME of the start of the system log-on session
};
