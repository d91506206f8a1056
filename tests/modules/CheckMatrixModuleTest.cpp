#include "BuiltModuleFixture.h"
#include "ReportOptionsInput.h"
#include "NextModalDialog.h"
#include "RtfReader.h"
#include "ValidationProject.h"
#include "XlsxSheetReader.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/ExModuleExports.h"
#include "app/ZubFormatRpt.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CMovrekView.h"
#include "riskui/CZoneToolBar.h"
#include "riskui/CZoneViewFrm.h"
#include "document/CPrintWorkList.h"
#include "reports/QentarPrint.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CTabbedViewView.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>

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
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        ASSERT_TRUE(document.OnOpenDocument(ValidationProject::FixturePath()));
        ASSERT_NE(showTabAndFindView(QStringLiteral("Check Matrix"), &CMainFrame::GetCheckMatrixView,
                                     QStringLiteral("CValidationView")),
                  nullptr);
        host->window = frame.get();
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
    document.SetFrame(frame.get());
    QTemporaryDir out;
    ReportSaveDialogs dialogs;
    dialogs.answer = out.filePath(QStringLiteral("Plant.rtf"));
    document.SetDialogs(&dialogs);
    auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(frame->GetZoneDrawView());
    auto* list = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame->GetZoneViewFrm());
    ASSERT_TRUE(drawing && list);
    drawing->SetDocument(&document);
    list->SetDocument(&document);
    drawing->OnInitialUpdate();
    RisksAssessmentSpace::CRiskZone* cell = document.GetAccesPointById(2);
    ASSERT_NE(cell, nullptr);
    // Escape in the drawing leaves its tool for the selection, which the report needs.
    QTest::keyClick(drawing, Qt::Key_Escape);
    drawing->ChangeSelAccessPoint(cell);
    list->SelectAccessPoint(cell);
    list->GetToolBar().OnUpdateCmdUI(nullptr, true);
    {
        NextModalDialog<RiskAssessmentUI::CReportOptionsDlg> options([](RiskAssessmentUI::CReportOptionsDlg& shown) {
            PressReportOption(shown, QentarPrint::ValidationWorkbookGroup);
            shown.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_OK))->click();
        });
        for (QAction* action : list->GetToolBar().actions())
            if (action->data().toInt() == 32855)
                action->trigger();
    }
    document.SetDialogs(nullptr);

    EXPECT_TRUE(RtfReader::fromFile(dialogs.answer).isWellFormed());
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
    document.SetFrame(nullptr);
    host->window = nullptr;
    closeMainFrame();
}

} // namespace CheckMatrixModuleTest
