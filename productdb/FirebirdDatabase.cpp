#include "productdb/FirebirdDatabase.h"

#include "platform/LazyFirebird.h"
#include "productdb/FirebirdAttachWatchdog.h"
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

void detach(FirebirdHandle& handle, ISC_STATUS* status)
{
    const FirebirdClientLocale neutral;
    LazyFirebird::isc_detach_database(status, &handle);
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
    ISC_STATUS_ARRAY status;
    detach(m_handle, status);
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
    // The client's own bound on reaching a server, well beyond ours: it ends an attach we gave up
    // before long, and never fails one sooner than ours would give it up.
    if (m_timeLimit)
        parameters.AddSeconds(isc_dpb_connect_timeout, 2 * *m_timeLimit);
    const QByteArray target = m_server.isEmpty() ? m_fileName : m_server + ':' + m_fileName;
    // By value: an attach given up may end after this database is gone.
    const auto attach = [target, parameters](FirebirdHandle& handle) {
        const FirebirdClientLocale neutral;
        ISC_STATUS_ARRAY status;
        // Length 0: the name is read up to its terminating zero, so no length can overflow.
        LazyFirebird::isc_attach_database(status, 0, target.constData(), &handle, parameters.Size(), parameters.Data());
        if (status[0] == 1 && status[1] != 0)
            handle = 0;
        FirebirdException::throwOnError(status);
    };
    if (!m_timeLimit) {
        attach(m_handle);
        return;
    }
    m_handle = FirebirdAttachWatchdog::Run(*m_timeLimit, attach, [](FirebirdHandle& handle) {
        ISC_STATUS_ARRAY status;
        detach(handle, status);
    });
}

void FirebirdDatabase::Disconnect()
{
    if (!Connected())
        return;
    ISC_STATUS_ARRAY status;
    detach(m_handle, status);
    FirebirdException::throwOnError(status);
}
