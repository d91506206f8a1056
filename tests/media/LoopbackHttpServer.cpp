#include "LoopbackHttpServer.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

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

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || listen(m_listener, 4) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("loopback server cannot listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&LoopbackHttpServer::Run, this);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_stop = true;
    m_thread.join();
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
    m_replies[path.toUtf8()] = Reply{status, {}, {}, false};
    m_locations[path.toUtf8()] = location;
}

QString LoopbackHttpServer::Url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

int LoopbackHttpServer::Hits(const QString& path) const
{
    return Count(m_hits, path);
}

int LoopbackHttpServer::Connections() const
{
    const std::lock_guard lock(m_mutex);
    return m_connections;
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
            const std::lock_guard lock(m_mutex);
            ++m_connections;
        }
        Answer(client);
        close(client);
    }
}

void LoopbackHttpServer::Answer(int client)
{
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n") && !m_stop && WaitReadable(client, 2000)) {
        const ssize_t received = recv(client, buffer, sizeof(buffer), 0);
        if (received <= 0)
            return;
        request.append(buffer, received);
    }
    const QByteArray path = request.split(' ').value(1);
    Reply reply{404, "not found", {}, false};
    QByteArray location;
    {
        const std::lock_guard lock(m_mutex);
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

bool LoopbackHttpServer::SendReply(int client, const Reply& reply, const QByteArray& location)
{
    const QByteArray locationHeader = location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n";
    const QByteArray head = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(reply.status)
                            + " X\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n"
                            + locationHeader + "Content-Length: " + QByteArray::number(reply.body.size() + (reply.cut ? 1 : 0))
                            + "\r\n\r\n";
    if (!SendAll(client, head.constData(), head.size()))
        return false;
    if (reply.trickle.count() == 0)
        return SendAll(client, reply.body.constData(), reply.body.size());
    for (qsizetype i = 0; i < reply.body.size(); ++i) {
        if (m_stop || !SendAll(client, reply.body.constData() + i, 1))
            return false;
        std::this_thread::sleep_for(reply.trickle);
    }
    return true;
}
