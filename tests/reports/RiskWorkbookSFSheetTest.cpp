#include "RiskWorkbookSheetHost.h"

#include "layout/CIdRefList.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/RiskGraph.h"

#include <gtest/gtest.h>

namespace {

using PerformanceLevelCalculation::FuncData;

const QString sfSheetTitle = QStringLiteral("Safety Functions");

struct SFSheetTestHost : RiskWorkbookSheetHost
{
    SFSheetTestHost() { document.SetPLCalculationModule(CMovrekDoc::StandardPLModel); }

    FuncData& addFunction(RisksAssessmentSpace::CRiskZone& point, quint32 code, const QString& name = {})
    {
        auto function = std::make_unique<FuncData>();
        function->SetCode(code);
        function->SetName(name);
        FuncData& added = *function;
        point.GetSFList().push_back(std::move(function));
        return added;
    }
    PerformanceLevelCalculation::FuncDataPLGfx& addDiagramFunction(long id, qint32 accessPoint)
    {
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        PerformanceLevelCalculation::FuncDataPLGfx& function = document.GetPLGfxData().GetSafetyFunctionMap()[id];
        function.SetAccessPointId(accessPoint);
        return function;
    }
    int write(int withPictures = 0) { return document.OutputSFSheet(sheet, sfSheetTitle, withPictures); }
    // The codes of column A from row 4 down.
    QStringList codes() const
    {
        QStringList found;
        for (int row = 4; row <= lastRow(); ++row)
            found << text(row, 1);
        return found;
    }
};

TEST(RiskWorkbookSFSheet, WithoutFunctionsHoldsTheTitlesOnlyAndEmptiesTheRowTable)
{
    SFSheetTestHost host;
    host.addPoint(1);
    host.document.SFSheetRows[QStringLiteral("Z09.09")] = 12;
    host.app.texts[{"REPORT_MSG", "EVENT_LABEL"}] = QStringLiteral("Auslöser");

    EXPECT_EQ(host.write(), 1);

    EXPECT_TRUE(host.document.SFSheetRows.empty());
    EXPECT_EQ(host.lastRow(), 3);
    EXPECT_EQ(host.rowTexts(3, 14),
              (QStringList{"Code", "PLr", "PL", "PFH", "Cat.", "Functional Description", "Type", "Auslöser", "Reaction",
                           "Safe state", "Documentation", "Process requirements", "Safety function requirements", ""}));
    const ExcelCellStyle title = host.style(3, 2);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.fill, 0xC8C8C8u);
    EXPECT_EQ(title.vertical, Excel::xlCenter);
    EXPECT_EQ(title.horizontal, Excel::xlCenter);
    EXPECT_TRUE(title.wrap);
    // Nothing was written, so the state keeps the titles' grey.
    EXPECT_EQ(host.document.m_excelFormat.flags, 7u);
    EXPECT_EQ(host.document.m_excelFormat.fillColor, 0xC8C8C8u);
    EXPECT_EQ(host.document.m_excelFormat.rowHeight, 40.0);
}

TEST(RiskWorkbookSFSheet, StandardModelGroupsByAccessPointInListOrder)
{
    SFSheetTestHost host;
    auto& five = host.addPoint(5);
    host.addFunction(five, 2);
    host.addFunction(five, 1);
    host.document.GetAccessPointsArray().Add(nullptr);
    host.addPoint(4);
    host.addFunction(host.addPoint(3), 7);

    host.write();

    EXPECT_EQ(host.codes(), (QStringList{"Z05.02", "Z05.01", "Z03.07"}));
    EXPECT_EQ(host.document.SFSheetRows,
              (std::map<QString, int>{{"Z05.02", 4}, {"Z05.01", 5}, {"Z03.07", 6}}));
}

TEST(RiskWorkbookSFSheet, DiagramModelFollowsAscendingIdsAndKeepsUnknownAccessPoints)
{
    SFSheetTestHost host;
    // The standard model's list is not the diagram's.
    host.addFunction(host.addPoint(2), 1);
    host.addDiagramFunction(7, 2).SetName(QStringLiteral("Stop"));
    host.addDiagramFunction(3, 42);
    host.addDiagramFunction(5, 2);

    host.write();

    EXPECT_EQ(host.codes(), (QStringList{"03", "Z02.05", "Z02.07"}));
    EXPECT_EQ(host.text(6, 6), "Stop");
    EXPECT_EQ(host.document.SFSheetRows, (std::map<QString, int>{{"03", 4}, {"Z02.05", 5}, {"Z02.07", 6}}));
}

// Under IEC 62061 the stored letter is a SIL: SIL 3 must not read as PLr c.
TEST(RiskWorkbookSFSheet, UnderIEC62061ThePLrColumnShowsTheSIL)
{
    SFSheetTestHost host;
    host.document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    host.addPoint(2);
    PerformanceLevelCalculation::FuncDataPLGfx& function = host.addDiagramFunction(3, 2);
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr('c');

    host.write();

    EXPECT_EQ(host.rowTexts(4, 2), (QStringList{"Z02.03", "SIL 3"}));
}

TEST(RiskWorkbookSFSheet, BesideThePLrStandTheReachedPLItsPFHAndTheWeakestCategory)
{
    using namespace PerformanceLevelCalculation;
    SFSheetTestHost host;
    host.addPoint(1);
    FuncDataPLGfx& function = host.addDiagramFunction(2, 1);
    function.SetPLrOption(PLrDirect);
    function.SetDirectPLr('d');
    const auto direct = [](const char* name, char pl, double pfh, sbCategories category) {
        SubsistemaPLGfx subsystem;
        subsystem.SetName(QString::fromLatin1(name));
        subsystem.SetPLFrom(PLDirect);
        subsystem.SetPL(pl);
        subsystem.SetPLDirectNoBind(QString(QLatin1Char(pl)));
        subsystem.SetDirectPFh(pfh);
        subsystem.SetCategory(category);
        return subsystem;
    };
    CPLDiagramData& model = host.document.GetPLGfxData();
    model.InsertSBPair(10, direct("Safety relay", 'e', 2.5e-8, Category4));
    model.InsertSBPair(11, direct("Contactors", 'd', 1.0e-7, Category3));
    function.GetPLGfxSubsystems()->IdRefAdd(10);
    function.GetPLGfxSubsystems()->IdRefAdd(11);

    host.write();
    EXPECT_EQ(host.rowTexts(4, 5), (QStringList{"Z01.02", "d", "d", "1.25E-07", "3"}));

    // A subsystem whose category nobody set leaves the function's category unknown.
    model.GetSBById(10)->SetCategory(-1);
    host.write();
    EXPECT_EQ(host.text(4, 5), QStringLiteral("-"));
}

TEST(RiskWorkbookSFSheet, TwoFunctionsOfOneCodeAreBothListedAndTheFirstKeepsTheRow)
{
    SFSheetTestHost host;
    auto& point = host.addPoint(4);
    host.addFunction(point, 1, QStringLiteral("first"));
    host.addFunction(point, 1, QStringLiteral("second"));

    host.write();

    EXPECT_EQ(host.codes(), (QStringList{"Z04.01", "Z04.01"}));
    EXPECT_EQ(host.text(5, 6), "second");
    EXPECT_EQ(host.document.SFSheetRows, (std::map<QString, int>{{"Z04.01", 4}}));
}

TEST(RiskWorkbookSFSheet, RowsShowTheFunctionsTextsInAlternateShades)
{
    SFSheetTestHost host;
    auto& point = host.addPoint(1);
    FuncData& function = host.addFunction(point, 3, QStringLiteral("Door interlock"));
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr('d');
    function.SetType(QStringLiteral("Stop"));
    function.SetEvent(QStringLiteral("Door opens"));
    function.SetReaction(QStringLiteral("Drive off"));
    function.SetSState(QStringLiteral("Standstill"));
    function.SetDocumentation(QStringLiteral("Manual 4"));
    function.SetProcReq(QStringLiteral("Cycle stops"));
    function.SetRequeriments(QStringLiteral("Within 0.5 s"));
    host.addFunction(point, 4);
    host.addFunction(point, 5);

    host.write();

    // A function of no subsystem reaches no PL.
    EXPECT_EQ(host.rowTexts(4, 14),
              (QStringList{"Z01.03", "d", "-", "-", "-", "Door interlock", "Stop", "Door opens", "Drive off",
                           "Standstill", "Manual 4", "Cycle stops", "Within 0.5 s", ""}));
    EXPECT_EQ(host.rowTexts(5, 6), (QStringList{"Z01.04", "-", "-", "-", "-", ""}));
    const std::vector<std::pair<int, quint32>> shades{{4, 0xFFFFFF}, {5, 0xF5F5F5}, {6, 0xFFFFFF}};
    for (const auto& [row, shade] : shades) {
        for (int column = 1; column <= 13; ++column) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(row).arg(column).toStdString());
            const ExcelCellStyle cell = host.style(row, column);
            EXPECT_EQ(cell.fill, shade);
            EXPECT_EQ(cell.bold, column == 1);
            EXPECT_TRUE(cell.wrap);
            EXPECT_EQ(cell.borders, (std::array<int, 4>{Excel::xlThin, Excel::xlThin, Excel::xlThin, Excel::xlThin}));
            EXPECT_EQ(cell.vertical, Excel::xlCenter);
            EXPECT_EQ(cell.horizontal, column <= 5 ? Excel::xlCenter : Excel::xlLeft);
        }
    }
    const std::vector<double> widths{9, 4, 4, 10, 4, 40, 16, 16, 16, 16, 32, 20, 20};
    for (int column = 1; column <= 13; ++column)
        EXPECT_EQ(host.width(column), widths[size_t(column - 1)]) << column;
    // The state leaves the sheet with the last row's shade, bold off again.
    EXPECT_EQ(host.document.m_excelFormat.flags, 7u);
    EXPECT_EQ(host.document.m_excelFormat.fillColor, 0xFFFFFFu);
}

TEST(RiskWorkbookSFSheet, RowWriterNeedsAFunction)
{
    SFSheetTestHost host;
    EXPECT_EQ(host.document.GenSFRowInSheet(nullptr, 1, nullptr, host.sheet, 4, 1, 0), 0);
    EXPECT_TRUE(host.sheet.CellsByPosition().empty());
}

TEST(RiskWorkbookSFSheet, WithPicturesTheCodeCellCarriesTheFunctionsPicture)
{
    SFSheetTestHost host;
    auto& point = host.addPoint(2);
    FuncData& pictured = host.addFunction(point, 1);
    ASSERT_EQ(pictured.SetPicture(riskWorkbookPicture().get()), 1);
    host.addFunction(point, 2);

    host.write(1);

    ASSERT_EQ(host.sheet.Pictures().size(), 1u);
    const CExcelWs::Picture& picture = host.sheet.Pictures().front();
    EXPECT_EQ(std::make_pair(picture.row, picture.column), std::make_pair(4, 1));
    EXPECT_EQ(picture.left, 2.0);
    EXPECT_EQ(picture.top, 20.0);
    EXPECT_EQ(picture.size, QSizeF(100, 100));
    EXPECT_EQ(host.width(1), 19.0);
    EXPECT_EQ(host.sheet.RowHeight(4), 120.0);
    EXPECT_EQ(host.style(4, 1).vertical, Excel::xlTop);
    EXPECT_EQ(host.style(4, 1).horizontal, Excel::xlCenter);
    // Without a picture the code keeps the program's own alignment.
    EXPECT_EQ(host.style(5, 1).vertical, ExcelCellStyle{}.vertical);
    EXPECT_EQ(host.style(5, 1).horizontal, ExcelCellStyle{}.horizontal);
    EXPECT_EQ(host.rowTexts(4, 1), QStringList{"Z02.01"});
}

} // namespace
