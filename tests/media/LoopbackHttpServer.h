#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

// A one-connection-at-a-time HTTP server on 127.0.0.1 for download tests. Unknown paths answer 404.
class LoopbackHttpServer
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        // Sends the body one byte at a time with this pause, to keep a client busy.
        std::chrono::milliseconds trickle{0};
        // Announces one byte more than the body and hangs up after the body, as a connection
        // that breaks does.
        bool cut = false;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void Serve(const QString& path, Reply reply);
    // Answers the path with the status and a Location header, and no body.
    void Redirect(const QString& path, int status, const QByteArray& location);
    QString Url(const QString& path) const;
    quint16 Port() const { return m_port; }
    // Every connection accepted, whatever the client said on it.
    int Connections() const;
    int Hits(const QString& path) const;
    // Replies to the path whose last byte was sent before the client hung up.
    int RepliesSentWhole(const QString& path) const;

private:
    void Run();
    void Answer(int client);
    // False when the client hung up (or the server stopped) before the last byte.
    bool SendReply(int client, const Reply& reply, const QByteArray& location);
    int Count(const std::map<QByteArray, int>& counts, const QString& path) const;

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    std::map<QByteArray, Reply> m_replies;
    std::map<QByteArray, QByteArray> m_locations;
    std::map<QByteArray, int> m_hits;
    std::map<QByteArray, int> m_whole;
    int m_connections = 0;
    std::thread m_thread;
};
