#pragma once

#include "LoopbackHttpServer.h"
#include "media/CurlHandle.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

// A request as the server received it: the request line, the header lines apart from the
// transport's Host line, and the body bytes.
struct RecordedRequest
{
    QByteArray requestLine;
    QByteArray host;
    QList<QByteArray> headers;
    QByteArray body;

    static RecordedRequest From(const QByteArray& raw)
    {
        RecordedRequest request;
        const qsizetype headEnd = raw.indexOf("\r\n\r\n");
        const QList<QByteArray> lines = raw.left(headEnd).split('\n');
        request.requestLine = lines.value(0).chopped(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            if (line.startsWith("Host: "))
                request.host = line.mid(6);
            else
                request.headers.append(line);
        }
        request.body = raw.mid(headEnd + 4);
        return request;
    }

    // The request target, "/path?query".
    QByteArray Target() const { return requestLine.split(' ').value(1); }
};

// A TLS loopback server whose certificate the program trusts while the test runs.
class TlsRequestFixture : public ::testing::Test
{
protected:
    TlsRequestFixture() { CurlHandle::SetTrustedCAFileForTests(LoopbackHttpServer::CertificateFile()); }
    ~TlsRequestFixture() override { CurlHandle::SetTrustedCAFileForTests({}); }

    RecordedRequest OnlyRequest() const
    {
        const QList<QByteArray> requests = server.Requests();
        EXPECT_EQ(requests.size(), 1);
        return RecordedRequest::From(requests.value(0));
    }

    LoopbackHttpServer server{LoopbackHttpServer::Transport::Tls};
};
