// A corrective measure validated as a user does it: the zone measures validation opened from the
// tab's toolbar, the measure passed on its validation page; then the measure workbook, the
// corrective-measure and step-by-step reports, converted to PDF, show it, and the project keeps
// it through save and reload.
#include "DialogControl.h"
#include "PdfText.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "ScriptedFileChooser.h"
#include "ValidationTabFixture.h"
#include "XlsxSheetReader.h"

#include "services/ZubFormatRpt.h"
#include "controls/CListCtrlEx.h"
#include "document/CPrintWorkList.h"
#include "modules/checkmatrix/CComboBoxSuper.h"
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"
#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"
#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"
#include "modules/common/ModuleTexts.h"
#include "reports/QentarPrint.h"
#include "reports/RtfFormats.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace MeasureValidationMainRoadTest {

using DialogControl::control;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;

class MeasureValidationMainRoad : public ValidationTabFixture
{
protected:
    void SetUp() override
    {
        ValidationTabFixture::SetUp();
        // The texts the program ships for the statuses and the validated column.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "INSERT INTO [RODEDEZAV_UI_EN] VALUES ('LABEL_PASS', 'Pass'), ('LABEL_FAIL', 'Fail');"
                            "CREATE TABLE IF NOT EXISTS [MOVREK_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "INSERT INTO [MOVREK_UI_EN] VALUES ('IDC_YES', 'Yes'), ('IDC_NO', 'No');"));
        insert("LISTADO_RIESGOS", {{1, 1, "Crushing"}, {2, 1, "Shearing"}, {3, 1, "Cutting"}, {4, 1, "Entanglement"},
                                   {5, 1, "Drawing-in"}});
        host->LoadReferenceCaches();
        g_pfnUIGetCtrlText = RtfReportCells::hostText;
        document->GetAllAccessPoints(points);
        ASSERT_EQ(points.size(), 2u);
    }

    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        ValidationTabFixture::TearDown();
    }

    static MCData& openMeasure(CMovrekDoc& project)
    {
        std::vector<CRiskZone*> all;
        project.GetAllAccessPoints(all);
        return *(*all[1]->GetModesLst().front()->GetAt(ValidationProject::MeasuresHazard)->GetMCData())[2];
    }

    // The validated texts of the workbook the command writes to the file.
    QStringList validatedColumn(const QString& path)
    {
        ScriptedFileChooser chooser;
        chooser.answers = {path};
        view->OnHandleContextCommand(CValidationView::MeasuresWorkbookCommand, QPoint());
        QStringList texts;
        for (const auto& [place, cell] : readXlsxSheet(path))
            if (place.second == 6 && place.first > 0)
                texts << cell.text;
        return texts;
    }

    // The corrective-measure report of both access points into the file; how often it says Pass.
    int measurePasses(const QString& path)
    {
        ZubFormatRpt format;
        RTF_DOCUMENT_FORMAT documentFormat = document->ReportPartFormat();
        CPrintWorkWord measures;
        measures.SetKind(QentarPrint::CorrectiveMeasures);
        measures.AddOption(QentarPrint::CorrectiveMeasuresOpt, QString());
        EXPECT_EQ(view->SaveViewData(path, {points[0]->GetID(), points[1]->GetID()}, format, documentFormat, &measures,
                                     0),
                  1);
        return int(RtfReader::fromFile(path).text().count(QStringLiteral("Pass")));
    }

    std::vector<CRiskZone*> points;
    QTemporaryDir files;
};

TEST_F(MeasureValidationMainRoad, AMeasurePassedOnItsPageReachesTheWorkbookTheReportsAndTheFile)
{
    MCData& measure = openMeasure(*document);
    ASSERT_EQ(measure.GetMCImplData()->getStatus(), 1);
    ASSERT_EQ(measure.GetMCValData()->getStatus(), 0);
    const QStringList before = validatedColumn(files.filePath(QStringLiteral("before.xlsx")));
    ASSERT_FALSE(before.isEmpty());
    const int passesBefore = measurePasses(files.filePath(QStringLiteral("before.rtf")));

    script = [&](QDialog& shown) {
        auto* dialog = dynamic_cast<CMCValidationDlg*>(&shown);
        if (!dialog)
            return int(MsgBox::IDCANCEL);
        control<CComboBoxSuper>(shown, CMCValidationDlg::IDC_POINTS)->setCurrentIndex(1);
        auto* hazards = control<CComboBoxSuper>(shown, CMCValidationDlg::IDC_HAZARDS);
        for (int index = 0; index < hazards->count(); ++index)
            if (hazards->GetItemInfo(index)->attachedValue == ValidationProject::MeasuresHazard)
                hazards->setCurrentIndex(index);
        auto* list = control<CustomUICtrls::CListCtrlEx>(shown, CMCValidationDlg::IDC_MEASURES);
        EXPECT_EQ(list->GetItemText(2, 0), QStringLiteral("MC03.Z02.H05"));
        list->setCurrentIndex(list->model()->index(2, 0));
        CMCImplAndValTab* validation = shown.findChild<CMCValidationTabs*>()->ValidationPage();
        auto* status = control<QComboBox>(*validation, CMCImplAndValTab::IDC_STATUS);
        EXPECT_TRUE(status->isEnabled());
        status->setCurrentIndex(status->findData(1));
        EXPECT_EQ(list->GetItemText(2, 2), QStringLiteral("Pass"));
        control<QPushButton>(shown, CMCValidationDlg::IDC_OK)->click();
        return shown.result();
    };
    tabbed->OnViewCommand(CValidationView::ZoneMeasuresCommand);
    ASSERT_EQ(ran, QStringList{QStringLiteral("CMCValidationDlg")});
    EXPECT_EQ(measure.GetMCValData()->getStatus(), 1);
    EXPECT_TRUE(measure.IsValidated());
    EXPECT_TRUE(document->IsModified());

    // One more measure shows as validated in the workbook.
    const QStringList after = validatedColumn(files.filePath(QStringLiteral("after.xlsx")));
    EXPECT_EQ(after.count(QStringLiteral("Yes")), before.count(QStringLiteral("Yes")) + 1);
    EXPECT_EQ(after.count(QStringLiteral("No")), before.count(QStringLiteral("No")) - 1);

    // The reports the host asks the view for, converted as the program converts them.
    const QString measureReport = files.filePath(QStringLiteral("measures.rtf"));
    EXPECT_GT(measurePasses(measureReport), passesBefore);
    const QString measureText = ConvertedPdfText(measureReport, files.filePath(QStringLiteral("measures.pdf")));
    EXPECT_GT(measureText.count(QStringLiteral("Pass")), passesBefore) << qPrintable(measureText.left(3000));
    EXPECT_TRUE(measureText.contains(QStringLiteral("Z02"))) << qPrintable(measureText.left(3000));

    ZubFormatRpt format;
    RTF_DOCUMENT_FORMAT documentFormat = document->ReportPartFormat();
    CPrintWorkWord steps;
    steps.SetKind(QentarPrint::StepByStep);
    steps.AddOption(QentarPrint::StepByStepSF, QString());
    steps.AddOption(QentarPrint::StepByStepElements, QString());
    const QString stepReport = files.filePath(QStringLiteral("steps.rtf"));
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
    ASSERT_EQ(view->SaveViewData(stepReport, {}, format, documentFormat, &steps, 0), 1);
    const QString stepText = ConvertedPdfText(stepReport, files.filePath(QStringLiteral("steps.pdf")));
    EXPECT_TRUE(stepText.contains(QStringLiteral("Validation report"))) << qPrintable(stepText.left(3000));
    for (const char* description : {"Conveyor pull cord", "Conveyor drive", "Door interlock kit"})
        EXPECT_TRUE(stepText.contains(QString::fromLatin1(description))) << description;

    // Saved and read back, the measure keeps its records.
    const QString saved = files.filePath(QStringLiteral("road.zub"));
    ASSERT_TRUE(document->OnSaveDocument(saved));
    auto reread = std::make_unique<CMovrekDoc>();
    ASSERT_TRUE(reread->OnOpenDocument(saved));
    MCData& kept = openMeasure(*reread);
    EXPECT_EQ(kept.GetMCImplData()->getStatus(), 1);
    EXPECT_EQ(kept.GetMCValData()->getStatus(), 1);
    EXPECT_TRUE(kept.IsValidated());
}

// The restart of the measures' responsibles and states, chosen from the tab's menu, leaves no
// measure marked validated in the workbook that the same menu writes afterwards.
TEST_F(MeasureValidationMainRoad, ARestartOfTheStatesLeavesNoMeasureValidatedInTheWorkbook)
{
    ASSERT_GT(validatedColumn(files.filePath(QStringLiteral("before.xlsx"))).count(QStringLiteral("Yes")), 0);
    // The measures' validation, then their responsibles with their states.
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId + 1}, {MsgBox::IDOK, MsgBox::FirstTaskOptionId + 1}};
    view->OnHandleContextCommand(CValidationView::RestartMenuCommand, QPoint());
    ASSERT_EQ(host->questions.size(), 2u);
    EXPECT_EQ(openMeasure(*document).GetMCValData()->getStatus(), 0);

    // Only the measure of the hazard that is not applied, which the restart passes over, keeps
    // its state and its mark.
    const QStringList after = validatedColumn(files.filePath(QStringLiteral("after.xlsx")));
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(after.count(QStringLiteral("Yes")), 1) << qPrintable(after.join(u','));
    EXPECT_EQ(after.count(QStringLiteral("No")), after.size() - 1);
}

} // namespace MeasureValidationMainRoadTest
