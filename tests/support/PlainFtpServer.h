#pragma once

#include "LoopbackPort.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include <poll.h>

// An FTP server on 127.0.0.1 that knows no TLS, as an old or hostile server: it greets, refuses
// "AUTH TLS" with 534 and "AUTH SSL" with 504, would take any user name and password, and
// records every command line it receives, so that a test sees what a client sent in the clear.
// It serves one connection after another on its own thread until it is destroyed.
class PlainFtpServer
{
public:
    PlainFtpServer() : m_listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in bound = LoopbackPort::address(0);
        socklen_t length = sizeof bound;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&bound), sizeof bound) != 0 || listen(m_listener, 4) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
            return;
        m_port = ntohs(bound.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~PlainFtpServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        close(m_listener);
    }
    PlainFtpServer(const PlainFtpServer&) = delete;
    PlainFtpServer& operator=(const PlainFtpServer&) = delete;

    // 0 when no port could be had.
    quint16 Port() const { return m_port; }
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // Every command line received, in order, without its line end.
    QList<QByteArray> Commands() const
    {
        const std::lock_guard lock(m_mutex);
        return m_commands;
    }
    // Whether any command began with the word ("USER", "PASS").
    bool Received(const QByteArray& command) const
    {
        for (const QByteArray& line : Commands()) {
            if (line.split(' ').value(0).toUpper() == command)
                return true;
        }
        return false;
    }

private:
    // Short waits, so that the destructor is never held up for long.
    static constexpr int PollMs = 50;

    void serve()
    {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (poll(&waiting, 1, PollMs) <= 0)
                continue;
            const int client = accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            talk(client);
            close(client);
        }
    }

    void talk(int client)
    {
        reply(client, "220 Plain FTP server ready\r\n");
        QByteArray pending;
        while (!m_stop) {
            pollfd waiting{client, POLLIN, 0};
            if (poll(&waiting, 1, PollMs) <= 0)
                continue;
            char chunk[512];
            const ssize_t read = recv(client, chunk, sizeof chunk, 0);
            if (read <= 0)
                return;
            pending.append(chunk, int(read));
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.endsWith('\r'))
                    line.chop(1);
                {
                    const std::lock_guard lock(m_mutex);
                    m_commands.append(line);
                }
                if (!answer(client, line))
                    return;
            }
        }
    }

    // False once the client has said goodbye.
    static bool answer(int client, const QByteArray& line)
    {
        const QByteArray command = line.split(' ').value(0).toUpper();
        if (line.toUpper() == "AUTH TLS")
            reply(client, "534 TLS is not available here\r\n");
        else if (command == "AUTH")
            reply(client, "504 Security mechanism not understood\r\n");
        else if (command == "USER")
            reply(client, "331 Password required\r\n");
        else if (command == "PASS")
            reply(client, "230 Logged in\r\n");
        else if (command == "QUIT") {
            reply(client, "221 Goodbye\r\n");
            return false;
        } else
            reply(client, "502 Command not implemented\r\n");
        return true;
    }

    static void reply(int client, const char* text) { send(client, text, strlen(text), MSG_NOSIGNAL); }

    int m_listener;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_commands;
    std::thread m_thread;
};
