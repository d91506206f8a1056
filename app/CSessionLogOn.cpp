#include "app/CSessionLogOn.h"

#include "app/Trace.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

#include <QDateTime>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {
const QString IsNetLogon = QStringLiteral("IsNetLogon");
const QString LastLogOnH = QStringLiteral("LastLogOnH");
const QString LastLogOnL = QStringLiteral("LastLogOnL");
const QString LastWinUser = QStringLiteral("LastWinUser");
const QString LastDomain = QStringLiteral("LastDomain");
const QString LastNetUser = QStringLiteral("LastNetUser");
constexpr int MaxDomainLength = 254;

// A field of /proc/<pid>/stat, counted from 1; the command name in parentheses may hold spaces.
qint64 procStatField(pid_t pid, int field)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(field - 3).toLongLong();
}

qint64 bootTime()
{
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : stat.readAll().split('\n'))
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// The start of the system log-on session (its leader's start) as a local FILETIME; 0 unknown.
quint64 sessionStartFileTime()
{
    const qint64 startTicks = procStatField(getsid(0), 22);
    const qint64 boot = bootTime();
    if (startTicks < 0 || boot < 0)
        return 0;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(boot + startTicks / sysconf(_SC_CLK_TCK));
    constexpr qint64 SecondsFrom1601To1970 = 11644473600LL;
    return quint64(start.toSecsSinceEpoch() + start.offsetFromUtc() + SecondsFrom1601To1970) * 10000000ULL;
}
} // namespace

QString CSessionLogOn::GetAppVersionText()
{
    return QStringLiteral(QENTAR_VERSION);
}

QString CSessionLogOn::SessionKeyName()
{
    return QStringLiteral("Qentar v") + GetAppVersionText();
}

QString CSessionLogOn::CurrentUserName()
{
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

CSessionLogOn::CSessionLogOn(CSettingsStore& vendorKey, CSecretStore& secrets, const QString& keyPath)
    : m_vendorKey(vendorKey)
    , m_secrets(secrets)
    , m_keyPath(keyPath)
    , m_winUser(CurrentUserName().left(256))
    , m_logOnTime(sessionStartFileTime())
{
    if (m_winUser.isEmpty())
        trace(QStringLiteral("CSessionLogOn::CSessionLogOn: WARNING: No Windows user logged."));
    ReadLastSession();
}

CSessionLogOn::~CSessionLogOn()
{
    if (m_keyPath.isEmpty())
        trace(QStringLiteral("CSessionLogOn::~CSessionLogOn No session info stored on app registry key"));
    else if (!WriteSession())
        trace(QStringLiteral("CSessionLogOn::~CSessionLogOn: Could not write session information on registry"));
}

QString CSessionLogOn::credentialName() const
{
    // Bound to the user, so a changed user name is never offered another account's password.
    return QStringLiteral("Qentar:") + m_netUser;
}

void CSessionLogOn::ReadLastSession()
{
    if (!m_vendorKey.KeyExists(m_keyPath))
        return;
    const QString user = m_vendorKey.GetString(m_keyPath, LastNetUser);
    if (user.isEmpty())
        return;
    m_netUser = user;
    m_password = m_secrets.Lookup(credentialName());
    const QString domain = m_vendorKey.GetString(m_keyPath, LastDomain);
    if (domain.size() <= MaxDomainLength)
        m_lastDomain = domain;
}

void CSessionLogOn::Reset()
{
    m_netUser.clear();
    m_winUser.clear();
    m_netLogon = 0;
}

void CSessionLogOn::SetDirectoryUser(const QString& user, const QString& domain, const QString& password)
{
    m_netUser = user;
    m_lastDomain = domain;
    m_password = password;
}

bool CSessionLogOn::WriteSession()
{
    const bool written = m_vendorKey.WriteInt(m_keyPath, IsNetLogon, quint32(m_netLogon))
        && m_vendorKey.WriteInt(m_keyPath, LastLogOnH, quint32(m_logOnTime >> 32))
        && m_vendorKey.WriteInt(m_keyPath, LastLogOnL, quint32(m_logOnTime))
        && m_vendorKey.WriteString(m_keyPath, LastWinUser, m_winUser)
        && m_vendorKey.WriteString(m_keyPath, LastDomain, m_lastDomain);
    if (!m_password.isEmpty() && !m_netUser.isEmpty()) {
        m_vendorKey.WriteString(m_keyPath, LastNetUser, m_netUser);
        m_secrets.Store(credentialName(), m_password);
    }
    return written;
}
