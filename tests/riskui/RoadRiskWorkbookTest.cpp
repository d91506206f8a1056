#include "RoadHost.h"
#include "XlsxSheetReader.h"

#include "document/CPrintWorkList.h"
#include "platform/MessageBoxStyles.h"
#include "reports/QentarPrint.h"
#include "riskdata/RiskData.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QDir>
#include <QFile>
#include <QMenu>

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

    // The hazard menu's Excel item chosen on the table's first hazard: the program's menu and
    // its handler, as the table runs them for a chosen item.
    void ChooseExcelCommand(RiskAssessmentUI::CAnalisysView& view)
    {
        auto* byHazards = ShowAnalysisView(view);
        ASSERT_NE(byHazards, nullptr);
        byHazards->OnActivateView(true, byHazards, nullptr);
        ASSERT_EQ(byHazards->GetGrid().GetRowCount(), 3) << "the header row and the two hazards";
        QMenu* menu = host.GetHazardMenu();
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> items = menu->actions();
        ASSERT_TRUE(std::any_of(items.begin(), items.end(),
                                [](const QAction* item) { return item->data().toInt() == ExcelCommand; }));
        byHazards->GetGrid().ContextMenuHandler(menu, ExcelCommand, 1, 1);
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

TEST_F(RoadRiskWorkbook, TheBasicWorkbookGoesToThePathOfTheSaveDialog)
{
    dialogs.saveFile = QDir(userData.path()).filePath(QStringLiteral("hazards.xlsx"));
    host.taskAnswers.push_back({MsgBox::IDOK, 1024});
    host.boxAnswers = {MsgBox::IDYES};
    RiskAssessmentUI::CAnalisysView view;
    ChooseExcelCommand(view);
    ASSERT_TRUE(QFile::exists(dialogs.saveFile));
    EXPECT_EQ(host.workbooks, QStringList{dialogs.saveFile}) << "opened in the spreadsheet program";
    EXPECT_EQ(readXlsxSheetNames(dialogs.saveFile), std::vector<QString>{QStringLiteral("HAZARD REPORT")});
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
