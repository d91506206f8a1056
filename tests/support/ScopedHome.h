#pragma once

#include <QByteArray>
#include <QString>

// Points HOME at a test's own folder for the object's life, so the users' folders that a
// log-on creates never land in the real home.
class ScopedHome
{
public:
    explicit ScopedHome(const QString& home)
        : m_previous(qgetenv("HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
    }
    ~ScopedHome() { qputenv("HOME", m_previous); }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    QByteArray m_previous;
};
