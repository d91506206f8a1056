#include "modules/common/PLReportTable.h"

#include "document/CMovrekDoc.h"
#include "modules/common/ModuleTexts.h"

#include <QBuffer>
#include <QImage>

#include <map>

PLReportTable::PLReportTable(CRTFWriter& file, const CMovrekDoc& document, int cellMargin)
    : m_file(file), m_previousRow(file.GetTableRowFormat())
{
    document.RTFSetDefaultFormat(&file);
    RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = cellMargin;
    SetShading(HeaderShade);
}

PLReportTable::~PLReportTable()
{
    Finish();
}

void PLReportTable::SetShading(int colour)
{
    m_file.GetTableCellFormat().cellColourIndex = colour;
}

void PLReportTable::StartRow(const std::vector<int>& edges, bool header, CRTFWriter::Merge firstMerge)
{
    m_file.StartTableRow();
    if (header)
        m_file.WriteRaw("\\trhdr\\trkeep");
    for (size_t i = 0; i < edges.size(); ++i)
        m_file.StartTableCellMerge(edges[i], i == 0 ? firstMerge : CRTFWriter::NoMerge);
}

void PLReportTable::Cell(const QString& text, int alignment, int colour, bool bold)
{
    RTF_PARAGRAPH_FORMAT& paragraph = Paragraph();
    const RTF_PARAGRAPH_FORMAT kept = paragraph;
    paragraph.alignment = alignment;
    paragraph.fontColour = colour;
    paragraph.bold = bold;
    m_file.StartParagraph(text, false);
    m_file.EndTableCell();
    paragraph.alignment = kept.alignment;
    paragraph.fontColour = kept.fontColour;
    paragraph.bold = kept.bold;
}

void PLReportTable::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_file.GetTableRowFormat() = m_previousRow;
    RTF_PARAGRAPH_FORMAT& paragraph = Paragraph();
    paragraph.tableText = false;
    paragraph.keepTogether = false;
}

namespace PLReport {

namespace {

// A module icon as PNG with its size in pixels; encoded once, since a report shows one on
// every subsystem, channel, block and element row.
struct EncodedIcon
{
    QByteArray png;
    int width = 0;
    int height = 0;
};

const EncodedIcon& encodedIcon(int bitmapId)
{
    static std::map<int, EncodedIcon> icons;
    auto found = icons.find(bitmapId);
    if (found == icons.end()) {
        EncodedIcon icon;
        const QImage image = ModuleSupport::Image(bitmapId);
        QBuffer buffer(&icon.png);
        if (!image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG")) {
            icon.width = image.width();
            icon.height = image.height();
        }
        found = icons.emplace(bitmapId, std::move(icon)).first;
    }
    return found->second;
}

} // namespace


QString Text(const char* section, const char* key, const char* defaultText)
{
    return ModuleSupport::Text(QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(defaultText));
}

int BodyFontSize(const CMovrekDoc& document)
{
    return document.GetReportGlobalFontsize() * 2;
}

int TableFontSize(const CMovrekDoc& document)
{
    return BodyFontSize(document) - 2;
}

// QString::asprintf formats in the C locale, as the report must whatever the user's.
QString Fixed2(double value)
{
    return QString::asprintf("%.2f", value);
}

QString Exponent2(double value)
{
    return QString::asprintf("%.2e", value);
}

int FaultExclusionColour(const CMovrekDoc& document)
{
    return document.GetColorAfterHRNIndex(3);
}

void FaultExcludedCell(PLReportTable& table, const CMovrekDoc& document)
{
    table.Cell(QStringLiteral("FE"), PLReportTable::Centred, FaultExclusionColour(document), true);
}

void Heading(CRTFWriter& file, CMovrekDoc& document, const QString& title, int level)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    const int spaceAfter = paragraph.spaceAfter;
    paragraph.spaceAfter = 70;
    document.DoPrintTableHeader(&file, title, level, nullptr, 0);
    file.GetParagraphFormat().spaceAfter = spaceAfter;
}

void PendingPageBreak(CRTFWriter& file, const CMovrekDoc& document)
{
    if (!document.GetPrintPageBreakBefore())
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.paragraphBreak = 1;
    file.StartParagraph(QString(), true);
    paragraph.paragraphBreak = 0;
    file.StartParagraph(QString(), false);
}

void LineSeparator(CRTFWriter& file, int size)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    const RTF_PARAGRAPH_FORMAT kept = paragraph;
    paragraph.spaceBefore = 120;
    paragraph.alignment = PLReportTable::Left;
    paragraph.borderOn = true;
    paragraph.borderKind = 2;
    paragraph.borderWidth = size;
    file.StartParagraph(QString(), false);
    paragraph.spaceBefore = kept.spaceBefore;
    paragraph.borderOn = kept.borderOn;
    paragraph.borderKind = kept.borderKind;
    paragraph.borderWidth = kept.borderWidth;
    file.StartParagraph(QString(), true);
}

void InsertBitmapIcon(CRTFWriter& file, int bitmapId)
{
    // The icon's own size at 96 dpi (15 twips a pixel) scaled to 35 %: a 16-pixel icon beside a
    // line of table text.
    const EncodedIcon& icon = encodedIcon(bitmapId);
    file.InsertImageForceSize(icon.png, icon.width * 15 * 35 / 100, icon.height * 15 * 35 / 100, icon.width,
                              icon.height);
}

} // namespace PLReport
