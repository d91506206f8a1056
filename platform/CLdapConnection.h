#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct ldap;

// One directory connection for one log-on check, on the OpenLDAP client. Works with
// Active Directory (sAMAccountName, userPrincipalName, group, accountExpires) and with
// POSIX directories (uid, groupOfNames or posixGroup, shadowExpire). The connection is
// encrypted whenever the server offers StartTLS or the domain names an ldaps:// server;
// every value placed in a search filter is escaped.
class CLdapConnection
{
public:
    // One search result: its DN and the values of the attributes asked for (names as the
    // server spells them, matched without regard to case).
    struct Entry
    {
        QString dn;
        QMap<QString, QStringList> values;

        QStringList Values(const QString& attribute) const;
    };

    CLdapConnection() = default;
    ~CLdapConnection();
    CLdapConnection(const CLdapConnection&) = delete;
    CLdapConnection& operator=(const CLdapConnection&) = delete;

    // The domain is a host name, "host:port" or an ldap:// or ldaps:// URL. False when a
    // handle exists already or the address is not usable.
    bool Init(const QString& domain);
    // Proves the user's password by a simple bind to the user's entry (found by its log-on
    // name) or, where entries are hidden from anonymous searches, to user@domain. An empty
    // password is refused here: the server would take it as an anonymous bind.
    bool Bind(const QString& user, const QString& password);
    // Whole-subtree search under the base DN; the LDAP result code (91 when not bound).
    int Search(const QString& filter, const QStringList& attributes, QList<Entry>& result);
    bool GroupExists(const QString& group);
    // Non-zero when the user's entry is a direct member of the group, by DN or by uid.
    int IsUserInGroup(const QString& group, const QString& user);
    // True when the user's entry says the account has expired; an entry that cannot be
    // read counts as expired.
    bool IsAccountExpired(const QString& user, const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());
    bool Unbind();

    int GetLastError() const { return m_lastError; }
    QString GetLastErrorText() const { return LdapErrorText(m_lastError); }
    QString GetBaseDN() const { return m_baseDN; }

    static QString LdapErrorText(int code);
    // "DC=a,DC=b,DC=c" for the domain a.b.c (its host part when a port or URL is given).
    static QString MakeBaseDN(const QString& domain);
    // The host that the domain names, for resolving it before connecting.
    static QString HostName(const QString& domain);
    // Whether a password may go to the domain's directory over a connection without TLS: only
    // when the directory is on this machine, where no network carries it.
    static bool IsOnThisMachine(const QString& domain);
    // A value as a search filter may hold it: *, (, ), \ and NUL as \2a, \28, \29, \5c, \00.
    static QString EscapeFilterValue(const QString& value);
    // Whether accountExpires (a FILETIME count, 0 and 2^63-1 meaning never) or shadowExpire
    // (days since 1970, -1 meaning never) of the entry lies in the past.
    static bool HasExpired(const Entry& user, const QDateTime& nowUtc);

private:
    int search(const QString& filter, const QStringList& attributes, QList<Entry>& result, int scope,
               const QString& base) const;
    bool secureConnection();
    // The user's own entry; false unless exactly one entry carries the name.
    bool findUser(const QString& user, const QStringList& attributes, Entry& entry);
    QString userFilter(const QString& user) const;
    bool fail(int code);

    ldap* m_ld = nullptr;
    int m_lastError = 0;
    int m_bound = 0;
    QString m_domain;
    QString m_baseDN;
    bool m_ldaps = false;
};
