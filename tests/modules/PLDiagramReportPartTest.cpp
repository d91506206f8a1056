#include "../document/DocumentTestHost.h"
#include "../document/report/ReportTestSupport.h"
#include "AppServicesFixture.h"
#include "PLDiagramProject.h"
#include "RtfReader.h"
#include "app/CExModuleManager.h"
#include "services/ZubFormatRpt.h"
#include "document/CMovrekDoc.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PLDiagramReportPartTest {

constexpr char ModuleGUID[] = "edae8eac-77d4-42cc-8905-6375834dda56";

// The built PL diagram module in a modules folder of the test's own, loaded by the program's
// module manager, reporting on the fixture project the frame shows.
class PLDiagramReportPart : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(modules.isValid() && parts.isValid());
        const QString built = QDir(builtProgramFolder()).filePath(QStringLiteral("modulos/PLDiagram.so"));
        ASSERT_TRUE(QFile::copy(built, QDir(modules.path()).filePath(QStringLiteral("PLDiagram.so"))))
            << "build the PL diagram module first: " << qPrintable(built);
        ASSERT_EQ(host->GetModuleManager().LoadModulesFromFolder(modules.path()), 1);
        PLDiagramProject::Fill(document);
        document.SetFrame(&frame);
        ReportTest::setMainReportOptions(document, {QentarPrint::TableEN13894, QentarPrint::PLSummary});
    }
    void TearDown() override
    {
        document.SetFrame(nullptr);
        host->GetModuleManager().UnloadModules();
        AppServicesFixture::TearDown();
    }

    QString baseName() const { return QDir(parts.path()).filePath(QStringLiteral("Report")); }

    QTemporaryDir modules;
    QTemporaryDir parts;
    DocumentTestHost::RecordingFrame frame;
    CMovrekDoc document;
    ZubFormatRpt format;
    CMovrekDoc::ModuleReportParts written;
};

TEST_F(PLDiagramReportPart, TheProgramJoinsThePartTheModuleWritesUnderItsGUID)
{
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    ASSERT_EQ(document.DoPrintModulesData(baseName(), {PLDiagramProject::PressId}, format, written), 1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, QLatin1String(ModuleGUID));
    const QString expected = baseName() + QStringLiteral("_") + QLatin1String(ModuleGUID) + QStringLiteral(".rtf");
    EXPECT_EQ(written[0].second, expected);
    const RtfReader rtf = RtfReader::fromFile(expected);
    ASSERT_TRUE(rtf.isWellFormed());
    const QString text = rtf.text();
    EXPECT_TRUE(text.contains(QStringLiteral("PLr Summary by Access Point")));
    EXPECT_TRUE(text.contains(QStringLiteral("PL Summary (With Subsystems)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Guard door")));
    EXPECT_FALSE(text.contains(QStringLiteral("Emergency stop"))) << "its access point was not chosen";
}

TEST_F(PLDiagramReportPart, UnderTheStandardModelTheModuleIsNotAsked)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(document.DoPrintModulesData(baseName(), {PLDiagramProject::PressId}, format, written), 0);
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(QDir(parts.path()).entryList(QDir::Files).isEmpty());
}

} // namespace PLDiagramReportPartTest
