// Report > Generate report: its options and its file asked for, the report written and the user told.
#include "document/CMovrekDoc.h"

#include "app/IAppInterface.h"
#include "document/CWordReportGenerator.h"
#include "document/IDocumentDialogs.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "serialization/SafeFormat.h"

#include <QDir>

namespace {

// The ids of the access points a report is of: every one of the project for an empty set.
std::set<long> reportedAccessPoints(const CMovrekDoc& document, const std::set<long>& accessPointIds)
{
    if (!accessPointIds.empty())
        return accessPointIds;
    std::set<long> every;
    const RisksAssessmentSpace::CAccessPoints& points = document.GetAccessPointsArray();
    for (int i = 0; i < points.GetCount(); ++i)
        if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i))
            every.insert(point->GetID());
    return every;
}

} // namespace

void CMovrekDoc::GenerateWordReport(const std::set<long>& accessPointIds)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !m_dialogs)
        return;
    // What the report holds is asked first, so the file is named for a report the user wants.
    if (!m_dialogs->EditReportOptions(nullptr, *this))
        return;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_RTF"));
    const QString proposed = QDir(app->GetReportsPath()).filePath(ProposedExportFileName() + QStringLiteral(".rtf"));
    const QString path = m_dialogs->AskSaveFileName(proposed, QStringLiteral("*.rtf"), filter);
    if (path.isEmpty())
        return;
    ZubFormatRpt format;
    format.FontSize = GetReportGlobalFontsize();
    if (!GetRptFont().isEmpty())
        format.Font = GetRptFont();
    CWordReportGenerator generator(*this);
    // The parts are given the ids themselves: the modules' parts and the measures' validation
    // list only the access points whose ids they are given, so none marked is every one for them too.
    const std::set<long> reported = reportedAccessPoints(*this, accessPointIds);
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
