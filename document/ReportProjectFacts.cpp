#include "document/ReportProjectFacts.h"

#include "document/CMovrekDoc.h"
#include "reports/CRTFWriter.h"

#include <QFileInfo>

namespace ReportProjectFacts {

QString DayMonthYear(const QDateTime& time)
{
    return DayMonthYear(time.isValid() ? time.toLocalTime().date() : QDate());
}

QString DayMonthYear(const QDate& date)
{
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year())
                          : QStringLiteral("00/00/0000");
}

QString MonthYear(const QDateTime& time)
{
    const QDate date = time.isValid() ? time.toLocalTime().date() : QDate();
    return date.isValid() ? QString::asprintf("%02d/%04d", date.month(), date.year()) : QStringLiteral("00/0000");
}

QString Year(const QDateTime& time)
{
    const QDate date = time.isValid() ? time.toLocalTime().date() : QDate();
    return date.isValid() ? QString::asprintf("%04d", date.year()) : QStringLiteral("0000");
}

QString LastModification(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    return file.exists() && file.lastModified().isValid() ? DayMonthYear(file.lastModified()) : QString();
}

QString ProgramVersion()
{
    return QStringLiteral(QENTAR_VERSION);
}

void SetFramedCell(RTF_TABLECELL_FORMAT& cell, int colourIndex)
{
    for (RTF_CELL_BORDER* border : {&cell.top, &cell.left, &cell.bottom, &cell.right})
        *border = RTF_CELL_BORDER{true, 0, 5, 0};
    cell.cellFlag = 1;
    cell.cellShading = 0;
    cell.cellWrap = true;
    cell.cellColourIndex = colourIndex;
}

void WriteTitleRow(CRTFWriter& file, int rightEdge, const QString& title)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file.GetTableCellFormat();
    file.StartTableRow();
    cell.cellWrap = true;
    cell.cellColourIndex = 2;
    file.StartTableCell(rightEdge);
    paragraph.bold = true;
    file.StartParagraph(title, false);
    paragraph.bold = false;
    file.EndTableCell();
    file.EndTableRow();
}

void WriteLastCell(const CMovrekDoc& document, CRTFWriter& file, const QString& value, bool split)
{
    if (split)
        document.SplitStringInCell(&file, value, false);
    else
        file.StartParagraph(value, false);
    file.EndTableCell();
    file.EndTableRow();
}

} // namespace ReportProjectFacts
