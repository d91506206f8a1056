#pragma once

#include <QLocale>
#include <QString>

#include <clocale>
#include <string>

// Puts the process in a user's locale for one test, as the application takes it from the
// environment (the C library's and Qt's default), and puts the previous ones back. Files the
// program writes must not notice. IsActive() is false where the machine lacks the locale.
class ScopedUserLocale
{
public:
    explicit ScopedUserLocale(const char* name)
        : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        m_active = std::setlocale(LC_ALL, name) != nullptr;
        if (m_active)
            QLocale::setDefault(QLocale(QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0)));
    }
    ~ScopedUserLocale()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        QLocale::setDefault(m_qtPrevious);
    }
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

    bool IsActive() const { return m_active; }

private:
    std::string m_previous;
    QLocale m_qtPrevious;
    bool m_active = false;
};
