#pragma once

#include <QByteArray>
#include <chrono>
#include <memory>
#include <optional>

// The client's handle of an attachment, a transaction, a statement or a blob.
using FirebirdHandle = unsigned int;

class FirebirdWatchdog;

// An attachment to a Firebird database through the client library. Copies of the
// shared pointer share the attachment; the last one to go detaches it.
class FirebirdDatabase
{
public:
    // An empty server name makes the client open the file itself as a local database.
    // The texts are narrow, as the client takes them.
    static std::shared_ptr<FirebirdDatabase> Create(const QByteArray& server, const QByteArray& fileName,
                                                    const QByteArray& user, const QByteArray& password);
    ~FirebirdDatabase();
    FirebirdDatabase(const FirebirdDatabase&) = delete;
    FirebirdDatabase& operator=(const FirebirdDatabase&) = delete;

    // Both throw FirebirdException with the client's message; connecting a connected
    // database and disconnecting a disconnected one do nothing.
    void Connect();
    void Disconnect();
    bool Connected() const { return m_handle != 0; }

    // The file name the database was created with.
    const QByteArray& FileName() const { return m_fileName; }

    FirebirdHandle* Handle() { return &m_handle; }

    // The time Connect may take, and the time the engine may spend on each statement run on this
    // attachment, from its run through its last row, and on each lock a read-only transaction
    // waits for. An attach that outlasts it is given up, a statement cancelled; either throws
    // with Cause::TimeLimit. None unless set.
    void SetTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    std::optional<std::chrono::milliseconds> TimeLimit() const { return m_timeLimit; }
    // What cancels a statement of this attachment that outlasts its limit.
    FirebirdWatchdog& Watchdog();

private:
    FirebirdDatabase(const QByteArray& server, const QByteArray& fileName, const QByteArray& user,
                     const QByteArray& password);

    QByteArray m_server;
    QByteArray m_fileName;
    QByteArray m_user;
    QByteArray m_password;
    FirebirdHandle m_handle = 0;
    std::optional<std::chrono::milliseconds> m_timeLimit;
    std::unique_ptr<FirebirdWatchdog> m_watchdog;
};

using FirebirdDatabasePtr = std::shared_ptr<FirebirdDatabase>;
