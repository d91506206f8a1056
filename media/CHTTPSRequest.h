#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class CurlHandle;

// Result codes of the web requests: 0 is success; the response text says what went wrong.
namespace WebResult {
constexpr int Success = 0;
constexpr int KeyOrEngineMissing = 1;
constexpr int InvalidQuery = 3;
constexpr int TransportFailed = 6;
constexpr int ErrorAnswer = 8;
constexpr int OutOfMemory = 9;
constexpr int BadUrl = 10;
constexpr int ReadFailed = 17;
constexpr int NotConnected = 18;
constexpr int AlreadyConnected = 19;
} // namespace WebResult

// One HTTPS exchange, used for a single request and then destroyed: Connect, OpenRequest,
// SendRequest, ReadResponse. Every request speaks HTTP/1.0 over TLS, whatever the URL's scheme
// (an http URL keeps its port, 80 by default), with certificate and host checks on; redirects
// are followed to https URLs only. The URL is never traced, since it may carry a key.
class CHTTPSRequest
{
public:
    CHTTPSRequest();
    ~CHTTPSRequest();
    CHTTPSRequest(const CHTTPSRequest&) = delete;
    CHTTPSRequest& operator=(const CHTTPSRequest&) = delete;

    // 19 when already connected, 10 for a URL that does not parse or is neither http nor https,
    // 6 when no transfer can be set up, else 0.
    int Connect(const QString& url);
    // 18 before Connect, else 0.
    int OpenRequest(const QString& verb);
    // Sends the header block ("Name: value\r\n" lines) and the body, if any, and receives the
    // answer: 18 before Connect, 6 when no answer came, else 0.
    int SendRequest(const QByteArray& headers, const std::optional<QByteArray>& body);
    // The answer's body, read in chunks of 1024 bytes of which a zero byte ends what is kept;
    // 17, with a read-error text as the response, when the answer broke off.
    int ReadResponse(QByteArray& response);

    QString GetServer() const { return m_server; }
    QString GetObjectPath() const { return m_objectPath; }
    // The transport's code of the last step that failed (a libcurl code), 0 when none did.
    int GetLastError() const { return m_lastError; }

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);

    QString m_objectPath;
    QString m_server;
    QByteArray m_address;
    QByteArray m_verb;
    std::unique_ptr<CurlHandle> m_curl;
    QByteArray m_received;
    int m_lastError = 0;
    bool m_readBroke = false;
};
