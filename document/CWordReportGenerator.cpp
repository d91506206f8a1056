#include "document/CWordReportGenerator.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "reports/CRTFWriter.h"
#include "reports/CSelection.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString WordReportSection = QStringLiteral("REPORT_MSG");

// The options that the plug-in modules' report parts answer with a section.
constexpr std::array<int, 5> ModuleSections{QentarPrint::SFInfo, QentarPrint::TableEN13894, QentarPrint::PLSummary,
                                            QentarPrint::PLSBMTT10d, QentarPrint::SFSummary};

} // namespace

bool CWordReportGenerator::Write(const QString& path, const std::set<long>& accessPointIds, ZubFormatRpt& format)
{
    m_report = CReportAssembler();
    m_error.clear();
    // The modules use the page-break setting as their own running state while they write; left
    // as they leave it, every later report of the session broke each hazard entry onto a page
    // of its own and left a blank page before each part.
    const auto pageBreakKept = qScopeGuard(
        [this, setting = m_document.GetPrintPageBreakBefore()] { m_document.SetPrintPageBreakBefore(setting); });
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
    if (!m_report.Save(path))
        return fail(m_report.ErrorString());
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
    return join(path);
}

bool CWordReportGenerator::join(const QString& path)
{
    return m_report.AddPart(path) || fail(m_report.ErrorString());
}

bool CWordReportGenerator::writeParts(const QString& folder, const std::set<long>& accessPointIds,
                                      ZubFormatRpt& format)
{
    CMovrekDoc& document = m_document;
    document.ClearReportTexts();
    document.GenerateRTFforWord();
    // A report of some access points says so before anything else, on its first page.
    const bool contents = document.GetCreateTOC() != 0;
    if (contents && !part(folder, QStringLiteral("contents"), [&](CRTFWriter& file) {
            document.DoPrintReportScope(&file, accessPointIds);
            document.CreateTOCTable(&file, 0);
        }))
        return false;
    // The first part always exists: it carries the page header and footer of the report.
    if (!part(folder, QStringLiteral("info"), [&](CRTFWriter& file) {
            document.DoPrintHeaderandFooter(&file);
            if (!contents)
                document.DoPrintReportScope(&file, accessPointIds);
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
                 [&](CRTFWriter& file) { document.DoPrintAPDistribution(&file, pageBreak, 1, accessPointIds); }))
        return false;
    if (printed(QentarPrint::RiskSum)
        && !part(folder, QStringLiteral("summary"),
                 [&](CRTFWriter& file) { document.DoPrintRiskSumTable(&file, pageBreak, accessPointIds); }))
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
    if (printed(QentarPrint::StandardsForMC)) {
        // The table joins the report itself; a part it cannot join fails the report's save.
        WordAutomation::CSelection selection(m_report);
        document.DoPrintListOfNorms(base, &selection, accessPointIds);
    }
    // The modules write the summaries ticked beside the information, each an option of its own:
    // a summary ticked without the information is still wanted.
    const bool moduleSections = std::any_of(ModuleSections.begin(), ModuleSections.end(),
                                            [this](int option) { return printed(option); });
    if (moduleSections) {
        CMovrekDoc::ModuleReportParts modules;
        document.DoPrintModulesData(base, accessPointIds, format, modules);
        for (const auto& module : modules)
            if (!join(module.second))
                return false;
    }
    QString written;
    if (printed(QentarPrint::ManualInfo)) {
        if (!document.DoPrintManualInfo(base, accessPointIds, format, written, pageBreak, false))
            return fail(QString());
        if (!join(written))
            return false;
    }
    // The layout and the validation parts come from the modules' views, which a
    // project without those modules does not have: a part not written is left out.
    if (printed(QentarPrint::Layout) && document.DoPrintLayout(base, format, written) && !join(written))
        return false;
    if (printed(QentarPrint::LayoutReqMatrix)
        && !part(folder, QStringLiteral("reqmatrix"),
                 [&](CRTFWriter& file) { document.DoPrintLayoutReqMatrix(&file, pageBreak); }))
        return false;
    if (printed(QentarPrint::StepByStep) && document.DoPrintStepByStep(base, accessPointIds, format, written)
        && !join(written))
        return false;
    if (printed(QentarPrint::CorrectiveMeasures)
        && document.DoPrintCorrectiveMeasures(base, accessPointIds, format, written) && !join(written))
        return false;
    return true;
}

bool CWordReportGenerator::fail(const QString& error)
{
    m_error = error;
    return false;
}
