#pragma once

#include "productdb/FirebirdDatabase.h"
#include "productdb/SistemaLogin.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

class FirebirdException;

// A SISTEMA component library (a Firebird database file) attached through the Firebird
// client, with the metadata of the library last read. Copies share the attachment.
class IBPPDb
{
public:
    // SISTEMA keeps no longer text in any of its fields: a library that holds one is not its
    // work, and a longer text is cut to this length, ending in a mark.
    static constexpr qsizetype LongestText = 4000;

    // The time a library may take to attach, and the engine's time on any one statement of it,
    // from its run through its last row.
    static constexpr std::chrono::seconds AnswerTime{30};
    // The rows one read of a library may fetch, with the reads nested in it (a subsystem's
    // blocks and their elements): far beyond what the largest libraries hold.
    static constexpr qsizetype RowsPerRead = 250000;

    // What one library may cost: a library comes from outside and may hold a view or a
    // procedure that runs for hours, or millions of rows.
    struct ReadLimits
    {
        std::chrono::milliseconds answerTime = AnswerTime;
        qsizetype rowsPerRead = RowsPerRead;
    };

    // Takes the login from the user's settings at each Open.
    IBPPDb();
    explicit IBPPDb(const SistemaLogin& login);

    // The limits of every read from now on.
    void SetReadLimits(const ReadLimits& limits);
    const ReadLimits& GetReadLimits() const { return m_limits; }
    // What a user reads of a failure of a read of this library: a limit it reached is told
    // naming the library, any other failure by the client's message.
    QString ErrorText(const FirebirdException& error) const;

    // Attaches the file as a local database, detaching the library attached before;
    // 1 when connected. A failure shows the client's message, an attach that outlasts the answer
    // time is given up with the message that the library did not answer; either leaves a handle
    // that is not connected.
    int Open(const QString& path);
    // 1 when the library's metadata were read and its version can be read by this program;
    // a library without metadata or of a later version is refused and detached.
    int ReadMetadaData();

    int IsConnected() const;
    // A new reference to the attachment; empty when there is none.
    FirebirdDatabasePtr GetDb() const { return db; }
    // The attached file's name as the client was given it; empty without a handle.
    QByteArray GetFileName() const;

    // Library texts, narrow as the library holds them (Windows-1252), cut to LongestText.
    const QByteArray& GetInfo() const { return libInfo; }
    const QByteArray& GetName() const { return libName; }
    const QByteArray& GetOwner() const { return libOwner; }
    const QByteArray& GetNormativeVer() const { return normVersion; }
    const QByteArray& GetLibVersion() const { return libVersion; }
    // 0 before any library, 1 after a readable one, 2 after one of a later version.
    int32_t GetMajorVersion() const { return majorVersion; }

private:
    // Detaches the library; a detach that fails is tried again when the last copy goes.
    void drop();
    void showError(const FirebirdException& error) const;

    int32_t majorVersion = 0;
    QByteArray libInfo;
    QByteArray libName;
    QByteArray libOwner;
    QByteArray normVersion;
    QByteArray libVersion;
    FirebirdDatabasePtr db;
    std::optional<SistemaLogin> m_login;
    ReadLimits m_limits;
};
