#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>

// A failure reported by the Firebird client (or by the wrapper's own checks): the
// client's message text, narrow as the client gives it.
class FirebirdException : public std::exception
{
public:
    // What ended the call: the client, or a bound the program sets on what a database may cost.
    enum class Cause
    {
        Client,
        // A statement outlasted the attachment's time limit and was cancelled.
        TimeLimit,
        // A query gave more rows than its allowance.
        RowLimit,
    };

    explicit FirebirdException(const QByteArray& message, Cause cause = Cause::Client);

    Cause cause() const { return m_cause; }

    const QByteArray& message() const { return m_message; }
    const char* what() const noexcept override { return m_message.constData(); }
    // The message as a user reads it: file names in it are quoted in the file system's
    // encoding (UTF-8), the rest is plain ASCII.
    QString text() const;

    // Throws with the client's messages of a status vector when it holds an error.
    static void throwOnError(const intptr_t* status);

private:
    QByteArray m_message;
    Cause m_cause;
};
