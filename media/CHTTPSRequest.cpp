#include "media/CHTTPSRequest.h"

#include "media/CurlHandle.h"
#include "platform/LazyCurl.h"

#include <QList>

namespace {

constexpr qsizetype ReadChunk = 1024;
constexpr long MaxRedirects = 10;

struct UrlDeleter
{
    void operator()(CURLU* url) const { LazyCurl::curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

QByteArray urlPart(CURLU* url, CURLUPart part, unsigned flags = 0)
{
    char* text = nullptr;
    if (LazyCurl::curl_url_get(url, part, &text, flags) != CURLUE_OK)
        return {};
    const QByteArray value(text);
    LazyCurl::curl_free(text);
    return value;
}

// The URL as sent: its own host, port, path and query, always over TLS.
QByteArray secureAddress(CURLU* url)
{
    const QByteArray port = urlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (LazyCurl::curl_url_set(url, CURLUPART_SCHEME, "https", 0) != CURLUE_OK
        || LazyCurl::curl_url_set(url, CURLUPART_PORT, port.constData(), 0) != CURLUE_OK)
        return {};
    return urlPart(url, CURLUPART_URL);
}

// Failures of reading an answer, as opposed to reaching the server or following it elsewhere.
bool IsReadFailure(CURLcode code)
{
    return code == CURLE_PARTIAL_FILE || code == CURLE_RECV_ERROR || code == CURLE_OPERATION_TIMEDOUT
           || code == CURLE_BAD_CONTENT_ENCODING;
}

struct HeaderList
{
    ~HeaderList() { LazyCurl::curl_slist_free_all(list); }
    void Append(const QByteArray& line) { list = LazyCurl::curl_slist_append(list, line.constData()); }
    curl_slist* list = nullptr;
};

} // namespace

CHTTPSRequest::CHTTPSRequest() = default;

CHTTPSRequest::~CHTTPSRequest() = default;

int CHTTPSRequest::Connect(const QString& url)
{
    if (m_curl)
        return WebResult::AlreadyConnected;
    const UrlHandle parsed(LazyCurl::curl_url());
    const QByteArray scheme = parsed && LazyCurl::curl_url_set(parsed.get(), CURLUPART_URL, url.toUtf8().constData(), 0) == CURLUE_OK
                                  ? urlPart(parsed.get(), CURLUPART_SCHEME)
                                  : QByteArray();
    if (scheme != "https" && scheme != "http") {
        m_lastError = CURLE_URL_MALFORMAT;
        return WebResult::BadUrl;
    }
    m_server = QString::fromUtf8(urlPart(parsed.get(), CURLUPART_HOST));
    m_objectPath = QString::fromUtf8(urlPart(parsed.get(), CURLUPART_PATH));
    if (const QByteArray query = urlPart(parsed.get(), CURLUPART_QUERY); !query.isEmpty())
        m_objectPath += QLatin1Char('?') + QString::fromUtf8(query);
    m_address = secureAddress(parsed.get());
    auto curl = std::make_unique<CurlHandle>();
    if (!*curl || m_address.isEmpty()) {
        m_lastError = CURLE_FAILED_INIT;
        return WebResult::TransportFailed;
    }
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_URL, m_address.constData());
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_PROTOCOLS_STR, "https");
    // A redirect to plain http would leave TLS.
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_FOLLOWLOCATION, 1L);
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_MAXREDIRS, MaxRedirects);
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_WRITEFUNCTION, &CHTTPSRequest::OnData);
    LazyCurl::curl_easy_setopt(curl->get(), CURLOPT_WRITEDATA, this);
    m_curl = std::move(curl);
    return WebResult::Success;
}

int CHTTPSRequest::OpenRequest(const QString& verb)
{
    if (!m_curl)
        return WebResult::NotConnected;
    m_verb = verb.toUtf8();
    return WebResult::Success;
}

int CHTTPSRequest::SendRequest(const QByteArray& headers, const std::optional<QByteArray>& body)
{
    if (!m_curl)
        return WebResult::NotConnected;
    CURL* curl = m_curl->get();
    HeaderList lines;
    bool hasContentType = false;
    for (const QByteArray& line : headers.split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        if (trimmed.isEmpty())
            continue;
        hasContentType = hasContentType || trimmed.toLower().startsWith("content-type:");
        lines.Append(trimmed);
    }
    // libcurl's own Accept line, and the form type it gives a body, are not ours to send.
    lines.Append("Accept:");
    if (!hasContentType)
        lines.Append("Content-Type:");
    LazyCurl::curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lines.list);
    if (body) {
        LazyCurl::curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
        LazyCurl::curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->constData());
    }
    if (m_verb == "HEAD")
        LazyCurl::curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    else if (m_verb != (body ? "POST" : "GET"))
        LazyCurl::curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, m_verb.constData());

    m_received.clear();
    const CURLcode code = LazyCurl::curl_easy_perform(curl);
    LazyCurl::curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    if (code == CURLE_OK)
        return WebResult::Success;
    m_lastError = code;
    long status = 0;
    LazyCurl::curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    m_readBroke = status != 0 && IsReadFailure(code);
    return m_readBroke ? WebResult::Success : WebResult::TransportFailed;
}

int CHTTPSRequest::ReadResponse(QByteArray& response)
{
    if (m_readBroke) {
        response = QStringLiteral("Connection read error, code %1, readed data size %2")
                       .arg(m_lastError, 0, 16)
                       .arg(m_received.size())
                       .toUtf8();
        return WebResult::ReadFailed;
    }
    for (qsizetype start = 0; start < m_received.size(); start += ReadChunk) {
        const QByteArray chunk = m_received.mid(start, ReadChunk);
        const qsizetype zero = chunk.indexOf('\0');
        response.append(zero < 0 ? chunk : chunk.left(zero));
    }
    return WebResult::Success;
}

size_t CHTTPSRequest::OnData(char* data, size_t size, size_t count, void* self)
{
    static_cast<CHTTPSRequest*>(self)->m_received.append(data, qsizetype(size * count));
    return size * count;
}
