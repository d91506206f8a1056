#include "BuiltModuleFixture.h"
#include "RtfReader.h"
#include "ValidationProject.h"
#include "XlsxSheetReader.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/ExModuleExports.h"
#include "app/ZubFormatRpt.h"
#include "document/CPrintWorkList.h"
#include "reports/QentarPrint.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CTabbedViewView.h"

#include <QFile>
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
    QWidget* view = showTabAndFindView(QStringLiteral("Check Matrix"), &CMainFrame::GetCheckMatrixView,
                                       QStringLiteral("CValidationView"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(frame->screen(), nullptr);
    EXPECT_EQ(view->height(), int(0.75 * frame->screen()->availableGeometry().height()))
        << "three quarters of the work area of the main window's screen";
    closeMainFrame();
}

// The program's report writer asks the loaded module's view for the corrective-measure report
// and the validation workbook.
TEST_F(CheckMatrixModuleTest, TheReportWriterReachesTheModulesMeasureReportAndWorkbook)
{
    knowOnlyElementTypes(ValidationProject::ElementTypes());
    ASSERT_TRUE(document.OnOpenDocument(ValidationProject::FixturePath()));
    ASSERT_NE(showTabAndFindView(QStringLiteral("Check Matrix"), &CMainFrame::GetCheckMatrixView,
                                 QStringLiteral("CValidationView")),
              nullptr);
    host->window = frame.get();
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

} // namespace CheckMatrixModuleTest
