#pragma once

#include "RecordingApp.h"
#include "ScopedClockAndGuids.h"
#include "SistemaExportProject.h"
#include "SistemaProjectFile.h"
#include "document/CMovrekDoc.h"
#include "exchange/sistema_project/CSistemaProjectExporter.h"
#include "platform/IClock.h"
#include "platform/IGuidSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The application as the export sees it: the files it offers to SISTEMA are noted, none opened.
struct SistemaExportApp : RecordingApp
{
    QStringList offeredToSISTEMA;
    int OpenFileWithSISTEMA(const QString& path, bool ask) override
    {
        offeredToSISTEMA << path + (ask ? QStringLiteral(" ask") : QString());
        return 1;
    }
};

// The sample project exported at 09:05:03 on 4 July 2024, local time, with counted identifiers.
class SistemaExportFixture : public ::testing::Test
{
protected:
    SistemaExportFixture() { SistemaExportProject::Fill(document); }

    QString path(const QString& name = QStringLiteral("export.ssm")) const { return QDir(folder.path()).filePath(name); }

    // One run of a new exporter into the file; its bytes, empty when nothing was written.
    QByteArray exportOnce(const QString& file, int expected = 1)
    {
        CSistemaProjectExporter exporter(document, document.GetPLGfxData(), IClock::Current(), IGuidSource::Current());
        EXPECT_EQ(exporter.WriteProjectFile(file), expected);
        failure = exporter.GetFailure();
        QFile written(file);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }
    std::unique_ptr<SistemaProjectFile> exported()
    {
        auto read = std::make_unique<SistemaProjectFile>(exportOnce(path()));
        EXPECT_TRUE(read->parsed());
        return read;
    }

    static QString guid(uint n) { return ScopedClockAndGuids::Guid(n).toString(QUuid::WithoutBraces); }

    ScopedClockAndGuids stamps{QDateTime(QDate(2024, 7, 4), QTime(9, 5, 3))};
    SistemaExportApp app;
    CMovrekDoc document;
    QTemporaryDir folder;
    CSistemaProjectExporter::Failure failure = CSistemaProjectExporter::Failure::None;
};
