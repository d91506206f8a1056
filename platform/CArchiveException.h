#pragma once

#include <QString>

#include <exception>
#include <string>

// Failure of an archive read or write. The cause numbers are fixed: callers test them
// and stored texts quote them (2 = write to a loading archive).
class CArchiveException : public std::exception
{
public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,  // write to an archive opened for loading
        endOfFile = 3, // read past the end, or a count larger than what is left
        writeOnly = 4, // read from an archive opened for storing
        badIndex = 5,  // reference to a class or object that was not read before
        badClass = 6,  // unknown, unexpected or not creatable class
        badSchema = 7, // stored schema differs from the class's and the class is not versionable
    };

    explicit CArchiveException(Cause cause, const QString& fileName = {}, const QString& detail = {});

    Cause cause() const { return m_cause; }
    const QString& fileName() const { return m_fileName; }
    // One line for a message box or a log: what went wrong, where, and the detail.
    const QString& message() const { return m_message; }
    // The detail alone: what the reader found, without the cause and the file.
    const QString& detail() const { return m_detail; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    Cause m_cause;
    QString m_fileName;
    QString m_detail;
    QString m_message;
    std::string m_what;
};
