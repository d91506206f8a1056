#include "AuditFormFixture.h"

#include "modules/audit/AuditTransfer.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFile>

namespace {

using Audit::AuditTransfer;

class AuditTransferTest : public AuditFormFixture
{
protected:
    // An audit file of the sample template with machines of those names.
    QString auditFile(const QStringList& names, const QString& fileName = QStringLiteral("audit.xml"))
    {
        Audit::CAuditDoc source;
        source.setAuditTemplate(AuditSamples::Template());
        for (const QString& name : names)
            source.addMachine(AuditSamples::Machine(name).release());
        const QString path = filePath(fileName);
        EXPECT_EQ(source.WriteXML(path), 1);
        return path;
    }
    bool import(const QString& path)
    {
        chooser.answers.push_back(path);
        return AuditTransfer(document, nullptr).ImportXML();
    }
};

TEST_F(AuditTransferTest, SheetNamesLoseWhatAWorkbookRefuses)
{
    const struct
    {
        QString name, sheet;
    } cases[] = {
        {QStringLiteral("Line\\1/2"), QStringLiteral("Line-1-2")},
        {QStringLiteral("Prensa ÓÒÈÉÀÁÍÌÚÙ óòèéàáíìúù"), QStringLiteral("Prensa OOEEAAIIUU ooeeaaiiuu")},
        {QStringLiteral("a*b[c]d_e?f"), QStringLiteral("abcdef")},
        {QStringLiteral("Hall:A"), QStringLiteral("Hall A")},
        {QString(40, QLatin1Char('x')), QString(31, QLatin1Char('x'))},
        {QString(31, QLatin1Char('y')), QString(31, QLatin1Char('y'))},
        {QStringLiteral("Plant_A: line 3 / press [main] *old*?"), QStringLiteral("PlantA  line 3 - press main old")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeValidExcelSheetName(c.name, false), c.sheet) << qPrintable(c.name);
}

TEST_F(AuditTransferTest, AProjectWithoutANameProposesAuditAndItsTitle)
{
    document.SetTitle(QStringLiteral("Untitled: 1"));
    EXPECT_EQ(AuditTransfer::ProposedXMLName(document), QStringLiteral("Audit_"));
    EXPECT_EQ(AuditTransfer::SummaryName(document), QStringLiteral("Untitled  1"));

    document.SetPrjName(QStringLiteral("Cell \"A\"/B|C*D?E;F:G<H>I\r\nJ"));
    EXPECT_EQ(AuditTransfer::ProposedXMLName(document), QStringLiteral("Audit_Cell 'A'-B-C-D-E F G H IJ"));
    chooser.answers.push_back(filePath(QStringLiteral("out.xml")));
    EXPECT_TRUE(AuditTransfer(document, nullptr).ExportXML());
    EXPECT_EQ(chooser.request.initialDirectory, AuditTransfer::ProposedXMLName(document));
    EXPECT_EQ(chooser.request.filter, QStringLiteral("XML files |*.xml||"));
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("out.xml"))));
}

TEST_F(AuditTransferTest, ImportingIntoAnEmptyTemplateTakesTheFilesTemplateAndEveryMachine)
{
    ASSERT_TRUE(import(auditFile({QStringLiteral("Press"), QStringLiteral("Saw")})));
    EXPECT_TRUE(*audit().getAuditTemplate() == AuditSamples::Template());
    EXPECT_EQ(machineNames(), (QStringList{QStringLiteral("Press"), QStringLiteral("Saw")}));
    const Audit::CAuditMachine* press = audit().getMachine(0);
    EXPECT_EQ(press->GetModel(), QStringLiteral("P-200"));
    EXPECT_EQ(press->GetListOfCriterios().size(), 2u);
    Audit::CAuditDoc reference;
    reference.setAuditTemplate(AuditSamples::Template());
    const float sampleTotal = reference.CalculateTotalScore(*reference.addMachine(AuditSamples::Machine(QStringLiteral("Press")).release()));
    EXPECT_GT(sampleTotal, 0.0f);
    EXPECT_FLOAT_EQ(audit().CalculateTotalScore(*press), sampleTotal);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AuditTransferTest, RepeatedNamesAreRenamedByTheTimeOfDayAndReportedOnce)
{
    const QString file = auditFile({QStringLiteral("Press"), QStringLiteral("Saw"), QStringLiteral("Press")});
    ASSERT_TRUE(import(file));
    EXPECT_EQ(machineNames(), (QStringList{"Press", "Saw", "Press_9_5_7"})) << "the second of one file";
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Repeated names have been found, please check them.")});

    ASSERT_TRUE(import(file));
    EXPECT_EQ(machineNames(), (QStringList{"Press", "Saw", "Press_9_5_7", "Press_9_5_7_2", "Saw_9_5_7", "Press_9_5_7_3"}))
        << "renames within one second stay distinct";
    EXPECT_EQ(host->boxes.size(), 2u) << "one message for each import";

    clock.now = QDateTime(QDate(2026, 3, 4), QTime(23, 0, 9));
    ASSERT_TRUE(import(file));
    EXPECT_EQ(machineNames().mid(6), (QStringList{"Press_23_0_9", "Saw_23_0_9", "Press_23_0_9_2"}));
}

TEST_F(AuditTransferTest, AFileThatIsNoAuditOrOfAnotherTemplateChangesNothing)
{
    fillMachines({QStringLiteral("Press")});
    QFile notAudit(filePath(QStringLiteral("other.xml")));
    ASSERT_TRUE(notAudit.open(QIODevice::WriteOnly));
    notAudit.write("<Other><Thing/></Other>");
    notAudit.close();
    EXPECT_FALSE(import(notAudit.fileName()));
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Invalid Audit file format.")});

    const QString file = auditFile({QStringLiteral("Saw")});
    Audit::AuditTemplate other = AuditSamples::Template();
    other.emptyPriorities();
    audit().setAuditTemplate(other);
    EXPECT_FALSE(import(file));
    EXPECT_EQ(host->prompts().back(), QStringLiteral("The Template is not the same, cannot be imported."));
    EXPECT_EQ(machineNames(), QStringList{QStringLiteral("Press")});
    EXPECT_TRUE(*audit().getAuditTemplate() == other);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(AuditTransferTest, TheImportIsRefusedToWhoMayNotEdit)
{
    fillMachines({QStringLiteral("Press")});
    const QString file = auditFile({QStringLiteral("Saw")});
    asEachWhoMayNotEdit(document, [&] {
        EXPECT_FALSE(import(file));
        EXPECT_EQ(chooser.asked, 0) << "no file is asked for";
        chooser.answers.clear();
        EXPECT_EQ(machineNames(), QStringList{QStringLiteral("Press")});
    });
}

TEST_F(AuditTransferTest, TheCSVExportReportsAFileItCannotWrite)
{
    fillMachines({QStringLiteral("Press")});
    document.SetPrjName(QStringLiteral("Line 4"));
    chooser.answers.push_back(filePath(QStringLiteral("missing/folder/machines.csv")));
    EXPECT_FALSE(AuditTransfer(document, nullptr).ExportCSV());
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("Could not open file for writing, check you've writting permissions")});
    EXPECT_EQ(chooser.request.initialDirectory, QStringLiteral("Line 4"));
    EXPECT_EQ(chooser.request.defaultExtension, QStringLiteral("csv"));

    chooser.answers.push_back(filePath(QStringLiteral("machines.csv")));
    EXPECT_TRUE(AuditTransfer(document, nullptr).ExportCSV());
    QFile written(filePath(QStringLiteral("machines.csv")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its byte order mark, as the project's CSV";
    EXPECT_TRUE(QString::fromUtf8(bytes.mid(3)).contains(QStringLiteral("\"Press\"")));
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes.back().prompt,
              QStringLiteral("The file was written to:\n") + QDir::toNativeSeparators(filePath(QStringLiteral("machines.csv"))));
}

TEST_F(AuditTransferTest, TheXMLExportReportsAFileItCannotWriteAndLeavesNone)
{
    fillMachines({QStringLiteral("Press")});
    const QString path = filePath(QStringLiteral("missing/folder/audit.xml"));
    chooser.answers.push_back(path);
    EXPECT_FALSE(AuditTransfer(document, nullptr).ExportXML());
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Could not save XML file, disk full?")});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(machineNames(), QStringList{QStringLiteral("Press")});
}

TEST_F(AuditTransferTest, ASummaryWithAMachineNameNoSheetCanTakeNamesIt)
{
    fillMachines({QStringLiteral("Press?"), QStringLiteral("press")});
    document.SetPrjName(QStringLiteral("Line"));
    EXPECT_EQ(AuditTransfer(document, nullptr).SaveSummary(), QStringLiteral("press"));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->prompts()[0].startsWith(QStringLiteral("The machine name 'press' is not valid for Excel")));
}

} // namespace
