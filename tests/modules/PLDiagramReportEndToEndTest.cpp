#include "ModuleReportEndToEnd.h"
#include "PLDiagramProject.h"
#include "RtfReader.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/QentarPrint.h"

#include <QFileInfo>

namespace PLDiagramReportEndToEndTest {

namespace Project = PLDiagramProject;

const QString ModuleGuid = QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56");

// The program with the PL diagram module and the fixture project open in its main frame.
class PLDiagramReportEndToEnd : public ModuleReportEndToEnd
{
protected:
    void SetUp() override
    {
        ModuleReportEndToEnd::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadModules({QStringLiteral("PLDiagram.so")}));
        Project::Fill(document);
    }
};

TEST_F(PLDiagramReportEndToEnd, TheReportJoinsTheModulesPartWhichConvertsToPdfWithEveryFunction)
{
    chooseOptions({QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d,
                   QentarPrint::SFSummary, QentarPrint::EN13894});

    const QString base = output.filePath(QStringLiteral("Plant"));
    CMovrekDoc::ModuleReportParts parts;
    ASSERT_EQ(document.DoPrintModulesData(base, {Project::PressId, Project::CellId}, ZubFormatRpt(), parts), 1);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front().first, ModuleGuid);
    EXPECT_EQ(QFileInfo(parts.front().second).fileName(), QStringLiteral("Plant_%1.rtf").arg(ModuleGuid));
    ASSERT_TRUE(RtfReader::fromFile(parts.front().second).isWellFormed());

    ASSERT_TRUE(officeInstalled()) << "soffice is not installed (scripts/install-deps.sh installs it)";
    const QString text = joinedPdfText(parts.front().second);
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
