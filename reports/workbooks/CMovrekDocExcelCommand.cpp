#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/WorkbookHandOver.h"
#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"
#include "reports/workbooks/RiskSheetName.h"

#include <QDir>

namespace {

// The choices of the command, numbered as the task dialog numbers its options.
constexpr int BasicWorkbookChoice = MsgBox::FirstTaskOptionId;
constexpr int DetailedWorkbookChoice = MsgBox::FirstTaskOptionId + 1;
constexpr int DetailedWithPicturesChoice = MsgBox::FirstTaskOptionId + 2;

// Whether the user wants the hazards that do not apply in the workbook.
bool excelCommandAsksNonApplicable(IAppInterface& app)
{
    const QString question = app.Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKINONAPPLY"),
                                      QStringLiteral("Do you want to include non applicable hazards on the report?"));
    return app.DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

} // namespace

void CMovrekDoc::OnExcelExport()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const QString section = QStringLiteral("REPORT_MSG");
    // Every workbook is written by the program itself, so every kind is always offered.
    const TaskDialogRequest request{
        app->Text(section, QStringLiteral("MSG_ASK_RPTXLS"), QStringLiteral("Select the type of report you want:")),
        QString(),
        {app->Text(section, QStringLiteral("LABEL_OPT_XLSBASIC"),
                   QStringLiteral("Basic Excel report (no Excel installation required).")),
         app->Text(section, QStringLiteral("LABEL_OPT_XLSEXT"),
                   QStringLiteral("Generate detailed Excel report (written as a spreadsheet file)")),
         app->Text(section, QStringLiteral("LABEL_OPT_XLSEXTIMG"),
                   QStringLiteral("Generate detailed Excel report with embedded images (written as a spreadsheet file)"))},
        MsgBox::MB_ICONQUESTION,
        MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON};
    int chosen = 0;
    if (app->ShowTaskDialog(nullptr, chosen, request) != MsgBox::IDOK)
        return;
    if (chosen == BasicWorkbookChoice) {
        OnExcelExportNoAutomation();
        return;
    }
    if (chosen != DetailedWorkbookChoice && chosen != DetailedWithPicturesChoice)
        return;
    const int withNonApplicable = excelCommandAsksNonApplicable(*app) ? 1 : 0;
    SaveRiskAssessmentToXLS(RiskSheetNameFromTitle(GetTitle()), chosen == DetailedWithPicturesChoice ? 1 : 0, withNonApplicable,
                            nullptr);
}

void CMovrekDoc::OnExcelExportNoAutomation()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !m_dialogs)
        return;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XLS"));
    // The dialog starts in the user's reports folder when there is one, without a file name.
    const QString reports = app->GetReportsPath();
    const QString start = !reports.isEmpty() && QDir(reports).exists() ? QDir(reports).absolutePath() + QLatin1Char('/') : QString();
    const QString path = m_dialogs->AskSaveFileName(start, QStringLiteral("*.xlsx"), filter);
    if (path.isEmpty())
        return;
    const int withNonApplicable = excelCommandAsksNonApplicable(*app) ? 1 : 0;
    if (SaveRiskDataToXLS(path, withNonApplicable)) {
        app->ReportFileWritten(path);
        app->OpenFileWithExcel(path, false);
        return;
    }
    ReportWorkbookNotWritten();
}
