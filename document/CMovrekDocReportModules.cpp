#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "platform/MessageBoxStyles.h"
#include "reports/CRTFWriter.h"

#include <QFile>

int CMovrekDoc::DoPrintModulesData(const QString& baseName, const std::set<long>& accessPointIds,
                                   const ZubFormatRpt& format, ModuleReportParts& parts)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return 0;
    const QByteArray colours = BuildColorList();
    parts.clear();
    const QString label =
        ReportText(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_MODULEDATA"), QStringLiteral("module data"));
    const QString fonts = QStringLiteral("Times New Roman;") + format.Font;
    for (int index = 0; index < app->GetReportModuleCount(); ++index) {
        const QString guid = app->GetModuleGUID(index);
        if (!app->ReportModuleCanPrint(index) || guid.isEmpty() || !HasToPrintPLDataForModule(index))
            continue;
        if (m_frame) {
            const QString tab = app->GetReportModuleTabName(index);
            m_frame->SetStatusBarText(label + QLatin1Char(' ') + (tab.isEmpty() ? QStringLiteral("<Unknown>") : tab));
        }
        const QString path = baseName + QLatin1Char('_') + guid + QStringLiteral(".rtf");
        CRTFWriter file;
        if (file.Open(path, fonts, colours, ReportPartFormat())
            != CRTFWriter::Success) {
            app->DoMessageBox(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("ERROR_FILE_INUSE"),
                                         QStringLiteral("File is in use by another application or file is write "
                                                        "protected.\nCould not generate report.")),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            // The run failed as a whole: no part of it is left behind for a later join to pick up.
            for (const auto& part : parts)
                QFile::remove(part.second);
            parts.clear();
            return 0;
        }
        GenerateListTable(&file, GetAddTabulationOnHeadings(), GetAddNumberingOnHeadings());
        std::set<long> selected = accessPointIds;
        app->ReportModulePrintSetOfAP(index, file, AccessPoints, selected);
        if (file.Close() == CRTFWriter::Success)
            parts.emplace_back(guid, path);
    }
    return parts.empty() ? 0 : 1;
}
