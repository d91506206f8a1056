#include "media/CurlHandle.h"

#include "platform/LazyCurl.h"

#include <QFile>

#include <mutex>

namespace {

constexpr long ConnectTimeoutSeconds = 30;

std::mutex& trustMutex()
{
    static std::mutex mutex;
    return mutex;
}

QByteArray& trustedCAFile()
{
    static QByteArray file;
    return file;
}

void InitialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { LazyCurl::curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlHandle::CurlHandle()
{
    InitialiseCurlOnce();
    m_curl = LazyCurl::curl_easy_init();
    if (!m_curl)
        return;
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    SetStallSeconds(DefaultStallSeconds);
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::lock_guard lock(trustMutex());
    if (!trustedCAFile().isEmpty())
        LazyCurl::curl_easy_setopt(m_curl, CURLOPT_CAINFO, trustedCAFile().constData());
}

CurlHandle::~CurlHandle()
{
    if (m_curl)
        LazyCurl::curl_easy_cleanup(m_curl);
}

void CurlHandle::SetStallSeconds(long seconds)
{
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, seconds);
}

void CurlHandle::FetchWebAddress(const QByteArray& address)
{
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_URL, address.constData());
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never steps down from an encrypted address to a plain one, where what the
    // request carries (keys in its query) and the answer could be read or changed on the way.
    const bool encrypted = address.trimmed().toLower().startsWith("https:");
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, encrypted ? "https" : "http,https");
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 1L);
    LazyCurl::curl_easy_setopt(m_curl, CURLOPT_FAILONERROR, 1L);
}

void CurlHandle::SetTrustedCAFileForTests(const QString& file)
{
    const std::lock_guard lock(trustMutex());
    trustedCAFile() = QFile::encodeName(file);
}
