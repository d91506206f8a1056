#include "modules/pldiagram/report/PLChannelTables.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "modules/common/PLReportTable.h"
#include "modules/pldiagram/report/PLReport.h"
#include "platform/NumberText.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

using namespace PerformanceLevelCalculation;

namespace PLReport {

namespace {

// The element's own picture, else that of its layout element.
void elementPicture(CRTFWriter& file, const CMovrekDoc& document, const BElement& element)
{
    constexpr unsigned side = 425;
    if (document.DoInsertImageLimitedHeight(&file, element.GetPicture(), side, side))
        return;
    const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(
        document.GetPLGfxData().FindLayoutElementByLayoutId(element.GetLayoutElementId()));
    if (image && image->GetImage())
        document.DoInsertImageLimitedHeight(&file, *image->GetImage(), side, side);
}

} // namespace

void DoPrintSBChannels(PLReportTable& table, CMovrekDoc& document, SubsistemaPLGfx& subsystem)
{
    if (subsystem.GetPLFrom() != PLFromCategory || document.GetPLGfxData().SBIsFaultExclusion(&subsystem))
        return;
    for (const ReportedChannel& reported : ReportedChannels(subsystem.GetCategory())) {
        // The second channel of category 2 is its test channel.
        SCanalPLGfx& channel = *(reported.second ? subsystem.GetSecondChannelGfx() : subsystem.GetFirstChannelGfx());
        DoPrintChannelHeader(table, channel, reported.label);
        DoPrintElementColumnsHeader(table);
        DoPrintChannelBlocks(table, document, channel);
    }
}

void DoPrintElementColumnsHeader(PLReportTable& table)
{
    const int shading = table.File().GetTableCellFormat().cellColourIndex;
    table.SetShading(PLReportTable::BodyShade);
    table.Paragraph().alignment = PLReportTable::Left;
    table.Paragraph().keepTogether = true;
    table.StartRow({4536, 5670, 6520, 7370, 8787, 10204});
    table.EmptyCell();
    for (const char* caption : {"MTTFd", "DC", "T10d", "Nop", "Ref."})
        table.Cell(QString::fromLatin1(caption), PLReportTable::Centred);
    table.EndRow();
    table.SetShading(shading);
}

void DoPrintChannelBlocks(PLReportTable& table, CMovrekDoc& document, SCanalPLGfx& channel)
{
    table.Paragraph().keepTogether = true;
    const long context = BloquePLGfx::ContextOf(document.GetPLGfxData().GetMapOfElements());
    for (BloquePLGfx& block : channel.GetBlockLst()) {
        DoPrintBlockRow(table, document, block, block.IsFaultExclusion(block.GetBlockElements(context)) != 0);
        DoPrintBlockElements(table, document, block);
    }
    table.SetShading(PLReportTable::BodyShade);
}

void DoPrintBlockElements(PLReportTable& table, CMovrekDoc& document, const BloquePLGfx& block)
{
    const long context = BloquePLGfx::ContextOf(document.GetPLGfxData().GetMapOfElements());
    for (const BElement* element : block.GetBlockElements(context)) {
        StartBlockGridRow(table);
        table.EmptyCell();
        table.Paragraph().alignment = PLReportTable::Left;
        table.File().StartParagraph(QString(), false);
        elementPicture(table.File(), document, *element);
        table.EndCell();
        InsertBitmapIcon(table.File(), ElementIcon);
        table.Cell(element->GetName(), PLReportTable::Left);
        MTTFdCell(table, document, element->IsFaultExclusion() != 0, element->GetMTTFd());
        table.Cell(Fixed2(element->GetdDC()), PLReportTable::Centred);
        const double t10d = element->GetT10d();
        table.Cell(Fixed2(t10d), PLReportTable::Centred, t10d < MissionTimeYears ? PLReportTable::Failing : PLReportTable::Black);
        table.Cell(NumberText::OperationsRoundedUp(element->GetNop()), PLReportTable::Centred);
        table.Cell(element->GetReference(), PLReportTable::Centred);
        table.EndRow();
    }
}

} // namespace PLReport
