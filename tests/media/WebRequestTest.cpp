#include "TlsRequestFixture.h"
#include "PipeWithoutWriter.h"
#include "TestData.h"
#include "media/JSONRequest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A client whose service marks its error answers with a leading "FAULT".
class FaultClient : public JSONRequest
{
public:
    bool IsErrorResponse(const QByteArray& response) const override { return response.startsWith("FAULT"); }
};

// A loopback port that refuses connections: bound, never listening.
class RefusingPort
{
public:
    RefusingPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(m_socket); }
    QString Url(const QString& path) const { return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path); }

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

using WebRequestTest = TlsRequestFixture;

TEST_F(WebRequestTest, RequestSendsExactlyTheHeaderBlockAndTheBodyItIsGiven)
{
    struct Case
    {
        const char* verb;
        const char* contentType;
        QStringList extraHeaders;
        std::optional<QByteArray> body;
        QList<QByteArray> headers;
    };
    const Case cases[] = {
        {"GET", "application/json", {}, std::nullopt, {"Content-Type: application/json"}},
        {"POST", "", {}, QByteArray("abc"), {"Content-Length: 3"}},
        {"POST", "text/plain", {}, std::nullopt, {"Content-Type: text/plain"}},
        {"PUT",
         "application/json",
         {QStringLiteral("X-Trace: 1"), QStringLiteral("X-Other: two")},
         QByteArray(),
         {"Content-Type: application/json", "X-Trace: 1", "X-Other: two", "Content-Length: 0"}},
        {"DELETE", "", {QStringLiteral("X-Only: yes")}, std::nullopt, {"X-Only: yes"}},
    };
    server.Serve(QStringLiteral("/api"), {200, "{}"});
    FaultClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        QByteArray response = "stale";
        EXPECT_EQ(client.Request(server.Url(QStringLiteral("/api?x=1")), response, QString::fromLatin1(c.verb),
                                 QString::fromLatin1(c.contentType), c.extraHeaders, c.body),
                  0);
        EXPECT_EQ(response, "{}");
        const RecordedRequest request = RecordedRequest::From(server.Requests().constLast());
        EXPECT_EQ(request.requestLine, QByteArray(c.verb) + " /api?x=1 HTTP/1.0");
        EXPECT_EQ(request.host, server.HostAndPort().toLatin1());
        EXPECT_EQ(request.headers, c.headers);
        EXPECT_EQ(request.body, c.body.value_or(QByteArray()));
    }
}

TEST_F(WebRequestTest, PostFileSendsTheFileAsTheOnlyPartOfAMultipartBody)
{
    const QTemporaryDir folder;
    const QString file = writeFileBytes(folder.path(), QStringLiteral("three.bin"), QByteArray("x\0z", 3));
    server.Serve(QStringLiteral("/upload"), {200, "stored"});
    FaultClient client;
    QByteArray response;
    EXPECT_EQ(client.PostFile(server.Url(QStringLiteral("/upload")), response,
                              QStringLiteral("Content-Disposition: form-data; name=\"file\"; filename=\"three.bin\""), file,
                              {QStringLiteral("X-Api: 7")}),
              0);
    EXPECT_EQ(response, "stored");
    const QByteArray body = QByteArray("\r\n"
                                       "---------765783243527868768\r\n"
                                       "Content-Disposition: form-data; name=\"file\"; filename=\"three.bin\"\r\n"
                                       "\r\n")
                            + QByteArray("x\0z", 3)
                            + "\r\n"
                              "---------765783243527868768--\r\n"
                              "\r\n";
    const RecordedRequest request = OnlyRequest();
    EXPECT_EQ(request.requestLine, "POST /upload HTTP/1.0");
    EXPECT_EQ(request.headers, (QList<QByteArray>{"X-Api: 7",
                                                  "Content-Type:multipart/form-data; boundary=-------765783243527868768",
                                                  "Content-Length:" + QByteArray::number(body.size())}));
    EXPECT_EQ(request.body, body);
}

TEST_F(WebRequestTest, PostFileOfAFileThatCannotBeReadSendsNothing)
{
    FaultClient client;
    QByteArray response;
    EXPECT_EQ(client.PostFile(server.Url(QStringLiteral("/upload")), response, QStringLiteral("X: y"),
                              QDir::temp().filePath(QStringLiteral("no-such-upload.bin"))),
              9);
    EXPECT_FALSE(response.isEmpty());
    EXPECT_TRUE(server.Requests().isEmpty());

    // A pipe would hold the upload until some program wrote to it.
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("upload.bin"), [&](const QString& pipe) {
        EXPECT_EQ(client.PostFile(server.Url(QStringLiteral("/upload")), response, QStringLiteral("X: y"), pipe), 9);
    }));
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(WebRequestTest, AZeroByteEndsWhatIsKeptOfIts1024ByteChunk)
{
    const QByteArray first = QByteArray(10, 'a') + '\0' + QByteArray(1013, 'b');
    const QByteArray second(1024, 'c');
    const QByteArray third("d\0e", 3);
    server.Serve(QStringLiteral("/zero"), {200, first + second + third});
    FaultClient client;
    QByteArray response;
    EXPECT_EQ(client.Request(server.Url(QStringLiteral("/zero")), response, QStringLiteral("GET"), {}), 0);
    EXPECT_EQ(response, QByteArray(10, 'a') + second + "d");
}

TEST_F(WebRequestTest, FailuresGiveTheirCodeAndAlwaysAReadableText)
{
    RefusingPort refusing;
    server.Serve(QStringLiteral("/fault"), {500, "FAULT: disk full"});
    server.Serve(QStringLiteral("/cut"), {200, "0123456789", {}, 100});
    struct Case
    {
        QString url;
        int code;
        QByteArray text; // empty: any text
    };
    const Case cases[] = {
        {QStringLiteral("not a url"), 10, "URL using bad/illegal format or missing URL"},
        {QStringLiteral("ftp://127.0.0.1/file"), 10, "URL using bad/illegal format or missing URL"},
        {refusing.Url(QStringLiteral("/x")), 6, "Couldn't connect to server"},
        {server.Url(QStringLiteral("/fault")), 8, "FAULT: disk full"},
        {server.Url(QStringLiteral("/cut")), 17, {}},
    };
    FaultClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        QByteArray response = "stale";
        EXPECT_EQ(client.Request(c.url, response, QStringLiteral("GET"), QStringLiteral("application/json")), c.code);
        if (c.text.isEmpty())
            EXPECT_TRUE(response.startsWith("Connection read error, code ")) << response.constData();
        else
            EXPECT_EQ(response, c.text);
    }
    EXPECT_TRUE(QByteArray(RecordedRequest::From(server.Requests().constLast()).requestLine).startsWith("GET /cut"));
}

TEST_F(WebRequestTest, AServerWhoseCertificateIsNotTrustedIsNeverSentTheRequest)
{
    // The system's authorities, as the program has them.
    CurlHandle::SetTrustedCAFileForTests({});
    server.Serve(QStringLiteral("/x"), {200, "secret"});
    FaultClient client;
    QByteArray response;
    EXPECT_EQ(client.Request(server.Url(QStringLiteral("/x")), response, QStringLiteral("GET"), {}), 6);
    EXPECT_NE(response, "secret");
    EXPECT_FALSE(response.isEmpty());
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(WebRequestTest, AnHttpUrlIsStillRequestedOverTls)
{
    server.Serve(QStringLiteral("/x"), {200, "over tls"});
    FaultClient client;
    QByteArray response;
    QString url = server.Url(QStringLiteral("/x"));
    url.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    EXPECT_EQ(client.Request(url, response, QStringLiteral("GET"), {}), 0);
    EXPECT_EQ(response, "over tls");
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWhileTheyStayOnTls)
{
    LoopbackHttpServer plain;
    plain.Serve(QStringLiteral("/leak"), {200, "plain"});
    server.Serve(QStringLiteral("/there"), {200, "arrived"});
    server.Redirect(QStringLiteral("/here"), 302, server.Url(QStringLiteral("/there")).toUtf8());
    server.Redirect(QStringLiteral("/away"), 302, plain.Url(QStringLiteral("/leak")).toUtf8());
    FaultClient client;
    QByteArray response;
    EXPECT_EQ(client.Request(server.Url(QStringLiteral("/here")), response, QStringLiteral("GET"), {}), 0);
    EXPECT_EQ(response, "arrived");
    EXPECT_EQ(client.Request(server.Url(QStringLiteral("/away")), response, QStringLiteral("GET"), {}), 6);
    EXPECT_FALSE(response.isEmpty());
    EXPECT_EQ(plain.Hits(QStringLiteral("/leak")), 0);
}

TEST_F(WebRequestTest, AnExchangeRunsInItsOrder)
{
    CHTTPSRequest request;
    QByteArray response;
    EXPECT_EQ(request.OpenRequest(QStringLiteral("GET")), 18);
    EXPECT_EQ(request.SendRequest({}, std::nullopt), 18);
    EXPECT_EQ(request.Connect(server.Url(QStringLiteral("/path?q=1"))), 0);
    EXPECT_EQ(request.GetServer(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(request.GetObjectPath(), QStringLiteral("/path?q=1"));
    EXPECT_EQ(request.Connect(server.Url(QStringLiteral("/other"))), 19);
    EXPECT_EQ(request.OpenRequest(QStringLiteral("GET")), 0);
    EXPECT_EQ(request.SendRequest({}, std::nullopt), 0);
    EXPECT_EQ(request.ReadResponse(response), 0);
    EXPECT_EQ(response, "not found");
    EXPECT_EQ(OnlyRequest().requestLine, "GET /path?q=1 HTTP/1.0");
}

TEST_F(WebRequestTest, DownloadFileKeepsOnlyWholeDownloads)
{
    const QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("picture.bin"));
    const QByteArray bytes = QByteArray(5000, 'p') + QByteArray("\0end", 4);
    server.Serve(QStringLiteral("/picture"), {200, bytes});
    server.Serve(QStringLiteral("/cut"), {200, "0123456789", {}, 100});
    FaultClient client;
    qint64 reported = 0;
    EXPECT_EQ(client.DownloadFile(server.Url(QStringLiteral("/picture")), target,
                                  [&](qint64 received, qint64) {
                                      reported = received;
                                      return true;
                                  }),
              0);
    EXPECT_EQ(fileBytes(target), bytes);
    EXPECT_GT(reported, 0);

    struct Case
    {
        QString url;
        JSONRequest::DownloadProgress progress;
    };
    const Case failures[] = {
        {server.Url(QStringLiteral("/missing")), {}},
        {server.Url(QStringLiteral("/cut")), {}},
        {server.Url(QStringLiteral("/picture")), [](qint64, qint64) { return false; }},
        {QStringLiteral("file://") + target, {}},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.url.toStdString());
        const QString other = QDir(folder.path()).filePath(QStringLiteral("other.bin"));
        EXPECT_EQ(client.DownloadFile(c.url, other, c.progress), 6);
        EXPECT_FALSE(QFile::exists(other));
    }
}

TEST(WebRequestHelpersTest, ReadFileBytesAndUtf8ToCString)
{
    const QTemporaryDir folder;
    const QString file = writeFileBytes(folder.path(), QStringLiteral("a.bin"), QByteArray("a\0b", 3));
    QByteArray bytes = "kept";
    EXPECT_FALSE(ReadFileBytes({}, bytes));
    EXPECT_FALSE(ReadFileBytes(QDir(folder.path()).filePath(QStringLiteral("none")), bytes));
    EXPECT_EQ(bytes, "kept");
    EXPECT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, QByteArray("a\0b", 3));

    EXPECT_TRUE(Utf8ToCString(nullptr).isEmpty());
    EXPECT_TRUE(Utf8ToCString("").isEmpty());
    EXPECT_EQ(Utf8ToCString("Gr\xc3\xbcn"), QStringLiteral("Gr\u00fcn"));
}

} // namespace
