#include "document/CMovrekDoc.h"

#include "document/IDocumentFrame.h"
#include "reports/CRTFWriter.h"

#include <QImage>
#include <QSize>

namespace {

constexpr int distributionWidth = 10206;
// The drawing is at most 8 cm high.
constexpr int distributionMaxHeight = 4536;
constexpr int distributionScreenDpi = 96;

// Pixels at the screen's resolution in hundredths of a millimetre, rounded.
qint64 distributionHundredthsOfMm(int pixels)
{
    return (qint64(pixels) * 2540 + distributionScreenDpi / 2) / distributionScreenDpi;
}

} // namespace

QSize CMovrekDoc::DistributionPictureBox(const QSize& drawingPixels)
{
    if (drawingPixels.width() <= 0 || drawingPixels.height() <= 0)
        return {};
    const float widthMm = float(distributionHundredthsOfMm(drawingPixels.width()));
    const float heightMm = float(distributionHundredthsOfMm(drawingPixels.height()));
    float height = float(distributionWidth) / widthMm * heightMm;
    int width = distributionWidth;
    if (height > float(distributionMaxHeight)) {
        width = int(float(distributionMaxHeight) / height * float(distributionWidth));
        height = float(distributionMaxHeight);
    }
    return {width, int(height)};
}

int CMovrekDoc::DoPrintAPDistribution(CRTFWriter* file, int pageBreak, int bookmark, const std::set<long>& accessPointIds)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontNumber = 1;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    if (pageBreak)
        ReportPageBreak(file);
    paragraph.colourOn = false;
    paragraph.bold = false;
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    cell.cellColourIndex = 3;
    cell.cellWrap = true;
    const QString title = ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("ZONEDIST_LABEL"),
                                     QStringLiteral("Hazardous Access Point Distribution"));
    if (!GetHeadingIsInTemplate())
        DoPrintTableHeader(file, title, GetPrintHeadingStartingLevel(), nullptr, 0);
    ReportBoxedCellFormat(file, 3);
    cell.cellPaddingA = 0;
    if (bookmark)
        AddRTFBookMark(file, title, nullptr);
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    const int rowHeight = row.rowHeight;
    row.rowHeight = 0;
    paragraph.leftIndent = 0;
    file->StartParagraph(QString(), false);

    file->StartTableRow();
    file->StartTableCell(distributionWidth);
    paragraph.alignment = 1;
    int inserted = 0;
    // A drawing without area gives no proportions: its cell stays empty.
    const QSize box = m_frame ? DistributionPictureBox(m_frame->AccessPointDrawingSize()) : QSize();
    if (!box.isEmpty()) {
        const QImage drawing = m_frame->DrawAccessPoint(CRTFWriter::PixelSizeForBox(box.width(), box.height()));
        inserted = file->InsertImage(drawing, box.width(), box.height()) == CRTFWriter::Success ? 1 : 0;
    }
    file->EndTableCell();
    file->EndTableRow();
    paragraph.tableText = false;
    row.rowHeight = rowHeight;

    DoPrintMachineInfoTableResum(file, accessPointIds);
    ReportEmptyParagraph(file);
    DoPrintSumTableAP(file, accessPointIds);
    ReportEmptyParagraph(file);
    return inserted;
}
