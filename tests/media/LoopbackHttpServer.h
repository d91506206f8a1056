#pragma once

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// A one-connection-at-a-time HTTP server on 127.0.0.1 for download and request tests, plain or
// over TLS with the tests' own certificate (tests/data/media/loopback-cert.pem, made by
// make-test-cert.sh beside it). Replies are chosen by the path without its query; unknown paths
// answer 404. Every request's raw bytes, body included, are kept.
class LoopbackHttpServer
{
public:
    enum class Transport { Plain, Tls };

    struct Reply
    {
        Reply(int status = 200, QByteArray body = {}, std::chrono::milliseconds trickle = {},
              std::optional<qsizetype> announcedLength = {})
            : status(status), body(std::move(body)), trickle(trickle), announcedLength(announcedLength)
        {
        }

        int status;
        QByteArray body;
        // Sends the body one byte at a time with this pause, to keep a client busy.
        std::chrono::milliseconds trickle;
        // The Content-Length announced, when not the body's: a larger one makes a cut answer.
        std::optional<qsizetype> announcedLength;
    };

    explicit LoopbackHttpServer(Transport transport = Transport::Plain);
    ~LoopbackHttpServer();

    // The certificate a TLS server shows, to be trusted by the client under test.
    static QString CertificateFile();

    void Serve(const QString& path, Reply reply);
    // Answers the path with the status and a Location header, and no body.
    void Redirect(const QString& path, int status, const QByteArray& location);
    QString Url(const QString& path) const;
    // "127.0.0.1:port"
    QString HostAndPort() const;
    int Hits(const QString& path) const;
    // Replies to the path whose last byte was sent before the client hung up.
    int RepliesSentWhole(const QString& path) const;
    // The raw bytes of every request received whole, in order.
    QList<QByteArray> Requests() const;

private:
    class Connection;

    void Run();
    void Answer(Connection& client);
    // False when the client hung up (or the server stopped) before the last byte.
    bool SendReply(Connection& client, const Reply& reply, const QByteArray& location);
    int Count(const std::map<QByteArray, int>& counts, const QString& path) const;

    int m_listener = -1;
    quint16 m_port = 0;
    std::optional<QSslConfiguration> m_tls;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    std::map<QByteArray, Reply> m_replies;
    std::map<QByteArray, QByteArray> m_locations;
    std::map<QByteArray, int> m_hits;
    std::map<QByteArray, int> m_whole;
    QList<QByteArray> m_requests;
    std::unique_ptr<QThread> m_thread;
};
