#pragma once

#include <QString>

#include <exception>
#include <string>

// A file that could not be opened, written or committed, with the system's reason.
class CFileException : public std::exception
{
public:
    CFileException(const QString& fileName, const QString& reason)
        : m_fileName(fileName)
        , m_reason(reason)
        , m_what(reason.toStdString())
    {
    }

    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // The reason with the file it concerns.
    QString message() const { return QStringLiteral("%1: %2").arg(m_fileName, m_reason); }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_fileName;
    QString m_reason;
    std::string m_what;
};
