#pragma once

#include "RiskWorkbookFixture.h"
#include "WorkbookApp.h"
#include "XlsxSheetReader.h"

#include "document/CMovrekDoc.h"

#include <QDir>
#include <QStringList>

#include <optional>

// A document with a recording main frame, scripted dialogs and an application that writes
// handed-over workbooks into the test's folder; the sample project is built on demand.
struct RiskWorkbookHost
{
    WorkbookApp app;
    HazardTest::ScriptedServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentTestHost::RecordingFrame frame;
    DocumentTestHost::ScriptedDialogs dialogs;
    std::optional<RiskWorkbookFixture> sample;

    RiskWorkbookHost()
    {
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
    }
    ~RiskWorkbookHost() { document.SetFrame(nullptr); }

    RiskWorkbookFixture& build(const RiskWorkbookFixture::Options& options = {})
    {
        return sample.emplace(document, services, app, options);
    }

    // A file of the test's folder.
    QString path(const QString& name) const { return QDir(app.tempFolder).filePath(name); }

    // The frame's steps that begin with the text, without it.
    QStringList steps(const QString& prefix) const
    {
        QStringList found;
        for (const QString& step : frame.steps)
            if (step.startsWith(prefix))
                found << step.mid(prefix.size());
        return found;
    }

    // Whether any cell of the sheet holds the text.
    static bool sheetHolds(const QString& file, int sheet, const QString& text)
    {
        for (const auto& [place, cell] : readXlsxSheet(file, sheet))
            if (cell.text.contains(text))
                return true;
        return false;
    }
};
