#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "reports/CRTFWriter.h"

#include <QPainter>

#include <algorithm>

namespace {

// Screen resolution the logo's size is measured at, the same on every machine.
constexpr int PageFrameScreenDpi = 96;
constexpr int PageFrameCaptionEdge = 5000;
constexpr int PageFrameFooterFontSize = 20;
// Where word processors put a header and a footer from the paper's edge unless told, and the
// cell padding above and below the caption row.
constexpr int PageFrameEdgeDistance = 720;
constexpr int PageFrameRowPadding = 2 * 70;

// A line of text of the size in half-points, with the leading word processors give it, in
// twips; rounded up so that the room left is never short.
int pageFrameLineHeight(int halfPoints)
{
    return halfPoints * 10 * 5 / 4 + 1;
}

// A line shape across the page at the height (twips) in the grey, anchored to the paragraph.
QByteArray pageFrameLine(int top, int colour)
{
    // 15 twips = 0.75 pt = 9525 EMU.
    return "{\\shp{\\*\\shpinst\\shpleft11\\shptop" + QByteArray::number(top) + "\\shpright10571\\shpbottom"
        + QByteArray::number(top)
        + "\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz0"
          "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineColor}{\\sv "
        + QByteArray::number(colour) + "}}{\\sp{\\sn lineWidth}{\\sv 9525}}{\\sp{\\sn fFilled}{\\sv 0}}"
                                       "{\\sp{\\sn fLine}{\\sv 1}}{\\sp{\\sn fLayoutInCell}{\\sv 1}}}}";
}

QImage pageFrameLogoImage(const CPicture& logo)
{
    if (logo.IsBitmap())
        return logo.GetBitmap();
    if (!logo.IsMetafile() && !logo.IsEnhMetafile())
        return {};
    QImage drawn(logo.GetImageSize(), QImage::Format_RGB32);
    if (drawn.isNull())
        return {};
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    logo.Render(&painter, drawn.rect());
    return drawn;
}

// The pieces of "Page %1 of %2" around its two numbers; the English form when the text does
// not hold each number exactly once, in order.
QStringList pageFramePieces(const QString& text)
{
    const qsizetype page = text.indexOf(QLatin1String("%1"));
    const qsizetype pages = text.indexOf(QLatin1String("%2"));
    if (page < 0 || pages < page + 2 || text.indexOf(QLatin1String("%1"), page + 2) >= 0
        || text.indexOf(QLatin1String("%2"), pages + 2) >= 0)
        return {QStringLiteral("Page "), QStringLiteral(" of "), QString()};
    return {text.left(page), text.mid(page + 2, pages - page - 2), text.mid(pages + 2)};
}

} // namespace

int CMovrekDoc::LogoScalePercent(int pixelHeight, int topMargin)
{
    if (pixelHeight <= 0)
        return 0;
    const int height = pixelHeight * 2540 / PageFrameScreenDpi;
    return height <= topMargin ? 100 : int(100.0 * topMargin / height);
}

void CMovrekDoc::DoPrintHeaderandFooter(CRTFWriter* file)
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    const int fontSize = 2 * GetReportGlobalFontsize();
    paragraph.fontNumber = 1;
    paragraph.italic = false;
    paragraph.fontSize = fontSize;

    file->StartHeader();
    cell.cellFlag = 1;
    cell.cellShading = 0;
    cell.right.on = false;
    cell.cellWrap = true;
    cell.cellColourIndex = 3;
    paragraph.italic = true;
    file->GetTableRowFormat().rowAlignment = 0;
    const RTF_SECTION_FORMAT& section = file->GetSectionFormat();
    file->StartTableRow();
    file->StartTableCell(PageFrameCaptionEdge);
    file->StartTableCell(file->GetDocumentFormat().paperWidth - section.marginLeft - section.marginRight);
    // The caption names what the pages evaluate; a project without a name gets no caption
    // rather than a label with nothing after it.
    const QString project = GetProjectName().simplified();
    if (!project.isEmpty())
        file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("RISK_EVAL_LABEL"),
                                        QStringLiteral("Risk evaluation:"))
                                 + QLatin1Char(' ') + project,
                             false);
    file->EndTableCell();
    const CPicture* logo = GetLogoPicture();
    const QImage logoImage = logo ? pageFrameLogoImage(*logo) : QImage();
    const int scale = LogoScalePercent(logoImage.height(), file->GetDocumentFormat().marginTop);
    if (scale > 0 && logoImage.width() > 0) {
        paragraph.alignment = 2;
        file->InsertImageScaled(logoImage, scale, scale);
        paragraph.alignment = 0;
    }
    file->EndTableCell();
    file->EndTableRow();
    paragraph.italic = false;
    file->StartParagraph(QString(), true);
    file->WriteRaw(pageFrameLine(214, 9868950));
    file->EndHeader();

    const QStringList pieces = pageFramePieces(
        ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("RPT_PAGEOF"), QStringLiteral("Page %1 of %2")));
    file->StartFooter();
    const int alignment = paragraph.alignment;
    paragraph.alignment = 2;
    paragraph.fontSize = PageFrameFooterFontSize;
    file->StartParagraph(pieces[0], true);
    file->AddField("PAGE", QStringLiteral("1"));
    file->StartParagraph(pieces[1], false);
    file->AddField("NUMPAGES", QStringLiteral("1"));
    file->StartParagraph(pieces[2], false);
    file->WriteRaw(pageFrameLine(-20, 8421504));
    file->EndFooter();
    paragraph.alignment = alignment;
    paragraph.fontSize = fontSize;
}

int CMovrekDoc::ReportPageFrameExcess(int marginTop, int marginBottom) const
{
    const int line = pageFrameLineHeight(2 * GetReportGlobalFontsize());
    // The caption row, as tall as a logo fitted to the top margin where there is one, then the
    // paragraph that holds the rule; the footer is one line.
    const int header =
        PageFrameEdgeDistance + PageFrameRowPadding + std::max(line, GetLogoPicture() ? marginTop : 0) + line;
    const int footer = PageFrameEdgeDistance + pageFrameLineHeight(PageFrameFooterFontSize);
    return std::max(0, header - marginTop) + std::max(0, footer - marginBottom);
}
