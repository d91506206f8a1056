#pragma once

#include <QString>

// The stores the program writes (databases, template libraries) live in the user's data
// folder. Those shipped with the program are copied there at first use and read and
// written there only: an installed program folder is never written, and every user has
// stores of his own.
//
// A program update may ship a store that differs from the one the user's copy was made
// from. The copy is then replaced only while it is still exactly what was shipped; a copy
// the user has changed is kept as it is, so no user data is ever lost. The data folder's
// "shipped.ini" remembers, per store, a digest of the shipped file the copy was made from,
// and the shipped file's own digest with its size and time, so an unchanged one is not read
// at every start.
class CUserDataStores
{
public:
    CUserDataStores(const QString& programFolder, const QString& dataFolder);

    // The user's copy of the program folder's file at the relative path, made or brought up
    // to date; a copy that was deleted is made again. Empty when neither the shipped file nor
    // a copy exists, or the copy cannot be made.
    QString FileCopy(const QString& relativePath) const;
    // The user's copy of the program folder's folder (its files, not its subfolders): files
    // shipped since the last call are copied in, files the user deleted stay deleted. Empty
    // when the folder cannot be made.
    QString FolderCopy(const QString& relativePath) const;

private:
    enum class Deleted { CopyAgain, StayDeleted };

    // True when the copy exists afterwards.
    bool refresh(const QString& relativePath, Deleted deleted) const;
    // Copies the shipped file over the user's and records what was copied.
    bool install(const QString& relativePath) const;
    // The digest of the shipped file, read only when its size or modification time differ
    // from those it had when last read; empty when it cannot be read.
    QByteArray shippedDigest(const QString& relativePath) const;
    // The digest recorded for the store; empty for none.
    QByteArray recordedDigest(const QString& relativePath) const;
    void record(const QString& relativePath, const QByteArray& shippedDigest) const;
    QString shippedPath(const QString& relativePath) const;
    QString copyPath(const QString& relativePath) const;

    QString m_programFolder;
    QString m_dataFolder;
};
