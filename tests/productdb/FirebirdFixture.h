#pragma once

#include "RecordingApp.h"
#include "productdb/FirebirdClientLocale.h"
#include "productdb/FirebirdStatement.h"

#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ibase.h>

// A folder of Firebird database files made by the test through the embedded engine, and
// a host that records the message boxes shown.
class FirebirdFixture : public ::testing::Test
{
protected:
    FirebirdFixture() { useOwnLockFolder(); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A new database file holding what the statements make, each committed on its own
    // (Firebird sees a new table only after its creation is committed).
    QString createFile(const QString& name, const QByteArrayList& statements) const
    {
        const QString file = path(name);
        createEmpty(QFile::encodeName(file));
        auto db = FirebirdDatabase::Create({}, QFile::encodeName(file), "SYSDBA", {});
        db->Connect();
        for (const QByteArray& sql : statements) {
            auto transaction = FirebirdTransaction::Create(db);
            transaction->Start();
            FirebirdStatement::Create(transaction)->Execute(sql);
            transaction->Commit();
        }
        return file;
    }

    QTemporaryDir dir;
    RecordingApp app;

private:
    // The engine's lock files go to a folder of this run: the shared default may belong to
    // another user, and no server needs to run.
    static void useOwnLockFolder()
    {
        static QTemporaryDir locks;
        if (qgetenv("FIREBIRD_LOCK") != QFile::encodeName(locks.path()))
            qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
    }

    // A copy of the program's empty database: a file copy takes a few milliseconds where the
    // engine takes tens to create one, and every test still has files of its own.
    static void createEmpty(const QByteArray& file)
    {
        const QString empty = emptyDatabase();
        ASSERT_FALSE(empty.isEmpty()) << "cannot create the empty database";
        ASSERT_TRUE(QFile::copy(empty, QFile::decodeName(file))) << "cannot create " << file.constData();
    }

    // Made at first use; its writes are not forced to disk, nor those of its copies, as no
    // test needs its files to outlive a crash of the machine.
    static QString emptyDatabase()
    {
        static QTemporaryDir folder;
        static const QString empty = [] {
            const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("empty.fdb")));
            const QByteArray sql = "CREATE DATABASE '" + file + "' USER 'SYSDBA' DEFAULT CHARACTER SET NONE";
            // Made through the client as the program calls it, so any locale of the test run works.
            const FirebirdClientLocale neutral;
            ISC_STATUS_ARRAY status;
            isc_db_handle db = 0;
            isc_tr_handle transaction = 0;
            isc_dsql_execute_immediate(status, &db, &transaction, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
            if (status[0] == 1 && status[1] != 0)
                return QString();
            isc_detach_database(status, &db);
            const char asyncWrites[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A',
                                        isc_dpb_force_write, 1, 0};
            isc_attach_database(status, 0, file.constData(), &db, sizeof asyncWrites, asyncWrites);
            if (status[0] == 1 && status[1] != 0)
                return QString();
            isc_detach_database(status, &db);
            return QFile::decodeName(file);
        }();
        return empty;
    }
};
