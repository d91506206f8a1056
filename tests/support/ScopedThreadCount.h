#pragma once

#include <QThreadPool>

// Limits the global thread pool for one scope and restores its previous limit.
class ScopedThreadCount
{
public:
    explicit ScopedThreadCount(int threads) : m_previous(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~ScopedThreadCount() { QThreadPool::globalInstance()->setMaxThreadCount(m_previous); }
    ScopedThreadCount(const ScopedThreadCount&) = delete;
    ScopedThreadCount& operator=(const ScopedThreadCount&) = delete;

private:
    int m_previous;
};
