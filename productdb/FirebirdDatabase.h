#pragma once

#include <QByteArray>
#include <memory>

// The client's handle of an attachment, a transaction, a statement or a blob.
using FirebirdHandle = unsigned int;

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

private:
    FirebirdDatabase(const QByteArray& server, const QByteArray& fileName, const QByteArray& user,
                     const QByteArray& password);

    QByteArray m_server;
    QByteArray m_fileName;
    QByteArray m_user;
    QByteArray m_password;
    FirebirdHandle m_handle = 0;
};

using FirebirdDatabasePtr = std::shared_ptr<FirebirdDatabase>;
