#include "modules/plcalcmodule/report/PLTreeSFSummary.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLReportTable.h"
#include "modules/common/PLSubsystemReport.h"
#include "modules/plcalcmodule/report/PLTreeReport.h"
#include "plcalc/FuncData.h"
#include "plcalc/FunctionCheck.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/SafetyFunctionTag.h"

using namespace PerformanceLevelCalculation;

namespace PLTreeReport {

namespace {

constexpr int SummaryIndent = 170;
// Colours 4 and 6 of the report's list: the first and the third HRN level colour.
constexpr int ReachedShade = 4;
constexpr int MissedShade = 6;

QString tagOf(const FuncionData& entry)
{
    return entry.accessPoint ? entry.accessPoint->GetAccessPointTag() : QString();
}

// "tag.code - name", or "tag - name" for a function without a code.
QString sfNumber(const FuncionData& entry)
{
    const FuncData& safetyFunction = *entry.safetyFunction;
    if (safetyFunction.GetCode() == 0)
        return QStringLiteral("%1 - %2").arg(tagOf(entry), safetyFunction.GetName());
    return QStringLiteral("%1 - %2").arg(RisksAssessmentSpace::SafetyFunctionTag(entry.accessPoint, safetyFunction.GetCode()),
                                         safetyFunction.GetName());
}

QString letter(char level)
{
    return QString(QLatin1Char(level));
}

void titleRow(PLReportTable& table, CMovrekDoc& document, const FuncionData& entry)
{
    CRTFWriter& file = table.File();
    const bool additionalHeadings = document.GetPrintAdditionalHeadings() != 0;
    const bool breaks = document.GetRptStyle() != 1;
    const QString number = sfNumber(entry);
    const quint32 code = entry.safetyFunction->GetCode();
    // A function of the tree is numbered within its access point, and only that access point's
    // measures name it: the number of another access point's function is another function.
    QString references;
    const bool referenced = entry.accessPoint && entry.accessPoint->GetMCRefStrings(code, references) != 0;
    const QString title = referenced && !references.isEmpty() ? QStringLiteral("SF: %1 - %2").arg(number, references)
                                                              : QStringLiteral("SF: %1").arg(number);
    table.Paragraph().bold = true;
    table.Paragraph().alignment = PLReportTable::Centred;
    table.StartRow(additionalHeadings ? std::vector<int>{10204} : std::vector<int>{3685, 10204});
    if (!additionalHeadings)
        table.Cell(number, PLReportTable::Centred, PLReportTable::Black, true);
    file.StartParagraph(title, breaks);
    file.StartParagraph(QString(), breaks);
    table.EndCell();
    table.EndRow();
}

void subsystemList(PLReportTable& table, CMovrekDoc& document, FuncData& safetyFunction)
{
    CRTFWriter& file = table.File();
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    const FuncData::SubsystemList& subsystems = *safetyFunction.GetSubsistemas();
    // Judged now, as the tree judges it: the subsystems' correct marks are not stored with the
    // project, and the PL alone says nothing of a subsystem that fails its category.
    const FunctionCheck check(safetyFunction, document.GetPLGfxData().RequiredLevelsAreSIL());
    paragraph.leftIndent = paragraph.rightIndent = 0;
    PLReport::DoPrintSubsystemsTitle(table);
    table.StartRow({708, 6804, 10204});
    PLReport::DoPrintSubsystemCaptions(table);
    table.EndRow();
    paragraph.bold = false;
    table.SetShading(PLReportTable::BodyShade);

    for (const std::unique_ptr<Subsistema>& subsystem : subsystems) {
        table.StartRow({708, 3402, 6804, 10204});
        paragraph.alignment = PLReportTable::Centred;
        document.DoInsertImageLimitedHeight(&file, subsystem->GetPicture(), 567, 567);
        table.EndCell();
        paragraph.alignment = PLReportTable::Left;
        document.SplitStringInCell(&file, subsystem->GetName(), false);
        table.EndCell();
        document.SplitStringInCell(
            &file, QStringLiteral("%1\n%2").arg(subsystem->GetManufacturer(), subsystem->GetReference()), false);
        table.EndCell();
        table.Cell(letter(subsystem->GetPL()), PLReportTable::Centred,
                   check.SubsystemPasses(*subsystem) ? PLReportTable::Black : PLReportTable::Failing);
        table.EndRow();
    }

    const double pfh = safetyFunction.GetPFh();
    const char achieved = check.ReachedPL();
    int shading = PLReportTable::HeaderShade;
    if (pfh != 0)
        shading = check.Passes() ? ReachedShade : MissedShade;
    table.SetShading(shading);
    table.StartRow({6804, 7512, 10204});
    table.Cell((PLReport::Text("REPORT_MSG", "PLCALCULATED_LABEL", "PL CALCULATED") + QLatin1Char(':')).toUpper(),
               PLReportTable::Right, PLReportTable::Black, true);
    table.Cell(pfh != 0 ? letter(achieved) : QString(), PLReportTable::Centred, PLReportTable::Black, true);
    table.Cell(PLReport::Exponent2(pfh), PLReportTable::Centred, PLReportTable::Black, true);
    table.EndRow();
    table.SetShading(PLReportTable::BodyShade);
    paragraph.alignment = PLReportTable::Left;
}

bool hasSubsystems(const FuncData& safetyFunction)
{
    return safetyFunction.GetSubsistemas() && !safetyFunction.GetSubsistemas()->empty();
}

void DoPrintSFSummary(CRTFWriter& file, CMovrekDoc& document, RisksAssessmentSpace::CAccessPoints& accessPoints,
                      const std::set<long>& selectedIds, const std::vector<FuncionData>& safetyFunctions)
{
    const bool additionalHeadings = document.GetPrintAdditionalHeadings() != 0;
    const int level = document.GetPrintHeadingStartingLevel();
    document.RTFSetDefaultFormat(&file);
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.leftIndent = paragraph.rightIndent = SummaryIndent;

    for (long id : selectedIds) {
        RisksAssessmentSpace::CRiskZone* point = accessPoints.GetById(int(id));
        if (!point)
            continue;
        const std::vector<const FuncionData*> entries = PLReport::RecordsOf(safetyFunctions, point);
        if (!entries.empty() && additionalHeadings)
            PLReport::Heading(file, document,
                              QStringLiteral("%1: %2").arg(point->GetAccessPointTag(), point->GetDescription()), level + 1);
        paragraph.tableText = false;
        // The first function of an access point follows its heading; every further one, and
        // every function's subsystem details, start a page when the report breaks pages.
        document.SetPrintPageBreakBefore(0);
        for (const FuncionData* entry : entries) {
            PLReport::PendingPageBreak(file, document);
            document.SetPrintPageBreakBefore(1);
            if (additionalHeadings)
                PLReport::Heading(file, document, QStringLiteral("SF: %1").arg(sfNumber(*entry)), level + 2);
            DoPrintSFDataBlock(file, document, *entry);
            if (!document.GetPrintEN13894() || !hasSubsystems(*entry->safetyFunction))
                continue;
            PLReport::PendingPageBreak(file, document);
            document.SetPrintPageBreakBefore(1);
            for (const std::unique_ptr<Subsistema>& subsystem : *entry->safetyFunction->GetSubsistemas()) {
                DoPrintSubsystemData(file, document, *entry, *subsystem);
                paragraph.tableText = paragraph.keepTogether = false;
                file.StartParagraph(QString(), true);
            }
        }
    }
    paragraph.leftIndent = paragraph.rightIndent = 0;
}

} // namespace

void DoPrintSFSummary(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                      const std::set<long>& selectedIds)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (document && ReportSFList)
        DoPrintSFSummary(file, *document, accessPoints, selectedIds, *ReportSFList);
}

void DoPrintSFDataBlock(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry)
{
    if (!entry.safetyFunction)
        return;
    FuncData& safetyFunction = *entry.safetyFunction;
    PLReportTable table(file, document, PLReportTable::DetailMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.leftIndent = paragraph.rightIndent = SummaryIndent;
    paragraph.tableText = true;
    titleRow(table, document, entry);

    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({10204});
    table.Cell(PLReport::Text("REPORT_MSG", "DOC_LABEL", "Documentation:"), PLReportTable::Left, PLReportTable::Black, true);
    table.EndRow();
    table.SetShading(PLReportTable::BodyShade);
    paragraph.alignment = PLReportTable::Left;
    document.DoPrintSFData(&file, safetyFunction.GetPicture(), safetyFunction.GetName(), safetyFunction.GetType(),
                           safetyFunction.GetEvent(), safetyFunction.GetReaction(), safetyFunction.GetSState(),
                           safetyFunction.GetDocumentation(), safetyFunction.GetProcReq(),
                           safetyFunction.GetRequeriments(), safetyFunction.GetNop(), safetyFunction.GetConditions(),
                           nullptr);
    paragraph.bold = false;
    document.DoPrintFuncPLr(&file, safetyFunction.IsDirectPLr(), safetyFunction.GetPLr(), safetyFunction.GetCategory(),
                            safetyFunction.GetCatLesion(), safetyFunction.GetCatProb(), safetyFunction.GetCatFreq(),
                            safetyFunction.GetPLrReaso());
    // The subsystems and the PL they reach are the function's Performance Level data, which the
    // report holds only when asked for it.
    if (document.GetPrintPL() && hasSubsystems(safetyFunction))
        subsystemList(table, document, safetyFunction);
    paragraph.leftIndent = paragraph.rightIndent = SummaryIndent;
    table.Finish();
}

void DoPrintSubsystemData(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry, Subsistema& subsystem)
{
    if (!entry.safetyFunction)
        return;
    const FuncData& safetyFunction = *entry.safetyFunction;
    PLReport::SubsystemBox box;
    box.subsystem = &subsystem;
    box.accessPointTag = tagOf(entry);
    box.functionTitle = QStringLiteral("SF: %1 - %2")
                            .arg(RisksAssessmentSpace::SafetyFunctionTag(entry.accessPoint, safetyFunction.GetCode()),
                                 safetyFunction.GetName());
    box.reference = subsystem.GetReference();
    box.manufacturer = subsystem.GetManufacturer();
    box.documentation = subsystem.GetDocumentation();
    box.directMissionTimeSuffix = QStringLiteral(" (MT):");
    box.emphasisedMeasures = true;
    box.channels = [&](PLReportTable& table) { DoPrintSubsystemChannels(table, document, subsystem); };
    if (const CPicture* picture = subsystem.GetPicture())
        box.picture = [&document, picture](CRTFWriter& part) {
            document.DoInsertImageLimitedHeight(&part, picture, 3402, 1134);
        };
    PLReport::DoPrintSubsystemBox(file, document, box);
}

} // namespace PLTreeReport
