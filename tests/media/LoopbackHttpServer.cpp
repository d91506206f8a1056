#include "LoopbackHttpServer.h"

#include "TestData.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace {

constexpr int ReadWaitMs = 2000;
constexpr int WriteWaitMs = 5000;

bool WaitReadable(int socket, int timeoutMs)
{
    pollfd item{socket, POLLIN, 0};
    return poll(&item, 1, timeoutMs) > 0;
}

bool SendAll(int socket, const char* data, qsizetype length)
{
    while (length > 0) {
        const ssize_t sent = send(socket, data, size_t(length), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        length -= sent;
    }
    return true;
}

QByteArray ReadFile(const QString& name)
{
    QFile file(testDataPath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("loopback server lacks its certificate");
    return file.readAll();
}

QSslConfiguration ServerIdentity()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(ReadFile(QStringLiteral("media/loopback-cert.pem"))));
    configuration.setPrivateKey(QSslKey(ReadFile(QStringLiteral("media/loopback-key.pem")), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

// The end of the request's head, or -1 while it has not all arrived.
qsizetype HeadEnd(const QByteArray& request)
{
    const qsizetype end = request.indexOf("\r\n\r\n");
    return end < 0 ? -1 : end + 4;
}

bool IsWhole(const QByteArray& request)
{
    const qsizetype end = HeadEnd(request);
    if (end < 0)
        return false;
    qsizetype length = 0;
    for (const QByteArray& line : request.left(end).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    return request.size() >= end + length;
}

} // namespace

// A client's socket: read and written directly, or through TLS after the server's handshake.
class LoopbackHttpServer::Connection
{
public:
    Connection(int socket, const std::optional<QSslConfiguration>& tls) : m_socket(socket)
    {
        if (!tls)
            return;
        m_tls = std::make_unique<QSslSocket>();
        m_tls->setSslConfiguration(*tls);
        // The copy is the TLS socket's to close; the server closes the one it accepted.
        m_ready = m_tls->setSocketDescriptor(dup(socket));
        if (m_ready) {
            m_tls->startServerEncryption();
            m_ready = m_tls->waitForEncrypted(WriteWaitMs);
        }
    }
    ~Connection()
    {
        if (m_tls && m_tls->state() == QAbstractSocket::ConnectedState) {
            m_tls->disconnectFromHost();
            if (m_tls->state() != QAbstractSocket::UnconnectedState)
                m_tls->waitForDisconnected(ReadWaitMs);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Ready() const { return m_ready; }

    // Appends what arrives in time; false when nothing came or the client hung up.
    bool Receive(QByteArray& data)
    {
        if (m_tls) {
            if (m_tls->bytesAvailable() == 0 && !m_tls->waitForReadyRead(ReadWaitMs))
                return false;
            data += m_tls->readAll();
            return true;
        }
        char buffer[4096];
        if (!WaitReadable(m_socket, ReadWaitMs))
            return false;
        const ssize_t received = recv(m_socket, buffer, sizeof(buffer), 0);
        if (received <= 0)
            return false;
        data.append(buffer, received);
        return true;
    }

    bool Send(const char* data, qsizetype length)
    {
        if (!m_tls)
            return SendAll(m_socket, data, length);
        if (m_tls->write(data, length) != length)
            return false;
        while (m_tls->bytesToWrite() > 0) {
            if (!m_tls->waitForBytesWritten(WriteWaitMs))
                return false;
        }
        return m_tls->state() == QAbstractSocket::ConnectedState;
    }

private:
    int m_socket;
    std::unique_ptr<QSslSocket> m_tls;
    bool m_ready = true;
};

LoopbackHttpServer::LoopbackHttpServer(Transport transport)
{
    if (transport == Transport::Tls)
        m_tls = ServerIdentity();

    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || listen(m_listener, 4) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("loopback server cannot listen");
    m_port = ntohs(address.sin_port);
    // A thread of Qt's own, which the TLS socket's waits need.
    m_thread.reset(QThread::create([this] { Run(); }));
    m_thread->start();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_stop = true;
    m_thread->wait();
    close(m_listener);
}

void LoopbackHttpServer::Serve(const QString& path, Reply reply)
{
    const std::lock_guard lock(m_mutex);
    m_replies[path.toUtf8()] = std::move(reply);
}

void LoopbackHttpServer::Redirect(const QString& path, int status, const QByteArray& location)
{
    const std::lock_guard lock(m_mutex);
    m_replies[path.toUtf8()] = Reply{status};
    m_locations[path.toUtf8()] = location;
}

QString LoopbackHttpServer::CertificateFile()
{
    return testDataPath(QStringLiteral("media/loopback-cert.pem"));
}

QString LoopbackHttpServer::Url(const QString& path) const
{
    return (m_tls ? QStringLiteral("https://") : QStringLiteral("http://")) + HostAndPort() + path;
}

QString LoopbackHttpServer::HostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QList<QByteArray> LoopbackHttpServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

int LoopbackHttpServer::Hits(const QString& path) const
{
    return Count(m_hits, path);
}

int LoopbackHttpServer::RepliesSentWhole(const QString& path) const
{
    return Count(m_whole, path);
}

int LoopbackHttpServer::Count(const std::map<QByteArray, int>& counts, const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = counts.find(path.toUtf8());
    return found == counts.end() ? 0 : found->second;
}

void LoopbackHttpServer::Run()
{
    while (!m_stop) {
        if (!WaitReadable(m_listener, 20))
            continue;
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        {
            Connection connection(client, m_tls);
            if (connection.Ready())
                Answer(connection);
        }
        close(client);
    }
}

void LoopbackHttpServer::Answer(Connection& client)
{
    QByteArray request;
    while (!IsWhole(request) && !m_stop) {
        if (!client.Receive(request))
            return;
    }
    const QByteArray target = request.split(' ').value(1);
    const QByteArray path = target.split('?').value(0);
    Reply reply{404, "not found"};
    QByteArray location;
    {
        const std::lock_guard lock(m_mutex);
        m_requests.append(request);
        ++m_hits[path];
        if (const auto found = m_replies.find(path); found != m_replies.end())
            reply = found->second;
        if (const auto found = m_locations.find(path); found != m_locations.end())
            location = found->second;
    }
    if (!SendReply(client, reply, location))
        return;
    const std::lock_guard lock(m_mutex);
    ++m_whole[path];
}

bool LoopbackHttpServer::SendReply(Connection& client, const Reply& reply, const QByteArray& location)
{
    const QByteArray locationHeader = location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n";
    const QByteArray head = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(reply.status)
                            + " X\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n"
                            + locationHeader + "Content-Length: "
                            + QByteArray::number(reply.announcedLength.value_or(reply.body.size()))
                            + "\r\n\r\n";
    if (!client.Send(head.constData(), head.size()))
        return false;
    if (reply.trickle.count() == 0)
        return client.Send(reply.body.constData(), reply.body.size());
    for (qsizetype i = 0; i < reply.body.size(); ++i) {
        if (m_stop || !client.Send(reply.body.constData() + i, 1))
            return false;
        std::this_thread::sleep_for(reply.trickle);
    }
    return true;
}
