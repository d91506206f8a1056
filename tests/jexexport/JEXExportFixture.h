#pragma once

#include "DocumentLayoutBuilder.h"
#include "RecordingApp.h"
#include "SaveDialogScript.h"
#include "ScopedClockAndGuids.h"
#include "document/CMovrekDoc.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

// The document's dialogs of the export: the save dialog's as SaveDialogScript answers it, and
// the element set viewer, which goes on or stops as set and notes what it showed.
struct JEXExportDialogs : SaveDialogScript
{
    bool goOn = true;
    std::vector<std::set<long>> shownSets;
    QString shownMessage;

    bool ShowElementSet(QWidget*, const CMovrekDoc&, const std::set<long>& ids, const QString& message) override
    {
        shownSets.push_back(ids);
        shownMessage = message;
        return goOn;
    }
};

// While it lives, the temporary folder of the process is the folder given.
class ScopedTemporaryFolder
{
public:
    explicit ScopedTemporaryFolder(const QString& folder)
        : m_had(qEnvironmentVariableIsSet("TMPDIR")), m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~ScopedTemporaryFolder()
    {
        if (m_had)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }
    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

private:
    const bool m_had;
    const QByteArray m_previous;
};

// A project of the graphic PL model exported into a folder of the test's own, with a
// temporary folder of its own that tests look into.
class JEXExportFixture : public ::testing::Test
{
protected:
    JEXExportFixture()
    {
        document.SetDialogs(&dialogs);
        document.SetPrjTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30)));
        dialogs.answer = target();
    }
    ~JEXExportFixture() override { document.SetDialogs(nullptr); }

    QString target() const { return QDir(output.path()).filePath(QStringLiteral("line.jex")); }
    QStringList temporaryEntries() const
    {
        return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    ScopedClockAndGuids stamps{QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30))};
    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    JEXExportDialogs dialogs;
    QTemporaryDir output;
    QTemporaryDir temporary;
    ScopedTemporaryFolder temporaryFolder{temporary.path()};
};
