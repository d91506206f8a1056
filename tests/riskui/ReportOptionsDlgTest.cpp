#include "../document/DocumentTestHost.h"
#include "../riskdata/HRNTestSupport.h"
#include "../riskdata/ZoneTestSupport.h"
#include "NextModalDialog.h"
#include "ReportOptionsInput.h"

#include "app/CDocumentDialogs.h"
#include "document/ModuleGuids.h"
#include "riskdata/CAccessPoints.h"
#include "riskui/CReportOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using RiskAssessmentUI::CReportOptionsDlg;
using namespace QentarPrint;

namespace {

// A project of one access point with hazards, without any module loaded unless a test loads one.
class ReportOptionsDlgTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { OpenShippedLanguageDb(); }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }
    void SetUp() override { document.GetAccessPointsArray().Add(ZoneTest::makeZone()); }

    static QTreeWidgetItem* item(const CReportOptionsDlg& dialog, int code)
    {
        QTreeWidgetItem* found = dialog.OptionItem(code);
        EXPECT_NE(found, nullptr) << code;
        return found;
    }
    static bool ticked(const CReportOptionsDlg& dialog, int code)
    {
        const QTreeWidgetItem* found = item(dialog, code);
        return found && found->checkState(0) == Qt::Checked;
    }
    static bool offered(const CReportOptionsDlg& dialog, int code)
    {
        const QTreeWidgetItem* found = item(dialog, code);
        return found && found->flags().testFlag(Qt::ItemIsEnabled);
    }
    static void tick(const CReportOptionsDlg& dialog, int code, bool on)
    {
        if (QTreeWidgetItem* found = item(dialog, code))
            found->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // The factory's dialog, every access point of the project proposed.
    bool edit(CDocumentDialogs& dialogs)
    {
        std::set<long> accessPoints = document.GetAccessPointIds();
        return dialogs.EditReportOptions(nullptr, document, accessPoints);
    }
    template <class Control>
    static Control* control(const QDialog& dialog, int id)
    {
        auto* found = dialog.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }

    DocumentTestHost::DocumentApp app;
    LanguageDbServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
};

} // namespace

TEST_F(ReportOptionsDlgTest, AProjectThatNeverChoseGetsTheUsualPartsItCanOffer)
{
    const CReportOptionsDlg dialog(document, document.GetAccessPointIds());

    for (const int code : {ProjectInfo, APDistribution, RiskSum, MainAnalisys, ScoringDefinition, StandardsForMC})
        EXPECT_TRUE(ticked(dialog, code) && offered(dialog, code)) << code;
    EXPECT_FALSE(ticked(dialog, HRNGap));
    // The safety functions, the layout and the validation need their modules.
    for (const int code : {SFInfo, PL, Layout, StepByStepElements, CorrectiveMeasures})
        EXPECT_FALSE(ticked(dialog, code) || offered(dialog, code)) << code;
    EXPECT_FALSE(control<QComboBox>(dialog, CReportOptionsDlg::IDC_LAYOUTPAPER)->isEnabled());

    EXPECT_EQ(dialog.GetOptions(),
              (std::set<int>{ProjectInfo, APDistribution, RiskSum, HRNiHRNf, MainAnalisys, ScoringDefinition,
                             StandardsForMC}));
}

TEST_F(ReportOptionsDlgTest, StoredChoicesShowAndWhatCannotBeOfferedNowKeepsItsChoice)
{
    ASSERT_TRUE(document.SetMainReportOptions({ProjectInfo, TaskTable, HRNiHRNGapHRNf, SFInfo, Layout, LayoutSizeA3H}));
    const CReportOptionsDlg dialog(document, document.GetAccessPointIds());
    EXPECT_TRUE(ticked(dialog, ProjectInfo));
    EXPECT_FALSE(ticked(dialog, MainAnalisys));
    EXPECT_TRUE(ticked(dialog, SFInfo));
    EXPECT_FALSE(offered(dialog, SFInfo));
    auto* columns = control<QComboBox>(dialog, CReportOptionsDlg::IDC_HRNCOLUMNS);
    EXPECT_EQ(columns->currentData().toInt(), HRNiHRNGapHRNf);

    tick(dialog, ProjectInfo, false);
    tick(dialog, MainAnalisys, true);
    tick(dialog, SFInfo, false); // greyed: no user can untick it
    columns->setCurrentIndex(columns->findData(HRNGapHRNf));

    EXPECT_EQ(dialog.GetOptions(), (std::set<int>{TaskTable, HRNGapHRNf, MainAnalisys, SFInfo, Layout, LayoutSizeA3H}));
}

TEST_F(ReportOptionsDlgTest, ALoadedModuleOffersItsPartsAndAValidationReportAsksForItsWork)
{
    app.modules = {ModuleGuids::Validation, ModuleGuids::RequirementsMatrix};
    ASSERT_TRUE(document.SetMainReportOptions({StepByStep, StepByStepSF}));
    const CReportOptionsDlg dialog(document, document.GetAccessPointIds());
    EXPECT_TRUE(offered(dialog, StepByStepElements));
    EXPECT_TRUE(offered(dialog, Layout));
    auto* paper = control<QComboBox>(dialog, CReportOptionsDlg::IDC_LAYOUTPAPER);
    EXPECT_TRUE(paper->isEnabled());
    paper->setCurrentIndex(paper->findData(LayoutSizeANSIBV));

    tick(dialog, StepByStepElements, true);
    tick(dialog, Layout, true);
    std::set<int> options = dialog.GetOptions();
    EXPECT_TRUE(options.count(StepByStep) && options.count(StepByStepElements) && options.count(StepByStepSF));
    EXPECT_TRUE(options.count(Layout) && options.count(LayoutSizeANSIBV));

    tick(dialog, StepByStepElements, false);
    options = dialog.GetOptions();
    // The function reports need the diagram module, so they keep their stored choice.
    EXPECT_TRUE(options.count(StepByStep) && options.count(StepByStepSF));
}

TEST_F(ReportOptionsDlgTest, TheFactoryStoresTheChoiceMarkingTheProjectOnlyWhenItsWorksChanged)
{
    CDocumentDialogs dialogs{[] { return static_cast<QWidget*>(nullptr); }};
    {
        NextModalDialog<CReportOptionsDlg> cancel([](CReportOptionsDlg& shown) {
            control<QPushButton>(shown, CReportOptionsDlg::IDC_CANCEL)->click();
        });
        EXPECT_FALSE(edit(dialogs));
    }
    EXPECT_FALSE(document.GetPrintWork().GetWork(CPrintWorkList::MainReportKind));
    EXPECT_FALSE(document.IsModified());

    document.SetRptStyle(1);
    for (const bool changeWorks : {true, false}) {
        SCOPED_TRACE(changeWorks);
        document.SetModifiedFlag(false);
        NextModalDialog<CReportOptionsDlg> ok([](CReportOptionsDlg& shown) {
            control<QCheckBox>(shown, CReportOptionsDlg::IDC_COMPACT)->setChecked(false);
            control<QCheckBox>(shown, CReportOptionsDlg::IDC_CONTENTS)->setChecked(true);
            control<QPushButton>(shown, CReportOptionsDlg::IDC_OK)->click();
        });
        EXPECT_TRUE(edit(dialogs));
        EXPECT_EQ(document.GetPrintMainAnalisys(), 1);
        EXPECT_EQ(document.GetPrintHRNiHRNf(), 1);
        EXPECT_EQ(document.GetRptStyle(), 0);
        EXPECT_EQ(document.GetCreateTOC(), 1);
        EXPECT_EQ(document.IsModified(), changeWorks);
    }
}

// The style is one of the choices the project keeps: a user who chose the full style finds it
// chosen when the saved project opens in another run, and compact again after changing back.
TEST_F(ReportOptionsDlgTest, TheStyleChosenIsStillChosenWhenTheSavedProjectOpensAgain)
{
    CDocumentDialogs dialogs{[] { return static_cast<QWidget*>(nullptr); }};
    const auto compactShown = [&](CMovrekDoc& project) {
        bool compact = false;
        NextModalDialog<CReportOptionsDlg> look([&](CReportOptionsDlg& shown) {
            compact = control<QCheckBox>(shown, CReportOptionsDlg::IDC_COMPACT)->isChecked();
            control<QPushButton>(shown, CReportOptionsDlg::IDC_CANCEL)->click();
        });
        std::set<long> accessPoints = project.GetAccessPointIds();
        EXPECT_FALSE(dialogs.EditReportOptions(nullptr, project, accessPoints));
        return compact;
    };
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("press.zub"));
    std::unique_ptr<CMovrekDoc> reopened;
    CMovrekDoc* project = &document;
    ASSERT_TRUE(compactShown(*project)) << "a new project is reported compact";
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact);
        {
            NextModalDialog<CReportOptionsDlg> choose([](CReportOptionsDlg& shown) {
                control<QCheckBox>(shown, CReportOptionsDlg::IDC_COMPACT)->click();
                control<QPushButton>(shown, CReportOptionsDlg::IDC_OK)->click();
            });
            std::set<long> accessPoints = project->GetAccessPointIds();
            ASSERT_TRUE(dialogs.EditReportOptions(nullptr, *project, accessPoints));
        }
        EXPECT_TRUE(project->IsModified()) << "a changed style is a change to save";
        EXPECT_EQ(compactShown(*project), compact);
        ASSERT_TRUE(project->OnSaveDocument(file));
        reopened = std::make_unique<CMovrekDoc>(&clock);
        ASSERT_TRUE(reopened->OnOpenDocument(file));
        project = reopened.get();
        EXPECT_EQ(project->GetRptStyle(), compact ? 1 : 0);
        EXPECT_EQ(compactShown(*project), compact);
    }
}

TEST_F(ReportOptionsDlgTest, TheWorkbooksTickedBecomeTheProjectsWorkbookWorks)
{
    CDocumentDialogs dialogs{[] { return static_cast<QWidget*>(nullptr); }};
    const auto workbookWork = [&](int kind) {
        return dynamic_cast<const CPrintWorkExcel*>(document.GetPrintWork().GetWork(kind));
    };
    {
        NextModalDialog<CReportOptionsDlg> ok([](CReportOptionsDlg& shown) {
            // Nothing is written unless asked for; the module workbooks need their modules.
            for (const int code : {RiskDataWorkbook, RiskAssessmentWorkbook, RiskAssessmentWorkbookPicturesNA})
                EXPECT_TRUE(offered(shown, code) && !ticked(shown, code)) << code;
            for (const int code : {MatrixWorkbookGroup, ValidationWorkbookGroup})
                EXPECT_FALSE(offered(shown, code)) << code;
            for (const int code : {RiskDataWorkbook, RiskDataWorkbookNA, RiskAssessmentWorkbookPictures,
                                   RiskAssessmentWorkbookNA, MatrixWorkbookGroup})
                PressReportOption(shown, code);
            EXPECT_FALSE(ticked(shown, MatrixWorkbookGroup)) << "greyed, it takes no tick";
            control<QPushButton>(shown, CReportOptionsDlg::IDC_OK)->click();
        });
        EXPECT_TRUE(edit(dialogs));
    }
    EXPECT_TRUE(document.IsModified());
    const CPrintWorkExcel* risks = workbookWork(RiskWorkbooks);
    ASSERT_NE(risks, nullptr);
    // The variant of a workbook not asked for is no choice of the work.
    EXPECT_EQ(risks->GetSetOptions(), (std::set<int>{RiskDataWorkbook, RiskDataWorkbookNA, RiskAssessmentWorkbookPictures}));
    EXPECT_EQ(workbookWork(MatrixWorkbook), nullptr);
    EXPECT_EQ(document.GetPrintMainAnalisys(), 1) << "the main work has its usual parts";
    EXPECT_FALSE(document.GetPrintWork().ExistOption(CPrintWorkList::MainReportKind, RiskDataWorkbook));

    // A stored matrix workbook the project cannot offer now stays; unticking every risk
    // workbook takes their work away.
    auto matrix = std::make_unique<CPrintWorkExcel>();
    matrix->SetKind(MatrixWorkbook);
    matrix->AddOption(410);
    document.GetPrintWork().Add(std::move(matrix));
    document.SetModifiedFlag(false);
    {
        NextModalDialog<CReportOptionsDlg> ok([](CReportOptionsDlg& shown) {
            for (const int code : {RiskDataWorkbook, RiskDataWorkbookNA, RiskAssessmentWorkbookPictures, MatrixWorkbookGroup})
                EXPECT_TRUE(ticked(shown, code)) << code;
            for (const int code : {RiskDataWorkbook, RiskAssessmentWorkbookPictures, MatrixWorkbookGroup})
                PressReportOption(shown, code);
            control<QPushButton>(shown, CReportOptionsDlg::IDC_OK)->click();
        });
        EXPECT_TRUE(edit(dialogs));
    }
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(workbookWork(RiskWorkbooks), nullptr);
    ASSERT_NE(workbookWork(MatrixWorkbook), nullptr);
    EXPECT_EQ(workbookWork(MatrixWorkbook)->GetSetOptions(), std::set<int>{410}) << "the module's own options";
}

// The list of access points: the proposed ones ticked, the box over it following the ticks and
// ticking or unticking all, OK only with one ticked, the ticks the report's access points.
TEST_F(ReportOptionsDlgTest, TheAccessPointsListedAreTheReportsAndOKNeedsOneTicked)
{
    for (const auto& [id, description] : {std::pair{8, "Press"}, std::pair{9, "Outfeed"}}) {
        auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        zone->SetID(id);
        zone->SetDescription(QString::fromLatin1(description));
        document.GetAccessPointsArray().Add(std::move(zone));
    }
    CDocumentDialogs dialogs{[] { return static_cast<QWidget*>(nullptr); }};
    std::set<long> accessPoints{7, 9};
    NextModalDialog<CReportOptionsDlg> ok([](CReportOptionsDlg& shown) {
        auto* all = control<QCheckBox>(shown, CReportOptionsDlg::IDC_ALLACCESSPOINTS);
        auto* okButton = control<QPushButton>(shown, CReportOptionsDlg::IDC_OK);
        EXPECT_EQ(TickedReportAccessPoints(shown),
                  (QStringList{QStringLiteral("A07 - Infeed"), QStringLiteral("A09 - Outfeed")}));
        EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
        // The box takes clicks on its square, at its left.
        const QPoint square(all->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2, all->height() / 2);
        QTest::mouseClick(all, Qt::LeftButton, {}, square);
        EXPECT_EQ(TickedReportAccessPoints(shown).size(), 3);
        EXPECT_EQ(all->checkState(), Qt::Checked);
        QTest::mouseClick(all, Qt::LeftButton, {}, square);
        EXPECT_TRUE(TickedReportAccessPoints(shown).isEmpty());
        EXPECT_EQ(all->checkState(), Qt::Unchecked);
        EXPECT_FALSE(okButton->isEnabled()) << "a report of no access point";
        PressReportAccessPoint(shown, QStringLiteral("A08 - Press"));
        EXPECT_EQ(TickedReportAccessPoints(shown), QStringList{QStringLiteral("A08 - Press")});
        EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(okButton->isEnabled());
        okButton->click();
    });
    EXPECT_TRUE(dialogs.EditReportOptions(nullptr, document, accessPoints));
    EXPECT_EQ(accessPoints, std::set<long>{8});
}

// The gap analysis is offered while the installation has it and the project has hazards to
// analyse.
TEST_F(ReportOptionsDlgTest, TheGapAnalysisIsOfferedAsTheInstallationHasIt)
{
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        app.hrnGapModule = available;
        const CReportOptionsDlg dialog(document, document.GetAccessPointIds());
        EXPECT_EQ(offered(dialog, HRNGap), available);
        // The other hazard parts do not depend on it.
        EXPECT_TRUE(offered(dialog, MainAnalisys));
    }
}
