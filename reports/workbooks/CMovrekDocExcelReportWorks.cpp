#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/CPrintWorkList.h"
#include "document/IDocumentFrame.h"
#include "platform/MessageBoxStyles.h"
#include "reports/QentarPrint.h"
#include "reports/workbooks/RiskSheetName.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

const QString WorkbookExtension = QStringLiteral(".xlsx");

// The file a work may write: its stored path when that names a workbook, written as .xlsx
// also when the path names the old format. A project file could otherwise make a report run
// overwrite any file of the user, so any other path is refused with a message (empty).
QString reportWorkbookPath(const QString& stored)
{
    if (stored.endsWith(WorkbookExtension, Qt::CaseInsensitive))
        return stored;
    const QString oldExtension = QStringLiteral(".xls");
    if (stored.endsWith(oldExtension, Qt::CaseInsensitive))
        return stored.left(stored.size() - oldExtension.size()) + WorkbookExtension;
    if (IAppInterface* app = IAppInterface::instance()) {
        const QString format = app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_XLSWORKPATH"),
                                         QStringLiteral("The report work's file '%s' is not a workbook (.xlsx or "
                                                        ".xls): nothing was written."));
        app->DoMessageBox(SafeFormat(format, {stored}), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
    return {};
}

// The file of the second and later workbooks of one work: the work's file with the
// workbook's option code before the extension, so that none overwrites another.
QString reportWorkbookPathWithCode(const QString& path, int code)
{
    return path.left(path.size() - WorkbookExtension.size()) + QString::number(code) + WorkbookExtension;
}

} // namespace

int CMovrekDoc::GenerateReportsForExcel(CPrintWorkExcel* work, const std::set<long>& accessPoints)
{
    using namespace QentarPrint;
    const int kind = work->GetKind();
    if (kind != RiskWorkbooks && kind != MatrixWorkbook && kind != ValidationWorkbook)
        return 0;
    const QString path = reportWorkbookPath(work->GetFile());
    if (path.isEmpty())
        return 0;
    if (kind != RiskWorkbooks) {
        // The matrix and validation workbooks are the modules' own; without the module's view
        // there is nobody to write them.
        return m_frame && m_frame->SaveModuleWorkbook(kind, path, accessPoints, work) == 1 ? 1 : 0;
    }
    int written = 0;
    int asked = 0;
    for (const int code : work->GetSetOptions()) {
        if (code != RiskDataWorkbook && code != RiskAssessmentWorkbook && code != RiskAssessmentWorkbookPictures)
            continue;
        const QString file = asked++ == 0 ? path : reportWorkbookPathWithCode(path, code);
        int result = 0;
        if (code == RiskDataWorkbook) {
            result = SaveRiskDataToXLS(file, work->ExistOption(RiskDataWorkbookNA));
        } else {
            const bool pictures = code == RiskAssessmentWorkbookPictures;
            const int withNonApplicable =
                work->ExistOption(pictures ? RiskAssessmentWorkbookPicturesNA : RiskAssessmentWorkbookNA);
            result = SaveRiskAssessmentToXLS(RiskSheetNameFromTitle(GetTitle()), pictures ? 1 : 0, withNonApplicable,
                                             &file);
        }
        written += result ? 1 : 0;
    }
    return asked > 0 && written == asked ? 1 : 0;
}

int CMovrekDoc::RunExcelReportWorks(const QString& reportPath, const std::set<long>& accessPoints)
{
    using namespace QentarPrint;
    const QFileInfo report(reportPath);
    const std::pair<int, const char*> works[] = {
        {RiskWorkbooks, "Risks"}, {MatrixWorkbook, "Matrix"}, {ValidationWorkbook, "Validation"}};
    int result = 1;
    for (const auto& [kind, suffix] : works) {
        const auto* work = dynamic_cast<const CPrintWorkExcel*>(m_printWork.GetWork(kind));
        if (!work)
            continue;
        // The run's own copy: where a run writes is not the project's to keep.
        CPrintWorkExcel run(*work);
        if (run.GetFile().isEmpty())
            run.SetFile(report.dir().filePath(
                QStringLiteral("%1_%2%3").arg(report.completeBaseName(), QLatin1String(suffix), WorkbookExtension)));
        if (!GenerateReportsForExcel(&run, accessPoints))
            result = 0;
    }
    return result;
}

void CMovrekDoc::SetListAPsToPrintExcel(const std::set<quint32>& accessPoints)
{
    if (&accessPoints != &m_apsToPrintExcel)
        m_apsToPrintExcel = accessPoints;
}
