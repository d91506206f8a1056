#include "layoutui/CLayoutViewBasic.h"

#include "app/CMainFrame.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layoutui/CESDCatalogsPane.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CPaperSelDlg.h"

#include <algorithm>
#include <cmath>

namespace LayoutMatrixUI {

namespace {

const QString ReportSection = QStringLiteral("REPORT_MSG");
const QString LayoutSection = QStringLiteral("RODEDEZAV_UI");

// The reserve above the page's usable height: the report's heading takes more.
constexpr int HeadingReserve = 3118;
constexpr int PlainReserve = 2551;
// The drawing is a picture of this resolution over its box, no side above the limit.
constexpr int DrawingDpi = 200;
constexpr int MaxDrawingSide = 4096;
constexpr int TwipsPerInch = 1440;
// The legend's picture column and the box of each picture in it.
constexpr int LegendPictureColumn = 567;
constexpr int LegendPictureBox = 283;

// The lengths of the layout page (twips) and its font sizes (half-points).
struct LayoutPageBox
{
    LayoutPageBox(const RTF_SECTION_FORMAT& section, int heading, int pageFrame, int legendCount, double legendFraction)
        : W(section.pageWidth - section.marginRight - section.marginLeft)
        , H(section.pageHeight - (heading ? HeadingReserve : PlainReserve) - pageFrame - section.marginTop
            - section.marginBottom)
        , u(int(H * 0.025 / 20))
        , titleSize(int(u * 1.5))
        , bodySize(int(u * 1.25))
        , P(W - int(W * legendFraction * legendCount))
    {
    }
    int W;
    int H;
    int u;
    int titleSize;
    int bodySize;
    // The right edge of the drawing's column.
    int P;
};

QString text(const QString& section, const char* key, const char* english)
{
    return IAppInterface::TextOf(section, QLatin1String(key), QLatin1String(english));
}

// The pixels of a drawing shown at width x height twips.
QSize drawingPixels(int width, int height)
{
    double pixelsWide = std::max(1.0, double(width) * DrawingDpi / TwipsPerInch);
    double pixelsHigh = std::max(1.0, double(height) * DrawingDpi / TwipsPerInch);
    const double longest = std::max(pixelsWide, pixelsHigh);
    if (longest > MaxDrawingSide) {
        pixelsWide *= MaxDrawingSide / longest;
        pixelsHigh *= MaxDrawingSide / longest;
    }
    return QSize(std::max(1, int(pixelsWide)), std::max(1, int(pixelsHigh)));
}

// The project's date as the title block prints it, day first; zeros without a valid time.
QString projectDate(const QDateTime& time)
{
    const QDate date = time.isValid() ? time.toLocalTime().date() : QDate();
    if (!date.isValid())
        return QStringLiteral("00/00/0000");
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

void setCellPaddings(RTF_TABLEROW_FORMAT& row, int padding)
{
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = padding;
}

void setFrame(RTF_TABLECELL_FORMAT& cell)
{
    for (RTF_CELL_BORDER* border : {&cell.top, &cell.left, &cell.bottom, &cell.right})
        *border = RTF_CELL_BORDER{true, 0, 5};
}

// The page turned as the layout is, whatever way round the paper was given.
void turnPage(RTF_SECTION_FORMAT& section, const RTF_DOCUMENT_FORMAT& format, bool landscape)
{
    const int longer = std::max(format.paperWidth, format.paperHeight);
    const int shorter = std::min(format.paperWidth, format.paperHeight);
    section.pageWidth = landscape ? longer : shorter;
    section.pageHeight = landscape ? shorter : longer;
    section.marginLeft = format.marginLeft;
    section.marginRight = format.marginRight;
    section.marginTop = format.marginTop;
    section.marginBottom = format.marginBottom;
    section.landscape = landscape;
}

// A label in bold, two empty paragraphs, then the value with its alignment; the cell ends.
void writeTitleCell(RTF_FILEDATA& file, const QString& label, const QString& value, int valueAlignment)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.alignment = 0;
    paragraph.bold = true;
    file.StartParagraph(label, false);
    paragraph.bold = false;
    file.StartParagraph(QString(), true);
    file.StartParagraph(QString(), true);
    paragraph.alignment = valueAlignment;
    file.StartParagraph(value, false);
    file.EndTableCell();
}

// The description of a catalog device in the catalog the devices pane has open; empty when
// no pane or catalog has it.
QString deviceDescription(CMainFrame* frame, const QUuid& guid)
{
    const auto* pane = frame ? frame->GetESDCatalogsPane() : nullptr;
    const auto* device = pane ? pane->FindESDByGUID(guid) : nullptr;
    return device ? device->GetDeviceName() : QString();
}

} // namespace

int CLayoutViewBasic::SaveLayoutToRTF(const QString& path)
{
    CMovrekDoc* document = GetDocument();
    IAppInterface* app = IAppInterface::instance();
    if (!document || !app)
        return 0;
    RiskAssessmentUI::CPaperSelDlg paper(this);
    if (paper.DoModal() != MsgBox::IDOK)
        return 0;
    RTF_DOCUMENT_FORMAT format;
    format.viewKind = 1;
    format.viewScale = 100;
    format.paperWidth = paper.PaperWidth;
    format.paperHeight = paper.PaperHeight;
    format.marginLeft = 850;
    format.marginRight = 850;
    format.marginTop = 567;
    format.marginBottom = 567;
    format.codePage = app->GetLanguageRTFCodePage();
    format.language = int(app->GetUserLCID());

    const QString fileInUse = text(ReportSection, "ERROR_FILE_INUSE",
                                   "File is in use by another application or file is write protected.\n"
                                   "Could not generate report.");
    CRTFWriter file;
    if (file.Open(path, QStringLiteral("%1;%2").arg(QStringLiteral("Times New Roman"), QStringLiteral("Arial")),
                  document->BuildColorList(), format)
        != CRTFWriter::Success) {
        app->DoMessageBox(fileInUse + QStringLiteral("\n\n") + file.ErrorString(),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    WriteLayoutToRTF(&file, format, 0, 0.1, 0, 0);
    // A file not written whole is no document to offer: the user learns why instead.
    if (file.Close() != CRTFWriter::Success) {
        app->DoMessageBox(fileInUse + QStringLiteral("\n\n") + file.ErrorString(),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    app->OpenFileWithWord(path, true);
    return 1;
}

void CLayoutViewBasic::WriteLayoutToRTF(RTF_FILEDATA* file, RTF_DOCUMENT_FORMAT& format, int legendCount,
                                        double legendFraction, int newSection, int heading)
{
    CMovrekDoc* document = GetDocument();
    if (!file || !document)
        return;
    RTF_SECTION_FORMAT& section = file->GetSectionFormat();
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();

    const RTF_SECTION_FORMAT savedSection = section;
    turnPage(section, format, document->GetLayoutWidth() > document->GetLayoutHeight());
    setCellPaddings(row, 70);
    const int entryFontSize = paragraph.fontSize;
    // A page of the report carries the report's header and footer; without their room the
    // drawing's row, which cannot split, fell to the page after its title.
    const int pageFrame = heading ? document->ReportPageFrameExcess(section.marginTop, section.marginBottom) : 0;
    const LayoutPageBox box(section, heading, pageFrame, legendCount, legendFraction);

    if (newSection) {
        section.sectionBreak = 0;
        file->StartSection();
    }
    paragraph.paragraphBreak = 0;
    paragraph.fontNumber = 1;
    paragraph.bold = true;
    paragraph.fontSize = box.titleSize;
    cell.verticalAlignment = 1;
    setFrame(cell);
    if (heading && !document->GetHeadingIsInTemplate())
        document->DoPrintTableHeader(file, text(MovrekUi, "LABEL_LAYOUT", "Layout"),
                                     document->GetPrintHeadingStartingLevel(), nullptr, 0);

    // The title row, shaded silver.
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    cell.cellColourIndex = 2;
    file->StartTableRow();
    file->StartTableCell(box.W);
    file->StartParagraph(QByteArray(), false, -1, 0);
    paragraph.alignment = 1;
    paragraph.bold = true;
    file->StartParagraph(text(LayoutSection, "LABEL_LAYOUTTITLE", "INPUT AND OUTPUT ELEMENT DISTRIBUTION"), false);
    file->EndTableCell();
    file->EndTableRow();

    file->StartParagraph(QString(), false);
    paragraph.alignment = 0;
    paragraph.bold = false;
    paragraph.fontSize = box.bodySize;
    paragraph.newParagraphFlagA = false;
    cell.cellColourIndex = 3;
    setCellPaddings(row, 0);

    // The drawing, in a column the legend's rows continue.
    file->StartTableRow();
    file->StartTableCellMerge(box.P, CRTFWriter::MergeFirst);
    const int leftIndent = paragraph.leftIndent;
    paragraph.alignment = 1;
    paragraph.leftIndent = 0;
    paragraph.rightIndent = 0;
    // The whole drawing, an element beyond the page's edge included, in its own proportions.
    QRect elements;
    GetElementsBoundBox(&document->GetLayoutElementLst(), elements);
    const QRect drawing = QRect(QPoint(0, 0), DocumentSize()).united(elements);
    file->InsertImage(RenderRegion(drawingPixels(box.P, box.H), drawing), box.P, box.H);
    file->EndTableCell();
    if (legendCount == 0) {
        file->EndTableRow();
        paragraph.leftIndent = leftIndent;
    } else {
        writeLegend(*file, box.P, box.W, leftIndent);
    }
    writeTitleBlock(*file, box.W, box.H, box.u, box.titleSize);

    setCellPaddings(row, 70);
    paragraph.fontSize = entryFontSize;
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    if (newSection) {
        file->SetSectionFormat(savedSection);
        file->StartDefaultSection();
    }
    if (document->GetRptStyle() == 1) {
        file->StartFooter();
        file->EndFooter();
    }
    paragraph.leftIndent = 0;
}

void CLayoutViewBasic::writeLegend(RTF_FILEDATA& file, int pictureEdge, int width, int leftIndent)
{
    CMovrekDoc* document = GetDocument();
    IAppInterface* app = IAppInterface::instance();
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    file.StartTableCell(width);
    paragraph.bold = false;
    file.StartParagraph(text(LayoutSection, "LABEL_LEGEND", "ELEMENTS LEGEND"), false);
    file.EndTableCell();
    file.EndTableRow();
    paragraph.leftIndent = leftIndent;

    // One row a picture beside the drawing's column.
    const auto legendRow = [&](const QImage& picture, const QString& description) {
        file.StartTableRow();
        file.StartTableCellMerge(pictureEdge, CRTFWriter::MergeNext);
        file.EndTableCell();
        file.StartTableCell(pictureEdge + LegendPictureColumn);
        paragraph.alignment = 1;
        paragraph.leftIndent = 0;
        paragraph.rightIndent = 0;
        document->DoInsertImageLimitedHeight(&file, picture, LegendPictureBox, LegendPictureBox);
        paragraph.leftIndent = leftIndent;
        file.EndTableCell();
        file.StartTableCell(width);
        paragraph.alignment = 0;
        file.StartParagraph(description, false);
        file.EndTableCell();
        file.EndTableRow();
    };
    int pictures = 1;
    if (app)
        for (const auto& [type, item] : app->GetLayoutElementsMap()) {
            const QImage picture = app->LookupFirstIdMap(type);
            if (picture.isNull())
                continue;
            ++pictures;
            if (document->IsElemenOfTypeOnLayout(qint16(type)))
                legendRow(picture, item.Descripcion);
        }
    std::vector<std::pair<QImage, QUuid>> devices;
    document->GetAllESDDifferentImages(devices);
    for (const auto& [picture, guid] : devices) {
        legendRow(picture, deviceDescription(mainFrame(), guid));
        ++pictures;
    }
    file.StartTableRow();
    file.StartTableCellMerge(pictureEdge, pictures > 1 ? CRTFWriter::MergeNext : CRTFWriter::MergeFirst);
    file.EndTableCell();
    file.StartTableCell(width);
    file.EndTableCell();
    file.EndTableRow();
}

void CLayoutViewBasic::writeTitleBlock(RTF_FILEDATA& file, int width, int height, int unit, int titleSize)
{
    CMovrekDoc* document = GetDocument();
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    RTF_TABLECELL_FORMAT& cell = file.GetTableCellFormat();
    const int keptHeight = row.rowHeight;
    row.rowHeight = int(height * 0.1);
    row.rowAlignment = 0;
    paragraph.alignment = 0;
    file.StartTableRow();
    // Each edge is truncated from the running sum of the columns' shares.
    double edge = 0.0;
    for (const double share : {0.175, 0.2, 0.45, 0.1}) {
        edge += width * share;
        file.StartTableCell(int(edge));
        cell.verticalAlignment = 0;
    }
    file.StartTableCell(width);

    paragraph.alignment = 1;
    if (const CPicture* logo = document->GetLogoPicture())
        document->DoInsertImageLimitedHeight(&file, logo, unsigned(int(width * 0.175)),
                                             unsigned(std::max(0, row.rowHeight - 40 * unit)));
    file.EndTableCell();
    paragraph.fontSize = titleSize;
    writeTitleCell(file, text(ReportSection, "PRJNAME_LABEL", "Project Name:"), document->GetProjectName(), 1);
    writeTitleCell(file, text(MovrekUi, "LABEL_PRJDESC", "Project description:"), document->GetProjectDescription(),
                   0);
    writeTitleCell(file, text(MovrekUi, "LABEL_CO", "Company:"), document->GetPrjCompany(), 1);
    writeTitleCell(file, text(MovrekUi, "IDC_SPRJDATE", "Date:"), projectDate(document->GetPrjTime()), 1);
    file.EndTableRow();
    row.rowHeight = keptHeight;
}

void CLayoutViewBasic::OnExportLayoutDocument()
{
    CMovrekDoc* document = GetDocument();
    IAppInterface* app = IAppInterface::instance();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs || !app)
        return;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_RTF"));
    const QString path = dialogs->AskSaveFileName(document->GetProjectName(), QStringLiteral("*.rtf"), filter);
    if (!path.isEmpty())
        SaveLayoutToRTF(path);
}

} // namespace LayoutMatrixUI
