#pragma once

#include "RecordingApp.h"
#include "TraceRecorder.h"
#include "app/CQentarLanguageDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder holding databases/MOVREKDATA_EN.DB with small tables of known rows, a
// data folder for the user's copy of it, an application host that records the boxes, and
// the trace lines written meanwhile.
class LanguageDbFixture : public ::testing::Test
{
public:
    // Debug output written meanwhile (the trace lines).
    TraceRecorder recorder;
    QStringList& traces = TraceRecorder::lines();

protected:
    void SetUp() override;

    // The program's file.
    QString databasePath() const;
    // The file the database reads: the user's copy once opening made it, else the program's.
    QString readDatabasePath() const;
    // Creates the tables and their rows.
    void fill() const;
    // Runs SQL on the file read through a connection of its own.
    void exec(const QString& sql) const;
    // One row per entry, bound to "INSERT INTO [table] VALUES (?, ...)".
    void insert(const QString& table, const std::vector<QVariantList>& rows) const;
    static void insertRows(CppSQLite3DB& connection, const QString& table, const std::vector<QVariantList>& rows);
    static void letTheLoopTurn();

    QTemporaryDir dir;
    RecordingApp app;
    CQentarLanguageDb db;
};
