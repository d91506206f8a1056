#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

// Reads an http or https URL into memory within a byte limit, following redirects to http and
// https only. Abort() may be called from any thread: a transfer in progress ends at its next
// progress report.
class UrlDownload
{
public:
    enum class Result { Complete, Failed, TooLarge, Aborted };

    explicit UrlDownload(qsizetype limit);

    // `bytes` holds what was read; it is complete only with Result::Complete.
    Result Fetch(const QString& url, QByteArray& bytes);

    void Abort() { m_abort = true; }
    void ClearAbort() { m_abort = false; }
    qsizetype Limit() const { return m_limit; }
    // A transfer that delivers nothing this long is given up (60 s unless set).
    void SetStallSeconds(long seconds) { m_stallSeconds = seconds; }

private:
    static int OnProgress(void* self, qint64, qint64, qint64, qint64);
    static size_t OnData(char* data, size_t size, size_t count, void* self);

    const qsizetype m_limit;
    long m_stallSeconds;
    std::atomic<bool> m_abort = false;
    QByteArray* m_target = nullptr;
    bool m_tooLarge = false;
};
