#include "FileMenuReport.h"
#include "ModuleReportEndToEnd.h"
#include "PLDiagramProject.h"
#include "PLTreeProject.h"
#include "RtfReader.h"
#include "plcalc/FuncData.h"
#include "reports/QentarPrint.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"

#include <QComboBox>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <map>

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
        chooseModuleSections();
    }

    void chooseModuleSections()
    {
        chooseOptions({QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d,
                       QentarPrint::SFSummary, QentarPrint::EN13894});
    }

    // The fixture project assessed by hazards: its hazards lie in modes outside tasks, which
    // only such a project reports.
    void fillAssessedByHazards()
    {
        Project::Fill(document, RisksAssessmentSpace::OperationModes);
        chooseModuleSections();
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

// The report asked for from File > Generate report, as a user does (ReportFromFileMenu), by
// default with the safety functions' information, the PLr summary and the SF summary ticked.
class PLTreeMenuReport : public PLTreeReportEndToEnd
{
protected:
    // The access points marked in the zone list, those unticked in the options and those the
    // report then holds.
    struct Marking
    {
        const char* name;
        std::vector<int> markedRows;
        std::vector<int> unticked; // access point ids
        std::vector<int> reported; // access point ids
    };
    static std::vector<Marking> markings()
    {
        return {{"none marked", {}, {}, {Project::RobotCellId, Project::ConveyorId}},
                {"the conveyor marked", {1}, {}, {Project::RobotCellId, Project::ConveyorId}},
                {"both marked", {0, 1}, {}, {Project::RobotCellId, Project::ConveyorId}},
                {"the robot cell unticked", {}, {Project::RobotCellId}, {Project::ConveyorId}},
                {"the conveyor marked and unticked", {1}, {Project::ConveyorId}, {Project::RobotCellId}}};
    }
    // The row of an access point in the options' list.
    QString listedAs(int id)
    {
        const RisksAssessmentSpace::CRiskZone& point = *document.GetAccessPointsArray().GetById(id);
        return point.GetAccessPointTag() + QStringLiteral(" - ") + point.GetDescription();
    }
    RtfReader reportMarked(const Marking& marking, const std::vector<OptionChoice>& choices)
    {
        return reportOf(marking.markedRows, choices, [&](RiskAssessmentUI::CReportOptionsDlg& shown) {
            for (const int id : marking.unticked)
                PressReportAccessPoint(shown, listedAs(id));
        });
    }
    // What a report of one access point says; a report of both says nothing of the kind.
    void expectScopeOf(const RtfReader& report, const Marking& marking)
    {
        const bool partial = marking.reported.size() == 1;
        const QString text = report.text();
        EXPECT_EQ(text.contains(QStringLiteral("Access points in this report")), partial);
        if (partial) {
            const QString tag = document.GetAccessPointsArray().GetById(marking.reported.front())->GetAccessPointTag();
            EXPECT_TRUE(text.contains(QStringLiteral("Access points in this report: %1 of 2").arg(tag)))
                << qPrintable(text.left(300));
        }
    }

    RtfReader reportOf(const std::vector<int>& markedRows,
                       std::vector<OptionChoice> choices = {{QentarPrint::SFInfo, true},
                                                            {QentarPrint::TableEN13894, true},
                                                            {QentarPrint::SFSummary, true}},
                       const std::function<void(RiskAssessmentUI::CReportOptionsDlg&)>& more = {})
    {
        return ReportFromFileMenu(*frame, document, output.filePath(QStringLiteral("report.rtf")), markedRows, choices,
                                  more);
    }

    // The rows of the PLr summary: each safety function's label with its PLr and PL.
    static std::map<QString, QStringList> plrSummaryRows(const RtfReader& report)
    {
        std::map<QString, QStringList> found;
        for (const RtfReader::Row& row : report.rows()) {
            const QStringList cells = row.cellTexts();
            if (cells.size() == 5 && cells[1].contains(QLatin1String(" - ")) && row.edges().front() == 2693)
                found[cells[1].trimmed()] = {cells[2].trimmed(), cells[3].trimmed()};
        }
        return found;
    }
};

TEST_F(PLTreeMenuReport, TheSummariesOfTheMenusReportHoldEveryFunctionOfTheAccessPointsReported)
{
    for (const Marking& c : markings()) {
        SCOPED_TRACE(c.name);
        const RtfReader report = reportMarked(
            c, {{QentarPrint::SFInfo, true}, {QentarPrint::TableEN13894, true}, {QentarPrint::SFSummary, true}});
        ASSERT_TRUE(report.isWellFormed());
        expectScopeOf(report, c);
        const QString text = report.text();
        const std::map<QString, QStringList> rows = plrSummaryRows(report);
        size_t expectedRows = 0;
        for (const int id : {Project::RobotCellId, Project::ConveyorId}) {
            RisksAssessmentSpace::CRiskZone& point = *document.GetAccessPointsArray().GetById(id);
            const bool reported = std::count(c.reported.begin(), c.reported.end(), id) == 1;
            for (const auto& function : point.GetZoneFuncLst()) {
                const QString label = QStringLiteral("%1.%2 - %3")
                                          .arg(point.GetAccessPointTag())
                                          .arg(function->GetCode(), 2, 10, QLatin1Char('0'))
                                          .arg(function->GetName());
                SCOPED_TRACE(qPrintable(label));
                const auto row = rows.find(label);
                EXPECT_EQ(row != rows.end(), reported) << "in the PLr summary";
                if (row != rows.end())
                    EXPECT_EQ(row->second.value(0), QString(QLatin1Char(function->GetPLr())));
                EXPECT_EQ(text.contains(QStringLiteral("SF: ") + label), reported) << "in the SF summary";
                expectedRows += reported ? 1 : 0;
            }
        }
        EXPECT_EQ(rows.size(), expectedRows);
    }
}

TEST_F(PLTreeMenuReport, EachSummaryTickedIsReportedWithOrWithoutTheSafetyFunctionInformation)
{
    struct Case
    {
        int option;
        const char* title;
    };
    const Case cases[] = {
        {QentarPrint::TableEN13894, "PLr Summary by Access Point"},
        {QentarPrint::PLSummary, "PL Summary (With Subsystems)"},
        {QentarPrint::SFSummary, "SF Summary"},
    };
    const int sections[] = {QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::SFSummary};
    for (const bool information : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(information ? "with the information" : "without the information");
            SCOPED_TRACE(c.title);
            std::vector<OptionChoice> choices{{QentarPrint::SFInfo, information}};
            for (const int section : sections)
                choices.push_back({section, section == c.option});
            const QString text = reportOf({}, choices).text();
            for (const Case& other : cases)
                EXPECT_EQ(text.contains(QLatin1String(other.title)), other.option == c.option) << other.title;
            for (const QString& name : functionNames())
                EXPECT_TRUE(text.contains(name)) << qPrintable(name);
        }
}

TEST_F(PLTreeMenuReport, EachFunctionOfTheSFSummaryNamesTheReferencesOfItsOwnMeasuresOnly)
{
    // The door interlock of the robot cell and the emergency stop of the conveyor share the
    // number 1, each at its own access point; the light curtain no measure names.
    for (const int headings : {1, 0}) {
        SCOPED_TRACE(headings);
        document.EnablePrintAdditionalHeadings(headings);
        QStringList titles;
        for (const RtfReader::Paragraph& paragraph : reportOf({}).paragraphs())
            if (paragraph.text.startsWith(QLatin1String("SF: ")) && paragraph.text.contains(QLatin1Char('(')))
                titles << paragraph.text.trimmed();
        EXPECT_EQ(titles.join(QStringLiteral(" | ")).toStdString(),
                  "SF: A01.01 - Door interlock - (-S1) | SF: A02.01 - Emergency stop - (-E1)");
    }
}

// The module sections that are not the one a test looks at, left out of its report.
const std::vector<OptionChoice> WithoutModuleSections{{QentarPrint::TableEN13894, false},
                                                      {QentarPrint::PLSummary, false},
                                                      {QentarPrint::PLSBMTT10d, false},
                                                      {QentarPrint::SFSummary, false},
                                                      {QentarPrint::EN13894, false}};

std::vector<OptionChoice> withModuleSectionsLeftOut(std::vector<OptionChoice> choices)
{
    choices.insert(choices.begin(), WithoutModuleSections.begin(), WithoutModuleSections.end());
    return choices;
}

// The hazard tables (here the risk summary's) show the HRN columns chosen in the options'
// list, whatever the gap analysis.
TEST_F(PLTreeMenuReport, TheHazardTablesShowTheHRNColumnsChosenInTheOptions)
{
    fillAssessedByHazards();
    struct Case
    {
        int choice; // the row of the list
        QStringList columns;
    };
    const Case cases[] = {
        {0, {QStringLiteral("HRNi"), QStringLiteral("HRNf")}},
        {1, {QStringLiteral("HRNi"), QStringLiteral("HRNg"), QStringLiteral("HRNf")}},
        {2, {QStringLiteral("HRNg"), QStringLiteral("HRNf")}},
    };
    for (const bool gapAnalysis : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(gapAnalysis ? "with the gap analysis" : "without the gap analysis");
            SCOPED_TRACE(qPrintable(c.columns.join(QLatin1Char(' '))));
            const RtfReader report = reportOf(
                {}, withModuleSectionsLeftOut({{QentarPrint::RiskSum, true}, {QentarPrint::HRNGap, gapAnalysis}}),
                [&c](RiskAssessmentUI::CReportOptionsDlg& shown) {
                    auto* list = shown.findChild<QComboBox*>(
                        QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_HRNCOLUMNS));
                    ASSERT_NE(list, nullptr);
                    ASSERT_TRUE(list->isEnabled());
                    QTest::keyClick(list, Qt::Key_Home);
                    for (int row = 0; row < c.choice; ++row)
                        QTest::keyClick(list, Qt::Key_Down);
                    EXPECT_EQ(list->currentIndex(), c.choice);
                });
            ASSERT_TRUE(report.isWellFormed());
            const std::vector<int> edges = c.columns.size() == 3 ? std::vector<int>{1500, 4000, 7954, 8704, 9454, 10206}
                                                                 : std::vector<int>{1500, 4000, 8704, 9454, 10206};
            int headers = 0;
            for (const RtfReader::Row& row : report.rows()) {
                const QStringList cells = row.cellTexts();
                if (!row.has("trhdr") || cells.isEmpty() || cells.back().trimmed() != QLatin1String("HRNf"))
                    continue;
                ++headers;
                QStringList columns;
                for (const QString& cell : cells)
                    if (cell.trimmed().startsWith(QLatin1String("HRN")))
                        columns << cell.trimmed();
                EXPECT_EQ(columns, c.columns);
                EXPECT_EQ(row.edges(), edges);
            }
            EXPECT_EQ(headers, 3) << "a column header for each mode, two of the robot cell and one of the conveyor";
        }
}

// The subsystems of each function of the SF summary and the PL they reach are its Performance
// Level data, in the report only with that option ticked; the function and its PLr stay.
TEST_F(PLTreeMenuReport, TheSFSummaryHoldsTheSubsystemsAndTheirPLOnlyWithThePerformanceLevelData)
{
    struct Case
    {
        const char* model;
        std::function<void(CMovrekDoc&)> fill;
        int functions;
        QStringList subsystems; // some of those the summary names
    };
    const Case cases[] = {
        {"PL tree", [](CMovrekDoc& project) { Project::Fill(project); }, 3,
         {QStringLiteral("Door switches"), QStringLiteral("E-stop button")}},
        {"PL diagram", PLDiagramProject::Fill, 2, {}},
    };
    for (const Case& c : cases)
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(c.model);
            SCOPED_TRACE(ticked ? "ticked" : "not ticked");
            c.fill(document);
            chooseModuleSections();
            const QString text =
                reportOf({}, withModuleSectionsLeftOut({{QentarPrint::SFSummary, true}, {QentarPrint::PL, ticked}}))
                    .text();
            EXPECT_EQ(text.count(QStringLiteral("PL CALCULATED:")), ticked ? c.functions : 0);
            EXPECT_EQ(text.count(QStringLiteral("PERFORMANCE REQUIRED LEVEL (PLr):")), c.functions);
            for (const QString& subsystem : c.subsystems)
                EXPECT_EQ(text.contains(subsystem), ticked) << qPrintable(subsystem);
        }
}

// A report of marked access points summarises those only: neither the risk summary nor the
// access point distribution's tables name another.
TEST_F(PLTreeMenuReport, TheRiskSummaryAndTheDistributionOfTheMenusReportHoldTheAccessPointsReportedOnly)
{
    fillAssessedByHazards();
    // Each access point's machine, named after it, for the distribution's machine table.
    for (const int id : {Project::RobotCellId, Project::ConveyorId}) {
        RisksAssessmentSpace::CRiskZone& point = *document.GetAccessPointsArray().GetById(id);
        RisksAssessmentSpace::MachineData machine;
        machine.SetModel(point.GetDescription());
        machine.SetSerialNum(point.GetAccessPointTag());
        point.SetMachineInfo(machine);
    }
    for (const Marking& c : markings()) {
        SCOPED_TRACE(c.name);
        const RtfReader report = reportMarked(
            c, withModuleSectionsLeftOut({{QentarPrint::RiskSum, true}, {QentarPrint::APDistribution, true}}));
        ASSERT_TRUE(report.isWellFormed());
        expectScopeOf(report, c);
        // The access point's cell, written in the first hazard row of each of its modes, its row
        // of the distribution's table and the model and serial number its machine rows begin with.
        QStringList summarised;
        QStringList distributed;
        QStringList machines;
        for (const RtfReader::Row& row : report.rows()) {
            const std::vector<int> edges = row.edges();
            if (edges == std::vector<int>{2551, 5102, 10206} && row.cells.front().has("clvmgf"))
                machines << row.cellTexts().value(2).trimmed();
            const QString first = row.cellTexts().value(0).trimmed();
            if (row.has("trhdr") || first.isEmpty())
                continue;
            if (edges.size() > 2 && edges[0] == 1500 && edges[1] == 4000 && !summarised.contains(first))
                summarised << first;
            if (edges == std::vector<int>{6804, 8505, 10206})
                distributed << first;
        }
        QStringList expected;
        QStringList expectedMachines;
        for (const int id : c.reported) {
            const RisksAssessmentSpace::CRiskZone& point = *document.GetAccessPointsArray().GetById(id);
            expected << point.GetAccessPointTag() + QStringLiteral(" - ") + point.GetDescription();
            expectedMachines << point.GetDescription() + QStringLiteral(" - ") + point.GetAccessPointTag();
        }
        EXPECT_EQ(summarised, expected) << "in the risk summary";
        EXPECT_EQ(distributed, expected) << "in the distribution's table";
        EXPECT_EQ(machines, expectedMachines) << "in the distribution's machine table";
    }
}

} // namespace PLTreeReportEndToEndTest
