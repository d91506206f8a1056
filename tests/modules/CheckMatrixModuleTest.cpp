#include "BuiltModuleFixture.h"
#include "RtfReader.h"
#include "UpperPaneChecks.h"
#include "ValidationProject.h"
#include "XlsxSheetReader.h"
#include "ZoneListReport.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/ExModuleExports.h"
#include "services/ZubFormatRpt.h"
#include "layoutui/CLayoutBase.h"
#include "document/CPrintWorkList.h"
#include "reports/QentarPrint.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CTabbedViewView.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <QLibrary>
#include <QTemporaryDir>
#include <QScreen>
#include <gtest/gtest.h>

namespace CheckMatrixModuleTest {

constexpr char ModuleGUID[] = "0333df37-4b78-4447-8766-ba16c0dc1bdb";

class CheckMatrixModuleTest : public BuiltModuleFixture
{
protected:
    CheckMatrixModuleTest() : BuiltModuleFixture(QStringLiteral("CheckMatrix.so"), CExModuleManager::KindValidation) {}

    // The validation project open in the main frame, which shows the module's tab.
    void openValidationProject()
    {
        openProjectWithTab(ValidationProject::FixturePath(), ValidationProject::ElementTypes(),
                           QStringLiteral("Check Matrix"), &CMainFrame::GetCheckMatrixView,
                           QStringLiteral("CValidationView"));
    }

    // The tabbed views' tab control of a tab.
    static QTabWidget* tabsOf(QWidget* tab)
    {
        auto* tabbed = qobject_cast<RiskAssessmentUI::CTabbedViewView*>(pane(tab, 1));
        return tabbed ? tabbed->GetTabControl() : nullptr;
    }
};

TEST_F(CheckMatrixModuleTest, TheProgramLoadsTheModuleFromItsFolder)
{
    expectLoadedFromFolder(QStringLiteral("Check Matrix"), 0xFEFACACCu, ModuleGUID, QStringLiteral("Check Matrix"),
                           {"DoPrintSetOfAP", "CreateModuleToolBar", "CreateModuleToolMenu"});
}

TEST_F(CheckMatrixModuleTest, WithoutAScreenTheViewStarts487HighOverTheActiveDataForm)
{
    expectFrameworkStarts487High(QStringLiteral("CValidationView"), QStringLiteral("CValidationTabbedViews"), 2048, 5);
    QTabWidget* tabs = tabsOf(framework);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Validation View"));
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    int shown = 0;
    for (int i = 0; i < tabs->count(); ++i)
        shown += tabs->isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(shown, 2) << "the components and the data form; no log, no safety functions";
}

TEST_F(CheckMatrixModuleTest, TheMainFrameShowsTheTabAndFindsTheValidationView)
{
    // Taller than the screen: room for the view's own height over the tabbed views.
    QWidget* view = showTabAndFindView(QStringLiteral("Check Matrix"), &CMainFrame::GetCheckMatrixView,
                                       QStringLiteral("CValidationView"), QSize(1280, 1600));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(frame->screen(), nullptr);
    EXPECT_EQ(view->height(), int(0.75 * frame->screen()->availableGeometry().height()))
        << "three quarters of the work area of the main window's screen";
    closeMainFrame();
}

TEST_F(CheckMatrixModuleTest, AMainWindowShorterThanTheScreenShowsTheTabbedViewsUnderAThreeQuartersView)
{
    QWidget* view = showTabAndFindView(QStringLiteral("Check Matrix"), &CMainFrame::GetCheckMatrixView,
                                       QStringLiteral("CValidationView"), QSize(1100, 650));
    ASSERT_NE(view, nullptr);
    auto* split = qobject_cast<QSplitter*>(view->parentWidget());
    ASSERT_NE(split, nullptr);
    UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*split);
    // The layout opens fitted to its page at the view's size, not at the size before the share.
    auto* layout = qobject_cast<LayoutMatrixUI::CLayoutBase*>(view);
    ASSERT_NE(layout, nullptr);
    const QRect page = layout->DocToClient(QRect(QPoint(), layout->GetTotalSize())).normalized();
    const QRect shown = layout->viewport()->rect();
    EXPECT_TRUE(shown.contains(page)) << page.height() << " px of page in " << shown.height();
    EXPECT_TRUE(2 * page.width() >= shown.width() || 2 * page.height() >= shown.height());
    closeMainFrame();
}

// The program's report writer asks the loaded module's view for the corrective-measure report
// and the validation workbook.
TEST_F(CheckMatrixModuleTest, TheReportWriterReachesTheModulesMeasureReportAndWorkbook)
{
    ASSERT_NO_FATAL_FAILURE(openValidationProject());
    QTemporaryDir out;
    ZubFormatRpt format;
    QString part;
    ASSERT_EQ(document.DoPrintCorrectiveMeasures(out.filePath(QStringLiteral("Plant")), {1, 2}, format, part), 1);
    const RtfReader report = RtfReader::fromFile(part);
    EXPECT_TRUE(report.isWellFormed());
    EXPECT_TRUE(report.text().contains(QStringLiteral("Z02"))) << "the robot cell's measures";

    CPrintWorkExcel work;
    work.SetKind(QentarPrint::ValidationWorkbook);
    work.AddOption(410);
    const QString workbook = out.filePath(QStringLiteral("validation.xlsx"));
    EXPECT_EQ(frame->SaveModuleWorkbook(QentarPrint::ValidationWorkbook, workbook, {1, 2}, &work), 1);
    EXPECT_FALSE(readXlsxSheetNames(workbook).empty());
    host->window = nullptr;
    closeMainFrame();
}

// The validation workbook ticked in the report options, then the zone list's report button:
// the module's view writes the workbook beside the report, with the step-by-step test results.
TEST_F(CheckMatrixModuleTest, TheReportButtonWritesTheValidationWorkbookTheOptionsAskFor)
{
    ASSERT_NO_FATAL_FAILURE(openValidationProject());
    QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("Plant.rtf"));
    ASSERT_NO_FATAL_FAILURE(ReportFromZoneList(*frame, document, 2, QentarPrint::ValidationWorkbookGroup, report));

    EXPECT_TRUE(RtfReader::fromFile(report).isWellFormed());
    EXPECT_EQ(shownTexts(),
              QStringLiteral("The report was written to '%1'.").arg(QDir::toNativeSeparators(report)).toStdString());
    const QString workbook = out.filePath(QStringLiteral("Plant_Validation.xlsx"));
    const std::vector<QString> sheets = readXlsxSheetNames(workbook);
    const auto tests = std::find(sheets.begin(), sheets.end(), QStringLiteral("TEST VALIDATIONS"));
    ASSERT_NE(tests, sheets.end()) << "the validation workbook's test sheet";
    std::map<quint32, QStringList> rows;
    for (const auto& [place, cell] : readXlsxSheet(workbook, int(tests - sheets.begin()) + 1))
        rows[place.first] << cell.text;
    QStringList texts;
    for (const auto& [row, cells] : rows)
        texts << cells.join(QLatin1Char('|'));
    // The curtain's validated relay link holds one passed step for the cell contactor and none
    // for the auxiliary relay; the door switch's links are not validated: its two tests fail.
    for (const char* expected : {"9002|Pass", "31001|Fail", "9001,K1|Fail|Fail"})
        EXPECT_TRUE(texts.contains(QLatin1String(expected))) << expected << "\n" << qPrintable(texts.join(QLatin1Char('\n')));
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("1001,S1|1 - Open guard"))) << qPrintable(texts.first());
    host->window = nullptr;
    closeMainFrame();
}

} // namespace CheckMatrixModuleTest
