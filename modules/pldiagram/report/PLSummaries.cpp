#include "modules/pldiagram/report/PLReport.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLReportTable.h"
#include "riskdata/CAccessPoints.h"

#include <list>

using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace PLReport {

namespace {

const std::vector<int> PLrSummaryEdges = {2693, 8363, 8788, 9213, 10064};
const std::vector<int> PLSummaryEdges = {4536, 8363, 8788, 9213, 10064};
constexpr int SubsystemIcon = 1008;

QString functionLabel(const RisksAssessmentSpace::CRiskZone& accessPoint, long id, const FuncDataPLGfx& function)
{
    return QStringLiteral("%1.%2 - %3")
        .arg(accessPoint.GetAccessPointTag())
        .arg(id, 2, 10, QLatin1Char('0'))
        .arg(function.GetName());
}

// The header of a summary table: bold, the first two columns left, the letters centred.
void writeHeaderRow(PLReportTable& table, const std::vector<int>& edges, const QString& first, const QString& second)
{
    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow(edges, true);
    table.Cell(first, PLReportTable::Left, PLReportTable::Black, true);
    table.Cell(second, PLReportTable::Left, PLReportTable::Black, true);
    for (const char* letters : {"PLr", "PL", "PFh"})
        table.Cell(QString::fromLatin1(letters), PLReportTable::Centred, PLReportTable::Black, true);
    table.EndRow();
    table.SetShading(PLReportTable::BodyShade);
}

// The PLr, the achieved PL and the PFH of a safety function: without a PFH no PL and a
// failing "-"; a PL below the PLr (letters compare, "-" below all) fails.
void writeLevelCells(PLReportTable& table, CPLDiagramData& model, FuncDataPLGfx& function, bool bold)
{
    const char plr = function.GetPLr();
    table.Cell(QString(QLatin1Char(plr)), PLReportTable::Centred, PLReportTable::Black, bold);
    if (function.GetPFh() != 0.0) {
        const char pl = model.ComputePLfromPFh(&function);
        table.Cell(QString(QLatin1Char(pl)), PLReportTable::Centred,
                   pl < plr ? PLReportTable::Failing : PLReportTable::Black, bold);
        table.Cell(Exponent2(function.GetPFh()), PLReportTable::Centred, PLReportTable::Black, bold);
    } else {
        table.EmptyCell();
        table.Cell(QStringLiteral("-"), PLReportTable::Centred, PLReportTable::Failing, bold);
    }
}

void writeSubsystemRow(PLReportTable& table, const CMovrekDoc& document,
                       const PerformanceLevelCalculation::SubsistemaPLGfx& subsystem)
{
    table.StartRow(PLSummaryEdges, false, CRTFWriter::MergeNext);
    table.EmptyCell();
    CRTFWriter& file = table.File();
    table.Paragraph().alignment = PLReportTable::Left;
    InsertBitmapIcon(file, SubsystemIcon);
    file.StartParagraph(QStringLiteral(" "), false);
    document.SplitStringInCell(&file, subsystem.GetName(), false);
    table.EndCell();
    table.EmptyCell();
    table.EmptyCell();
    const double pfh = subsystem.GetPFh();
    if (pfh != 0.0)
        table.Cell(Exponent2(pfh), PLReportTable::Centred);
    else
        table.Cell(QStringLiteral("-"), PLReportTable::Centred, PLReportTable::Failing);
    table.EndRow();
}

void DoPrintAPSubsystemTable(CRTFWriter& file, CMovrekDoc& document, RisksAssessmentSpace::CRiskZone& accessPoint,
                             std::vector<PerformanceLevelCalculation::SFPair>& functions)
{
    CPLDiagramData& model = document.GetPLGfxData();
    PLReportTable table(file, document, PLReportTable::SummaryMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.paragraphBreak = 0;
    paragraph.keepTogether = true;
    paragraph.fontSize = TableFontSize(document);
    writeHeaderRow(table, PLSummaryEdges, Text("REPORT_MSG", "FUNC_LABEL", "Function"),
                   Text("REPORT_MSG", "SB_LABEL", "Subsystem"));

    for (const auto& [id, function] : functions) {
        table.StartRow(PLSummaryEdges, false, CRTFWriter::MergeFirst);
        table.Cell(functionLabel(accessPoint, id, *function), PLReportTable::Left);
        table.EmptyCell();
        writeLevelCells(table, model, *function, false);
        table.EndRow();

        std::list<long> ordered;
        model.GetSBListSortedbyILO(function->GetPLGfxSubsystems(), ordered);
        for (const long subsystemId : ordered)
            if (const auto* subsystem = model.GetSBById(subsystemId))
                writeSubsystemRow(table, document, *subsystem);
    }
}

// An empty paragraph with a rule below it, then two empty paragraphs.
void writeSeparator(CRTFWriter& file)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    const RTF_PARAGRAPH_FORMAT kept = paragraph;
    paragraph.spaceBefore = 120;
    paragraph.alignment = PLReportTable::Left;
    paragraph.borderOn = true;
    paragraph.borderKind = 2;
    paragraph.borderWidth = 4;
    file.StartParagraph(QString(), false);
    paragraph.spaceBefore = kept.spaceBefore;
    paragraph.borderOn = kept.borderOn;
    paragraph.borderKind = kept.borderKind;
    paragraph.borderWidth = kept.borderWidth;
    file.StartParagraph(QString(), true);
    file.StartParagraph(QString(), true);
}

} // namespace

void DoPrintPLrSummaryByAP(CRTFWriter& file, const std::vector<FuncionData>& safetyFunctions)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    CPLDiagramData& model = document->GetPLGfxData();
    PLReportTable table(file, *document, PLReportTable::SummaryMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.fontSize = 1;
    paragraph.paragraphBreak = 0;
    file.StartParagraph(QString(), false);
    file.StartParagraph(QString(), true);
    paragraph.fontSize = TableFontSize(*document);
    writeHeaderRow(table, PLrSummaryEdges, Text("REPORT_MSG", "ZONE_LABEL", "Access Point"),
                   Text("REPORT_MSG", "FUNC_LABEL", "Function"));

    const RisksAssessmentSpace::CRiskZone* previous = nullptr;
    for (const FuncionData& entry : safetyFunctions) {
        if (!entry.safetyFunction || !entry.accessPoint)
            continue;
        RisksAssessmentSpace::CRiskZone& accessPoint = *entry.accessPoint;
        FuncDataPLGfx& function = *entry.safetyFunction;
        table.StartRow(PLrSummaryEdges, false,
                       &accessPoint == previous ? CRTFWriter::MergeNext : CRTFWriter::MergeFirst);
        previous = &accessPoint;
        table.Cell(QStringLiteral("%1 - %2").arg(accessPoint.GetAccessPointTag(), accessPoint.GetDescription()),
                   PLReportTable::Centred, PLReportTable::Black, true);
        table.Cell(functionLabel(accessPoint, entry.id, function), PLReportTable::Left,
                   model.AreSafetyComponentsCorrect(&function) ? PLReportTable::Black : PLReportTable::Failing);
        writeLevelCells(table, model, function, false);
        table.EndRow();
    }
}

void DoPrintPLSummaryWithSB(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                            const std::set<long>& selectedIds)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    std::vector<PerformanceLevelCalculation::SFPair> functions;
    for (const long id : selectedIds) {
        RisksAssessmentSpace::CRiskZone* accessPoint = accessPoints.GetById(int(id));
        if (!accessPoint || document->GetPLGfxData().GetSafetyFunctionsbyAPId(accessPoint->GetID(), functions) == 0)
            continue;
        file.GetParagraphFormat().keepTogether = true;
        Heading(file, *document,
                QStringLiteral("A%1: %2").arg(accessPoint->GetID(), 2, 10, QLatin1Char('0')).arg(accessPoint->GetDescription()),
                document->GetPrintHeadingStartingLevel() + 1);
        DoPrintAPSubsystemTable(file, *document, *accessPoint, functions);
        writeSeparator(file);
    }
}

} // namespace PLReport
