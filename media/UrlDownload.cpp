#include "media/UrlDownload.h"

#include "media/CurlHandle.h"
#include "platform/LazyCurl.h"

namespace {

constexpr qsizetype Chunk = 65535;

} // namespace

UrlDownload::UrlDownload(qsizetype limit) : m_limit(limit), m_stallSeconds(CurlHandle::DefaultStallSeconds)
{
}

UrlDownload::Result UrlDownload::Fetch(const QString& url, QByteArray& bytes)
{
    CurlHandle curl;
    if (!curl)
        return Result::Failed;
    bytes.clear();
    bytes.reserve(m_limit + 1024);
    m_target = &bytes;
    m_tooLarge = false;

    const QByteArray address = url.toUtf8();
    curl.FetchWebAddress(address);
    curl.SetStallSeconds(m_stallSeconds);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, long(Chunk));
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &UrlDownload::OnData);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, this);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &UrlDownload::OnProgress);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, this);

    const CURLcode code = LazyCurl::curl_easy_perform(curl.get());
    m_target = nullptr;
    if (code == CURLE_OK)
        return Result::Complete;
    if (m_tooLarge)
        return Result::TooLarge;
    return code == CURLE_ABORTED_BY_CALLBACK ? Result::Aborted : Result::Failed;
}

int UrlDownload::OnProgress(void* self, qint64, qint64, qint64, qint64)
{
    return static_cast<UrlDownload*>(self)->m_abort ? 1 : 0;
}

size_t UrlDownload::OnData(char* data, size_t size, size_t count, void* self)
{
    auto* download = static_cast<UrlDownload*>(self);
    const qsizetype length = qsizetype(size * count);
    // A picture of the limit's size or more is refused whole rather than cut.
    if (download->m_target->size() + length >= download->m_limit) {
        download->m_tooLarge = true;
        return 0;
    }
    download->m_target->append(data, length);
    return size * count;
}
