#pragma once

#include <QString>
#include <QtGlobal>

// Fetches one file at a time from an FTP server into a local file, on the caller's thread.
// The server's host (with ":port" when not 21), the account's user name and its password are
// set before the first download. The connection must be encrypted (TLS) with a certificate the
// system trusts for that host: a server that offers no TLS is told nothing, neither the user
// name nor the password. The password is never written to a trace or an error text.
class CFtpDownloader
{
public:
    // The results of DownloadFile that callers tell apart (libcurl's codes).
    static constexpr int ResultTooLarge = 63;
    static constexpr int ResultNoTls = 64;
    // The server's certificate is not trusted (60), or is trusted but made out for another host
    // name than the one given (51: libcurl reports both as 60, the download tells them apart).
    static constexpr int ResultUntrustedCertificate = 60;
    static constexpr int ResultWrongHost = 51;

    void SetHostName(const QString& host) { m_hostName = host; }
    void SetUserName(const QString& user) { m_userName = user; }
    void SetPassword(const QString& password) { m_password = password; }
    // A file of more bytes than this is not taken (0: no limit); the transfer stops as soon as
    // the server announces or sends more.
    void SetSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }

    // libcurl's result code: 0 when the file arrived whole, 2 when no libcurl handle could be
    // made, 3 for a host that is not one, 64 for a server without TLS, 63 for a file beyond the
    // size limit, 60 or 51 for a certificate that is not trusted or not the host's. The local file is replaced only by a whole file: on
    // failure a file already there stays as it was, and none is created. An empty remote file
    // writes nothing.
    int DownloadFile(const QString& remotePath, const QString& localPath);
    // The size the server reports, 0 when it cannot be asked.
    qint64 GetRemoteFileSize(const QString& remotePath);

    // libcurl's text for the code, or ours where libcurl's would not tell the user what happened.
    static QString CurlErrorToString(int code);

private:
    struct Transfer;
    static size_t onData(char* data, size_t size, size_t count, void* transfer);

    QString m_userName;
    QString m_password;
    QString m_hostName;
    qint64 m_sizeLimit = 0;
};
