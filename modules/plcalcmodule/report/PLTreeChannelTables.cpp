#include "document/CMovrekDoc.h"
#include "modules/common/PLReportTable.h"
#include "modules/common/PLSubsystemReport.h"
#include "modules/plcalcmodule/report/PLTreeSFSummary.h"
#include "platform/NumberText.h"
#include "plcalc/Subsistema.h"

using namespace PerformanceLevelCalculation;

namespace PLTreeReport {

void DoPrintSubsystemChannels(PLReportTable& table, CMovrekDoc& document, Subsistema& subsystem)
{
    if (subsystem.GetPLFrom() != PLFromCategory || subsystem.PLSubsystemInterface::IsFaultExclusion(subsystem, 0))
        return;
    for (const PLReport::ReportedChannel& reported : PLReport::ReportedChannels(subsystem.GetCategory())) {
        SCanal& channel = reported.second ? *subsystem.GetSecondChannel() : *subsystem.GetFirstChannel();
        PLReport::DoPrintChannelHeader(table, channel, reported.label);
        DoPrintBlockTableHeader(table);
        DoPrintChannelBlocks(table, document, channel);
    }
}

void DoPrintBlockTableHeader(PLReportTable& table)
{
    CRTFWriter& file = table.File();
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    const int shading = file.GetTableCellFormat().cellColourIndex;
    table.SetShading(PLReportTable::BodyShade);
    paragraph.alignment = PLReportTable::Left;
    table.StartRow({4536, 5670, 6520, 7370, 8787, 10204});
    file.StartParagraph(QString(), false);
    table.EndCell();
    // The captions stand out from the values below them without looking like a header row.
    paragraph.italic = true;
    paragraph.alignment = PLReportTable::Centred;
    for (const char* caption : {"MTTFd", "DC", "T10d", "Nop"}) {
        file.StartParagraph(QString::fromLatin1(caption), false);
        table.EndCell();
    }
    file.StartParagraph(QStringLiteral("Ref."), false);
    file.StartParagraph(QString(), true);
    table.EndCell();
    table.EndRow();
    paragraph.italic = false;
    table.SetShading(shading);
}

void DoPrintChannelBlocks(PLReportTable& table, CMovrekDoc& document, SCanal& channel)
{
    for (Bloque& block : channel.GetBlockLst()) {
        table.Paragraph().alignment = PLReportTable::Left;
        PLReport::DoPrintBlockRow(table, document, block, block.PLMTTFdData::IsFaultExclusion() != 0);
        DoPrintBlockElements(table, document, block);
    }
    table.SetShading(PLReportTable::BodyShade);
}

void DoPrintBlockElements(PLReportTable& table, CMovrekDoc& document, Bloque& block)
{
    const QString dash = QStringLiteral("-");
    for (const BElement* element : block.GetBlockElements(0)) {
        table.Paragraph().alignment = PLReportTable::Left;
        PLReport::StartBlockGridRow(table);
        table.EmptyCell();
        table.EmptyCell();
        PLReport::InsertBitmapIcon(table.File(), PLReport::ElementIcon);
        table.Cell(element->GetName(), PLReportTable::Left);
        PLReport::MTTFdCell(table, document, element->IsFaultExclusion() != 0, element->GetMTTFd());
        table.Cell(PLReport::Fixed2(element->GetdDC()), PLReportTable::Centred);
        if (element->GetMTTFdFrom() == ElementMTTFdFromB10d) {
            const double nop = element->GetNop();
            const double t10d = nop == 0 ? 0.0 : element->GetT10d();
            table.Cell(PLReport::Fixed2(t10d), PLReportTable::Centred,
                       nop == 0 || t10d < PLReport::MissionTimeYears ? PLReportTable::Failing : PLReportTable::Black);
            table.Cell(NumberText::OperationsRoundedUp(nop), PLReportTable::Centred);
        } else {
            table.Cell(dash, PLReportTable::Centred);
            table.Cell(dash, PLReportTable::Centred);
        }
        table.Cell(element->GetReference(), PLReportTable::Centred);
        table.EndRow();
    }
}

} // namespace PLTreeReport
