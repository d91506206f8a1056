#pragma once

#include <QString>

typedef void CURL;

// One libcurl easy handle with what every web transfer of the program shares: libcurl's global
// state set up once per process (and never cleaned up), no signals, bounded connect and stall
// times, and certificate and host checks always on.
class CurlHandle
{
public:
    // A transfer that delivers nothing this long is given up, so one dead host cannot hold the
    // caller for ever.
    static constexpr long DefaultStallSeconds = 60;

    CurlHandle();
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    // Null when libcurl could not make a handle (out of memory).
    CURL* get() const { return m_curl; }
    explicit operator bool() const { return m_curl != nullptr; }

    void SetStallSeconds(long seconds);
    // Fetches the address, following redirects to web addresses only, and from an https address
    // to https addresses only; an HTTP error status fails the transfer. The address must outlive
    // the transfer.
    void FetchWebAddress(const QByteArray& address);

    // The certificate file that replaces the system's trusted authorities; empty restores them.
    // Tests trust their loopback server's own certificate through it; the program never sets it.
    static void SetTrustedCAFileForTests(const QString& file);

private:
    CURL* m_curl;
};
