#include "serialization/WinUtils.h"

#include "services/IAppInterface.h"
#include "platform/IGuidSource.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QtDebug>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// ---- identifiers

bool IsNullGUID(const QUuid& guid)
{
    return guid.isNull();
}

QUuid CreateNewGuid()
{
    return IGuidSource::Current().NewGuid();
}

QString GUIDToText(const QUuid& guid)
{
    return QString::asprintf("%04x-%02x-%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", guid.data1, guid.data2,
                             guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3],
                             guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
}

// ---- processes and display

namespace {
QByteArray readProcFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The executable link is readable only for our own user's processes; argv[0] names the others.
QString processExeName(qint64 pid)
{
    const QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!target.isEmpty())
        return QFileInfo(target).fileName();
    const QByteArray argv0 = readProcFile(pid, "cmdline").split('\0').value(0);
    return QFileInfo(QFile::decodeName(argv0)).fileName();
}

qint64 parentProcessId(qint64 pid)
{
    // The command name may hold spaces and parentheses; the fields after its last ')' do not.
    const QByteArray stat = readProcFile(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : -1;
}
} // namespace

bool FindRunningProcess(const QString& exeName, bool childrenOnly, qint64* processId)
{
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || processExeName(pid).compare(exeName, Qt::CaseInsensitive) != 0)
            continue;
        if (childrenOnly && parentProcessId(pid) != self)
            continue;
        if (processId)
            *processId = pid;
        return true;
    }
    return false;
}

bool WaitForProcessExit(qint64 processId, int timeoutMs, int& exitCode)
{
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0));
    if (pidfd < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    pollfd watch{pidfd, POLLIN, 0};
    int ready = 0;
    do
        ready = poll(&watch, 1, static_cast<int>(deadline.remainingTime()));
    while (ready < 0 && errno == EINTR);
    close(pidfd);
    if (ready <= 0)
        return false;

    // WNOWAIT leaves the child to its owner (a QProcess still collects it).
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(processId), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) {
        qDebug().noquote() << QStringLiteral("\nWARNING: WaitForProcessExit: the exit code of process %1 "
                                             "can only be read by its parent")
                                  .arg(processId);
        return false;
    }
    exitCode = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    return true;
}

bool GetDesktopMonitorSize(QSize& size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    size = screen->availableGeometry().size();
    return true;
}

double GetScreenScaleFactor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return ScaleFactorForDpi(screen ? screen->logicalDotsPerInchX() : 96.0);
}

double ScaleFactorForDpi(double dotsPerInch)
{
    return std::lround(std::lround(dotsPerInch) * 100.0 / 96.0) / 100.0;
}

// ---- texts, errors and values

namespace {
// glibc makes up "Unknown error N" for any code; strerrordesc_np tells whether a real text exists.
std::optional<QString> systemErrorText(int errorCode)
{
    if (!strerrordesc_np(errorCode))
        return std::nullopt;
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(errorCode, buffer, sizeof buffer));
}

constexpr int32_t clampToLong(long long value)
{
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}
} // namespace

QString GetSystemErrorText(int errorCode)
{
    const std::optional<QString> text = systemErrorText(errorCode);
    if (!text)
        return QStringLiteral("Unknow error");
    const qsizetype lineEnd = text->indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return lineEnd < 0 ? *text : text->left(lineEnd);
}

QString GetErrorTextFromModule(int errorCode)
{
    return systemErrorText(errorCode).value_or(QStringLiteral("FormatMessage fail"));
}

bool TextMatches(const QString& text, const QString& pattern, bool caseSensitive, bool wholeText)
{
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return wholeText ? text.compare(pattern, sensitivity) == 0 : text.contains(pattern, sensitivity);
}

bool StringArrayContains(const QString& text, const QStringList& array)
{
    return array.contains(text, Qt::CaseSensitive);
}

QString TimeToText(qint64 time, const char* format)
{
    const QString failure = QStringLiteral("<ERROR>");
    const time_t seconds = static_cast<time_t>(time);
    tm local{};
    if (!format || !localtime_r(&seconds, &local))
        return failure;
    char buffer[512];
    const size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    if (length == 0 && *format)
        return failure;
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length));
}

int32_t DBVariantToLong(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong: // SQLite hands integers as 64 bits
        return clampToLong(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = value.toDouble();
        return std::isnan(number) ? 0 : static_cast<int32_t>(std::clamp(std::trunc(number), double(INT32_MIN), double(INT32_MAX)));
    }
    case QMetaType::QString:
        return clampToLong(std::strtoll(value.toString().toLocal8Bit().constData(), nullptr, 10));
    default: // null, dates, raw bytes
        return 0;
    }
}

QString DBVariantToString(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UChar:
        return QString(QChar(value.value<uchar>()));
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return QString::asprintf("%g", value.toDouble());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QLocale::system().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QString:
        return value.toString();
    default: // null, bool, raw bytes
        return {};
    }
}

QVariant MakeSafeArrayOfULong(const QList<quint32>& values)
{
    return QVariant::fromValue(values);
}

// ---- system facts

bool IsWindowsHomeEdition()
{
    qDebug().noquote() << QStringLiteral("\nOS is not a Windows Home edition");
    return false;
}

namespace {
// The resolver's canonical name when it has a domain part, else the host name as set.
QString fullyQualifiedHostName()
{
    const QString host = QSysInfo::machineHostName();
    addrinfo hints{};
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (host.contains(QLatin1Char('.')) || getaddrinfo(host.toLocal8Bit().constData(), nullptr, &hints, &found) != 0)
        return host;
    const QString canonical = found->ai_canonname ? QString::fromLocal8Bit(found->ai_canonname) : QString();
    freeaddrinfo(found);
    return canonical.contains(QLatin1Char('.')) ? canonical : host;
}
} // namespace

QString GetComputerNameText(ComputerNameFormat format)
{
    const QString fullName = fullyQualifiedHostName();
    const qsizetype dot = fullName.indexOf(QLatin1Char('.'));
    const QString hostName = fullName.left(dot);
    switch (format) {
    case ComputerNameNetBIOS:
    case ComputerNamePhysicalNetBIOS:
        return hostName.toUpper().left(15);
    case ComputerNameDnsHostname:
    case ComputerNamePhysicalDnsHostname:
        return hostName;
    case ComputerNameDnsDomain:
    case ComputerNamePhysicalDnsDomain:
        return dot < 0 ? QString() : fullName.mid(dot + 1);
    case ComputerNameDnsFullyQualified:
    case ComputerNamePhysicalDnsFullyQualified:
        return fullName;
    }
    return {};
}

QString GetComputerDnsDomainName()
{
    return GetComputerNameText(ComputerNameDnsDomain);
}

bool IsHostResolvable(const QString& hostName, quint32& ipv4Address)
{
    if (hostName.isEmpty())
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName.toLocal8Bit().constData(), nullptr, &hints, &found) != 0)
        return false;
    ipv4Address = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return true;
}

// ---- option question

int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request)
{
    if (request.options.isEmpty())
        return -1;
    IAppInterface* app = IAppInterface::instance();
    if (!app) {
        qDebug().noquote() << QStringLiteral("\nWARNING: ShowTaskDialog: no application to ask");
        return -1;
    }
    return app->ShowTaskDialog(parent, selectedOption, request);
}
