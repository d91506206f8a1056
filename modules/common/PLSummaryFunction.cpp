#include "modules/common/PLSummaryFunction.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLReportTable.h"
#include "plcalc/RequiredLevel.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/SafetyFunctionTag.h"

using PerformanceLevelCalculation::RequiredLevel;

namespace {

const std::vector<int> PLrSummaryEdges = {2693, 8363, 8788, 9213, 10064};
const std::vector<int> PLSummaryEdges = {4536, 8363, 8788, 9213, 10064};
constexpr int SubsystemIcon = 1008;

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
// failing "-"; no PL reached, or one below the PLr or the PL its SIL needs (letters compare), fails.
void writeLevelCells(PLReportTable& table, const PLSummaryFunction& function)
{
    table.Cell(RequiredLevel::Text(function.plr, function.levelIsSIL), PLReportTable::Centred);
    if (function.pfh != 0.0) {
        const bool fails = function.pl == '-' || function.pl < RequiredLevel::PLFor(function.plr, function.levelIsSIL);
        table.Cell(QString(QLatin1Char(function.pl)), PLReportTable::Centred,
                   fails ? PLReportTable::Failing : PLReportTable::Black);
        table.Cell(PLReport::Exponent2(function.pfh), PLReportTable::Centred);
    } else {
        table.EmptyCell();
        table.Cell(QStringLiteral("-"), PLReportTable::Centred, PLReportTable::Failing);
    }
}

void writeSubsystemRow(PLReportTable& table, const CMovrekDoc& document, const PLSummaryFunction::Subsystem& subsystem)
{
    table.StartRow(PLSummaryEdges, false, CRTFWriter::MergeNext);
    table.EmptyCell();
    CRTFWriter& file = table.File();
    table.Paragraph().alignment = PLReportTable::Left;
    PLReport::InsertBitmapIcon(file, SubsystemIcon);
    file.StartParagraph(QStringLiteral(" "), false);
    document.SplitStringInCell(&file, subsystem.name, false);
    table.EndCell();
    table.EmptyCell();
    table.EmptyCell();
    if (subsystem.pfh != 0.0)
        table.Cell(PLReport::Exponent2(subsystem.pfh), PLReportTable::Centred);
    else
        table.Cell(QStringLiteral("-"), PLReportTable::Centred, PLReportTable::Failing);
    table.EndRow();
}

void writeAccessPointTable(CRTFWriter& file, CMovrekDoc& document, const std::vector<PLSummaryFunction>& functions)
{
    PLReportTable table(file, document, PLReportTable::SummaryMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.paragraphBreak = 0;
    paragraph.keepTogether = true;
    paragraph.fontSize = PLReport::TableFontSize(document);
    writeHeaderRow(table, PLSummaryEdges, PLReport::Text("REPORT_MSG", "FUNC_LABEL", "Function"),
                   PLReport::Text("REPORT_MSG", "SB_LABEL", "Subsystem"));
    for (const PLSummaryFunction& function : functions) {
        table.StartRow(PLSummaryEdges, false, CRTFWriter::MergeFirst);
        table.Cell(function.label, PLReportTable::Left);
        table.EmptyCell();
        writeLevelCells(table, function);
        table.EndRow();
        for (const PLSummaryFunction::Subsystem& subsystem : function.subsystems)
            writeSubsystemRow(table, document, subsystem);
    }
}

} // namespace

QString PLSummaryFunction::Label(const RisksAssessmentSpace::CRiskZone& accessPoint, long number, const QString& name)
{
    return QStringLiteral("%1 - %2").arg(RisksAssessmentSpace::SafetyFunctionTag(&accessPoint, number), name);
}

namespace PLReport {

void DoPrintPLrSummaryTable(CRTFWriter& file, CMovrekDoc& document, const std::vector<PLSummaryFunction>& functions,
                            const char* zoneDefault)
{
    PLReportTable table(file, document, PLReportTable::SummaryMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.fontSize = 1;
    paragraph.paragraphBreak = 0;
    file.StartParagraph(QString(), false);
    file.StartParagraph(QString(), true);
    paragraph.fontSize = TableFontSize(document);
    writeHeaderRow(table, PLrSummaryEdges, Text("REPORT_MSG", "ZONE_LABEL", zoneDefault),
                   Text("REPORT_MSG", "FUNC_LABEL", "Function"));

    const RisksAssessmentSpace::CRiskZone* previous = nullptr;
    for (const PLSummaryFunction& function : functions) {
        if (!function.accessPoint)
            continue;
        const RisksAssessmentSpace::CRiskZone& accessPoint = *function.accessPoint;
        table.StartRow(PLrSummaryEdges, false,
                       &accessPoint == previous ? CRTFWriter::MergeNext : CRTFWriter::MergeFirst);
        previous = &accessPoint;
        table.Cell(QStringLiteral("%1 - %2").arg(accessPoint.GetAccessPointTag(), accessPoint.GetDescription()),
                   PLReportTable::Centred, PLReportTable::Black, true);
        table.Cell(function.label, PLReportTable::Left,
                   function.componentsCorrect ? PLReportTable::Black : PLReportTable::Failing);
        writeLevelCells(table, function);
        table.EndRow();
    }
}

void DoPrintAccessPointSummary(CRTFWriter& file, CMovrekDoc& document,
                               const RisksAssessmentSpace::CRiskZone& accessPoint,
                               const std::vector<PLSummaryFunction>& functions)
{
    file.GetParagraphFormat().keepTogether = true;
    Heading(file, document,
            QStringLiteral("A%1: %2").arg(accessPoint.GetID(), 2, 10, QLatin1Char('0')).arg(accessPoint.GetDescription()),
            document.GetPrintHeadingStartingLevel() + 1);
    writeAccessPointTable(file, document, functions);
    LineSeparator(file, 4);
    file.StartParagraph(QString(), true);
}

} // namespace PLReport
