#pragma once

#include "AppServicesFixture.h"
#include "AuditSamples.h"
#include "DialogControl.h"
#include "ScriptedFileChooser.h"

#include "document/CMovrekDoc.h"
#include "document/audit/CAuditDoc.h"
#include "platform/IClock.h"

#include <QTemporaryDir>

// A project whose audit the tests fill, an editor logged on, and the program's file chooser
// answering from a script. The project's clock stands still at a time of day the tests set.
class AuditFormFixture : public AppServicesFixture
{
protected:
    struct SettableClock : IClock
    {
        QDateTime now = QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7));
        QDateTime Now() const override { return now; }
    };

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(files.isValid());
        logOnEditor();
        host->document = &document;
    }

    Audit::CAuditDoc& audit() { return document.GetAuditDocument(); }
    QString filePath(const QString& name) const { return files.filePath(name); }
    // The sample template and machines of those names, in that order; none active.
    void fillMachines(const QStringList& names)
    {
        audit().setAuditTemplate(AuditSamples::Template());
        for (const QString& name : names)
            audit().addMachine(AuditSamples::Machine(name).release());
    }
    QStringList machineNames()
    {
        QStringList names;
        for (const auto& machine : audit().getMachines())
            names << machine->GetName();
        return names;
    }

    SettableClock clock;
    CMovrekDoc document{&clock};
    ScriptedFileChooser chooser;
    QTemporaryDir files;
};
