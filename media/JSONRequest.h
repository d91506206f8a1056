#pragma once

#include "media/CHTTPSRequest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The base of web-service clients: requests with any verb, a one-file multipart upload and a
// download to a file. Answers travel in the caller's byte string: the response body on success,
// a readable error text on failure. A derived client says which answers are its service's errors
// and what text replaces them.
class JSONRequest
{
public:
    // Told of a download's progress (bytes received, bytes expected or 0); false stops it.
    using DownloadProgress = std::function<bool(qint64 received, qint64 total)>;

    // The boundary of PostFile's multipart body.
    static constexpr const char* Boundary = "-------765783243527868768";

    JSONRequest() = default;
    virtual ~JSONRequest() = default;
    JSONRequest(const JSONRequest&) = delete;
    JSONRequest& operator=(const JSONRequest&) = delete;

    virtual bool IsErrorResponse(const QByteArray& response) const = 0;
    // The text that replaces an error answer: here the answer itself.
    virtual QString GetErrorMessage(const QByteArray& response) const;
    // Puts the transport's text of a libcurl code into the response; true when it is not empty.
    virtual bool GetErrorText(int code, QByteArray& response) const;
    // Extra header lines are given without line ends. An empty content type sends no
    // Content-Type line; no body sends no Content-Length line and no body bytes.
    virtual int Request(const QString& url, QByteArray& response, const QString& verb, const QString& contentType,
                        const QStringList& extraHeaders = {}, const std::optional<QByteArray>& body = std::nullopt);
    // Uploads the whole file as the single part of a multipart form; the part header (for
    // instance its content disposition) is given without line ends. 9 when the file cannot be read.
    virtual int PostFile(const QString& url, QByteArray& response, const QString& partHeader, const QString& filePath,
                         const QStringList& extraHeaders = {});
    // Downloads an http or https URL into the file: 0, 9 out of memory, 6 for any other failure
    // (then no file is left behind).
    virtual int DownloadFile(const QString& url, const QString& filePath, const DownloadProgress& progress = {});

protected:
    // Reads the answer and replaces a service's error answer by its message, with the result 8.
    int ReadAndCheckResponse(CHTTPSRequest& request, QByteArray& response) const;

private:
    // Step 7 of every request: a failure always leaves a readable text.
    int Finish(int result, const CHTTPSRequest& request, QByteArray& response) const;
};

// The text of zero-terminated UTF-8; empty for null or empty input.
QString Utf8ToCString(const char* text);
// The whole file; false when the path is empty, the file does not exist or cannot be read.
bool ReadFileBytes(const QString& path, QByteArray& bytes);
