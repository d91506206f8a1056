#include "ModuleReportEndToEnd.h"
#include "PLTreeProject.h"
#include "RtfReader.h"
#include "reports/QentarPrint.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QFileInfo>

namespace PLTreeReportEndToEndTest {

namespace Project = PLTreeProject;

const QString TreeGuid = QStringLiteral("a9b3ca8e-44be-481e-9598-88ea28e1953d");
const QString DiagramGuid = QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56");

// The program with both PL modules and the PL tree's fixture project open in its main frame,
// every report option of the PL chapters chosen.
class PLTreeReportEndToEnd : public ModuleReportEndToEnd
{
protected:
    void SetUp() override
    {
        ModuleReportEndToEnd::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadModules({QStringLiteral("PLCalcModule.so"), QStringLiteral("PLDiagram.so")}));
        Project::Fill(document);
        chooseOptions({QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d,
                       QentarPrint::SFSummary, QentarPrint::EN13894});
    }

    CMovrekDoc::ModuleReportParts print()
    {
        CMovrekDoc::ModuleReportParts parts;
        EXPECT_EQ(document.DoPrintModulesData(output.filePath(QStringLiteral("Plant")),
                                              {Project::RobotCellId, Project::ConveyorId}, ZubFormatRpt(), parts),
                  1);
        return parts;
    }

    QStringList functionNames()
    {
        QStringList names;
        for (const int id : {Project::RobotCellId, Project::ConveyorId})
            for (const auto& function : document.GetAccessPointsArray().GetById(id)->GetZoneFuncLst())
                names << function->GetName();
        return names;
    }
};

TEST_F(PLTreeReportEndToEnd, EachPLModelReportsThroughItsOwnModuleOnly)
{
    struct Case
    {
        int model;
        QString guid;
    };
    for (const Case& c : {Case{CMovrekDoc::StandardPLModel, TreeGuid}, Case{CMovrekDoc::PLDiagramModel, DiagramGuid}}) {
        SCOPED_TRACE(c.model);
        document.SetPLCalculationModule(c.model);
        const CMovrekDoc::ModuleReportParts parts = print();
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts.front().first, c.guid);
    }
}

TEST_F(PLTreeReportEndToEnd, TheReportJoinsTheTreesPartWhichConvertsToPdfWithEveryFunction)
{
    ASSERT_EQ(document.GetPLCalculationModule(), CMovrekDoc::StandardPLModel);
    const CMovrekDoc::ModuleReportParts parts = print();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front().first, TreeGuid);
    EXPECT_EQ(QFileInfo(parts.front().second).fileName(), QStringLiteral("Plant_%1.rtf").arg(TreeGuid));
    const RtfReader rtf = RtfReader::fromFile(parts.front().second);
    ASSERT_TRUE(rtf.isWellFormed());
    EXPECT_TRUE(rtf.text().contains(QStringLiteral("A01: Robot cell")));

    if (!officeInstalled())
        GTEST_SKIP() << "soffice is not installed (scripts/install-deps.sh installs it)";
    const QString text = joinedPdfText(parts.front().second);
    ASSERT_FALSE(text.isEmpty());
    for (const char* title : {"PLr Summary by Access Point", "PL Summary (With Subsystems)", "SF Summary"})
        EXPECT_TRUE(text.contains(QLatin1String(title))) << title << ": " << qPrintable(text.left(2000));
    const QStringList names = functionNames();
    ASSERT_EQ(names.size(), 3);
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(name)) << qPrintable(name);
}

} // namespace PLTreeReportEndToEndTest
