#include "media/JSONRequest.h"
#include "platform/OpenRegularFile.h"

#include "media/CurlHandle.h"
#include "platform/LazyCurl.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QByteArray headerLines(const QStringList& lines)
{
    QByteArray block;
    for (const QString& line : lines)
        block += line.toUtf8() + "\r\n";
    return block;
}

struct DownloadTarget
{
    QSaveFile* file;
    const JSONRequest::DownloadProgress* progress;
};

size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    const qint64 length = qint64(size * count);
    return static_cast<DownloadTarget*>(target)->file->write(data, length) == length ? size * count : 0;
}

int reportProgress(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    const JSONRequest::DownloadProgress& progress = *static_cast<DownloadTarget*>(target)->progress;
    return progress(received, total) ? 0 : 1;
}

} // namespace

QString JSONRequest::GetErrorMessage(const QByteArray& response) const
{
    return QString::fromUtf8(response);
}

bool JSONRequest::GetErrorText(int code, QByteArray& response) const
{
    response = LazyCurl::curl_easy_strerror(CURLcode(code));
    return !response.isEmpty();
}

int JSONRequest::Request(const QString& url, QByteArray& response, const QString& verb, const QString& contentType,
                         const QStringList& extraHeaders, const std::optional<QByteArray>& body)
{
    response.clear();
    CHTTPSRequest request;
    int result = request.Connect(url);
    if (result == WebResult::Success)
        result = request.OpenRequest(verb);
    if (result == WebResult::Success) {
        QByteArray headers;
        if (!contentType.isEmpty())
            headers += "Content-Type: " + contentType.toUtf8() + "\r\n";
        headers += headerLines(extraHeaders);
        if (body)
            headers += "Content-Length: " + QByteArray::number(body->size()) + "\r\n";
        result = request.SendRequest(headers, body);
    }
    if (result == WebResult::Success)
        result = ReadAndCheckResponse(request, response);
    return Finish(result, request, response);
}

int JSONRequest::PostFile(const QString& url, QByteArray& response, const QString& partHeader, const QString& filePath,
                          const QStringList& extraHeaders)
{
    response.clear();
    CHTTPSRequest request;
    int result = request.Connect(url);
    if (result == WebResult::Success)
        result = request.OpenRequest(QStringLiteral("POST"));
    if (result != WebResult::Success)
        return Finish(result, request, response);
    QByteArray file;
    if (!ReadFileBytes(filePath, file)) {
        GetErrorText(CURLE_READ_ERROR, response);
        return WebResult::OutOfMemory;
    }
    const QByteArray body = QByteArray("\r\n--") + Boundary + "\r\n" + partHeader.toUtf8() + "\r\n\r\n" + file
                            + "\r\n--" + Boundary + "--\r\n\r\n";
    // Unlike the lines of Request, these two have no blank after the colon.
    const QByteArray headers = headerLines(extraHeaders) + "Content-Type:multipart/form-data; boundary=" + Boundary
                               + "\r\nContent-Length:" + QByteArray::number(body.size()) + "\r\n";
    result = request.SendRequest(headers, body);
    if (result == WebResult::Success)
        result = ReadAndCheckResponse(request, response);
    return Finish(result, request, response);
}

int JSONRequest::DownloadFile(const QString& url, const QString& filePath, const DownloadProgress& progress)
{
    CurlHandle curl;
    if (!curl)
        return WebResult::OutOfMemory;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return WebResult::TransportFailed;
    DownloadTarget target{&file, &progress};
    const QByteArray address = url.toUtf8();
    curl.FetchWebAddress(address);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &writeToFile);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &target);
    if (progress) {
        LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
        LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &reportProgress);
        LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &target);
    }
    const CURLcode code = LazyCurl::curl_easy_perform(curl.get());
    if (code == CURLE_OUT_OF_MEMORY)
        return WebResult::OutOfMemory;
    // Only a whole download replaces the file.
    return code == CURLE_OK && file.commit() ? WebResult::Success : WebResult::TransportFailed;
}

int JSONRequest::ReadAndCheckResponse(CHTTPSRequest& request, QByteArray& response) const
{
    const int result = request.ReadResponse(response);
    if (result != WebResult::Success)
        return result;
    if (!IsErrorResponse(response))
        return WebResult::Success;
    response = GetErrorMessage(response).toUtf8();
    return WebResult::ErrorAnswer;
}

int JSONRequest::Finish(int result, const CHTTPSRequest& request, QByteArray& response) const
{
    if (result != WebResult::Success && response.isEmpty())
        GetErrorText(request.GetLastError(), response);
    return result;
}

QString Utf8ToCString(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

bool ReadFileBytes(const QString& path, QByteArray& bytes)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return false;
    bytes = file.readAll();
    return bytes.size() == file.size();
}
