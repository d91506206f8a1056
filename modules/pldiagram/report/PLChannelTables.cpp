#include "modules/pldiagram/report/PLChannelTables.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "modules/common/PLReportTable.h"
#include "modules/pldiagram/report/PLReport.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

using namespace PerformanceLevelCalculation;

namespace PLReport {

namespace {

// A block or element row: the narrow marker column shaded as a header, the others as the body.
void startBlockGridRow(PLReportTable& table)
{
    table.SetShading(PLReportTable::HeaderShade);
    table.File().StartTableRow();
    table.File().StartTableCell(BlockGrid[0]);
    table.SetShading(PLReportTable::BodyShade);
    for (size_t i = 1; i < std::size(BlockGrid); ++i)
        table.File().StartTableCell(BlockGrid[i]);
}

// "FE", or the MTTFd, failing below the lowest MTTFd the tables know.
void mttfdCell(PLReportTable& table, const CMovrekDoc& document, bool faultExcluded, double mttfd)
{
    if (faultExcluded)
        FaultExcludedCell(table, document);
    else
        table.Cell(Fixed2(mttfd), PLReportTable::Centred, mttfd < MinimumMTTFd ? PLReportTable::Failing : PLReportTable::Black);
}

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
    const QString channel1 = Text("REPORT_MSG", "STR_CH1", "Channel 1");
    const QString channel2 = Text("REPORT_MSG", "STR_CH2", "Channel 2");
    const QString testChannel = Text("REPORT_MSG", "STR_CHTEST", "Test Channel");
    if (subsystem.GetPLFrom() != PLFromCategory || document.GetPLGfxData().SBIsFaultExclusion(&subsystem))
        return;

    std::vector<std::pair<SCanalPLGfx*, QString>> channels;
    switch (subsystem.GetCategory()) {
    case CategoryB:
    case Category1:
        channels = {{subsystem.GetFirstChannelGfx(), channel1}};
        break;
    case Category2:
        // The second channel of category 2 is its test channel.
        channels = {{subsystem.GetFirstChannelGfx(), channel1}, {subsystem.GetSecondChannelGfx(), testChannel}};
        break;
    case Category3:
    case Category4:
        channels = {{subsystem.GetFirstChannelGfx(), channel1}, {subsystem.GetSecondChannelGfx(), channel2}};
        break;
    default:
        return;
    }
    for (auto& [channel, name] : channels) {
        DoPrintChannelHeader(table, *channel, name);
        DoPrintElementColumnsHeader(table);
        DoPrintChannelBlocks(table, document, *channel);
    }
}

void DoPrintChannelHeader(PLReportTable& table, const SCanalPLGfx& channel, const QString& name)
{
    CRTFWriter& file = table.File();
    table.Paragraph().alignment = PLReportTable::Left;
    file.StartTableRow();
    table.SetShading(PLReportTable::HeaderShade);
    file.StartTableCell(4536);
    table.SetShading(PLReportTable::BodyShade);
    file.StartTableCell(10204);

    table.Paragraph().bold = true;
    InsertBitmapIcon(file, channel.IsTestCh() ? TestChannelIcon : ChannelIcon);
    file.StartParagraph(name, false);
    file.EndTableCell();
    table.Paragraph().bold = false;
    const double mttfd = channel.GetMTTFd();
    if (mttfd > 0)
        table.Cell(Fixed2(mttfd) + QStringLiteral(" (MTTFd)"), PLReportTable::Centred,
                   mttfd < MinimumMTTFd ? PLReportTable::Failing : PLReportTable::Black, true);
    else
        table.Cell(Text("REPORT_MSG", "MTTFDNOAPPLY_LABEL", "(MTTFd) Not applicable"), PLReportTable::Centred,
                   PLReportTable::Black, true);
    table.EndRow();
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
        startBlockGridRow(table);
        table.EmptyCell();
        InsertBitmapIcon(table.File(), BlockIcon);
        table.Cell(block.GetName(), PLReportTable::Left);
        table.EmptyCell();
        const double mttfd = block.GetMTTFd();
        mttfdCell(table, document, block.IsFaultExclusion(block.GetBlockElements(context)) || mttfd == -1.0, mttfd);
        table.Cell(Fixed2(block.GetdDC()), PLReportTable::Centred);
        table.Cell(QStringLiteral("-"), PLReportTable::Centred);
        table.Cell(QStringLiteral("-"), PLReportTable::Centred);
        table.Cell(block.GetReference(), PLReportTable::Centred);
        table.EndRow();
        DoPrintBlockElements(table, document, block);
    }
    table.SetShading(PLReportTable::BodyShade);
}

void DoPrintBlockElements(PLReportTable& table, CMovrekDoc& document, const BloquePLGfx& block)
{
    const long context = BloquePLGfx::ContextOf(document.GetPLGfxData().GetMapOfElements());
    for (const BElement* element : block.GetBlockElements(context)) {
        startBlockGridRow(table);
        table.EmptyCell();
        table.Paragraph().alignment = PLReportTable::Left;
        table.File().StartParagraph(QString(), false);
        elementPicture(table.File(), document, *element);
        table.EndCell();
        InsertBitmapIcon(table.File(), ElementIcon);
        table.Cell(element->GetName(), PLReportTable::Left);
        mttfdCell(table, document, element->IsFaultExclusion() != 0, element->GetMTTFd());
        table.Cell(Fixed2(element->GetdDC()), PLReportTable::Centred);
        const double t10d = element->GetT10d();
        table.Cell(Fixed2(t10d), PLReportTable::Centred, t10d < MissionTimeYears ? PLReportTable::Failing : PLReportTable::Black);
        table.Cell(NoDecimals(element->GetNop()), PLReportTable::Centred);
        table.Cell(element->GetReference(), PLReportTable::Centred);
        table.EndRow();
    }
}

} // namespace PLReport
