#include "productdb/FirebirdDatabase.h"

#include "platform/LazyFirebird.h"
#include "productdb/FirebirdClientLocale.h"
#include "productdb/FirebirdException.h"
#include "productdb/FirebirdParameterBlock.h"
#include "productdb/FirebirdWatchdog.h"

#include <QFile>
#include <QStandardPaths>
#include <mutex>
#include <type_traits>

static_assert(std::is_same_v<FB_API_HANDLE, FirebirdHandle>, "the client's handle type changed");

namespace {
// The engine that opens local files keeps its lock files in one folder, by default a
// /tmp/firebird that belongs to whichever user came first and shuts out the others. Each
// user gets a folder of his own unless one was chosen; the client reads it at its first attach.
void useOwnLockFolder()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
            return;
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            qputenv("FIREBIRD_LOCK", QFile::encodeName(runtime + QStringLiteral("/firebird")));
    });
}
} // namespace

FirebirdDatabasePtr FirebirdDatabase::Create(const QByteArray& server, const QByteArray& fileName,
                                             const QByteArray& user, const QByteArray& password)
{
    return FirebirdDatabasePtr(new FirebirdDatabase(server, fileName, user, password));
}

FirebirdDatabase::FirebirdDatabase(const QByteArray& server, const QByteArray& fileName, const QByteArray& user,
                                   const QByteArray& password)
    : m_server(server)
    , m_fileName(fileName)
    , m_user(user)
    , m_password(password)
{
}

FirebirdDatabase::~FirebirdDatabase()
{
    if (!Connected())
        return;
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_detach_database(status, &m_handle);
}

FirebirdWatchdog& FirebirdDatabase::Watchdog()
{
    if (!m_watchdog)
        m_watchdog = std::make_unique<FirebirdWatchdog>(&m_handle);
    return *m_watchdog;
}

void FirebirdDatabase::Connect()
{
    if (Connected())
        return;
    useOwnLockFolder();
    FirebirdParameterBlock parameters(isc_dpb_version1);
    if (!m_user.isEmpty())
        parameters.Add(isc_dpb_user_name, m_user);
    if (!m_password.isEmpty())
        parameters.Add(isc_dpb_password, m_password);
    const QByteArray target = m_server.isEmpty() ? m_fileName : m_server + ':' + m_fileName;
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    // Length 0: the name is read up to its terminating zero, so no length can overflow.
    LazyFirebird::isc_attach_database(status, 0, target.constData(), &m_handle, parameters.Size(), parameters.Data());
    if (status[0] == 1 && status[1] != 0)
        m_handle = 0;
    FirebirdException::throwOnError(status);
}

void FirebirdDatabase::Disconnect()
{
    if (!Connected())
        return;
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_detach_database(status, &m_handle);
    FirebirdException::throwOnError(status);
}
