#include "AppServicesFixture.h"
#include "PLDiagramProject.h"
#include "RtfReader.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "platform/CWordApplication.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/CReportAssembler.h"
#include "reports/CSelection.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace PLDiagramReportEndToEndTest {

namespace Project = PLDiagramProject;

const QString ModuleGuid = QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56");

// The text a PDF shows, one blank between words whatever its layout; empty with a failure when
// pdftotext is missing or fails.
QString pdfText(const QString& pdf)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext is not installed (scripts/install-deps.sh installs it)";
        return {};
    }
    QProcess process;
    process.start(program, {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pdftotext did not finish";
        return {};
    }
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The program with the PL diagram module as the build made it, loaded from a modules folder of
// the test's own, and the fixture project open in its main frame.
class PLDiagramReportEndToEnd : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(modules.isValid() && config.isValid() && output.isValid());
        const QString built = QDir(builtProgramFolder()).filePath(QStringLiteral("modulos/PLDiagram.so"));
        ASSERT_TRUE(QFile::copy(built, QDir(modules.path()).filePath(QStringLiteral("PLDiagram.so"))))
            << "build the PL diagram module first: " << qPrintable(built);
        ASSERT_EQ(manager().LoadModulesFromFolder(modules.path()), 1);
        logOnEditor();
        frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &document);
        document.SetFrame(frame.get());
        Project::Fill(document);
    }
    void TearDown() override
    {
        document.SetFrame(nullptr);
        frame.reset();
        manager().UnloadModules();
        AppServicesFixture::TearDown();
    }

    CExModuleManager& manager() const { return host->GetModuleManager(); }

    QTemporaryDir modules;
    QTemporaryDir config;
    QTemporaryDir output;
    std::unique_ptr<CSettingsStore> settings =
        std::make_unique<CSettingsStore>(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    CMovrekDoc document;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PLDiagramReportEndToEnd, TheReportJoinsTheModulesPartWhichConvertsToPdfWithEveryFunction)
{
    CPrintWorkList& works = document.GetPrintWork();
    works.RemoveAll();
    works.Add(std::make_unique<CPrintWorkWord>());
    for (const int option : {QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d,
                             QentarPrint::SFSummary, QentarPrint::EN13894})
        works.AddOption(CPrintWorkList::MainReportKind, option, QString());

    const QString base = output.filePath(QStringLiteral("Plant"));
    CMovrekDoc::ModuleReportParts parts;
    ASSERT_EQ(document.DoPrintModulesData(base, {Project::PressId, Project::CellId}, ZubFormatRpt(), parts), 1);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front().first, ModuleGuid);
    EXPECT_EQ(QFileInfo(parts.front().second).fileName(), QStringLiteral("Plant_%1.rtf").arg(ModuleGuid));
    ASSERT_TRUE(RtfReader::fromFile(parts.front().second).isWellFormed());

    // Joined as the program joins the parts, then converted as the program converts a report.
    CReportAssembler report;
    WordAutomation::CSelection selection(report);
    ASSERT_TRUE(selection.InsertFile(parts.front().second)) << qPrintable(report.ErrorString());
    const QString joined = output.filePath(QStringLiteral("report.rtf"));
    ASSERT_TRUE(report.Save(joined)) << qPrintable(report.ErrorString());
    WordAutomation::CWordApplication office;
    office.AttachDispatch(WordAutomation::CWordApplication::FindOfficeProgram());
    ASSERT_TRUE(office.IsAttached()) << "soffice is not installed (scripts/install-deps.sh installs it)";
    const QString pdf = output.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(office.ConvertDocument(joined, pdf)) << qPrintable(office.ErrorString());

    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("PLr Summary by Access Point"))) << qPrintable(text.left(2000));
    EXPECT_TRUE(text.contains(QStringLiteral("SF Summary"))) << qPrintable(text.left(2000));
    const PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    for (long id : {Project::GuardDoorSF, Project::EmergencyStopSF}) {
        const QString name = model.GetSafetyFunctionById(id)->GetName();
        EXPECT_TRUE(text.contains(name)) << qPrintable(name);
    }
}

} // namespace PLDiagramReportEndToEndTest
