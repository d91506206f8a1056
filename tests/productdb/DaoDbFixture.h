#pragma once

#include "RecordingApp.h"
#include "platform/CppSQLite3DB.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// A folder of database files and a host that records the error boxes shown.
class DaoDbFixture : public ::testing::Test
{
protected:
    QString path(const QString& name = QStringLiteral("db.mdb")) const { return dir.filePath(name); }

    // An SQLite file made by hand, for shapes and contents the classes never write.
    QString sqliteFile(const QString& sql, const QString& name = QStringLiteral("hand.mdb")) const
    {
        CppSQLite3DB db;
        db.open(path(name));
        db.execDML(sql);
        return path(name);
    }

    QString writeFile(const QByteArray& bytes, const QString& name) const
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path(name);
    }

    QTemporaryDir dir;
    RecordingApp app;
};
