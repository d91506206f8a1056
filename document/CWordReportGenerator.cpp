#include "document/CWordReportGenerator.h"

#include "app/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "reports/CRTFWriter.h"
#include "reports/CReportAssembler.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

const QString WordReportSection = QStringLiteral("REPORT_MSG");

} // namespace

bool CWordReportGenerator::Write(const QString& path, const std::set<long>& accessPointIds, ZubFormatRpt& format)
{
    m_parts.clear();
    m_error.clear();
    // A folder of our own: the parts of another run or program are none of this report's.
    const QString temporary = QDir::tempPath();
    std::optional<QTemporaryDir> work;
    if (!temporary.isEmpty() && QFileInfo(temporary).isDir())
        work.emplace(QDir(temporary).filePath(QStringLiteral("qentar-report-XXXXXX")));
    if (!work || !work->isValid())
        return fail(m_document.ReportText(WordReportSection, QStringLiteral("ERROR_REPORT_NOTEMP"),
                                          QStringLiteral("No temporary folder could be made for the report's parts.")));
    if (!writeParts(work->path(), accessPointIds, format))
        return false;
    CReportAssembler report;
    for (const QString& part : std::as_const(m_parts))
        if (!report.AddPart(part))
            return fail(report.ErrorString());
    if (!report.Save(path))
        return fail(report.ErrorString());
    return true;
}

bool CWordReportGenerator::printed(int option) const
{
    // What the project cannot offer now is left out even where the project once chose it.
    return m_document.GetPrintWork().ExistOption(CPrintWorkList::MainReportKind, option)
        && m_document.CanPrintWorkOpt(option);
}

bool CWordReportGenerator::part(const QString& folder, const QString& name,
                                const std::function<void(CRTFWriter&)>& write)
{
    CRTFWriter file;
    const QString path = QDir(folder).filePath(name + QStringLiteral(".rtf"));
    // Opening and closing tell the user themselves why a part could not be written.
    if (!m_document.OpenReportPart(file, path))
        return fail(QString());
    write(file);
    if (!m_document.CloseReportPart(file))
        return fail(QString());
    m_parts << path;
    return true;
}

bool CWordReportGenerator::writeParts(const QString& folder, const std::set<long>& accessPointIds,
                                      ZubFormatRpt& format)
{
    CMovrekDoc& document = m_document;
    document.ClearReportTexts();
    document.GenerateRTFforWord();
    if (document.GetCreateTOC() && !part(folder, QStringLiteral("contents"), [&](CRTFWriter& file) {
            document.CreateTOCTable(&file, 0);
        }))
        return false;
    // The first part always exists: it carries the page header and footer of the report.
    if (!part(folder, QStringLiteral("info"), [&](CRTFWriter& file) {
            document.DoPrintHeaderandFooter(&file);
            if (printed(QentarPrint::ProjectInfo)) {
                document.DoPrintReportInfo(&file, 0);
                document.DoPrintMachineLimits(&file, document.GetMachineData());
                document.DoPrintCertificate(&file);
            }
        }))
        return false;
    const int pageBreak = document.GetPrintPageBreakBefore();
    if (printed(QentarPrint::APDistribution)
        && !part(folder, QStringLiteral("distribution"),
                 [&](CRTFWriter& file) { document.DoPrintAPDistribution(&file, pageBreak, 1); }))
        return false;
    if (printed(QentarPrint::RiskSum)
        && !part(folder, QStringLiteral("summary"),
                 [&](CRTFWriter& file) { document.DoPrintRiskSumTable(&file, pageBreak); }))
        return false;
    if (printed(QentarPrint::ScoringDefinition)
        && !part(folder, QStringLiteral("scoring"),
                 [&](CRTFWriter& file) { document.DoPrintHRNProjectScoring(&file, pageBreak); }))
        return false;
    if (printed(QentarPrint::MainAnalisys)
        && !part(folder, QStringLiteral("analysis"),
                 [&](CRTFWriter& file) { document.GenerateMainAnalisysRTF(&file, accessPointIds); }))
        return false;
    const QString base = QDir(folder).filePath(QStringLiteral("report"));
    if (printed(QentarPrint::SFInfo)) {
        CMovrekDoc::ModuleReportParts modules;
        document.DoPrintModulesData(base, accessPointIds, format, modules);
        for (const auto& module : modules)
            m_parts << module.second;
    }
    QString written;
    if (printed(QentarPrint::ManualInfo)) {
        if (!document.DoPrintManualInfo(base, accessPointIds, format, written, pageBreak, false))
            return fail(QString());
        m_parts << written;
    }
    // The layout and the validation parts come from the modules' views, which a
    // project without those modules does not have: a part not written is left out.
    if (printed(QentarPrint::Layout) && document.DoPrintLayout(base, format, written))
        m_parts << written;
    if (printed(QentarPrint::StepByStep) && document.DoPrintStepByStep(base, accessPointIds, format, written))
        m_parts << written;
    if (printed(QentarPrint::CorrectiveMeasures)
        && document.DoPrintCorrectiveMeasures(base, accessPointIds, format, written))
        m_parts << written;
    return true;
}

bool CWordReportGenerator::fail(const QString& error)
{
    m_error = error;
    return false;
}
