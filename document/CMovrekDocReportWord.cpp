// Report > Generate report: its options and its file asked for, the report written and the user told.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/CWordReportGenerator.h"
#include "document/IDocumentDialogs.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QDir>

void CMovrekDoc::GenerateWordReport(const std::set<long>& selectedAccessPointIds)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !m_dialogs)
        return;
    // What the report holds is asked first, so the file is named for a report the user wants.
    std::set<long> ticked = ReportProposedAccessPoints(selectedAccessPointIds);
    if (!m_dialogs->EditReportOptions(nullptr, *this, ticked))
        return;
    // Only the project's own access points are reported; a report of none is no report.
    std::set<long> reported;
    for (const long id : GetAccessPointIds())
        if (ticked.count(id))
            reported.insert(id);
    if (reported.empty())
        return;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_RTF"));
    const QString proposed = QDir(app->GetReportsPath())
                                 .filePath(ProposedExportFileName() + ReportScopeFileSuffix(reported)
                                           + QStringLiteral(".rtf"));
    const QString path = m_dialogs->AskSaveFileName(proposed, QStringLiteral("*.rtf"), filter);
    if (path.isEmpty())
        return;
    ZubFormatRpt format;
    format.FontSize = GetReportGlobalFontsize();
    if (!GetRptFont().isEmpty())
        format.Font = GetRptFont();
    CWordReportGenerator generator(*this);
    bool written = false;
    bool workbooksWritten = false;
    {
        const CWaitCursor wait;
        written = generator.Write(path, reported, format);
        // The workbooks go with a report that exists, beside it.
        workbooksWritten = written && RunExcelReportWorks(path, reported) == 1;
    }
    const QString section = QStringLiteral("REPORT_MSG");
    if (written && workbooksWritten)
        app->DoMessageBox(SafeFormat(ReportText(section, QStringLiteral("MSG_REPORT_WRITTEN"),
                                                QStringLiteral("The report was written to '%s'.")),
                                     {QDir::toNativeSeparators(path)}),
                          MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    else if (written)
        app->DoMessageBox(SafeFormat(ReportText(section, QStringLiteral("MSG_REPORT_WORKBOOKSNOTWRITTEN"),
                                                QStringLiteral("The report was written to '%s', but not every "
                                                               "workbook of its options could be written.")),
                                     {QDir::toNativeSeparators(path)}),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    // A part that failed has told the user already; what is left is the join and the save.
    else if (!generator.ErrorString().isEmpty())
        app->DoMessageBox(SafeFormat(ReportText(section, QStringLiteral("ERROR_REPORT_NOTWRITTEN"),
                                                QStringLiteral("The report could not be written to '%s'.\n%s")),
                                     {QDir::toNativeSeparators(path), generator.ErrorString()}),
                          MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}
