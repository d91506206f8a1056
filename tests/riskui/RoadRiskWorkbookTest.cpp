#include "PopupMenuAnswer.h"
#include "RoadHost.h"
#include "XlsxSheetReader.h"

#include "app/MenuTranslator.h"
#include "document/CPrintWorkList.h"
#include "platform/MessageBoxStyles.h"
#include "reports/QentarPrint.h"
#include "riskdata/RiskData.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QDir>
#include <QFile>
#include <QContextMenuEvent>
#include <QMenu>

#include <cmath>

namespace {

// The hazard menu's Excel command.
constexpr int ExcelCommand = 32911;

// The road's project assessed by hazards, its two hazards described, one not applied, in the
// analysis view.
class RoadRiskWorkbook : public RoadHost
{
protected:
    void SetUp() override
    {
        RoadHost::SetUp();
        RoadProject::Fill(document, 0);
        RisksAssessmentSpace::ModeData& normal = AddNormalModeWithRoadHazards();
        normal.GetAt(0)->SetDescription(QStringLiteral("Hands crushed under the ram"));
        normal.GetAt(0)->SetApplied(1);
        normal.GetAt(1)->SetDescription(QStringLiteral("Shearing at the die edge"));
        normal.GetAt(1)->SetApplied(0);
        document.SetWorkingAccessPoint(&RoadAccessPoint());
        document.SetWorkingMode(0);
        document.SetModifiedFlag(false);
    }

    QString RiskSheetCells(const QString& file) const
    {
        QStringList texts;
        for (const auto& [place, cell] : readXlsxSheet(file, 3))
            texts << cell.text;
        return texts.join(QLatin1Char('\n'));
    }

    // The applied hazard scored with each factor's highest value before and after its measures.
    RisksAssessmentSpace::RiskData& ScoreAppliedHazard()
    {
        const RisksAssessmentSpace::userDefHRN& scoring = document.GetHRNFactorsObj();
        RisksAssessmentSpace::RiskData& applied = *RoadAccessPoint().GetModesLst().front()->GetAt(0);
        for (const int stage : {RisksAssessmentSpace::userDefHRN::HRNInitial, RisksAssessmentSpace::userDefHRN::HRNFinal})
            for (const auto& [factor, values] : scoring.GetFactorsMap())
                applied.SetFactorValue(stage, factor, values->GetLastId(), &scoring, 1);
        return applied;
    }

    // The hazard menu's Excel item chosen as a user does: the menu key on the table opens the
    // menu, the item is taken with the keyboard.
    void ChooseExcelCommand(RiskAssessmentUI::CAnalisysView& view)
    {
        auto* byHazards = ShowAnalysisView(view);
        ASSERT_NE(byHazards, nullptr);
        byHazards->OnActivateView(true, byHazards, nullptr);
        RiskAssessmentUI::CHazardsGrid& grid = byHazards->GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 3) << "the header row and the two hazards";
        bool offered = false;
        const PopupMenuAnswer answer([&offered](const QAction& item) {
            offered = offered || (MenuTranslator::CommandId(&item) == ExcelCommand && item.isEnabled());
            return MenuTranslator::CommandId(&item) == ExcelCommand;
        });
        // The menu key on the table, as a user opens its menu from the keyboard.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), grid.mapToGlobal(QPoint()));
        QApplication::sendEvent(&grid, &request);
        ASSERT_NE(answer.shown, nullptr) << "the menu key opens the hazard menu";
        ASSERT_TRUE(offered) << "the menu offers the Excel item, enabled";
    }

    // The basic workbook of the road, written where the save dialog says.
    QString WriteBasicWorkbook()
    {
        dialogs.saveFile = QDir(userData.path()).filePath(QStringLiteral("hazards.xlsx"));
        host.taskAnswers.push_back({MsgBox::IDOK, 1024});
        host.boxAnswers = {MsgBox::IDYES};
        RiskAssessmentUI::CAnalisysView view;
        ChooseExcelCommand(view);
        return dialogs.saveFile;
    }
};

} // namespace

TEST_F(RoadRiskWorkbook, TheHazardMenusExcelCommandHandsOverTheDetailedWorkbookWithPictures)
{
    host.taskAnswers.push_back({MsgBox::IDOK, 1026});
    host.boxAnswers = {MsgBox::IDNO};
    RiskAssessmentUI::CAnalisysView view;
    ChooseExcelCommand(view);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].options.size(), 3);
    ASSERT_EQ(host.workbooks.size(), 1);
    const QString file = host.workbooks[0];
    const std::vector<QString> tabs = readXlsxSheetNames(file);
    ASSERT_EQ(tabs.size(), 6u);
    EXPECT_EQ(tabs[2], QFileInfo(document.GetTitle()).completeBaseName());
    const QString cells = RiskSheetCells(file);
    EXPECT_TRUE(cells.contains(QStringLiteral("Hands crushed under the ram")));
    EXPECT_FALSE(cells.contains(QStringLiteral("Shearing at the die edge"))) << "No to the non-applicable hazards";
    EXPECT_FALSE(document.IsModified());
}

TEST_F(RoadRiskWorkbook, AProjectNamedLikeASheetOfTheDetailedWorkbookGetsItsRiskSheetNumbered)
{
    document.SetTitle(QStringLiteral("ACCESS POINTS.zub"));
    host.taskAnswers.push_back({MsgBox::IDOK, 1025});
    host.boxAnswers = {MsgBox::IDNO};
    RiskAssessmentUI::CAnalisysView view;
    ChooseExcelCommand(view);
    ASSERT_EQ(host.workbooks.size(), 1);
    const std::vector<QString> tabs = readXlsxSheetNames(host.workbooks[0]);
    ASSERT_EQ(tabs.size(), 6u);
    EXPECT_EQ(tabs[1], QStringLiteral("Access Points"));
    EXPECT_EQ(tabs[2], QStringLiteral("ACCESS POINTS (2)"));
    EXPECT_TRUE(RiskSheetCells(host.workbooks[0]).contains(QStringLiteral("Hands crushed under the ram")));
}

TEST_F(RoadRiskWorkbook, TheBasicWorkbookGoesToThePathOfTheSaveDialog)
{
    const QString file = WriteBasicWorkbook();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(host.workbooks, QStringList{file}) << "opened in the spreadsheet program";
    EXPECT_EQ(readXlsxSheetNames(file), std::vector<QString>{QStringLiteral("HAZARD REPORT")});
}

TEST_F(RoadRiskWorkbook, TheBasicWorkbooksHRNsAreNumbersAndItsColumnsAndRowsFitTheirTexts)
{
    RisksAssessmentSpace::RiskData& applied = ScoreAppliedHazard();
    applied.SetDescription(QStringLiteral("Hands crushed under the ram while the operator clears a jammed "
                                          "part from the lower die during the setting of a new tool"));
    const QString file = WriteBasicWorkbook();
    const XlsxCells cells = readXlsxSheet(file);
    ASSERT_FALSE(cells.empty());
    const int factors = document.GetHRNFactorsObj().GetFactorsCount();
    // The HRN columns of the initial and final stages, from 0: after the five place columns,
    // each stage's factors and its band.
    for (const quint32 column : {quint32(5 + factors + 1), quint32(5 + 2 * (factors + 2) - 1)}) {
        SCOPED_TRACE(column);
        const XlsxCell& hrn = cells.at({1, column});
        EXPECT_TRUE(hrn.number) << hrn.text.toStdString();
        bool isNumber = false;
        EXPECT_TRUE(std::isfinite(hrn.text.toDouble(&isNumber)));
        EXPECT_TRUE(isNumber);
        // The hazard not scored has an HRN that is no number, which the file can only hold as
        // its text.
        ASSERT_TRUE(cells.count({2, column}));
        EXPECT_FALSE(cells.at({2, column}).number) << cells.at({2, column}).text.toStdString();
    }
    EXPECT_FALSE(cells.at({0, quint32(5 + factors + 1)}).number) << "the titles stay texts";

    // Every column is as wide as its longest line, up to the widest a column is made; the row
    // of the long description grows so that its wrapped lines show.
    const std::map<quint32, double> widths = readXlsxColumnWidths(file);
    std::map<quint32, qsizetype> longest;
    for (const auto& [place, cell] : cells)
        for (const QString& line : cell.text.split(QLatin1Char('\n')))
            longest[place.second] = std::max(longest[place.second], line.size());
    for (const auto& [column, characters] : longest) {
        if (!characters)
            continue;
        SCOPED_TRACE(column);
        ASSERT_TRUE(widths.count(column)) << "no width set";
        EXPECT_GE(widths.at(column), std::min(double(characters), 50.0));
        EXPECT_LE(widths.at(column), 60.0);
    }
    const std::map<quint32, double> heights = readXlsxRowHeights(file);
    for (const quint32 row : {0u, 1u, 2u})
        EXPECT_TRUE(heights.count(row)) << "no height set for row " << row;
    ASSERT_TRUE(heights.count(1));
    EXPECT_GT(heights.at(1), 2 * 15.0) << "the description's two lines and more";
}

TEST_F(RoadRiskWorkbook, TheDetailedWorkbooksHRNsAreNumbersShownWithAtLeastTwoDecimals)
{
    const RisksAssessmentSpace::userDefHRN& scoring = document.GetHRNFactorsObj();
    const RisksAssessmentSpace::RiskData& applied = ScoreAppliedHazard();
    host.taskAnswers.push_back({MsgBox::IDOK, 1025});
    host.boxAnswers = {MsgBox::IDNO};
    RiskAssessmentUI::CAnalisysView view;
    ChooseExcelCommand(view);
    ASSERT_EQ(host.workbooks.size(), 1);
    const QString file = host.workbooks[0];
    const XlsxCells cells = readXlsxSheet(file, 3);
    const std::vector<XlsxStyle> styles = readXlsxStyles(file);
    const auto factors = quint32(scoring.GetFactorsCount());
    // From 0: the titles on the fourth row, the applied hazard under them; each stage's HRN
    // after its factors and its band.
    constexpr quint32 Titles = 3, Hazard = 4;
    const std::pair<int, quint32> stages[] = {{RisksAssessmentSpace::userDefHRN::HRNInitial, factors + 7},
                                              {RisksAssessmentSpace::userDefHRN::HRNFinal, 2 * factors + 18}};
    for (const auto& [stage, column] : stages) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(cells.count({Hazard, column}));
        const XlsxCell& hrn = cells.at({Hazard, column});
        EXPECT_TRUE(hrn.number) << hrn.text.toStdString();
        const std::map<int, int>* chosen = applied.GetFactorsIdMap(stage);
        ASSERT_NE(chosen, nullptr);
        bool isNumber = false;
        EXPECT_DOUBLE_EQ(hrn.text.toDouble(&isNumber), scoring.CalculateHRNFromIds(*chosen));
        EXPECT_TRUE(isNumber);
        ASSERT_LT(size_t(hrn.style), styles.size());
        EXPECT_EQ(styles[size_t(hrn.style)].numberFormat, QStringLiteral("0.00####"));
        EXPECT_FALSE(cells.at({Titles, column}).number) << "the title stays a text";
        EXPECT_FALSE(cells.at({Hazard, column - 1}).number) << "the band's name stays a text";
    }
}

TEST_F(RoadRiskWorkbook, EachDetailedOptionWritesItsWorkbookAndSaysWhereWhenNothingOpensIt)
{
    const struct
    {
        int option;
        bool opens;
    } cases[] = {{1025, true}, {1026, true}, {1025, false}, {1026, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << (c.opens ? " opened" : " not opened"));
        host.workbooks.clear();
        host.boxes.clear();
        host.opens = c.opens;
        host.taskAnswers.push_back({MsgBox::IDOK, c.option});
        host.boxAnswers = {MsgBox::IDYES, MsgBox::IDOK};
        RiskAssessmentUI::CAnalisysView view;
        ChooseExcelCommand(view);
        ASSERT_EQ(host.workbooks.size(), 1) << "handed to the spreadsheet program";
        const QString file = host.workbooks[0];
        ASSERT_TRUE(QFile::exists(file)) << "a workbook that nothing opened stays";
        EXPECT_EQ(readXlsxSheetNames(file).size(), 6u);
        EXPECT_TRUE(RiskSheetCells(file).contains(QStringLiteral("Shearing at the die edge"))) << "Yes: every hazard";
        if (c.opens) {
            EXPECT_EQ(host.boxes.size(), 1u) << "the question alone";
        } else {
            ASSERT_EQ(host.boxes.size(), 2u);
            EXPECT_EQ(host.boxes[1].prompt, QStringLiteral("The file was written to:\n") + QDir::toNativeSeparators(file));
        }
    }
}

TEST_F(RoadRiskWorkbook, ADetailedWorkbookThatCannotBeWrittenIsReported)
{
    host.tempFolder = QDir(userData.path()).filePath(QStringLiteral("missing"));
    host.taskAnswers.push_back({MsgBox::IDOK, 1025});
    host.boxAnswers = {MsgBox::IDNO, MsgBox::IDOK};
    RiskAssessmentUI::CAnalisysView view;
    ChooseExcelCommand(view);
    EXPECT_TRUE(host.workbooks.isEmpty());
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].prompt,
              QStringLiteral("ERROR: Could not open file for writing. Verify you've permissions to open the file."));
    EXPECT_EQ(host.boxes[1].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
}

TEST_F(RoadRiskWorkbook, AReportRunWritesBothWorkbooksOfItsExcelWork)
{
    auto work = std::make_unique<CPrintWorkExcel>();
    work->SetKind(QentarPrint::RiskWorkbooks);
    work->AddOption(QentarPrint::RiskDataWorkbook);
    work->AddOption(QentarPrint::RiskAssessmentWorkbook);
    const QString file = QDir(userData.path()).filePath(QStringLiteral("run.xlsx"));
    work->SetFile(file);
    document.GetPrintWork().Add(std::move(work));
    EXPECT_EQ(document.RunExcelReportWorks(QDir(userData.path()).filePath(QStringLiteral("run.rtf")), {}), 1);
    EXPECT_EQ(readXlsxSheetNames(file), std::vector<QString>{QStringLiteral("HAZARD REPORT")});
    const QString detailed = QDir(userData.path()).filePath(QStringLiteral("run404.xlsx"));
    EXPECT_EQ(readXlsxSheetNames(detailed).size(), 6u);
    EXPECT_TRUE(RiskSheetCells(detailed).contains(QStringLiteral("Hands crushed under the ram")));
    EXPECT_TRUE(host.workbooks.isEmpty()) << "a report run opens nothing";
    EXPECT_TRUE(host.boxes.empty());
}
