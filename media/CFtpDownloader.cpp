#include "media/CFtpDownloader.h"

#include "media/CurlHandle.h"
#include "platform/LazyCurl.h"

#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

#include <memory>

static_assert(CFtpDownloader::ResultTooLarge == CURLE_FILESIZE_EXCEEDED);
static_assert(CFtpDownloader::ResultNoTls == CURLE_USE_SSL_FAILED);
static_assert(CFtpDownloader::ResultUntrustedCertificate == CURLE_PEER_FAILED_VERIFICATION);

namespace {
Q_LOGGING_CATEGORY(ftpTrace, "qentar.ftp", QtInfoMsg)

// Shorter than the web handle's: an update server that does not answer soon is not there.
constexpr long FtpConnectTimeoutSeconds = 20;

// "ftp://host/path" with the path's characters percent-encoded, or empty when the host is not
// a plain host (a "user@" or a path in it would change what is asked of whom).
QByteArray fileUrl(const QString& host, const QString& remotePath)
{
    const QUrl server(QStringLiteral("ftp://%1/").arg(host), QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty() || !server.userInfo().isEmpty() || server.path() != QLatin1String("/")
        || server.hasQuery() || server.hasFragment())
        return {};
    return server.toEncoded() + QUrl::toPercentEncoding(remotePath, "/");
}

// The options both requests share beyond the handle's own (which verifies the certificate and
// the host): only FTP, and TLS on the control and the data connection or no transfer at all.
// libcurl asks for TLS before the user name, so a server without it never sees the account.
bool prepare(CURL* curl, const QByteArray& url, const QString& user, const QString& password)
{
    const QByteArray userName = user.toLower().toUtf8();
    const QByteArray secret = password.toUtf8();
    return LazyCurl::curl_easy_setopt(curl, CURLOPT_URL, url.constData()) == CURLE_OK
        && LazyCurl::curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp") == CURLE_OK
        && LazyCurl::curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL)) == CURLE_OK
        && LazyCurl::curl_easy_setopt(curl, CURLOPT_USERNAME, userName.constData()) == CURLE_OK
        && LazyCurl::curl_easy_setopt(curl, CURLOPT_PASSWORD, secret.constData()) == CURLE_OK
        && LazyCurl::curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, FtpConnectTimeoutSeconds) == CURLE_OK;
}

// libcurl fails a certificate of an unknown authority and one made out for another host with the
// same code. The chain's verification result tells them apart: an untrusted chain fails the TLS
// handshake with the reason (self-signed, expired, unknown issuer...), while a trusted chain
// reaches the host check, which leaves the result unfinished (1: libcurl's own check) or names the
// host or address (the TLS library's check).
int verificationFailure(CURL* curl)
{
    constexpr long ChainTrusted = 0;     // X509_V_OK
    constexpr long HostNotChecked = 1;   // what libcurl notes until its host check passes
    constexpr long HostMismatch = 62;    // X509_V_ERR_HOSTNAME_MISMATCH
    constexpr long AddressMismatch = 64; // X509_V_ERR_IP_ADDRESS_MISMATCH
    long chainResult = -1;
    if (LazyCurl::curl_easy_getinfo(curl, CURLINFO_SSL_VERIFYRESULT, &chainResult) != CURLE_OK)
        return CFtpDownloader::ResultUntrustedCertificate;
    const bool hostOnly = chainResult == ChainTrusted || chainResult == HostNotChecked || chainResult == HostMismatch
        || chainResult == AddressMismatch;
    return hostOnly ? CFtpDownloader::ResultWrongHost : CFtpDownloader::ResultUntrustedCertificate;
}

// The size query's answer comes as header lines, which are not wanted.
size_t ignore(char*, size_t size, size_t count, void*)
{
    return size * count;
}
} // namespace

// What the data callback of one download needs.
struct CFtpDownloader::Transfer
{
    Transfer(const QString& path, qint64 limit) : localPath(path), sizeLimit(limit) {}

    QString localPath;
    qint64 sizeLimit;
    qint64 received = 0;
    bool tooLarge = false;
    // Opened at the first block, so that an empty remote file writes nothing.
    std::unique_ptr<QSaveFile> file;
};

int CFtpDownloader::DownloadFile(const QString& remotePath, const QString& localPath)
{
    const QByteArray url = fileUrl(m_hostName, remotePath);
    if (url.isEmpty())
        return CURLE_URL_MALFORMAT;
    const CurlHandle curl;
    if (!curl)
        return CURLE_FAILED_INIT;
    Transfer transfer(localPath, m_sizeLimit);
    CURLcode code = prepare(curl.get(), url, m_userName, m_password) ? CURLE_OK : CURLE_FAILED_INIT;
    if (code == CURLE_OK) {
        LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &CFtpDownloader::onData);
        LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
        if (m_sizeLimit > 0)
            LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_sizeLimit));
        code = LazyCurl::curl_easy_perform(curl.get());
        if (code == CURLE_PEER_FAILED_VERIFICATION)
            code = CURLcode(verificationFailure(curl.get()));
        if (transfer.tooLarge)
            code = CURLE_FILESIZE_EXCEEDED;
    }
    // A partial file is dropped here, never renamed into place: an update must not take it as whole.
    if (code == CURLE_OK && transfer.file && !transfer.file->commit())
        code = CURLE_WRITE_ERROR;
    qCInfo(ftpTrace).noquote() << QStringLiteral("%1 -> %2: %3 (%4)")
                                      .arg(QString::fromUtf8(url), localPath, CurlErrorToString(code))
                                      .arg(int(code));
    return code;
}

qint64 CFtpDownloader::GetRemoteFileSize(const QString& remotePath)
{
    const QByteArray url = fileUrl(m_hostName, remotePath);
    if (url.isEmpty())
        return 0;
    const CurlHandle curl;
    if (!curl || !prepare(curl.get(), url, m_userName, m_password))
        return 0;
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_FILETIME, 1L);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &ignore);
    LazyCurl::curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &ignore);
    curl_off_t size = -1;
    if (LazyCurl::curl_easy_perform(curl.get()) != CURLE_OK
        || LazyCurl::curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK)
        return 0;
    return size < 0 ? 0 : qint64(size);
}

QString CFtpDownloader::CurlErrorToString(int code)
{
    // libcurl says "Requested SSL level failed", which does not tell that nothing was sent.
    if (code == CURLE_USE_SSL_FAILED)
        return QStringLiteral("The server offers no encrypted connection (TLS): nothing was sent to it.");
    // A code libcurl no longer gives itself, so it has no text of its own for it.
    if (code == ResultWrongHost)
        return QStringLiteral("The server's certificate is made out for another host name.");
    return QString::fromUtf8(LazyCurl::curl_easy_strerror(CURLcode(code)));
}

size_t CFtpDownloader::onData(char* data, size_t size, size_t count, void* transfer)
{
    auto* target = static_cast<Transfer*>(transfer);
    if (!target->file) {
        target->file = std::make_unique<QSaveFile>(target->localPath);
        if (!target->file->open(QIODevice::WriteOnly))
            return 0; // libcurl ends the transfer with its write error
    }
    const qint64 length = qint64(size * count);
    target->received += length;
    // A server that announced no size, or a false one, is stopped at the limit.
    if (target->sizeLimit > 0 && target->received > target->sizeLimit) {
        target->tooLarge = true;
        return 0;
    }
    return target->file->write(data, length) == length ? size * count : 0;
}
