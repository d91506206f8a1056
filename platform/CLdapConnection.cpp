#include "platform/CLdapConnection.h"

#include "platform/LazyLdap.h"

#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {
constexpr const char* StartTlsOid = "1.3.6.1.4.1.1466.20037";
constexpr int NetworkTimeoutSeconds = 10;
constexpr int SearchTimeoutSeconds = 30;

// The entry classes a directory group may have, in Active Directory and in POSIX directories.
const QString GroupClasses = QStringLiteral("(|(objectCategory=group)(objectClass=group)(objectClass=groupOfNames)"
                                            "(objectClass=groupOfUniqueNames)(objectClass=posixGroup))");

// The client library numbers its own failures -1 to -17; the server codes above 80 use the
// same order, so the texts of the table serve both.
int resultCode(int rc)
{
    return rc < 0 && rc >= -17 ? 80 - rc : rc;
}

struct MessageFree
{
    void operator()(LDAPMessage* message) const { LazyLdap::ldap_msgfree(message); }
};
using Message = std::unique_ptr<LDAPMessage, MessageFree>;

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

CLdapConnection::Entry readEntry(LDAP* ld, LDAPMessage* message)
{
    CLdapConnection::Entry entry;
    if (char* dn = LazyLdap::ldap_get_dn(ld, message)) {
        entry.dn = utf8(dn);
        LazyLdap::ldap_memfree(dn);
    }
    BerElement* ber = nullptr;
    for (char* name = LazyLdap::ldap_first_attribute(ld, message, &ber); name; name = LazyLdap::ldap_next_attribute(ld, message, ber)) {
        QStringList& values = entry.values[utf8(name)];
        if (berval** found = LazyLdap::ldap_get_values_len(ld, message, name)) {
            for (berval** value = found; *value; ++value)
                values.append(QString::fromUtf8((*value)->bv_val, qsizetype((*value)->bv_len)));
            LazyLdap::ldap_value_free_len(found);
        }
        LazyLdap::ldap_memfree(name);
    }
    if (ber)
        LazyLdap::ber_free(ber, 0);
    return entry;
}

// A value parsed whole as a decimal number, else nothing.
std::optional<qint64> number(const QStringList& values)
{
    bool ok = false;
    const qint64 value = values.value(0).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
} // namespace

QStringList CLdapConnection::Entry::Values(const QString& attribute) const
{
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().compare(attribute, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

CLdapConnection::~CLdapConnection()
{
    if (m_ld)
        Unbind();
}

bool CLdapConnection::fail(int code)
{
    m_lastError = resultCode(code);
    return false;
}

bool CLdapConnection::Init(const QString& domain)
{
    if (m_ld)
        return false;
    m_domain = domain;
    m_ldaps = domain.startsWith(QLatin1String("ldaps://"), Qt::CaseInsensitive);
    const QString uri = domain.contains(QLatin1String("://")) ? domain : QStringLiteral("ldap://") + domain;
    const QString host = HostName(domain);
    if (host.isEmpty())
        return fail(LDAP_PARAM_ERROR);
    const int rc = LazyLdap::ldap_initialize(&m_ld, uri.toUtf8().constData());
    if (rc != LDAP_SUCCESS || !m_ld) {
        m_ld = nullptr;
        return fail(rc == LDAP_SUCCESS ? LDAP_LOCAL_ERROR : rc);
    }
    const int version = LDAP_VERSION3;
    const timeval network{NetworkTimeoutSeconds, 0};
    LazyLdap::ldap_set_option(m_ld, LDAP_OPT_PROTOCOL_VERSION, &version);
    LazyLdap::ldap_set_option(m_ld, LDAP_OPT_NETWORK_TIMEOUT, &network);
    LazyLdap::ldap_set_option(m_ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
    m_baseDN = MakeBaseDN(domain);
    return true;
}

bool CLdapConnection::secureConnection()
{
    if (m_ldaps)
        return true;
    QList<Entry> rootDse;
    const int rc = search(QStringLiteral("(objectClass=*)"), {QStringLiteral("supportedExtension")}, rootDse,
                          LDAP_SCOPE_BASE, QString());
    if (rc != LDAP_SUCCESS)
        return fail(rc);
    if (!rootDse.value(0).Values(QStringLiteral("supportedExtension")).contains(QLatin1String(StartTlsOid))) {
        // A simple bind sends the password as it is typed.
        if (!IsOnThisMachine(m_domain))
            return fail(LDAP_CONFIDENTIALITY_REQUIRED);
        qDebug().noquote() << QStringLiteral("\nWARNING: the directory %1 offers no StartTLS; the log-on is not encrypted.")
                                  .arg(m_domain);
        return true;
    }
    // Offered but failing (a certificate that does not verify): never fall back to clear text.
    const int tls = LazyLdap::ldap_start_tls_s(m_ld, nullptr, nullptr);
    return tls == LDAP_SUCCESS || fail(tls);
}

QString CLdapConnection::userFilter(const QString& user) const
{
    const QString name = EscapeFilterValue(user);
    return QStringLiteral("(&(|(objectClass=user)(objectClass=person)(objectClass=posixAccount))"
                          "(|(sAMAccountName=%1)(uid=%1)(userPrincipalName=%1@%2)))")
        .arg(name, EscapeFilterValue(HostName(m_domain)));
}

bool CLdapConnection::findUser(const QString& user, const QStringList& attributes, Entry& entry)
{
    QList<Entry> found;
    if (search(userFilter(user), attributes, found, LDAP_SCOPE_SUBTREE, m_baseDN) != LDAP_SUCCESS || found.size() != 1)
        return false;
    entry = found.first();
    return true;
}

bool CLdapConnection::Bind(const QString& user, const QString& password)
{
    if (!m_ld)
        return false;
    if (user.isEmpty() || password.isEmpty())
        return fail(LDAP_INVALID_CREDENTIALS);
    if (!secureConnection())
        return false;
    // Active Directory hides entries from anonymous searches but takes user@domain instead.
    Entry entry;
    const QString bindName = findUser(user, {QStringLiteral("1.1")}, entry)
        ? entry.dn
        : user + QLatin1Char('@') + HostName(m_domain);
    QByteArray secret = password.toUtf8();
    berval credential{ber_len_t(secret.size()), secret.data()};
    const int rc = LazyLdap::ldap_sasl_bind_s(m_ld, bindName.toUtf8().constData(), LDAP_SASL_SIMPLE, &credential, nullptr,
                                    nullptr, nullptr);
    secret.fill('\0');
    if (rc != LDAP_SUCCESS)
        return fail(rc);
    m_bound = 1;
    m_lastError = LDAP_SUCCESS;
    return true;
}

int CLdapConnection::search(const QString& filter, const QStringList& attributes, QList<Entry>& result, int scope,
                            const QString& base) const
{
    result.clear();
    std::vector<QByteArray> names;
    for (const QString& attribute : attributes)
        names.push_back(attribute.toUtf8());
    std::vector<char*> list;
    for (QByteArray& name : names)
        list.push_back(name.data());
    list.push_back(nullptr);
    timeval limit{SearchTimeoutSeconds, 0};
    LDAPMessage* raw = nullptr;
    const int rc = LazyLdap::ldap_search_ext_s(m_ld, base.toUtf8().constData(), scope, filter.toUtf8().constData(), list.data(),
                                     0, nullptr, nullptr, &limit, 0, &raw);
    const Message message(raw);
    if (rc != LDAP_SUCCESS)
        return resultCode(rc);
    for (LDAPMessage* entry = LazyLdap::ldap_first_entry(m_ld, raw); entry; entry = LazyLdap::ldap_next_entry(m_ld, entry))
        result.append(readEntry(m_ld, entry));
    return LDAP_SUCCESS;
}

int CLdapConnection::Search(const QString& filter, const QStringList& attributes, QList<Entry>& result)
{
    if (!m_bound) {
        result.clear();
        return resultCode(LDAP_CONNECT_ERROR);
    }
    return search(filter, attributes, result, LDAP_SCOPE_SUBTREE, m_baseDN);
}

bool CLdapConnection::GroupExists(const QString& group)
{
    QList<Entry> found;
    const QString filter = QStringLiteral("(&%1(cn=%2))").arg(GroupClasses, EscapeFilterValue(group));
    if (Search(filter, {QStringLiteral("cn")}, found) != LDAP_SUCCESS)
        return false;
    for (const Entry& entry : found)
        if (!entry.Values(QStringLiteral("cn")).isEmpty())
            return true;
    return false;
}

int CLdapConnection::IsUserInGroup(const QString& group, const QString& user)
{
    Entry entry;
    if (!m_bound || !findUser(user, {QStringLiteral("1.1")}, entry))
        return 0;
    const QString dn = EscapeFilterValue(entry.dn);
    const QString filter = QStringLiteral("(&%1(cn=%2)(|(member=%3)(uniqueMember=%3)(memberUid=%4)))")
                               .arg(GroupClasses, EscapeFilterValue(group), dn, EscapeFilterValue(user));
    QList<Entry> found;
    return Search(filter, {QStringLiteral("cn")}, found) == LDAP_SUCCESS && !found.isEmpty();
}

bool CLdapConnection::IsAccountExpired(const QString& user, const QDateTime& nowUtc)
{
    Entry entry;
    if (!m_bound || !findUser(user, {QStringLiteral("accountExpires"), QStringLiteral("shadowExpire")}, entry))
        return true;
    return HasExpired(entry, nowUtc);
}

bool CLdapConnection::HasExpired(const Entry& user, const QDateTime& nowUtc)
{
    // FILETIME counts 100 ns from 1601-01-01; that epoch lies 11644473600 s before 1970's.
    constexpr qint64 FileTimeAt1970 = 116444736000000000LL;
    const std::optional<qint64> fileTime = number(user.Values(QStringLiteral("accountExpires")));
    if (fileTime && *fileTime > 0 && *fileTime < std::numeric_limits<qint64>::max()
        && *fileTime <= FileTimeAt1970 + nowUtc.toMSecsSinceEpoch() * 10000)
        return true;
    const std::optional<qint64> days = number(user.Values(QStringLiteral("shadowExpire")));
    return days && *days >= 0 && *days * 86400 <= nowUtc.toSecsSinceEpoch();
}

bool CLdapConnection::Unbind()
{
    if (!m_ld)
        return false;
    const int rc = LazyLdap::ldap_unbind_ext_s(m_ld, nullptr, nullptr);
    m_ld = nullptr;
    if (rc != LDAP_SUCCESS)
        return fail(rc);
    m_bound = 0;
    return true;
}

QString CLdapConnection::HostName(const QString& domain)
{
    const QUrl url(domain.contains(QLatin1String("://")) ? domain : QStringLiteral("ldap://") + domain);
    return url.isValid() ? url.host() : QString();
}

bool CLdapConnection::IsOnThisMachine(const QString& domain)
{
    const QString host = HostName(domain).toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String("::1"))
        return true;
    // 127.0.0.0/8, written as four decimal numbers.
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts.first() != QLatin1String("127"))
        return false;
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        bool number = false;
        const int value = part.toInt(&number);
        return number && value >= 0 && value <= 255 && !part.startsWith(QLatin1Char('+'));
    });
}

QString CLdapConnection::MakeBaseDN(const QString& domain)
{
    const QString host = HostName(domain);
    return host.isEmpty() ? QString() : QStringLiteral("DC=") + QString(host).replace(QLatin1Char('.'), QLatin1String(",DC="));
}

QString CLdapConnection::EscapeFilterValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '*': escaped += QLatin1String("\\2a"); break;
        case '(': escaped += QLatin1String("\\28"); break;
        case ')': escaped += QLatin1String("\\29"); break;
        case '\\': escaped += QLatin1String("\\5c"); break;
        case 0: escaped += QLatin1String("\\00"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString CLdapConnection::LdapErrorText(int code)
{
    static const std::map<int, const char*> texts = {
        {0, "The call completed successfully."},
        {1, "Operations error occurred."},
        {2, "Protocol error occurred."},
        {3, "Time limit, set by the server side time limit parameter, was exceeded."},
        {4, "Size limit was exceeded."},
        {5, "For ldap_compare_ext_s and ldap_compare_s, this message is returned if the function succeeds, and the "
            "attribute and known values do not match."},
        {6, "For ldap_compare_ext_s and ldap_compare_s, this message is returned if the function succeeds, and the "
            "attribute and known values match."},
        {7, "The authentication method is not supported."},
        {8, "Strong authentication is required."},
        {9, "Partial results and referrals received."},
        {10, "A referral was returned from the server."},
        {11, "Error : Administration limit on the server was exceeded."},
        {12, "The control is critical and the server does not support the control."},
        {13, "Confidentiality is required."},
        {16, "Requested attribute does not exist."},
        {17, "Type is not defined."},
        {18, "There was an inappropriate matching."},
        {19, "There was a constraint violation."},
        {20, "The attribute exists or the value has been assigned."},
        {21, "The syntax is invalid."},
        {32, "Object does not exist."},
        {33, "The alias is invalid."},
        {34, "The distinguished name has an invalid syntax."},
        {35, "The object is a leaf."},
        {36, "Cannot dereference the alias."},
        {48, "Authentication is inappropriate."},
        {49, "The supplied credential is invalid."},
        {50, "The user has insufficient access rights."},
        {51, "The server is busy."},
        {52, "The server is unavailable."},
        {53, "The server is not willing to handle directory requests."},
        {54, "The chain of referrals has looped back to a referring server."},
        {64, "There was a naming violation."},
        {65, "There was an object class violation."},
        {66, "Operation is not allowed on a nonleaf object."},
        {67, "Operation is not allowed on RDN."},
        {68, "The object already exists."},
        {69, "Cannot modify object class."},
        {70, "Results returned are too large."},
        {71, "Multiple directory service agents are affected."},
        {76, "An error occurred when attempting to perform a requested Virtual List View operation."},
        {80, "Unknown error occurred."},
        {81, "Cannot contact the LDAP or Active Directory server."},
        {82, "Local error occurred."},
        {83, "Encoding error occurred."},
        {84, "Decoding error occurred."},
        {85, "The search was aborted due to exceeding the limit of the client side timeout parameter."},
        {86, "Unknown authentication error occurred."},
        {87, "The search filter is bad."},
        {88, "The user has canceled the operation."},
        {89, "A bad parameter was passed to a routine."},
        {90, "The system is out of memory."},
        {91, "Cannot establish the connection."},
        {92, "The feature is not supported."},
        {93, "The LDAP function(ldap_parse_page_control, ldap_parse_sort_control, or ldap_parse_vlv_control) did not "
             "find the specified control."},
        {94, "Results are not returned."},
        {95, "More results are to be returned."},
        {96, "Client loop was detected."},
        {97, "The referral limit has been exceeded."},
        {98, "LDAP was not initialized in SSL mode!."},
    };
    const auto it = texts.find(code);
    return it == texts.end() ? QStringLiteral("Unhandled LDAP error") : QString::fromLatin1(it->second);
}
