#include "BuiltModuleFixture.h"
#include "ReqMatrixProject.h"
#include "XlsxSheetReader.h"
#include "ZoneListReport.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "platform/CRuntimeClass.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace ReqMatrixModuleTest {

constexpr char ModuleGUID[] = "d8498ee4-26c5-42f2-92ec-8f477c56cbec";

class ReqMatrixModuleTest : public BuiltModuleFixture
{
protected:
    ReqMatrixModuleTest()
        : BuiltModuleFixture(QStringLiteral("ReqMatrix.so"), CExModuleManager::KindRequirementsMatrix)
    {
    }

    // The requirements matrix project open in the main frame with the module's tab, changed as
    // the user would; the report of the robot cell with the matrix workbook asked for through
    // the zone list.
    void reportOnTheRobotCell(const std::function<void()>& change = {})
    {
        ASSERT_NO_FATAL_FAILURE(openProjectWithTab(ReqMatrixProject::FixturePath(), ReqMatrixProject::ElementTypes(),
                                                   QStringLiteral("SRS Layout Matrix"),
                                                   &CMainFrame::GetReqMatrixView, QStringLiteral("CMatrixView")));
        if (change)
            change();
        ASSERT_NO_FATAL_FAILURE(ReportFromZoneList(*frame, document, 2, QentarPrint::MatrixWorkbookGroup, report));
        host->window = nullptr;
        closeMainFrame();
    }

    QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("Plant.rtf"));
    const QString workbook = out.filePath(QStringLiteral("Plant_Matrix.xlsx"));
};

TEST_F(ReqMatrixModuleTest, TheProgramLoadsTheModuleFromItsFolder)
{
    expectLoadedFromFolder(QStringLiteral("SRS Layout Matrix"), 0xFEFACACEu, ModuleGUID, QStringLiteral("SRS Layout Matrix"),
                           {"DoPrintSetOfAP", "GetDllResourceHandle", "CreateModuleToolBar", "CreateModuleToolMenu"});
}

TEST_F(ReqMatrixModuleTest, WithoutAScreenTheMatrixPaneStarts487High)
{
    expectFrameworkStarts487High(QStringLiteral("CMatrixView"), QStringLiteral("CLayoutMatrixTabbedViews"), 1080, 14);
}

TEST_F(ReqMatrixModuleTest, TheMainFrameShowsTheTabAndFindsTheMatrixView)
{
    showTabAndFindView(QStringLiteral("SRS Layout Matrix"), &CMainFrame::GetReqMatrixView, QStringLiteral("CMatrixView"));
    closeMainFrame();
}

// The requirements matrix workbook ticked in the report options, then the zone list's report
// button on the robot cell: the module's view writes the workbook beside the report, its
// safety matrix with the layout's inputs against the cell's outputs and the unassigned lamp.
TEST_F(ReqMatrixModuleTest, TheReportButtonWritesTheMatrixWorkbookTheOptionsAskFor)
{
    ASSERT_NO_FATAL_FAILURE(reportOnTheRobotCell());
    EXPECT_EQ(shownTexts(),
              QStringLiteral("The report was written to '%1'.").arg(QDir::toNativeSeparators(report)).toStdString());
    const std::vector<QString> sheets = readXlsxSheetNames(workbook);
    ASSERT_FALSE(sheets.empty()) << "the matrix workbook beside the report";
    // The whole selection on one sheet; no logic block lies in the robot cell, the PL matrix was
    // not asked for, and only the validation workbook has tests.
    EXPECT_EQ(sheets.front(), QStringLiteral("SAFETY MATRIX"));
    for (const char* present : {"ELEMENT LIST", "BOM", "ELEMENT CODIFICATION TABLE"})
        EXPECT_NE(std::find(sheets.begin(), sheets.end(), QLatin1String(present)), sheets.end()) << present;
    for (const char* absent : {"Logic", "PL MATRIX", "TEST VALIDATIONS"})
        EXPECT_EQ(std::find(sheets.begin(), sheets.end(), QLatin1String(absent)), sheets.end()) << absent;

    // Rows and columns from 0 as the reader counts them: without module addresses or grouping
    // columns the inputs' descriptions are in column 4 and the outputs start at 5; the header
    // rows end on row 11 and the inputs follow by ascending id.
    const XlsxCells cells = readXlsxSheet(workbook, 1);
    const auto at = [&](quint32 row, quint32 column) {
        const auto cell = cells.find({row, column});
        return cell == cells.end() ? QString() : cell->second.text;
    };
    struct Cell
    {
        quint32 row, column;
        const char* text;
    };
    const Cell expected[] = {
        // The robot cell's contactor and terminal auxiliary relay, then the lamp of no access point.
        {7, 5, "Robot cell"}, {7, 7, "ZONE <NOT ASSIGNED>"},
        {8, 5, "9002"}, {8, 6, "31001"}, {8, 7, "38001"},
        {9, 5, ""}, {9, 6, "KA1"}, {9, 7, ""},
        {10, 5, "Robot contactor"}, {10, 6, "Robot stop relay"}, {10, 7, "Warning lamp"},
        // Code, user code, description and resets of every input of the layout.
        {12, 2, "0012"}, {12, 3, "S12"}, {12, 4, "Left door switch"}, {12, 8, "NOT ASSIGNED"},
        {13, 2, "0013"}, {13, 3, "S13"}, {13, 4, "Right door switch"}, {13, 8, "NOT ASSIGNED"},
        {14, 2, "1001"}, {14, 3, "S1"}, {14, 4, "Front guard switch"}, {14, 8, "RL24001"},
        {14, 9, "Press reset logic"},
        {15, 2, "2001"}, {15, 3, "B1"}, {15, 4, "Cell light curtain"}, {15, 8, "R21002"}, {15, 9, "R21002"},
        {16, 2, "3001"}, {16, 3, ""}, {16, 4, "Emergency stop"}, {16, 8, "AUTO"},
        // The curtain switches the cell's contactor and relay off through the safety relay, the
        // emergency stop the lamp; the door switches work on the press only.
        {15, 5, "OFF"}, {15, 6, "OFF"}, {16, 7, "OFF"},
        // The logic blocks the inputs' rows go through, by id, below the matrix.
        {18, 2, "LOGIC BLOCKS"}, {19, 2, "L15001 - Guard and stop"}, {22, 2, "L15002 - Either door open"},
    };
    for (const Cell& c : expected)
        EXPECT_EQ(at(c.row, c.column), QLatin1String(c.text)) << "row " << c.row << ", column " << c.column;
    int crossings = 0;
    for (quint32 row = 12; row <= 16; ++row)
        for (quint32 column = 5; column <= 7; ++column)
            crossings += at(row, column).isEmpty() ? 0 : 1;
    EXPECT_EQ(crossings, 3) << "no other input acts on the robot cell's outputs or the lamp";
}

// The light curtain acts on the cell's contactor and relay through the safety relay, whose
// table, not a link, holds the function: the crossings name its drive sub-function.
TEST_F(ReqMatrixModuleTest, OutputsBehindTheSafetyRelayShowTheDriveSubFunctionOfTheRelaysFunction)
{
    ASSERT_NO_FATAL_FAILURE(reportOnTheRobotCell([this] {
        document.GetPLGfxData().GetSafetyFunctionMap()[ReqMatrixProject::RelayFunction].SetIEC61800Type(1);
    }));
    const XlsxCells cells = readXlsxSheet(workbook, 1);
    ASSERT_EQ(cells.at({15, 4}).text, QStringLiteral("Cell light curtain"));
    ASSERT_EQ(cells.at({10, 5}).text, QStringLiteral("Robot contactor"));
    ASSERT_EQ(cells.at({10, 6}).text, QStringLiteral("Robot stop relay"));
    EXPECT_EQ(cells.at({15, 5}).text, QStringLiteral("STO"));
    EXPECT_EQ(cells.at({15, 6}).text, QStringLiteral("STO"));
}

// A workbook that cannot be written beside the report (a folder has its name) is not reported
// as written: the module says it could not write, the report that not every workbook was.
TEST_F(ReqMatrixModuleTest, AMatrixWorkbookThatCannotBeWrittenIsNotReportedAsWritten)
{
    ASSERT_TRUE(QDir(out.path()).mkdir(QStringLiteral("Plant_Matrix.xlsx")));
    ASSERT_NO_FATAL_FAILURE(reportOnTheRobotCell());
    EXPECT_EQ(shownTexts(), QStringLiteral("Could not open file for writing, check you've writting permissions\n"
                                           "The report was written to '%1', but not every workbook of its options "
                                           "could be written.")
                                .arg(QDir::toNativeSeparators(report))
                                .toStdString());
    EXPECT_TRUE(QFileInfo(workbook).isDir());
}

} // namespace ReqMatrixModuleTest
