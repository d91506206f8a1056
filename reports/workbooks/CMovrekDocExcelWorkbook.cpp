#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "document/WorkbookHandOver.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "reports/workbooks/WorkbookLabels.h"
#include "reports/workbooks/WorkbookSheetNames.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <functional>

namespace {

// The sheet under the name, made one the spreadsheet program takes where it is not (a
// translation holding a character a tab may not have) and numbered where another sheet has it
// already, whatever its case; the sheet's own default name when nothing is left of it.
void workbookDriverName(const ExcelSheets& sheets, CExcelWs& sheet, const QString& name)
{
    const QString valid = ExcelSheets::IsValidName(name) ? name : MakeValidExcelSheetName(name, false);
    sheet.SetName(UniqueSheetName(sheets, valid, &sheet));
}

// Writes the workbook to a file of its own and opens it in the desktop's spreadsheet program.
// Either failure is told: a file that cannot be written, or where the file is when no program
// opens it, so that the export never ends without a word.
bool showWorkbook(const ExcelWorkbook& workbook, const QString& name)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return false;
    const QString path = SaveWorkbookToTempFolder(workbook, name);
    if (path.isEmpty()) {
        ReportWorkbookNotWritten();
        return false;
    }
    if (!app->OpenFileWithExcel(path, false))
        app->ReportFileWritten(path);
    return true;
}

} // namespace

int CMovrekDoc::SaveRiskAssessmentToXLS(const QString& riskSheetName, int withPictures, int withNonApplicable,
                                        const QString* file)
{
    CWaitCursor wait;
    if (riskSheetName.isEmpty())
        return 0;
    // Each run starts from the cell format of a fresh program and from empty row tables, so
    // that nothing of an earlier workbook reaches this one.
    m_excelFormat = ExcelCellFormat{};
    SFSheetRows.clear();
    MCSheetRows.clear();

    struct Step
    {
        QString name;
        // The title the sheet's writer shows in its title block.
        QString title;
        std::function<int(CExcelWs&, const QString&)> fill;
        int progress;
    };
    const QString scoringTitle = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_VIEWHRNS"),
                                                       QStringLiteral("View HRN Scoring"));
    const QString functionsTitle = SafetyFunctionsSheetName();
    const QString measuresTitle = CorrectiveMeasuresSheetName();
    const QString pointsName = MakeValidExcelSheetName(
        IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("SHEET_NAME"), QStringLiteral("Access Points")),
        false);
    const QString projectName = MakeValidExcelSheetName(
        IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("PRJINFO_LABEL"),
                              QStringLiteral("Project Information")),
        false);
    int riskResult = 1;
    constexpr size_t RiskStep = 3;
    // In the order the sheets depend on each other: the safety functions record their rows
    // before the measures link to them, the measures theirs before the risk sheet does.
    const Step steps[] = {
        {scoringTitle, scoringTitle, [this](CExcelWs& s, const QString& t) { return OutputScoringSheet(s, t); }, 20},
        {functionsTitle, functionsTitle,
         [this, withPictures](CExcelWs& s, const QString& t) { return OutputSFSheet(s, t, withPictures); }, 40},
        {measuresTitle, measuresTitle,
         [this, withPictures](CExcelWs& s, const QString& t) { return OutputMCSheet(s, t, withPictures); }, 60},
        {MakeValidExcelSheetName(riskSheetName, true), riskSheetName,
         [&](CExcelWs& s, const QString& t) {
             return riskResult = OutputRiskAssessmentSheet(s, t, withPictures, withNonApplicable);
         },
         80},
        {pointsName, pointsName,
         [this, withPictures](CExcelWs& s, const QString& t) { return OutputAccessPointsSheet(s, t, withPictures); },
         -1},
        {projectName, projectName, [this](CExcelWs& s, const QString&) { return OutputPrjInfoSheet(s); }, 100},
    };

    // Each sheet goes in front of the one before and becomes the active one, so the tabs read
    // from Project Information to View HRN Scoring and the workbook opens on the first.
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    std::vector<CExcelWs*> created;
    while (created.size() < std::size(steps)) {
        CExcelWs* sheet = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
        if (!sheet)
            return 0;
        created.push_back(sheet);
    }
    // The sheets of the program's own names keep them, as the links between the sheets go by
    // those names; the risk sheet, named after the project, gives way where its name is theirs.
    for (size_t i = 0; i < std::size(steps); ++i)
        if (i != RiskStep)
            workbookDriverName(sheets, *created[i], steps[i].name);
    workbookDriverName(sheets, *created[RiskStep], steps[RiskStep].name);

    IDocumentFrame* frame = GetFrame();
    if (frame)
        frame->SetProgressBar(0);
    const QString statusFormat =
        IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_GENERATESHEET"), QString());
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        if (frame)
            frame->SetStatusBarText(SafeFormat(statusFormat, {step.title}));
        step.fill(*created[i], step.title);
        if (i == RiskStep && !riskResult)
            if (IAppInterface* app = IAppInterface::instance())
                app->DoMessageBox(QStringLiteral("Project has no data to output"), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        if (frame && step.progress >= 0)
            frame->SetProgressBar(step.progress);
    }
    if (frame)
        frame->SetStatusBarText(QString());

    const bool written = file ? workbook.SaveAs(*file) : showWorkbook(workbook, created[RiskStep]->Name());
    if (frame)
        frame->SetProgressBar(0);
    return written ? 1 : 0;
}
