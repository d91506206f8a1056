#include "modules/checkmatrix/reports/CMSingleDocuments.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CMValidationReport.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"

#include "app/CMovrekAppServices.h"
#include "services/ZubFormatRpt.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace RisksAssessmentSpace;

namespace CMSingleDocuments {

namespace {

// The documents are read on their own, so they carry their own settings, not the user's.
ZubFormatRpt documentFormat()
{
    ZubFormatRpt format;
    format.Font = QStringLiteral("Arial");
    format.FontSize = 9;
    format.HeadStartLvl = 1;
    format.Style = 2;
    format.TOCCreate = 0;
    format.UseAddHeadings = 1;
    format.AddTabHeadings = 0;
    format.AddNumHeadings = 1;
    format.TOCFootNote.clear();
    return format;
}

// The document's path in the documents folder: "<project>_CM_RPT_<tag><suffix>.doc". Empty when
// there is no folder or the name would lead out of it.
QString documentPath(const CMovrekDoc& document, const CRiskZone& accessPoint, const QString& suffix)
{
    const QString folder = DocumentsFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    QString project = document.GetProjectName();
    SanitizeFileName(project, false);
    const QDir root(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(
        root.filePath(project + QStringLiteral("_CM_RPT_") + accessPoint.GetAccessPointTag() + suffix + ".doc"));
    if (QFileInfo(path).absolutePath() != root.absolutePath())
        return {};
    return path;
}

// The document written by write, offered to the user once it is complete.
template <class Write>
QString writeAndOpen(CMovrekDoc& document, const QString& path, Write write)
{
    if (path.isEmpty())
        return {};
    CValidationReport report(document, documentFormat());
    CMValidationReport writer(report);
    if (!write(writer, path))
        return {};
    if (CMovrekAppServices* services = CheckMatrixModule::Services())
        services->OpenFileWithWord(path, false);
    return path;
}

// The row of the measure in the dialog's list, which shows only measures with options; -1 when
// it is not listed.
int listedRow(const RiskData& hazard, const MCData* measure)
{
    if (!hazard.GetMCData())
        return -1;
    int row = 0;
    for (const auto& listed : *hazard.GetMCData()) {
        if (!listed || !listed->HasOptions())
            continue;
        if (listed.get() == measure)
            return row;
        ++row;
    }
    return -1;
}

int modePosition(const CRiskZone& accessPoint, const ModeData* mode)
{
    const auto& modes = accessPoint.GetModesLst();
    for (size_t i = 0; i < modes.size(); ++i)
        if (modes[i].get() == mode)
            return int(i);
    return -1;
}

} // namespace

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString WriteAccessPointCMDocument(CMovrekDoc& document, CRiskZone* accessPoint, QWidget*)
{
    if (!accessPoint || !CheckMatrixModule::EditAllowed(&document))
        return {};
    document.SetPrintPageBreakBefore(0);
    return writeAndOpen(document, documentPath(document, *accessPoint, QString()),
                        [&](CMValidationReport& writer, const QString& path) {
                            int flags = ReportPartFlags::PageHeaderFooter;
                            return writer.WriteAccessPointCMPart(path, accessPoint, false, true, false, flags);
                        });
}

QString WriteSingleCMDocument(CMovrekDoc& document, CRiskZone* accessPoint, ModeData* mode, int hazardIndex,
                              MCData* measure, QWidget*)
{
    if (!accessPoint || !mode || !measure || !CheckMatrixModule::EditAllowed(&document))
        return {};
    const RiskData* hazard = mode->GetAt(hazardIndex);
    const int position = modePosition(*accessPoint, mode);
    const int row = hazard ? listedRow(*hazard, measure) : -1;
    if (position < 0 || row < 0)
        return {};
    document.SetPrintPageBreakBefore(0);
    const QString path = documentPath(document, *accessPoint,
                                      QString::asprintf("_M%02d_H%02d_CM%02d", position + 1, hazardIndex + 1, row + 1));
    return writeAndOpen(document, path, [&](CMValidationReport& writer, const QString&) {
        return writer.WriteSingleCMPart(path, accessPoint, mode, hazardIndex, measure);
    });
}

} // namespace CMSingleDocuments
