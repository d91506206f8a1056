#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The failure of an SQL operation: SQLite's result code (or the wrapper's own code) and a
// message of the form "<code name>[<code>]: <text>".
class CppSQLite3Exception : public std::exception
{
public:
    // Code of the wrapper's own errors ("Database not open", "Null Virtual Machine pointer"...).
    static constexpr int CPPSQLITE_ERROR = 1000;

    CppSQLite3Exception(int errorCode, const QString& text);

    int errorCode() const { return m_code; }
    const QString& errorMessage() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    // The text of the SQL error box: the code, what was being done, and the message.
    QString displayText(const QString& context) const;

    // "SQLITE_ERROR", "SQLITE_CORRUPT", ... for a primary result code.
    static QString errorCodeAsString(int errorCode);

private:
    int m_code;
    QString m_message;
    QByteArray m_utf8;
};
